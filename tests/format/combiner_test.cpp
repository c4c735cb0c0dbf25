// The color combiner: the preset search with its normalisation of the zero
// inputs, the preset names, and the inputs of the six positions checked by
// their zero codes, the sources they share and the presets' definitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <tessel/gbi_extra.h>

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

// The presets in the order of their numbers, each with its definition as
// the companion header writes it in gsDPSetCombineLERP's terms; the names
// and the definitions are the header's, not the formatter table's.
#define TESSEL_TEXT(...) #__VA_ARGS__
#define TESSEL_DEFINITION(name) TESSEL_TEXT(name)
struct preset_definition {
    const char *name;
    const char *inputs;
};

std::vector<preset_definition> header_presets()
{
    std::vector<preset_definition> presets = {
        {"G_CC_MODULATEI", TESSEL_DEFINITION(G_CC_MODULATEI)},
        {"G_CC_MODULATEIA", TESSEL_DEFINITION(G_CC_MODULATEIA)},
        {"G_CC_MODULATEIDECALA", TESSEL_DEFINITION(G_CC_MODULATEIDECALA)},
        {"G_CC_MODULATERGB", TESSEL_DEFINITION(G_CC_MODULATERGB)},
        {"G_CC_MODULATERGBA", TESSEL_DEFINITION(G_CC_MODULATERGBA)},
        {"G_CC_MODULATERGBDECALA", TESSEL_DEFINITION(G_CC_MODULATERGBDECALA)},
        {"G_CC_MODULATEI_PRIM", TESSEL_DEFINITION(G_CC_MODULATEI_PRIM)},
        {"G_CC_MODULATEIA_PRIM", TESSEL_DEFINITION(G_CC_MODULATEIA_PRIM)},
        {"G_CC_MODULATEIDECALA_PRIM", TESSEL_DEFINITION(G_CC_MODULATEIDECALA_PRIM)},
        {"G_CC_MODULATERGB_PRIM", TESSEL_DEFINITION(G_CC_MODULATERGB_PRIM)},
        {"G_CC_MODULATERGBA_PRIM", TESSEL_DEFINITION(G_CC_MODULATERGBA_PRIM)},
        {"G_CC_MODULATERGBDECALA_PRIM", TESSEL_DEFINITION(G_CC_MODULATERGBDECALA_PRIM)},
        {"G_CC_DECALRGB", TESSEL_DEFINITION(G_CC_DECALRGB)},
        {"G_CC_DECALRGBA", TESSEL_DEFINITION(G_CC_DECALRGBA)},
        {"G_CC_BLENDI", TESSEL_DEFINITION(G_CC_BLENDI)},
        {"G_CC_BLENDIA", TESSEL_DEFINITION(G_CC_BLENDIA)},
        {"G_CC_BLENDIDECALA", TESSEL_DEFINITION(G_CC_BLENDIDECALA)},
        {"G_CC_BLENDRGBA", TESSEL_DEFINITION(G_CC_BLENDRGBA)},
        {"G_CC_BLENDRGBDECALA", TESSEL_DEFINITION(G_CC_BLENDRGBDECALA)},
        {"G_CC_REFLECTRGB", TESSEL_DEFINITION(G_CC_REFLECTRGB)},
        {"G_CC_REFLECTRGBDECALA", TESSEL_DEFINITION(G_CC_REFLECTRGBDECALA)},
        {"G_CC_HILITERGB", TESSEL_DEFINITION(G_CC_HILITERGB)},
        {"G_CC_HILITERGBA", TESSEL_DEFINITION(G_CC_HILITERGBA)},
        {"G_CC_HILITERGBDECALA", TESSEL_DEFINITION(G_CC_HILITERGBDECALA)},
        {"G_CC_1CYUV2RGB", TESSEL_DEFINITION(G_CC_1CYUV2RGB)},
        {"G_CC_PRIMITIVE", TESSEL_DEFINITION(G_CC_PRIMITIVE)},
        {"G_CC_SHADE", TESSEL_DEFINITION(G_CC_SHADE)},
        {"G_CC_ADDRGB", TESSEL_DEFINITION(G_CC_ADDRGB)},
        {"G_CC_ADDRGBDECALA", TESSEL_DEFINITION(G_CC_ADDRGBDECALA)},
        {"G_CC_SHADEDECALA", TESSEL_DEFINITION(G_CC_SHADEDECALA)},
        {"G_CC_BLENDPE", TESSEL_DEFINITION(G_CC_BLENDPE)},
        {"G_CC_BLENDPEDECALA", TESSEL_DEFINITION(G_CC_BLENDPEDECALA)},
        {"G_CC_TRILERP", TESSEL_DEFINITION(G_CC_TRILERP)},
        {"G_CC_INTERFERENCE", TESSEL_DEFINITION(G_CC_INTERFERENCE)},
        {"G_CC_MODULATEI2", TESSEL_DEFINITION(G_CC_MODULATEI2)},
        {"G_CC_MODULATEIA2", TESSEL_DEFINITION(G_CC_MODULATEIA2)},
        {"G_CC_MODULATERGB2", TESSEL_DEFINITION(G_CC_MODULATERGB2)},
        {"G_CC_MODULATERGBA2", TESSEL_DEFINITION(G_CC_MODULATERGBA2)},
        {"G_CC_MODULATEI_PRIM2", TESSEL_DEFINITION(G_CC_MODULATEI_PRIM2)},
        {"G_CC_MODULATEIA_PRIM2", TESSEL_DEFINITION(G_CC_MODULATEIA_PRIM2)},
        {"G_CC_MODULATERGB_PRIM2", TESSEL_DEFINITION(G_CC_MODULATERGB_PRIM2)},
        {"G_CC_MODULATERGBA_PRIM2", TESSEL_DEFINITION(G_CC_MODULATERGBA_PRIM2)},
        {"G_CC_DECALRGB2", TESSEL_DEFINITION(G_CC_DECALRGB2)},
        {"G_CC_BLENDI2", TESSEL_DEFINITION(G_CC_BLENDI2)},
        {"G_CC_BLENDIA2", TESSEL_DEFINITION(G_CC_BLENDIA2)},
        {"G_CC_HILITERGB2", TESSEL_DEFINITION(G_CC_HILITERGB2)},
        {"G_CC_HILITERGBA2", TESSEL_DEFINITION(G_CC_HILITERGBA2)},
        {"G_CC_HILITERGBDECALA2", TESSEL_DEFINITION(G_CC_HILITERGBDECALA2)},
        {"G_CC_HILITERGBPASSA2", TESSEL_DEFINITION(G_CC_HILITERGBPASSA2)},
        {"G_CC_CHROMA_KEY2", TESSEL_DEFINITION(G_CC_CHROMA_KEY2)},
        {"G_CC_YUV2RGB", TESSEL_DEFINITION(G_CC_YUV2RGB)},
        {"G_CC_PASS2", TESSEL_DEFINITION(G_CC_PASS2)},
    };
    return presets;
}

// The ten presets that repeat an earlier one's inputs, which the search
// finds in their place.
const struct {
    const char *name;
    const char *found;
} repeats[] = {
    {"G_CC_MODULATERGB", "G_CC_MODULATEI"},
    {"G_CC_MODULATERGBA", "G_CC_MODULATEIA"},
    {"G_CC_MODULATERGBDECALA", "G_CC_MODULATEIDECALA"},
    {"G_CC_MODULATERGB_PRIM", "G_CC_MODULATEI_PRIM"},
    {"G_CC_MODULATERGBA_PRIM", "G_CC_MODULATEIA_PRIM"},
    {"G_CC_MODULATERGBDECALA_PRIM", "G_CC_MODULATEIDECALA_PRIM"},
    {"G_CC_MODULATERGB2", "G_CC_MODULATEI2"},
    {"G_CC_MODULATERGBA2", "G_CC_MODULATEIA2"},
    {"G_CC_MODULATERGB_PRIM2", "G_CC_MODULATEI_PRIM2"},
    {"G_CC_MODULATERGBA_PRIM2", "G_CC_MODULATEIA_PRIM2"},
};

// Each preset's inputs, printed by the formatters of their positions, read
// as the header's definition; the search finds the preset, or for a repeat
// the earlier preset, whose name prints.
TEST(cc_inputs, PresetsReadAsTheirDefinitions)
{
    std::vector<preset_definition> presets = header_presets();
    ASSERT_EQ(presets.size(), static_cast<size_t>(CC_PRESET_COUNT));
    for (int32_t row = 0; row < CC_PRESET_COUNT; ++row) {
        const preset_definition &preset = presets[static_cast<size_t>(row)];
        ASSERT_NE(cc_preset_table[row].name, nullptr) << row;
        EXPECT_STREQ(cc_preset_table[row].name, preset.name) << row;
        const cc_cycle &in = cc_preset_table[row].inputs;
        auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
        std::string inputs = fmt_text(fmt_cc_rgb_a, u(in.a)) + ", " + fmt_text(fmt_cc_rgb_b, u(in.b)) + ", " +
                             fmt_text(fmt_cc_rgb_c, u(in.c)) + ", " + fmt_text(fmt_cc_rgb_d, u(in.d)) + ", " +
                             fmt_text(fmt_cc_alpha_abd, u(in.aa)) + ", " + fmt_text(fmt_cc_alpha_abd, u(in.ab)) + ", " +
                             fmt_text(fmt_cc_alpha_c, u(in.ac)) + ", " + fmt_text(fmt_cc_alpha_abd, u(in.ad));
        EXPECT_EQ(inputs, preset.inputs) << preset.name;
        std::string found = preset.name;
        for (const auto &r : repeats)
            if (found == r.name)
                found = r.found;
        EXPECT_EQ(fmt_text(fmt_cc_preset, static_cast<uint32_t>(find_cc_preset(in))), found) << preset.name;
    }
}

} // namespace
} // namespace tessel
