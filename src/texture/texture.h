// Textures as pictures: the nine texel formats that the platform's
// image macros name, the conversion of a texture's bytes to 8-bit pixels
// and back, and PNG files of them.
//
// Every conversion is exact both ways: the pixels of any bytes convert
// back to those bytes, and a pixel that no texel of the format gives is
// refused, never rounded.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

enum texture_format : uint8_t {
    TEXTURE_RGBA16,
    TEXTURE_RGBA32,
    TEXTURE_IA4,
    TEXTURE_IA8,
    TEXTURE_IA16,
    TEXTURE_I4,
    TEXTURE_I8,
    TEXTURE_CI4,
    TEXTURE_CI8,
};

inline constexpr int TEXTURE_FORMAT_COUNT = 9;

// "rgba16", "rgba32", "ia4", "ia8", "ia16", "i4", "i8", "ci4", "ci8", as
// the files of a texture are named (NAME.rgba16.png).
const char *texture_format_name(texture_format format);

// The format of that name; false for any other text.
bool find_texture_format(const char *name, texture_format *format);

// The format of an image's fmt field (G_IM_FMT_*, 0 to 7) and siz field
// (G_IM_SIZ_*, 0 to 3); false for the pairs no format names (YUV, CI of
// 16 or 32 bits, IA of 32 bits, ...).
bool texture_format_of(uint32_t fmt, uint32_t siz, texture_format *format);

// Bits of one texel: 4, 8, 16 or 32.
uint32_t texture_texel_bits(texture_format format);

// The bytes of width x height texels: the texels' bits, rounded up to a
// whole byte. Of a 4-bit texture with an odd number of texels the low
// half of the last byte is no texel; it converts to nothing and back to 0.
uint64_t texture_byte_size(texture_format format, uint32_t width, uint32_t height);

// How a texel is a pixel: the channels of one pixel, each 8 bits.
//   rgba16, rgba32: 4, red, green, blue, alpha
//   ia4, ia8, ia16: 2, intensity (grey) and alpha
//   i4, i8:         1, intensity (grey)
//   ci4, ci8:       1, the palette index
int texture_channels(texture_format format);

// Whether the format's pixels are palette indices.
inline bool texture_is_indexed(texture_format format) { return format == TEXTURE_CI4 || format == TEXTURE_CI8; }

// The pixels of count texels of bytes (texture_byte_size bytes), count
// times texture_channels bytes of pixels:
//   5-bit channels as (x << 3) | (x >> 2), 3-bit as (x << 5) | (x << 2) |
//   (x >> 1), 4-bit as x * 17, 1-bit alpha as 0 or 255, 8-bit as they are.
void texture_to_pixels(texture_format format, const unsigned char *bytes, uint64_t count, unsigned char *pixels);

// The bytes of count pixels (the reverse of texture_to_pixels). Returns
// count when every pixel is a texel of the format; else the index of the
// first pixel that is none (a channel no texel value expands to, such as
// red 1 for rgba16 or an index of 16 for ci4), and the bytes are then
// unfinished.
uint64_t texture_from_pixels(texture_format format, const unsigned char *pixels, uint64_t count, unsigned char *bytes);

// A palette as the texture memory holds it: count big-endian 16-bit
// entries, rgba16 colours, or ia16 ones when the TLUT mode is IA16.
struct texture_palette {
    const unsigned char *bytes; // 2 * count bytes
    uint32_t count;             // 1 to 256
    bool ia16;
};

// The red, green, blue and alpha of palette entry index (below count).
void palette_color(const texture_palette &palette, uint32_t index, unsigned char (&rgba)[4]);

// Why a picture was not written or read, one line without the program's
// name and without a line feed, such as "picture.png: not a PNG file" or
// "picture.png: the pixel at 3, 0 (red 1, green 0, blue 0, alpha 255) is
// no rgba16 texel".
// The longest side of a picture either way, and the most pixels: a
// picture's header alone could ask for gigabytes, and no texture is near
// 4096 x 4096.
inline constexpr uint32_t MAX_PICTURE_SIDE = 65536;
inline constexpr uint64_t MAX_PICTURE_PIXELS = uint64_t{1} << 24;

// Whether a picture of width x height is one that write_png writes.
constexpr bool picture_fits(uint64_t width, uint64_t height)
{
    return width != 0 && height != 0 && width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE &&
           width * height <= MAX_PICTURE_PIXELS;
}

struct texture_error {
    char message[512];
};

// Whether this build reads and writes PNG files; without, write_png and
// read_png fail with a message that says so.
bool texture_png_supported();

// Writes the texture as a PNG file: rgba16 and rgba32 as RGBA, ia formats
// as grey and alpha, i formats as grey, and ci formats as an indexed
// picture of their indices whose colours are the palette's (of a palette
// of more than 16 colours, ci4 takes the first 16), or with
// palette null a grey ramp (index i grey i * 17 for ci4, i for ci8). The
// palette is unused for the other formats. bytes holds
// texture_byte_size(format, width, height) bytes. 0, or -1 with error
// filled (the file cannot be written, an index is beyond the palette,
// width or height 0 or above 65536, more than 16777216 (4096 x 4096)
// pixels, out of memory).
int write_png(const char *path, texture_format format, uint32_t width, uint32_t height, const unsigned char *bytes,
              const texture_palette *palette, texture_error *error);

// A texture read from a PNG file; bytes is allocated with malloc and
// freed by free_png_texture.
struct png_texture {
    uint32_t width;
    uint32_t height;
    unsigned char *bytes; // texture_byte_size(format, width, height) bytes
    uint64_t size;
};

// Reads a PNG file as a texture of format: any PNG whose pixels the format
// holds, whatever its colour type and depth (an RGB picture of greys for
// an i format, an RGBA one for ia, ...). For a ci format an indexed
// picture keeps its indices; any other is matched colour by colour
// against the palette (or with palette null the grey ramp write_png
// writes), the first entry of a colour winning. 0, or -1 with error
// filled: the file cannot be read, is not a PNG, is larger than write_png
// writes, or holds a pixel that the format cannot hold, the first such
// named by x, y and its value.
int read_png(const char *path, texture_format format, const texture_palette *palette, png_texture *out,
             texture_error *error);

void free_png_texture(png_texture *texture);

// Reads a palette picture, as write_png writes a palette of N entries as
// an rgba16 or ia16 texture of N x 1: a grey picture (with or without
// alpha) is read as ia16, any other as rgba16; the entries are the pixels
// in row order, 1 to 256 of them. 0, or -1 with error filled.
int read_png_palette(const char *path, png_texture *out, bool *ia16, texture_error *error);

} // namespace tessel
