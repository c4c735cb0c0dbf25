// The color combiner: the GBI's predefined combine modes, the search for a
// cycle's preset, and the bare input names that gsDPSetCombineLERP takes.
#include <iterator>

#include "core/text.h"
#include "format/format.h"
#include "format/lookup.h"

namespace tessel {

// clang-format off
// Zero is 31 in the color positions and 7 in the alpha positions, one is 6.
constexpr cc_preset cc_preset_table[CC_PRESET_COUNT] = {
    {{ 1, 31,  4, 31, 7, 7, 7, 4}, "G_CC_MODULATEI"},              // 0
    {{ 1, 31,  4, 31, 1, 7, 4, 7}, "G_CC_MODULATEIA"},             // 1
    {{ 1, 31,  4, 31, 7, 7, 7, 1}, "G_CC_MODULATEIDECALA"},        // 2
    {{ 1, 31,  4, 31, 7, 7, 7, 4}, "G_CC_MODULATERGB"},            // 3, never found: as row 0
    {{ 1, 31,  4, 31, 1, 7, 4, 7}, "G_CC_MODULATERGBA"},           // 4, never found: as row 1
    {{ 1, 31,  4, 31, 7, 7, 7, 1}, "G_CC_MODULATERGBDECALA"},      // 5, never found: as row 2
    {{ 1, 31,  3, 31, 7, 7, 7, 3}, "G_CC_MODULATEI_PRIM"},         // 6
    {{ 1, 31,  3, 31, 1, 7, 3, 7}, "G_CC_MODULATEIA_PRIM"},        // 7
    {{ 1, 31,  3, 31, 7, 7, 7, 1}, "G_CC_MODULATEIDECALA_PRIM"},   // 8
    {{ 1, 31,  3, 31, 7, 7, 7, 3}, "G_CC_MODULATERGB_PRIM"},       // 9, never found: as row 6
    {{ 1, 31,  3, 31, 1, 7, 3, 7}, "G_CC_MODULATERGBA_PRIM"},      // 10, never found: as row 7
    {{ 1, 31,  3, 31, 7, 7, 7, 1}, "G_CC_MODULATERGBDECALA_PRIM"}, // 11, never found: as row 8
    {{31, 31, 31,  1, 7, 7, 7, 4}, "G_CC_DECALRGB"},               // 12
    {{31, 31, 31,  1, 7, 7, 7, 1}, "G_CC_DECALRGBA"},              // 13
    {{ 5,  4,  1,  4, 7, 7, 7, 4}, "G_CC_BLENDI"},                 // 14
    {{ 5,  4,  1,  4, 1, 7, 4, 7}, "G_CC_BLENDIA"},                // 15
    {{ 5,  4,  1,  4, 7, 7, 7, 1}, "G_CC_BLENDIDECALA"},           // 16
    {{ 1,  4,  8,  4, 7, 7, 7, 4}, "G_CC_BLENDRGBA"},              // 17
    {{ 1,  4,  8,  4, 7, 7, 7, 1}, "G_CC_BLENDRGBDECALA"},         // 18
    {{ 5, 31,  1,  4, 7, 7, 7, 4}, "G_CC_REFLECTRGB"},             // 19
    {{ 5, 31,  1,  4, 7, 7, 7, 1}, "G_CC_REFLECTRGBDECALA"},       // 20
    {{ 3,  4,  1,  4, 7, 7, 7, 4}, "G_CC_HILITERGB"},              // 21
    {{ 3,  4,  1,  4, 3, 4, 1, 4}, "G_CC_HILITERGBA"},             // 22
    {{ 3,  4,  1,  4, 7, 7, 7, 1}, "G_CC_HILITERGBDECALA"},        // 23
    {{ 1,  7, 15,  1, 7, 7, 7, 4}, "G_CC_1CYUV2RGB"},              // 24
    {{31, 31, 31,  3, 7, 7, 7, 3}, "G_CC_PRIMITIVE"},              // 25
    {{31, 31, 31,  4, 7, 7, 7, 4}, "G_CC_SHADE"},                  // 26
    {{ 6, 31,  1,  4, 7, 7, 7, 4}, "G_CC_ADDRGB"},                 // 27
    {{ 6, 31,  1,  4, 7, 7, 7, 1}, "G_CC_ADDRGBDECALA"},           // 28
    {{31, 31, 31,  4, 7, 7, 7, 1}, "G_CC_SHADEDECALA"},            // 29
    {{ 3,  5,  1,  5, 1, 7, 4, 7}, "G_CC_BLENDPE"},                // 30
    {{ 3,  5,  1,  5, 7, 7, 7, 1}, "G_CC_BLENDPEDECALA"},          // 31
    {{ 2,  1, 13,  1, 2, 1, 0, 1}, "G_CC_TRILERP"},                // 32
    {{ 1, 31,  2, 31, 1, 7, 2, 7}, "G_CC_INTERFERENCE"},           // 33
    {{ 0, 31,  4, 31, 7, 7, 7, 4}, "G_CC_MODULATEI2"},             // 34
    {{ 0, 31,  4, 31, 0, 7, 4, 7}, "G_CC_MODULATEIA2"},            // 35
    {{ 0, 31,  4, 31, 7, 7, 7, 4}, "G_CC_MODULATERGB2"},           // 36, never found: as row 34
    {{ 0, 31,  4, 31, 0, 7, 4, 7}, "G_CC_MODULATERGBA2"},          // 37, never found: as row 35
    {{ 0, 31,  3, 31, 7, 7, 7, 3}, "G_CC_MODULATEI_PRIM2"},        // 38
    {{ 0, 31,  3, 31, 0, 7, 3, 7}, "G_CC_MODULATEIA_PRIM2"},       // 39
    {{ 0, 31,  3, 31, 7, 7, 7, 3}, "G_CC_MODULATERGB_PRIM2"},      // 40, never found: as row 38
    {{ 0, 31,  3, 31, 0, 7, 3, 7}, "G_CC_MODULATERGBA_PRIM2"},     // 41, never found: as row 39
    {{31, 31, 31,  0, 7, 7, 7, 4}, "G_CC_DECALRGB2"},              // 42
    {{ 5,  4,  0,  4, 7, 7, 7, 4}, "G_CC_BLENDI2"},                // 43
    {{ 5,  4,  0,  4, 0, 7, 4, 7}, "G_CC_BLENDIA2"},               // 44
    {{ 5,  0,  1,  0, 7, 7, 7, 4}, "G_CC_HILITERGB2"},             // 45
    {{ 5,  0,  1,  0, 5, 0, 1, 0}, "G_CC_HILITERGBA2"},            // 46
    {{ 5,  0,  1,  0, 7, 7, 7, 1}, "G_CC_HILITERGBDECALA2"},       // 47
    {{ 5,  0,  1,  0, 7, 7, 7, 0}, "G_CC_HILITERGBPASSA2"},        // 48
    {{ 1,  6,  6, 31, 7, 7, 7, 7}, "G_CC_CHROMA_KEY2"},            // 49
    {{ 2,  7, 15,  2, 7, 7, 7, 7}, "G_CC_YUV2RGB"},                // 50
    {{31, 31, 31,  0, 7, 7, 7, 0}, "G_CC_PASS2"},                  // 51
};
// clang-format on

// A short initialiser list would leave zero rows at the end.
static_assert(cc_preset_table[CC_PRESET_COUNT - 1].name != nullptr);

namespace {

// The texts of one selector value in each input column.
struct cc_input_names {
    name_text a;  // a (color)
    name_text b;  // b (color)
    name_text c;  // c (color)
    name_text d;  // d (color); Aa, Ab, Ad (alpha)
    name_text ac; // Ac (alpha)
};

// clang-format off
// Row k holds the texts of selector value k; 16 and above are "0" everywhere.
constexpr cc_input_names cc_inputs[] = {
    {"COMBINED",    "COMBINED",    "COMBINED",        "COMBINED",    "LOD_FRACTION"},
    {"TEXEL0",      "TEXEL0",      "TEXEL0",          "TEXEL0",      "TEXEL0"},
    {"TEXEL1",      "TEXEL1",      "TEXEL1",          "TEXEL1",      "TEXEL1"},
    {"PRIMITIVE",   "PRIMITIVE",   "PRIMITIVE",       "PRIMITIVE",   "PRIMITIVE"},
    {"SHADE",       "SHADE",       "SHADE",           "SHADE",       "SHADE"},
    {"ENVIRONMENT", "ENVIRONMENT", "ENVIRONMENT",     "ENVIRONMENT", "ENVIRONMENT"},
    {"1",           "CENTER",      "SCALE",           "1",           "PRIM_LOD_FRAC"},
    {"NOISE",       "K4",          "COMBINED_ALPHA",  "0",           "0"},
    {"0",           "0",           "TEXEL0_ALPHA",    "0",           "0"},
    {"0",           "0",           "TEXEL1_ALPHA",    "0",           "0"},
    {"0",           "0",           "PRIMITIVE_ALPHA", "0",           "0"},
    {"0",           "0",           "SHADE_ALPHA",     "0",           "0"},
    {"0",           "0",           "ENV_ALPHA",       "0",           "0"},
    {"0",           "0",           "LOD_FRACTION",    "0",           "0"},
    {"0",           "0",           "PRIM_LOD_FRAC",   "0",           "0"},
    {"0",           "0",           "K5",              "0",           "0"},
};
// clang-format on

constexpr int32_t CC_COLOR_ZERO = 31;

int32_t write_input(char *buf, uint32_t value, name_text cc_input_names::*column)
{
    return write_text(buf, value < std::size(cc_inputs) ? cc_inputs[value].*column : name_text("0"));
}

// The eight inputs as the bytes of one key; false when one of them is not
// a byte, which no preset has.
constexpr bool input_key(const cc_cycle &cycle, uint64_t *key)
{
    const int32_t inputs[8] = {cycle.a, cycle.b, cycle.c, cycle.d, cycle.aa, cycle.ab, cycle.ac, cycle.ad};
    *key = 0;
    for (int32_t input : inputs) {
        if (input < 0 || input > 0xFF)
            return false;
        *key = *key << 8 | static_cast<uint64_t>(input);
    }
    return true;
}

constexpr uint64_t preset_key(const cc_preset &preset)
{
    uint64_t key = 0;
    input_key(preset.inputs, &key);
    return key;
}

constexpr bool presets_are_bytes()
{
    uint64_t key = 0;
    for (const cc_preset &preset : cc_preset_table)
        if (!input_key(preset.inputs, &key))
            return false;
    return true;
}
static_assert(presets_are_bytes(), "every preset has a key");

constexpr first_row_index<128> preset_rows = index_first_rows<128>(cc_preset_table, preset_key);

} // namespace

int32_t find_cc_preset(const cc_cycle &cycle)
{
    // Every hardware zero of a color input becomes the table's 31.
    cc_cycle inputs = cycle;
    if (inputs.a >= 8)
        inputs.a = CC_COLOR_ZERO;
    if (inputs.b >= 8)
        inputs.b = CC_COLOR_ZERO;
    if (inputs.c >= 16)
        inputs.c = CC_COLOR_ZERO;
    if (inputs.d >= 7)
        inputs.d = CC_COLOR_ZERO;
    uint64_t key;
    return input_key(inputs, &key) ? preset_rows.find(key) : -1;
}

// The value is a row that find_cc_preset returned; anything else prints as
// a number rather than reading past the table.
int32_t fmt_cc_preset(char *buf, uint32_t value, const disasm_options &opts)
{
    if (value >= static_cast<uint32_t>(CC_PRESET_COUNT))
        return fmt_int(buf, value, opts);
    return write_text(buf, cc_preset_table[value].name);
}

int32_t fmt_cc_rgb_a(char *buf, uint32_t value, const disasm_options &)
{
    return write_input(buf, value, &cc_input_names::a);
}
int32_t fmt_cc_rgb_b(char *buf, uint32_t value, const disasm_options &)
{
    return write_input(buf, value, &cc_input_names::b);
}
int32_t fmt_cc_rgb_c(char *buf, uint32_t value, const disasm_options &)
{
    return write_input(buf, value, &cc_input_names::c);
}
int32_t fmt_cc_rgb_d(char *buf, uint32_t value, const disasm_options &)
{
    return write_input(buf, value, &cc_input_names::d);
}
int32_t fmt_cc_alpha_abd(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_cc_rgb_d(buf, value, opts);
}
int32_t fmt_cc_alpha_c(char *buf, uint32_t value, const disasm_options &)
{
    return write_input(buf, value, &cc_input_names::ac);
}

} // namespace tessel
