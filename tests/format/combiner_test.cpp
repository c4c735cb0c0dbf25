// The color combiner: the preset search with its normalisation of the zero
// inputs, the preset names and the six input columns.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "format/format.h"
#include "format_cases.h"

namespace tessel {
namespace {

using test::expect_texts;
using test::fmt_case;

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

// One row per selector value: the text under a, b, c, d and the alpha
// positions Aa/Ab/Ad, and Ac.
struct column_row {
    uint32_t value;
    const char *a, *b, *c, *d, *ac;
};

// clang-format off
const column_row columns[] = {
    { 0, "COMBINED",    "COMBINED",    "COMBINED",        "COMBINED",    "LOD_FRACTION"},
    { 1, "TEXEL0",      "TEXEL0",      "TEXEL0",          "TEXEL0",      "TEXEL0"},
    { 2, "TEXEL1",      "TEXEL1",      "TEXEL1",          "TEXEL1",      "TEXEL1"},
    { 3, "PRIMITIVE",   "PRIMITIVE",   "PRIMITIVE",       "PRIMITIVE",   "PRIMITIVE"},
    { 4, "SHADE",       "SHADE",       "SHADE",           "SHADE",       "SHADE"},
    { 5, "ENVIRONMENT", "ENVIRONMENT", "ENVIRONMENT",     "ENVIRONMENT", "ENVIRONMENT"},
    { 6, "1",           "CENTER",      "SCALE",           "1",           "PRIM_LOD_FRAC"},
    { 7, "NOISE",       "K4",          "COMBINED_ALPHA",  "0",           "0"},
    { 8, "0",           "0",           "TEXEL0_ALPHA",    "0",           "0"},
    { 9, "0",           "0",           "TEXEL1_ALPHA",    "0",           "0"},
    {10, "0",           "0",           "PRIMITIVE_ALPHA", "0",           "0"},
    {11, "0",           "0",           "SHADE_ALPHA",     "0",           "0"},
    {12, "0",           "0",           "ENV_ALPHA",       "0",           "0"},
    {13, "0",           "0",           "LOD_FRACTION",    "0",           "0"},
    {14, "0",           "0",           "PRIM_LOD_FRAC",   "0",           "0"},
    {15, "0",           "0",           "K5",              "0",           "0"},
    {16, "0",           "0",           "0",               "0",           "0"},
    {31, "0",           "0",           "0",               "0",           "0"},
    {32, "0",           "0",           "0",               "0",           "0"},
    {0x100, "0",        "0",           "0",               "0",           "0"},
    {0x80000001, "0",   "0",           "0",               "0",           "0"},
    {0xFFFFFFFF, "0",   "0",           "0",               "0",           "0"},
};
// clang-format on

TEST(cc_inputs, Columns)
{
    for (const column_row &row : columns) {
        const fmt_case cases[] = {
            {fmt_cc_rgb_a, row.value, row.a}, {fmt_cc_rgb_b, row.value, row.b},     {fmt_cc_rgb_c, row.value, row.c},
            {fmt_cc_rgb_d, row.value, row.d}, {fmt_cc_alpha_abd, row.value, row.d}, {fmt_cc_alpha_c, row.value, row.ac},
        };
        expect_texts(cases);
    }
}

TEST(cc_inputs, SpecExamples)
{
    const fmt_case cases[] = {
        {fmt_cc_rgb_a, 6, "1"},
        {fmt_cc_rgb_a, 7, "NOISE"},
        {fmt_cc_rgb_a, 8, "0"},
        {fmt_cc_rgb_b, 7, "K4"},
        {fmt_cc_rgb_c, 10, "PRIMITIVE_ALPHA"},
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

} // namespace
} // namespace tessel
