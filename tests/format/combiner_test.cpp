// The color combiner: the preset search with its normalisation of the zero
// inputs, the preset names, and the inputs of the six positions checked by
// their zero codes, the sources they share and the presets' definitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "format/format.h"
#include "format_cases.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::expect_text;
using test::expect_texts;
using test::fmt_case;
using test::fmt_text;

struct search_case {
    cc_cycle inputs;
    int32_t row;
};

TEST(cc_preset_search, Normalisation)
{
    const search_case cases[] = {
        {{1, 31, 4, 31, 7, 7, 7, 4}, 0},
        // Other encodings of zero in b and d.
        {{1, 8, 4, 7, 7, 7, 7, 4}, 0},
        {{1, 15, 4, 7, 7, 7, 7, 4}, 0},
        {{1, 9, 4, 30, 7, 7, 7, 4}, 0},
        // Zero in a is 8 and up, in c 16 and up.
        {{8, 31, 31, 4, 7, 7, 7, 4}, 26},
        {{15, 31, 16, 4, 7, 7, 7, 4}, 26},
        {{31, 8, 20, 0, 7, 7, 7, 0}, 51},
        {{31, 31, 31, 0, 7, 7, 7, 0}, 51},
        // b 6 is CENTER and c 6 SCALE: not zero.
        {{1, 6, 6, 31, 7, 7, 7, 7}, 49},
        {{1, 6, 6, 7, 7, 7, 7, 7}, 49},
        {{2, 7, 15, 2, 7, 7, 7, 7}, 50},
        {{2, 1, 13, 1, 2, 1, 0, 1}, 32},
        // Values just below the zero codes are themselves.
        {{7, 31, 31, 4, 7, 7, 7, 4}, -1},
        {{31, 31, 15, 4, 7, 7, 7, 4}, -1},
        {{31, 31, 31, 6, 7, 7, 7, 4}, -1},
        // The alpha inputs are compared as they are: only 7 is their zero.
        {{1, 31, 4, 31, 8, 7, 7, 4}, -1},
        {{1, 31, 4, 31, 7, 7, 15, 4}, -1},
        // The comparisons are signed: -1 is no zero code.
        {{-1, 31, 4, 31, 7, 7, 7, 4}, -1},
        {{1, -1, 4, 31, 7, 7, 7, 4}, -1},
        // COMBINED everywhere, alpha c LOD_FRACTION.
        {{0, 0, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const search_case &c : cases) {
        const cc_cycle &in = c.inputs;
        EXPECT_EQ(find_cc_preset(in), c.row) << in.a << ", " << in.b << ", " << in.c << ", " << in.d << ", " << in.aa
                                             << ", " << in.ab << ", " << in.ac << ", " << in.ad;
    }
}

// Each row is found at its own number, except the ten repeats, which give
// the earlier row with their inputs.
TEST(cc_preset_search, EveryRow)
{
    const struct {
        int32_t row;
        int32_t found;
    } repeats[] = {{3, 0}, {4, 1}, {5, 2}, {9, 6}, {10, 7}, {11, 8}, {36, 34}, {37, 35}, {40, 38}, {41, 39}};
    for (int32_t row = 0; row < CC_PRESET_COUNT; ++row) {
        int32_t expected = row;
        for (const auto &r : repeats)
            if (r.row == row)
                expected = r.found;
        ASSERT_NE(cc_preset_table[row].name, nullptr) << row;
        EXPECT_EQ(find_cc_preset(cc_preset_table[row].inputs), expected) << cc_preset_table[row].name;
    }
}

// Any hardware zero in a color position finds the same row as the table's 31.
TEST(cc_preset_search, EveryZeroEncoding)
{
    for (int32_t row = 0; row < CC_PRESET_COUNT; ++row) {
        const cc_cycle &base = cc_preset_table[row].inputs;
        int32_t expected = find_cc_preset(base);
        for (int32_t zero = 8; zero < 40; ++zero) {
            cc_cycle in = base;
            if (in.a == 31)
                in.a = zero;
            if (in.b == 31)
                in.b = zero;
            if (in.c == 31)
                in.c = zero + 8;
            if (in.d == 31)
                in.d = zero - 1;
            EXPECT_EQ(find_cc_preset(in), expected) << cc_preset_table[row].name << " zero " << zero;
        }
    }
}

TEST(cc_preset_names, Table)
{
    // clang-format off
    const fmt_case cases[] = {
        {fmt_cc_preset, 0, "G_CC_MODULATEI"},
        {fmt_cc_preset, 3, "G_CC_MODULATERGB"},
        {fmt_cc_preset, 12, "G_CC_DECALRGB"},
        {fmt_cc_preset, 24, "G_CC_1CYUV2RGB"},
        {fmt_cc_preset, 26, "G_CC_SHADE"},
        {fmt_cc_preset, 32, "G_CC_TRILERP"},
        {fmt_cc_preset, 34, "G_CC_MODULATEI2"},
        {fmt_cc_preset, 49, "G_CC_CHROMA_KEY2"},
        {fmt_cc_preset, 50, "G_CC_YUV2RGB"},
        {fmt_cc_preset, 51, "G_CC_PASS2"},
    };
    // clang-format on
    expect_texts(cases);
}

// The six input formatters with the first value that their field holds as
// zero: 8 in a and b, 16 in c, 7 in d and in the alpha positions.
struct input_column {
    const char *position;
    arg_fmt fmt;
    uint32_t first_zero;
};

const input_column input_columns[] = {
    {"a", fmt_cc_rgb_a, 8}, {"b", fmt_cc_rgb_b, 8},      {"c", fmt_cc_rgb_c, 16},
    {"d", fmt_cc_rgb_d, 7}, {"Aa", fmt_cc_alpha_abd, 7}, {"Ac", fmt_cc_alpha_c, 7},
};

// Every value up to 0x200, each bit alone and every bit.
std::vector<uint32_t> swept_values()
{
    std::vector<uint32_t> values;
    for (uint32_t v = 0; v <= 0x200; ++v)
        values.push_back(v);
    for (int bit = 10; bit < 32; ++bit)
        values.push_back(1u << bit);
    values.push_back(0x80000001);
    values.push_back(0xFFFFFFFF);
    return values;
}

// From the first zero code up every value prints "0", whatever its high
// bits; below it each value names an input of its own.
TEST(cc_inputs, ZeroCodesAndDistinctNames)
{
    for (const input_column &column : input_columns) {
        std::set<std::string> names;
        for (uint32_t v : swept_values()) {
            std::string text = fmt_text(column.fmt, v);
            if (v >= column.first_zero) {
                EXPECT_EQ(text, "0") << column.position << " " << v;
            } else {
                EXPECT_NE(text, "0") << column.position << " " << v;
                EXPECT_TRUE(names.insert(text).second) << column.position << " names " << text << " twice";
            }
        }
    }
}

// The alpha a, b and d positions take the selectors of color d.
TEST(cc_inputs, AlphaPositionsReadAsColorD)
{
    for (uint32_t v : swept_values())
        EXPECT_EQ(fmt_text(fmt_cc_alpha_abd, v), fmt_text(fmt_cc_rgb_d, v)) << v;
}

// The combined output and the five sources have the same selector in
// every position; only in Ac does 0 select the level-of-detail fraction.
TEST(cc_inputs, SourcesHaveOneSelectorEverywhere)
{
    const char *sources[] = {"COMBINED", "TEXEL0", "TEXEL1", "PRIMITIVE", "SHADE", "ENVIRONMENT"};
    for (uint32_t v = 0; v < std::size(sources); ++v)
        for (const input_column &column : input_columns) {
            bool lod_fraction = column.fmt == fmt_cc_alpha_c && v == 0;
            EXPECT_EQ(fmt_text(column.fmt, v), lod_fraction ? "LOD_FRACTION" : sources[v]) << column.position;
        }
}

// In c the selector of each of them plus 7 is its alpha.
TEST(cc_inputs, AlphaOfEachSourceInC)
{
    for (uint32_t v = 0; v <= 5; ++v) {
        std::string source = fmt_text(fmt_cc_rgb_c, v);
        std::string alpha = source == "ENVIRONMENT" ? "ENV_ALPHA" : source + "_ALPHA";
        EXPECT_EQ(fmt_text(fmt_cc_rgb_c, v + 7), alpha);
    }
}

// The inputs that only some positions have, and the constants 1 and 0.
TEST(cc_inputs, GbiExamples)
{
    const fmt_case cases[] = {
        {fmt_cc_rgb_a, 6, "1"},
        {fmt_cc_rgb_a, 7, "NOISE"},
        {fmt_cc_rgb_a, 8, "0"},
        {fmt_cc_rgb_b, 6, "CENTER"},
        {fmt_cc_rgb_b, 7, "K4"},
        {fmt_cc_rgb_c, 6, "SCALE"},
        {fmt_cc_rgb_c, 10, "PRIMITIVE_ALPHA"},
        {fmt_cc_rgb_c, 13, "LOD_FRACTION"},
        {fmt_cc_rgb_c, 14, "PRIM_LOD_FRAC"},
        {fmt_cc_rgb_c, 15, "K5"},
        {fmt_cc_rgb_c, 31, "0"},
        {fmt_cc_rgb_d, 6, "1"},
        {fmt_cc_rgb_d, 7, "0"},
        {fmt_cc_alpha_abd, 6, "1"},
        {fmt_cc_alpha_abd, 7, "0"},
        {fmt_cc_alpha_c, 0, "LOD_FRACTION"},
        {fmt_cc_alpha_c, 6, "PRIM_LOD_FRAC"},
        {fmt_cc_alpha_c, 7, "0"},
    };
    expect_texts(cases);
}

// A preset's inputs, each printed by the formatter of its position, read as
// the preset's definition in gsDPSetCombineLERP's terms; the search finds the
// preset and its name prints.
TEST(cc_inputs, PresetsReadAsTheirDefinitions)
{
    const struct {
        const char *name;
        const char *inputs;
    } presets[] = {
        {"G_CC_MODULATEI", "TEXEL0, 0, SHADE, 0, 0, 0, 0, SHADE"},
        {"G_CC_BLENDRGBA", "TEXEL0, SHADE, TEXEL0_ALPHA, SHADE, 0, 0, 0, SHADE"},
        {"G_CC_1CYUV2RGB", "TEXEL0, K4, K5, TEXEL0, 0, 0, 0, SHADE"},
        {"G_CC_ADDRGB", "1, 0, TEXEL0, SHADE, 0, 0, 0, SHADE"},
        {"G_CC_TRILERP", "TEXEL1, TEXEL0, LOD_FRACTION, TEXEL0, TEXEL1, TEXEL0, LOD_FRACTION, TEXEL0"},
        {"G_CC_HILITERGBA2", "ENVIRONMENT, COMBINED, TEXEL0, COMBINED, ENVIRONMENT, COMBINED, TEXEL0, COMBINED"},
        {"G_CC_CHROMA_KEY2", "TEXEL0, CENTER, SCALE, 0, 0, 0, 0, 0"},
        {"G_CC_PASS2", "0, 0, 0, COMBINED, 0, 0, 0, COMBINED"},
    };
    for (const auto &preset : presets) {
        int32_t row = 0;
        while (row < CC_PRESET_COUNT && std::string(cc_preset_table[row].name) != preset.name)
            ++row;
        ASSERT_LT(row, CC_PRESET_COUNT) << preset.name;
        const cc_cycle &in = cc_preset_table[row].inputs;
        auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
        std::string inputs = fmt_text(fmt_cc_rgb_a, u(in.a)) + ", " + fmt_text(fmt_cc_rgb_b, u(in.b)) + ", " +
                             fmt_text(fmt_cc_rgb_c, u(in.c)) + ", " + fmt_text(fmt_cc_rgb_d, u(in.d)) + ", " +
                             fmt_text(fmt_cc_alpha_abd, u(in.aa)) + ", " + fmt_text(fmt_cc_alpha_abd, u(in.ab)) + ", " +
                             fmt_text(fmt_cc_alpha_c, u(in.ac)) + ", " + fmt_text(fmt_cc_alpha_abd, u(in.ad));
        EXPECT_EQ(inputs, preset.inputs) << preset.name;
        EXPECT_EQ(find_cc_preset(in), row) << preset.name;
        expect_text(fmt_cc_preset, static_cast<uint32_t>(row), preset.name);
    }
}

} // namespace
} // namespace tessel
