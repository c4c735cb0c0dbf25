// The texel formats: which fields name them, their sizes, and that their
// pixels convert back exactly, while every pixel no texel gives is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "texture/texture.h"

namespace tessel {
namespace {

// The nine formats that the tests below walk by name and by texel; one left out here would lose
// its name lookup and its round trip.
constexpr texture_format ALL[] = {TEXTURE_RGBA16, TEXTURE_RGBA32, TEXTURE_IA4, TEXTURE_IA8, TEXTURE_IA16,
                                  TEXTURE_I4,     TEXTURE_I8,     TEXTURE_CI4, TEXTURE_CI8};

// Collects what texture_format_of accepts as text, so one set comparison catches a missing pair,
// an extra pair and a wrong name alike.
TEST(TextureFormat, EveryNamedPairAndNoOther)
{
    // fmt (RGBA 0, YUV 1, CI 2, IA 3, I 4) and siz (4, 8, 16, 32 bits as 0 to 3).
    const std::set<std::string> named = {"0 2 rgba16", "0 3 rgba32", "3 0 ia4", "3 1 ia8", "3 2 ia16",
                                         "4 0 i4",     "4 1 i8",     "2 0 ci4", "2 1 ci8"};
    std::set<std::string> found;
    // Both bounds go past the largest named values, 4 and 3, so the grid also asks for codes that
    // must be refused.
    for (uint32_t fmt = 0; fmt < 9; ++fmt) {
        for (uint32_t siz = 0; siz < 5; ++siz) {
            texture_format f = TEXTURE_RGBA16;
            if (texture_format_of(fmt, siz, &f))
                found.insert(std::to_string(fmt) + " " + std::to_string(siz) + " " + texture_format_name(f));
        }
    }
    EXPECT_EQ(found, named);
    for (texture_format f : ALL) {
        // TEXTURE_CI8 is a start value that differs from the expected one for the other eight
        // formats, so a lookup that returns true without storing its result is noticed.
        texture_format back = TEXTURE_CI8;
        ASSERT_TRUE(find_texture_format(texture_format_name(f), &back));
        EXPECT_EQ(back, f);
    }
    texture_format f = TEXTURE_RGBA16;
    // Near misses: the match has to be exact in case, length and size, and a trailing space is
    // enough to refuse a name.
    for (const char *text : {"", "RGBA16", "rgba", "ci16", "i16", "rgba16 ", "yuv16"})
        EXPECT_FALSE(find_texture_format(text, &f)) << text;
}

TEST(TextureFormat, ByteSizesRoundUpToWholeBytes)
{
    EXPECT_EQ(texture_byte_size(TEXTURE_RGBA16, 32, 32), 2048u);
    EXPECT_EQ(texture_byte_size(TEXTURE_RGBA32, 3, 5), 60u);
    EXPECT_EQ(texture_byte_size(TEXTURE_I8, 7, 3), 21u);
    EXPECT_EQ(texture_byte_size(TEXTURE_CI4, 16, 16), 128u);
    // The texels are packed across rows: 9 texels of 4 bits are 36 bits, so 5 bytes. Rounding each
    // row of 3 up to 2 bytes would give 6.
    EXPECT_EQ(texture_byte_size(TEXTURE_IA4, 3, 3), 5u); // 9 texels, the last byte's low half is none
    // 65536 x 65536 x 4 is 2^34, which a 32-bit product cannot hold, so the size must be worked
    // out in 64 bits.
    EXPECT_EQ(texture_byte_size(TEXTURE_RGBA32, 65536, 65536), uint64_t{1} << 34);
}

// Every value of a texel of 4, 8 or 16 bits, and a spread of 32-bit ones,
// as the bytes of one texture.
std::vector<unsigned char> every_texel(texture_format f, uint64_t *count)
{
    std::vector<unsigned char> bytes;
    uint32_t bits = texture_texel_bits(f);
    if (bits == 4) {
        // Two consecutive values share a byte, the even one in the high half: 0x01, 0x23, up to
        // 0xEF, which makes 8 bytes for 16 texels.
        for (int i = 0; i < 16; i += 2)
            bytes.push_back(static_cast<unsigned char>(i << 4 | (i + 1)));
        *count = 16;
    } else if (bits == 32) {
        // Each v gives two texels: a product that wraps modulo 2^32 and so varies the high bytes
        // too, and v itself, which runs through the low half with the high half zero. That makes
        // 131072 texels of four bytes, most significant first.
        for (uint32_t v = 0; v < 1u << 16; ++v)
            for (uint32_t k : {v * 0x9E3779B9u, v})
                for (int s = 24; s >= 0; s -= 8)
                    bytes.push_back(static_cast<unsigned char>(k >> s));
        *count = bytes.size() / 4;
    } else {
        // For 16 bits s takes 8 and 0, for 8 bits just 0. It has to be signed, since the loop ends
        // when s falls to -8.
        for (uint32_t v = 0; v < 1u << bits; ++v)
            for (int s = static_cast<int>(bits) - 8; s >= 0; s -= 8)
                bytes.push_back(static_cast<unsigned char>(v >> s));
        *count = uint64_t{1} << bits;
    }
    return bytes;
}

TEST(TextureFormat, EveryTexelConvertsBackExactly)
{
    for (texture_format f : ALL) {
        SCOPED_TRACE(texture_format_name(f));
        uint64_t count = 0;
        std::vector<unsigned char> bytes = every_texel(f, &count);
        auto channels = static_cast<size_t>(texture_channels(f));
        // The 0xAA filling makes a byte that the conversion leaves unwritten show up in the
        // comparison, unless the texel byte is 0xAA itself.
        std::vector<unsigned char> pixels(count * channels), back(bytes.size(), 0xAA);
        texture_to_pixels(f, bytes.data(), count, pixels.data());
        // A result equal to count means that no pixel was refused; a smaller one is the index of
        // the first refused pixel.
        EXPECT_EQ(texture_from_pixels(f, pixels.data(), count, back.data()), count);
        EXPECT_EQ(back, bytes);
    }
}

// The values of one channel that a texel gives: 2^bits of them, and every
// other value of that channel is refused.
struct channel_case {
    texture_format format;
    // An index into base: for rgba formats 0 to 3 are red, green, blue and alpha, for ia formats 0
    // is grey and 1 is alpha.
    int channel;
    // The channels not under test must hold expanded values themselves, or every v would be
    // refused: 36 is the 3-bit grey 1 of ia4, and 8 is the 5-bit red 1 of rgba16.
    std::vector<unsigned char> base; // a pixel that is a texel
    size_t values;                   // how many values of the channel are texels
};

TEST(TextureFormat, ExactlyTheExpandedValuesOfEachChannelAreTexels)
{
    const channel_case cases[] = {
        {TEXTURE_RGBA16, 0, {0, 0, 0, 255}, 32},
        {TEXTURE_RGBA16, 1, {0, 0, 0, 255}, 32},
        {TEXTURE_RGBA16, 2, {0, 0, 0, 0}, 32},
        {TEXTURE_RGBA16, 3, {8, 0, 0, 0}, 2},
        {TEXTURE_RGBA32, 1, {1, 2, 3, 4}, 256},
        {TEXTURE_IA4, 0, {0, 255}, 8},
        {TEXTURE_IA4, 1, {36, 0}, 2},
        {TEXTURE_IA8, 0, {0, 17}, 16},
        {TEXTURE_IA8, 1, {34, 0}, 16},
        {TEXTURE_IA16, 1, {5, 0}, 256},
        {TEXTURE_I4, 0, {0}, 16},
        {TEXTURE_I8, 0, {0}, 256},
        {TEXTURE_CI4, 0, {0}, 16},
        {TEXTURE_CI8, 0, {0}, 256},
    };
    for (const channel_case &c : cases) {
        SCOPED_TRACE(std::string(texture_format_name(c.format)) + " channel " + std::to_string(c.channel));
        std::set<unsigned char> held;
        // Tries all 256 values of the one channel while the others stay as in base, so the number
        // accepted is the number of distinct values its bits can expand to.
        for (int v = 0; v < 256; ++v) {
            std::vector<unsigned char> pixel = c.base;
            pixel[static_cast<size_t>(c.channel)] = static_cast<unsigned char>(v);
            // Four bytes hold the largest texel and the largest pixel, both of rgba32.
            unsigned char bytes[4] = {};
            unsigned char again[4] = {};
            if (texture_from_pixels(c.format, pixel.data(), 1, bytes) == 1) {
                held.insert(static_cast<unsigned char>(v));
                texture_to_pixels(c.format, bytes, 1, again);
                // An accepted pixel must come back unchanged. This rules out rounding to the
                // nearest texel, where 35 in i4 would be taken and return as 34.
                EXPECT_EQ(std::vector<unsigned char>(again, again + pixel.size()), pixel);
            }
        }
        EXPECT_EQ(held.size(), c.values);
    }
}

// The result is the index of the refused pixel, not a count of the good ones: 51 is a texel again
// (3 x 17), but it comes after the 35 at index 3.
TEST(TextureFormat, TheFirstPixelThatIsNoTexelIsNamed)
{
    // i4: 0, 17, 34 are texels, 35 is none.
    const unsigned char pixels[] = {0, 17, 34, 35, 51};
    unsigned char bytes[3];
    EXPECT_EQ(texture_from_pixels(TEXTURE_I4, pixels, 5, bytes), 3u);
    // Indices are not expanded as greys are: ci4 holds 0 to 15 as they stand, so 16 at index 2 is
    // refused.
    const unsigned char indices[] = {15, 3, 16};
    EXPECT_EQ(texture_from_pixels(TEXTURE_CI4, indices, 3, bytes), 2u);
}

TEST(TextureFormat, AnOddCountOfFourBitTexelsEndsInZero)
{
    const unsigned char pixels[] = {255, 255, 0, 0, 255, 255}; // ia4: three texels 0xF, 0x0, 0xF
    // Nonzero start values show that the spare low half of the last byte is written as zero and
    // not left at 4.
    unsigned char bytes[2] = {0x12, 0x34};
    ASSERT_EQ(texture_from_pixels(TEXTURE_IA4, pixels, 3, bytes), 3u);
    EXPECT_EQ(bytes[0], 0xF0);
    EXPECT_EQ(bytes[1], 0xF0);
}

TEST(TextureFormat, PaletteColours)
{
    // rgba16 0xF801: red 31, alpha 1; 0x07C0: green 31, alpha 0; ia16 0x80FF.
    const unsigned char rgba[] = {0xF8, 0x01, 0x07, 0xC0};
    const unsigned char ia[] = {0x80, 0xFF, 0x10, 0x00};
    unsigned char c[4];
    // The members are the entries, their count and whether they are ia16. An rgba16 entry splits
    // 5-5-5-1, so 0xF801 is 11111 00000 00000 1.
    palette_color({rgba, 2, false}, 0, c);
    EXPECT_EQ(std::vector<unsigned char>(c, c + 4), (std::vector<unsigned char>{255, 0, 0, 255}));
    // A transparent entry keeps its colour: green stays 255 although alpha is 0.
    palette_color({rgba, 2, false}, 1, c);
    EXPECT_EQ(std::vector<unsigned char>(c, c + 4), (std::vector<unsigned char>{0, 255, 0, 0}));
    // An ia16 entry repeats its first byte as red, green and blue and takes its second byte as
    // alpha, without any expansion.
    palette_color({ia, 2, true}, 0, c);
    EXPECT_EQ(std::vector<unsigned char>(c, c + 4), (std::vector<unsigned char>{0x80, 0x80, 0x80, 0xFF}));
    palette_color({ia, 2, true}, 1, c);
    EXPECT_EQ(std::vector<unsigned char>(c, c + 4), (std::vector<unsigned char>{0x10, 0x10, 0x10, 0}));
}

} // namespace
} // namespace tessel
