// The texel formats: their names, their fields, and the conversion of
// their texels to 8-bit pixels and back.
#include "texture/texture.h"

#include <cstdlib>
#include <cstring>

namespace tessel {

namespace {

// Takes a five-bit field already masked to 0 to 31. Repeating its top bits below it makes 0 map to
// 0 and 31 to 255, which a plain shift would not: 16 gives 128 | 4 = 132.
unsigned char expand5(uint32_t x) { return static_cast<unsigned char>((x << 3) | (x >> 2)); }
// The three bits are repeated until the byte is full: 5 (101) gives 10110110, which is 182.
unsigned char expand3(uint32_t x) { return static_cast<unsigned char>((x << 5) | (x << 2) | (x >> 1)); }
unsigned char expand4(uint32_t x) { return static_cast<unsigned char>(x * 17); }
unsigned char expand1(uint32_t x) { return x != 0 ? 255 : 0; }

// The texel value that expands to v, or -1 when none does.
int reduce5(unsigned char v) { return expand5(v >> 3u) == v ? v >> 3 : -1; }
// Expansion leaves the field in the top bits, so v >> 5 is the sole candidate and expanding it
// again settles the matter: 182 gives 5, 183 gives -1.
int reduce3(unsigned char v) { return expand3(v >> 5u) == v ? v >> 5 : -1; }
int reduce4(unsigned char v) { return v % 17 == 0 ? v / 17 : -1; }
// Just the two ends exist, so an alpha of 128 is refused rather than rounded to opaque or clear.
int reduce1(unsigned char v) { return v == 255 ? 1 : v == 0 ? 0 : -1; }

// The 4-bit texel i: the high half of its byte first.
uint32_t nibble(const unsigned char *bytes, uint64_t i) { return (bytes[i / 2] >> (i % 2 == 0 ? 4 : 0)) & 0xF; }

// Sets the 4-bit texel i; the even one clears the byte's low half, so that
// the last byte of an odd count ends in 0.
void set_nibble(unsigned char *bytes, uint64_t i, int value)
{
    // Since an even texel overwrites its whole byte, texels must be set in ascending order;
    // setting texel 0 after texel 1 would erase texel 1.
    if (i % 2 == 0)
        bytes[i / 2] = static_cast<unsigned char>(value << 4);
    else
        bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] | value);
}

// The texel is big-endian, with five bits each of red, green and blue from the top and alpha in
// the lowest bit. The bytes 0xF8 0x01 give red 255, green 0, blue 0, alpha 255.
void rgba16_pixel(const unsigned char *b, uint64_t i, unsigned char *p)
{
    uint32_t t = uint32_t{b[2 * i]} << 8 | b[2 * i + 1];
    p[0] = expand5(t >> 11 & 31);
    p[1] = expand5(t >> 6 & 31);
    p[2] = expand5(t >> 1 & 31);
    p[3] = expand1(t & 1);
}

bool rgba16_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    int r = reduce5(p[0]), g = reduce5(p[1]), bl = reduce5(p[2]), a = reduce1(p[3]);
    // All four fields are tested before anything is written, so a refused pixel leaves b as it
    // was.
    if (r < 0 || g < 0 || bl < 0 || a < 0)
        return false;
    uint32_t t = static_cast<uint32_t>(r << 11 | g << 6 | bl << 1 | a);
    b[2 * i] = static_cast<unsigned char>(t >> 8);
    b[2 * i + 1] = static_cast<unsigned char>(t);
    return true;
}

void rgba32_pixel(const unsigned char *b, uint64_t i, unsigned char *p) { std::memcpy(p, b + 4 * i, 4); }

bool rgba32_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    std::memcpy(b + 4 * i, p, 4);
    return true;
}

// The upper three bits are intensity and the lowest is alpha: the texel 0xB gives 182 and 255.
void ia4_pixel(const unsigned char *b, uint64_t i, unsigned char *p)
{
    uint32_t t = nibble(b, i);
    p[0] = expand3(t >> 1);
    p[1] = expand1(t & 1);
}

bool ia4_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    int v = reduce3(p[0]), a = reduce1(p[1]);
    if (v < 0 || a < 0)
        return false;
    set_nibble(b, i, v << 1 | a);
    return true;
}

// Intensity is the high half and alpha the low half: 0xA3 gives 170 and 51.
void ia8_pixel(const unsigned char *b, uint64_t i, unsigned char *p)
{
    p[0] = expand4(b[i] >> 4);
    p[1] = expand4(b[i] & 15u);
}

bool ia8_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    int v = reduce4(p[0]), a = reduce4(p[1]);
    if (v < 0 || a < 0)
        return false;
    b[i] = static_cast<unsigned char>(v << 4 | a);
    return true;
}

void ia16_pixel(const unsigned char *b, uint64_t i, unsigned char *p) { std::memcpy(p, b + 2 * i, 2); }

bool ia16_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    std::memcpy(b + 2 * i, p, 2);
    return true;
}

void i4_pixel(const unsigned char *b, uint64_t i, unsigned char *p) { p[0] = expand4(nibble(b, i)); }

bool i4_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    int v = reduce4(p[0]);
    if (v < 0)
        return false;
    set_nibble(b, i, v);
    return true;
}

// Serves both i8 and ci8, whose texel is already the one byte of the pixel.
void byte_pixel(const unsigned char *b, uint64_t i, unsigned char *p) { p[0] = b[i]; }

bool byte_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    b[i] = p[0];
    return true;
}

// An index is passed on unscaled: 10 stays 10, where i4_pixel would give 170.
void ci4_pixel(const unsigned char *b, uint64_t i, unsigned char *p)
{
    p[0] = static_cast<unsigned char>(nibble(b, i));
}

bool ci4_texel(const unsigned char *p, uint64_t i, unsigned char *b)
{
    // A larger index would spill over into the other texel of the byte.
    if (p[0] > 15)
        return false;
    set_nibble(b, i, p[0]);
    return true;
}

// The pixel function cannot fail. The texel function returns false, with bytes untouched, for a
// pixel that the format cannot hold exactly. Both take i as a texel index from the start of bytes,
// while the pixel pointer is already at the pixel's first channel.
struct format_row {
    const char *name;
    uint32_t fmt; // G_IM_FMT_*
    uint32_t siz; // G_IM_SIZ_*
    uint32_t bits;
    int channels;
    void (*pixel)(const unsigned char *bytes, uint64_t i, unsigned char *pixel);
    bool (*texel)(const unsigned char *pixel, uint64_t i, unsigned char *bytes);
};

// In the order of texture_format.
constexpr format_row FORMAT_ROWS[TEXTURE_FORMAT_COUNT] = {
    {"rgba16", 0, 2, 16, 4, rgba16_pixel, rgba16_texel}, {"rgba32", 0, 3, 32, 4, rgba32_pixel, rgba32_texel},
    {"ia4", 3, 0, 4, 2, ia4_pixel, ia4_texel},           {"ia8", 3, 1, 8, 2, ia8_pixel, ia8_texel},
    {"ia16", 3, 2, 16, 2, ia16_pixel, ia16_texel},       {"i4", 4, 0, 4, 1, i4_pixel, i4_texel},
    {"i8", 4, 1, 8, 1, byte_pixel, byte_texel},          {"ci4", 2, 0, 4, 1, ci4_pixel, ci4_texel},
    {"ci8", 2, 1, 8, 1, byte_pixel, byte_texel},
};

} // namespace

const char *texture_format_name(texture_format format) { return FORMAT_ROWS[format].name; }

// The name must match exactly, case included; without a match *format keeps its value.
bool find_texture_format(const char *name, texture_format *format)
{
    for (int i = 0; i < TEXTURE_FORMAT_COUNT; ++i) {
        if (std::strcmp(name, FORMAT_ROWS[i].name) == 0) {
            *format = static_cast<texture_format>(i);
            return true;
        }
    }
    return false;
}

bool texture_format_of(uint32_t fmt, uint32_t siz, texture_format *format)
{
    for (int i = 0; i < TEXTURE_FORMAT_COUNT; ++i) {
        // No two rows share a pair, so the order of the rows does not affect the answer.
        if (FORMAT_ROWS[i].fmt == fmt && FORMAT_ROWS[i].siz == siz) {
            *format = static_cast<texture_format>(i);
            return true;
        }
    }
    return false;
}

uint32_t texture_texel_bits(texture_format format) { return FORMAT_ROWS[format].bits; }

uint64_t texture_byte_size(texture_format format, uint32_t width, uint32_t height)
{
    // The product is taken in 64 bits and rounded up to whole bytes. Rows are packed without
    // padding: 3 x 3 texels of ci4 are 36 bits, so 5 bytes, and the second row starts in the
    // middle of a byte.
    return (uint64_t{width} * height * FORMAT_ROWS[format].bits + 7) / 8;
}

int texture_channels(texture_format format) { return FORMAT_ROWS[format].channels; }

// The caller provides count times texture_channels(format) bytes at pixels.
void texture_to_pixels(texture_format format, const unsigned char *bytes, uint64_t count, unsigned char *pixels)
{
    const format_row &row = FORMAT_ROWS[format];
    for (uint64_t i = 0; i < count; ++i, pixels += row.channels)
        row.pixel(bytes, i, pixels);
}

// Returns the index of the first pixel that is refused, or count when all were converted. The
// texels before a refused one have already been written.
uint64_t texture_from_pixels(texture_format format, const unsigned char *pixels, uint64_t count, unsigned char *bytes)
{
    const format_row &row = FORMAT_ROWS[format];
    for (uint64_t i = 0; i < count; ++i, pixels += row.channels)
        if (!row.texel(pixels, i, bytes))
            return i;
    return count;
}

// An entry is two bytes, and index is not compared with the palette's count here, so the caller
// must keep it in range.
void palette_color(const texture_palette &palette, uint32_t index, unsigned char (&rgba)[4])
{
    const unsigned char *entry = palette.bytes + 2 * index;
    if (palette.ia16) {
        rgba[0] = rgba[1] = rgba[2] = entry[0];
        rgba[3] = entry[1];
    } else {
        // The entry pointer is already at the colour, hence texel 0.
        rgba16_pixel(entry, 0, rgba);
    }
}

// The bytes must come from malloc. Clearing the structure afterwards makes a second call free a
// null pointer, which does nothing.
void free_png_texture(png_texture *texture)
{
    std::free(texture->bytes);
    *texture = {};
}

} // namespace tessel
