// PNG pictures of textures: what write_png writes, read back with libpng
// itself, is what the table of conversions says; read_png gives back the
// bytes, takes pictures of every PNG kind whose pixels a format holds, and
// refuses the others with the first pixel named.
#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "texture/png_probe.h"
#include "texture/scratch.h"
#include "texture/texture.h"

namespace tessel {
namespace {

using bytes = std::vector<unsigned char>;
using test::png_picture;
using test::probe_png;
using test::scratch_dir;

// The formats of the random round trip below, where the enumerator's value also goes into the
// seed.
constexpr texture_format ALL[] = {TEXTURE_RGBA16, TEXTURE_RGBA32, TEXTURE_IA4, TEXTURE_IA8, TEXTURE_IA16,
                                  TEXTURE_I4,     TEXTURE_I8,     TEXTURE_CI4, TEXTURE_CI8};

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// run and a failure can be repeated.
bytes random_bytes(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    bytes b(n);
    for (auto &c : b)
        c = static_cast<unsigned char>(random());
    return b;
}

// Widens 5 bits to 8 by repeating the top bits at the bottom, so that both ends are reached: 31
// gives 248 | 7 = 255, 16 gives 128 | 4 = 132, 1 gives 8.
unsigned e5(unsigned x) { return (x << 3) | (x >> 2); }
// The same for 3 bits, which fit two and a half times: 7 gives 224 | 28 | 3 = 255, 5 gives 160 |
// 20 | 2 = 182, 1 gives 36.
unsigned e3(unsigned x) { return (x << 5) | (x << 2) | (x >> 1); }
unsigned e1(unsigned x) { return x != 0 ? 255 : 0; }
// The even texel is in the high half of its byte: of 0x12, texel 0 is 1 and texel 1 is 2.
unsigned nib(const bytes &b, size_t i) { return i % 2 == 0 ? b[i / 2] >> 4 : b[i / 2] & 15u; }

// The samples of texel i as the picture holds them: the table of
// conversions, written out once more.
bytes expected_pixel(texture_format f, const bytes &b, size_t i)
{
    unsigned t = 0;
    switch (f) {
    case TEXTURE_RGBA16:
        // Big-endian, whatever the machine. 0xF801 gives red 31, green 0, blue 0 and alpha 1, so
        // the pixel 255, 0, 0, 255.
        t = b[2 * i] << 8 | b[2 * i + 1];
        return {(unsigned char)e5(t >> 11), (unsigned char)e5(t >> 6 & 31), (unsigned char)e5(t >> 1 & 31),
                (unsigned char)e1(t & 1)};
    case TEXTURE_RGBA32:
        return {b[4 * i], b[4 * i + 1], b[4 * i + 2], b[4 * i + 3]};
    case TEXTURE_IA4:
        // The upper three bits of the half byte are grey and the lowest is alpha: 0x3 is grey 1
        // and alpha 1, so 36 and 255.
        return {(unsigned char)e3(nib(b, i) >> 1), (unsigned char)e1(nib(b, i) & 1)};
    case TEXTURE_IA8:
        // Multiplying by 17 repeats a half byte in both halves: 0xA becomes 0xAA.
        return {(unsigned char)((b[i] >> 4) * 17), (unsigned char)((b[i] & 15) * 17)};
    case TEXTURE_IA16:
        return {b[2 * i], b[2 * i + 1]};
    case TEXTURE_I4:
        return {(unsigned char)(nib(b, i) * 17)};
    case TEXTURE_CI4:
        // An index is kept as it is; scaling it like the grey of i4 would point to another palette
        // entry.
        return {(unsigned char)nib(b, i)};
    default: // i8, ci8
        return {b[i]};
    }
}

int expected_type(texture_format f)
{
    switch (texture_channels(f)) {
    case 4:
        return PNG_COLOR_TYPE_RGBA;
    case 2:
        return PNG_COLOR_TYPE_GRAY_ALPHA;
    default:
        // One channel is grey or an index, and only texture_is_indexed tells the two apart.
        return texture_is_indexed(f) ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY;
    }
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this function, and the
// calling test goes on.
void expect_picture(const std::string &path, texture_format f, uint32_t w, uint32_t h, const bytes &b)
{
    test::png_probe probe = probe_png(path);
    ASSERT_TRUE(probe.ok);
    EXPECT_EQ(probe.width, w);
    EXPECT_EQ(probe.height, h);
    EXPECT_EQ(probe.color_type, expected_type(f));
    // ci4 is the one format stored at 4 bits; i4 is stored at 8 because its greys are already
    // expanded to 0 to 255.
    EXPECT_EQ(probe.bit_depth, f == TEXTURE_CI4 ? 4 : 8);
    bytes expected;
    // The width is widened first so that the product is made in size_t.
    for (size_t i = 0; i < size_t{w} * h; ++i) {
        bytes p = expected_pixel(f, b, i);
        expected.insert(expected.end(), p.begin(), p.end());
    }
    EXPECT_EQ(probe.samples, expected);
}

bytes read_back(const std::string &path, texture_format f, const texture_palette *palette, uint32_t w, uint32_t h)
{
    png_texture t;
    texture_error error{};
    if (read_png(path.c_str(), f, palette, &t, &error) != 0) {
        // ASSERT cannot be used in a function that returns a value. The empty result makes the
        // caller's comparison fail as well.
        ADD_FAILURE() << error.message;
        return {};
    }
    EXPECT_EQ(t.width, w);
    EXPECT_EQ(t.height, h);
    EXPECT_EQ(t.size, texture_byte_size(f, w, h));
    // The texture owns its bytes until free_png_texture, so they are copied out first.
    bytes out(t.bytes, t.bytes + t.size);
    free_png_texture(&t);
    return out;
}

TEST(TexturePng, RandomBytesMakeTheTablesPixelsAndComeBack)
{
    scratch_dir dir;
    for (texture_format f : ALL) {
        SCOPED_TRACE(texture_format_name(f));
        // 1 x 1 is the one size with an odd number of texels, so it is what exercises the
        // half-used last byte of the 4-bit formats. The first pair spells out its type so that the
        // list's type can be deduced.
        for (auto [w, h] : {std::pair<uint32_t, uint32_t>{16, 6}, {1, 1}, {2, 9}, {64, 32}}) {
            bytes b = random_bytes(texture_byte_size(f, w, h), w * 31 + h + f);
            std::string path = dir / (std::string(texture_format_name(f)) + ".png");
            texture_error error{};
            ASSERT_EQ(write_png(path.c_str(), f, w, h, b.data(), nullptr, &error), 0) << error.message;
            // Cleared only after the write, so the writer meets a random spare half and must
            // ignore it, while the reader must give zero there.
            if (texture_texel_bits(f) == 4 && w * h % 2 == 1)
                b.back() &= 0xF0; // the half byte that is no texel
            expect_picture(path, f, w, h, b);
            EXPECT_EQ(read_back(path, f, nullptr, w, h), b);
        }
    }
}

TEST(TexturePng, CiPicturesWithoutAPaletteAreAGreyRampOfTheIndices)
{
    scratch_dir dir;
    // Read as ci4 these are the indices 0 to 15 in order; the second picture below takes the same
    // eight bytes as ci8.
    bytes b = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    texture_error error{};
    ASSERT_EQ(write_png((dir / "a.png").c_str(), TEXTURE_CI4, 4, 4, b.data(), nullptr, &error), 0);
    test::png_probe probe = probe_png(dir / "a.png");
    ASSERT_EQ(probe.palette.size(), 16u);
    // The ramp is opaque throughout, so no tRNS chunk is expected.
    EXPECT_TRUE(probe.palette_alpha.empty());
    for (unsigned i = 0; i < 16; ++i) {
        EXPECT_EQ(probe.palette[i].red, i * 17);
        EXPECT_EQ(probe.palette[i].green, i * 17);
        EXPECT_EQ(probe.palette[i].blue, i * 17);
    }
    ASSERT_EQ(write_png((dir / "b.png").c_str(), TEXTURE_CI8, 2, 4, b.data(), nullptr, &error), 0);
    probe = probe_png(dir / "b.png");
    // The palette has an entry for each of the 256 possible indices, although the picture uses no
    // index above 0xEF. The step between greys is 1 here, against 17 for ci4.
    ASSERT_EQ(probe.palette.size(), 256u);
    EXPECT_EQ(probe.palette[200].red, 200);
    EXPECT_EQ(probe.palette[200].blue, 200);
}

// 256 distinct rgba16 colours, every fourth one transparent.
bytes distinct_palette()
{
    bytes p;
    for (unsigned i = 0; i < 256; ++i) {
        // The products are 251 apart and reach at most 64005, so they stay distinct in 16 bits
        // even with the lowest bit cleared. This matters because the test matches colours back to
        // indices, and a colour held twice would have two answers.
        unsigned v = (i * 251) & ~1u;
        // The lowest bit is the rgba16 alpha: entry 3 is 753, cleared to 752 and left transparent,
        // while entry 1 is 250 with the bit set, 251.
        v |= i % 4 != 3;
        p.push_back(static_cast<unsigned char>(v >> 8));
        p.push_back(static_cast<unsigned char>(v));
    }
    return p;
}

TEST(TexturePng, CiPicturesTakeTheirColoursFromThePalette)
{
    scratch_dir dir;
    bytes entries = distinct_palette();
    for (bool ia16 : {false, true}) {
        for (texture_format f : {TEXTURE_CI4, TEXTURE_CI8}) {
            SCOPED_TRACE(std::string(texture_format_name(f)) + (ia16 ? " ia16" : " rgba16"));
            // The palette covers the format's whole index range, so random bytes can never hold an
            // index beyond it.
            uint32_t count = f == TEXTURE_CI4 ? 16 : 256;
            texture_palette palette{entries.data(), count, ia16};
            bytes b = random_bytes(texture_byte_size(f, 16, 16), count);
            std::string path = dir / "ci.png";
            texture_error error{};
            ASSERT_EQ(write_png(path.c_str(), f, 16, 16, b.data(), &palette, &error), 0) << error.message;
            test::png_probe probe = probe_png(path);
            ASSERT_EQ(probe.palette.size(), count);
            // Both kinds of palette end in an entry that is not opaque: entries 15 and 255 have
            // the lowest bit clear, so the rgba16 alpha is 0 and the ia16 alpha byte is even,
            // never 255. The list therefore has full length here.
            size_t alpha_count = 0; // up to the last entry that is not opaque
            for (uint32_t i = 0; i < count; ++i) {
                unsigned char c[4];
                palette_color(palette, i, c);
                if (c[3] != 255)
                    alpha_count = i + 1;
                EXPECT_EQ(probe.palette[i].red, c[0]);
                EXPECT_EQ(probe.palette[i].green, c[1]);
                EXPECT_EQ(probe.palette[i].blue, c[2]);
                if (i < probe.palette_alpha.size()) {
                    EXPECT_EQ(probe.palette_alpha[i], c[3]);
                }
            }
            EXPECT_EQ(probe.palette_alpha.size(), alpha_count);
            expect_picture(path, f, 16, 16, b);
            // The indices both ways, whatever the palette given to read.
            EXPECT_EQ(read_back(path, f, nullptr, 16, 16), b);
            // The same picture in RGBA, matched against the palette.
            png_picture rgba{16, 16, PNG_COLOR_TYPE_RGBA, 8, {}};
            // Replaces each of the 16 x 16 indices by its colour. The file then holds no indices,
            // and read_png has to find them again through the palette.
            for (size_t i = 0; i < 256; ++i) {
                unsigned char c[4];
                palette_color(palette, static_cast<uint32_t>(expected_pixel(f, b, i)[0]), c);
                rgba.samples.insert(rgba.samples.end(), c, c + 4);
            }
            ASSERT_TRUE(test::write_test_png(dir / "rgba.png", rgba));
            EXPECT_EQ(read_back(dir / "rgba.png", f, &palette, 16, 16), b);
        }
    }
}

// A picture of some PNG kind and the bytes it is as a texture.
struct kind_case {
    const char *name;
    texture_format format;
    png_picture picture;
    bytes expected;
};

// The members of png_color_16 are index, red, green, blue and grey, so the 5 is the transparent
// grey.
const png_color_16 GREY_5_TRANSPARENT = {0, 0, 0, 0, 5};

TEST(TexturePng, EveryKindOfPictureWhosePixelsTheFormatHolds)
{
    // Four bytes for each of 9 x 9 pixels, a size large enough that each of the seven Adam7 passes
    // holds some of them.
    const bytes noise = random_bytes(9 * 9 * 4, 7);
    // Some values are worth tracing. Blue 66 is the expanded 5-bit 8 and green 8 is 1, so 0, 8, 66
    // opaque is 1 << 6 | 8 << 1 | 1 = 0x51. A 16-bit sample fits if its two bytes are equal, as
    // 0x0101 for 1. The alpha list {7} covers index 0 only, which leaves index 1 opaque. In the
    // last case entries 0 and 2 have the same colour, so 2, 0, 1 survives only if the indices are
    // kept and no colours are matched.
    const kind_case cases[] = {
        {"RGB without alpha is opaque",
         TEXTURE_RGBA16,
         {2, 1, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 0, 8, 66}},
         {0xF8, 0x01, 0x00, 0x51}},
        {"grey for ia is opaque", TEXTURE_IA8, {2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x11, 0xFF}}, {0x1F, 0xFF}},
        {"grey of 4 bits for i4", TEXTURE_I4, {4, 1, PNG_COLOR_TYPE_GRAY, 4, {0, 1, 14, 15}}, {0x01, 0xEF}},
        {"grey of 1 bit for i8", TEXTURE_I8, {3, 1, PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1}}, {0x00, 0xFF, 0xFF}},
        {"grey with a transparent grey for ia16",
         TEXTURE_IA16,
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, {5, 6}, {}, {}, false, &GREY_5_TRANSPARENT},
         {5, 0, 6, 255}},
        {"indexed with alpha for rgba32",
         TEXTURE_RGBA32,
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{4, 5, 6}, {1, 2, 3}}, {7}},
         {1, 2, 3, 255, 4, 5, 6, 7}},
        {"16-bit RGBA of byte pairs",
         TEXTURE_RGBA32,
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, {1, 1, 2, 2, 3, 3, 4, 4}},
         {1, 2, 3, 4}},
        {"16-bit grey and alpha", TEXTURE_IA16, {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0x80, 0x80, 0, 0}}, {0x80, 0}},
        {"interlaced", TEXTURE_RGBA32, {9, 9, PNG_COLOR_TYPE_RGBA, 8, noise, {}, {}, true}, noise},
        {"RGBA greys of the ramp for ci4",
         TEXTURE_CI4,
         {2, 1, PNG_COLOR_TYPE_RGBA, 8, {17, 17, 17, 255, 0, 0, 0, 255}},
         {0x10}},
        {"an indexed picture keeps its indices",
         TEXTURE_CI8,
         {3, 1, PNG_COLOR_TYPE_PALETTE, 8, {2, 0, 1}, {{9, 9, 9}, {0, 0, 0}, {9, 9, 9}}},
         {2, 0, 1}},
    };
    scratch_dir dir;
    for (const kind_case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::write_test_png(dir / "kind.png", c.picture));
        EXPECT_EQ(read_back(dir / "kind.png", c.format, nullptr, c.picture.width, c.picture.height), c.expected);
    }
}

// With 17 entries the index 16 is valid in the PNG file itself, so it is the format ci4, with its
// limit of 15, that refuses it.
std::vector<png_color> grey_colors(int count)
{
    std::vector<png_color> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back({static_cast<png_byte>(i), static_cast<png_byte>(i), static_cast<png_byte>(i)});
    return colors;
}

// A picture that the format cannot hold, and the line that says why.
struct refusal_case {
    texture_format format;
    png_picture picture;
    std::string message; // after "<path>: "
    // True hands read_png the red and black palette of the test; otherwise it gets none, and a ci
    // format falls back on the grey ramp.
    bool palette = false;
};

TEST(TexturePng, PixelsTheFormatCannotHoldAreRefusedAndTheFirstNamed)
{
    const bytes palette_entries = {0xF8, 0x01, 0x00, 0x01}; // red, black
    const texture_palette palette{palette_entries.data(), 2, false};
    // Three opaque black pixels and then the given one, as a 2 x 2 picture, so the offender is at
    // 1, 1. Black is a texel of each format tried with it and is in both the palette and the ramp,
    // so nothing is refused earlier.
    auto rgba_row = [](bytes last) {
        bytes s = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        s.insert(s.end(), last.begin(), last.end());
        return png_picture{2, 2, PNG_COLOR_TYPE_RGBA, 8, s};
    };
    // A pixel whose three colours are equal is reported as one grey. The 16-bit sample is reported
    // whole: 0x1234 is 4660, and its two bytes differ, so it cannot be narrowed to 8 bits.
    const refusal_case cases[] = {
        {TEXTURE_RGBA16, rgba_row({1, 0, 0, 255}),
         "the pixel at 1, 1 (red 1, green 0, blue 0, alpha 255) is no rgba16 texel"},
        {TEXTURE_RGBA16, rgba_row({0, 0, 0, 128}), "the pixel at 1, 1 (grey 0, alpha 128) is no rgba16 texel"},
        {TEXTURE_IA8, rgba_row({16, 17, 17, 255}),
         "the pixel at 1, 1 (red 16, green 17, blue 17, alpha 255) is not grey, which ia8 needs"},
        {TEXTURE_I8,
         {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {3, 255, 3, 0}},
         "the pixel at 1, 0 (grey 3, alpha 0) is not opaque, which i8 needs"},
        {TEXTURE_IA4, {1, 1, PNG_COLOR_TYPE_GRAY, 8, {1}}, "the pixel at 0, 0 (grey 1, alpha 255) is no ia4 texel"},
        {TEXTURE_I4, {2, 1, PNG_COLOR_TYPE_GRAY, 8, {17, 18}}, "the pixel at 1, 0 (grey 18, alpha 255) is no i4 texel"},
        {TEXTURE_CI8, rgba_row({255, 0, 0, 0}),
         "the pixel at 1, 1 (red 255, green 0, blue 0, alpha 0) is not in the palette, which ci8 needs", true},
        {TEXTURE_CI4, rgba_row({1, 1, 1, 255}),
         "the pixel at 1, 1 (grey 1, alpha 255) is not in the grey ramp, which ci4 needs"},
        {TEXTURE_CI4,
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {15, 16}, grey_colors(17)},
         "the pixel at 1, 0 (index 16) is no ci4 texel"},
        {TEXTURE_RGBA32,
         {1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0, 0, 0, 0}},
         "the pixel at 0, 0 (red 4660, green 0, blue 0, alpha 65535 of 16 bits) has more bits than a texel holds"},
    };
    scratch_dir dir;
    std::string path = dir / "refused.png";
    for (const refusal_case &c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(test::write_test_png(path, c.picture));
        png_texture t;
        texture_error error{};
        EXPECT_EQ(read_png(path.c_str(), c.format, c.palette ? &palette : nullptr, &t, &error), -1);
        EXPECT_EQ(error.message, path + ": " + c.message);
        // A refused picture leaves no bytes behind, so there is nothing to free.
        EXPECT_EQ(t.bytes, nullptr);
    }
}

// A PNG file of an 8-bit grey picture's header and an empty IDAT chunk:
// enough for the reader to learn the size.
std::string picture_header(uint32_t width, uint32_t height)
{
    auto chunk = [](const std::string &type, const std::string &data) {
        std::string body = type + data;
        // The checksum of a PNG chunk covers its type and data but not its length; the length in
        // turn counts the data alone.
        uLong crc = crc32(0, reinterpret_cast<const Bytef *>(body.data()), static_cast<uInt>(body.size()));
        auto be32 = [](uint32_t v) {
            return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                               static_cast<char>(v)};
        };
        return be32(static_cast<uint32_t>(data.size())) + body + be32(static_cast<uint32_t>(crc));
    };
    std::string ihdr;
    for (uint32_t v : {width, height})
        for (int s = 24; s >= 0; s -= 8)
            ihdr += static_cast<char>(v >> s);
    // With the two sides of four bytes each these five make the 13 bytes of an IHDR. The list form
    // keeps the zero bytes, which a C string would end at.
    ihdr += std::string{8, 0, 0, 0, 0}; // depth 8, grey, no interlacing
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", "");
}

// The files made here hold no pixel data, so the message shows how far the reader came: a
// complaint about the size means it stopped before asking for pixels.
TEST(TexturePng, PicturesLargerThanAnyTextureAreRefusedBeforeTheirPixels)
{
    scratch_dir dir;
    png_texture t;
    texture_error error{};
    std::string path = dir / "huge.png";
    // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits, so a product of that width would slip
    // under the limit.
    test::write_file(path, picture_header(65536, 65536));
    EXPECT_EQ(read_png(path.c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(error.message, path + ": a picture of 65536 x 65536 pixels: at most 16777216 pixels are read");
    // Beyond the side that libpng is told of.
    test::write_file(path, picture_header(65537, 1));
    EXPECT_EQ(read_png(path.c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    // What follows the prefix is libpng's own wording, so only the start is compared: rfind from
    // position 0 finds the text there or not at all.
    EXPECT_EQ(std::string(error.message).rfind(path + ": bad PNG file: ", 0), 0u) << error.message;
    // 4096 x 4096 is the most: read, it runs out of pixels; one row more
    // is not written.
    test::write_file(path, picture_header(4096, 4096));
    EXPECT_EQ(read_png(path.c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(error.message, path + ": the file ends inside the picture");
    // A single byte is enough because the size must be refused before any texel is read.
    const bytes one(1);
    std::string out = dir / "out.png";
    EXPECT_EQ(write_png(out.c_str(), TEXTURE_I8, 4096, 4097, one.data(), nullptr, &error), -1);
    EXPECT_EQ(error.message,
              out + ": a picture of 4096 x 4097 pixels: each side must be 1 to 65536, and the pixels at most 16777216");
    // The refusal must come before the file is created.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(TexturePng, FilesThatCannotBeReadOrWritten)
{
    scratch_dir dir;
    png_texture t;
    texture_error error{};
    std::string missing = dir / "missing.png";
    EXPECT_EQ(read_png(missing.c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(error.message, missing + ": cannot read: No such file or directory");
    test::write_file(dir / "text.png", "not a picture at all");
    EXPECT_EQ(read_png((dir / "text.png").c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(error.message, dir / "text.png" + ": not a PNG file");
    // Four of the eight signature bytes: a right start that is too short must be refused like a
    // wrong one.
    test::write_file(dir / "short.png", "\x89PNG");
    EXPECT_EQ(read_png((dir / "short.png").c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(error.message, dir / "short.png" + ": not a PNG file");
    // A picture cut short after its header: libpng's own words follow the name.
    const bytes b = random_bytes(64 * 64, 3);
    ASSERT_EQ(write_png((dir / "whole.png").c_str(), TEXTURE_I8, 64, 64, b.data(), nullptr, &error), 0);
    std::string whole = test::read_file(dir / "whole.png");
    // Random bytes hardly compress, so half of the file ends inside the pixel data, well after the
    // header.
    test::write_file(dir / "cut.png", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(read_png((dir / "cut.png").c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(std::string(error.message).rfind(dir / "cut.png: ", 0), 0u) << error.message;
    EXPECT_EQ(t.bytes, nullptr);

    // write_png does not create missing folders.
    std::string nowhere = dir / "no/such/folder.png";
    EXPECT_EQ(write_png(nowhere.c_str(), TEXTURE_I8, 1, 1, b.data(), nullptr, &error), -1);
    EXPECT_EQ(error.message, nowhere + ": cannot write: No such file or directory");
    std::string out = dir / "out.png";
    EXPECT_EQ(write_png(out.c_str(), TEXTURE_I8, 0, 4, b.data(), nullptr, &error), -1);
    EXPECT_EQ(error.message,
              out + ": a picture of 0 x 4 pixels: each side must be 1 to 65536, and the pixels at most 16777216");
    EXPECT_EQ(write_png(out.c_str(), TEXTURE_I8, 65537, 1, b.data(), nullptr, &error), -1);
    const bytes entries(512, 0);
    // The 512 bytes hold 256 entries. The count of 257 has to be refused before the entries are
    // read, which would go past their end.
    texture_palette none{entries.data(), 0, false}, four{entries.data(), 4, false}, many{entries.data(), 257, false};
    EXPECT_EQ(write_png(out.c_str(), TEXTURE_CI8, 1, 1, b.data(), &none, &error), -1);
    EXPECT_EQ(error.message, out + ": a palette of 0 colours: it must have 1 to 256");
    EXPECT_EQ(write_png(out.c_str(), TEXTURE_CI8, 1, 1, b.data(), &many, &error), -1);
    // Indices 0 and 3 fit four colours. 9 is the first that does not, and the 12 after it goes
    // unmentioned.
    const bytes indices = {0, 3, 9, 12};
    EXPECT_EQ(write_png(out.c_str(), TEXTURE_CI8, 4, 1, indices.data(), &four, &error), -1);
    EXPECT_EQ(error.message, out + ": the texel at 2, 0 is index 9, beyond the palette's 4 colours");
    // One check for all the refused writes above, which share this path.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A path as long as the message or longer: the message is the path cut
// where the message ends, and nothing beyond it is written.
TEST(TexturePng, AMessageAboutALongPathIsCutAtItsEnd)
{
    scratch_dir dir;
    std::string folder = dir.path;
    for (int k = 0; k < 4; ++k) {
        // The length is spread over four folders because file systems commonly limit one name to
        // 255 bytes. They are made one at a time, since create_directory makes only the last part
        // of a path.
        folder += "/" + std::string(200, 'd');
        std::filesystem::create_directory(folder);
    }
    std::string path = folder + "/huge.png";
    test::write_file(path, picture_header(65536, 65536));
    png_texture t;
    texture_error error{};
    EXPECT_EQ(read_png(path.c_str(), TEXTURE_I8, nullptr, &t, &error), -1);
    // One byte of the message is kept for the closing zero. The path alone fills the rest, so
    // nothing of the reason is left.
    EXPECT_EQ(std::string(error.message), path.substr(0, sizeof error.message - 1));
}

TEST(TexturePng, PalettePicturesAreRgba16OrIa16ByTheirColours)
{
    scratch_dir dir;
    // As rgba16 these are opaque red, transparent green and opaque blue (0x003F: blue 31, alpha
    // 1). As ia16 they are greys with the alphas 0x01, 0xC0 and 0x3F, which one alpha bit cannot
    // hold.
    const bytes entries = {0xF8, 0x01, 0x07, 0xC0, 0x00, 0x3F};
    texture_error error{};
    png_texture t;
    // Starts as true so that the false expected for the first picture must have been stored; that
    // false in turn serves the second.
    bool ia16 = true;
    ASSERT_EQ(write_png((dir / "p.png").c_str(), TEXTURE_RGBA16, 3, 1, entries.data(), nullptr, &error), 0);
    ASSERT_EQ(read_png_palette((dir / "p.png").c_str(), &t, &ia16, &error), 0) << error.message;
    EXPECT_FALSE(ia16);
    EXPECT_EQ(bytes(t.bytes, t.bytes + t.size), entries);
    // t is used again for the next picture, so its bytes are released first.
    free_png_texture(&t);
    ASSERT_EQ(write_png((dir / "g.png").c_str(), TEXTURE_IA16, 3, 1, entries.data(), nullptr, &error), 0);
    ASSERT_EQ(read_png_palette((dir / "g.png").c_str(), &t, &ia16, &error), 0) << error.message;
    EXPECT_TRUE(ia16);
    EXPECT_EQ(bytes(t.bytes, t.bytes + t.size), entries);
    free_png_texture(&t);
    // 17 x 16 is 272 colours of two bytes, just over the 256 that a palette may have.
    const bytes big = random_bytes(2 * 17 * 16, 5);
    ASSERT_EQ(write_png((dir / "big.png").c_str(), TEXTURE_IA16, 17, 16, big.data(), nullptr, &error), 0);
    EXPECT_EQ(read_png_palette((dir / "big.png").c_str(), &t, &ia16, &error), -1);
    EXPECT_EQ(error.message, dir / "big.png" + ": a palette of 272 colours (17 x 16): it must have 1 to 256");
}

TEST(TexturePng, TheREADMEsPictureIsTheSampleModelsTexture)
{
    // model_texture: 32 x 32 rgba16 texels at 0x05001000 of segment 5.
    std::string segment = test::read_file(std::string(TESSEL_SOURCE_DIR) + "/examples/model.seg5.bin");
    ASSERT_GE(segment.size(), 0x1800u);
    // The low 24 bits of the address are the offset, 0x1000, and 32 x 32 texels of two bytes are
    // 0x800 bytes, so the texture ends at 0x1800.
    bytes texture(segment.begin() + 0x1000, segment.begin() + 0x1800);
    std::string picture = std::string(TESSEL_SOURCE_DIR) + "/docs/model_texture.rgba16.png";
    // Checks the stored picture in both directions, so a change to the sample model's texture or
    // to the picture alone fails here.
    expect_picture(picture, TEXTURE_RGBA16, 32, 32, texture);
    EXPECT_EQ(read_back(picture, TEXTURE_RGBA16, nullptr, 32, 32), texture);
}

} // namespace
} // namespace tessel
