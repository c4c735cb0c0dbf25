// The two other-mode words in GBI terms: the othermode-H field constants, the
// othermode-L alpha compare, depth source, render-mode flags, presets and
// blender expressions, and the names of the single-field shift amounts.
#include <cstddef>
#include <iterator>

#include "core/text.h"
#include "format/format.h"
#include "format/lookup.h"

namespace tessel {

namespace {

// One name of a field value: printed when the value AND mask equals value.
struct field_name {
    // Also identifies the field: write_field compares the whole mask, so the rows of one field
    // must carry exactly the same one.
    uint32_t mask;
    // Stays at its place in the word, not shifted down. A bit outside the mask would keep the row
    // from ever matching.
    uint32_t value;
    name_text name;
};

// An othermode-H field and the G_MDSFT_* name of its shift.
struct hi_field {
    uint32_t mask;
    // Number of the mask's lowest bit, as 9 for 0x00000E00. Only fmt_mdsft_hi reads it; the word
    // itself is tested through the mask.
    uint32_t shift;
    name_text shift_name;
};

// One 2-bit input of a GBL_c expression, at its cycle-1 position.
struct blender_input {
    // Position of the lower of the two bits, so the names are indexed by (word >> shift) & 3.
    int shift;
    name_text names[4];
};

// clang-format off
// Othermode-H fields in printing order.
constexpr hi_field hi_fields[] = {
    {0x00000030,  4, "G_MDSFT_ALPHADITHER"},
    {0x000000C0,  6, "G_MDSFT_RGBDITHER"},
    {0x00000100,  8, "G_MDSFT_COMBKEY"},
    {0x00000E00,  9, "G_MDSFT_TEXTCONV"},
    {0x00003000, 12, "G_MDSFT_TEXTFILT"},
    {0x0000C000, 14, "G_MDSFT_TEXTLUT"},
    {0x00010000, 16, "G_MDSFT_TEXTLOD"},
    {0x00060000, 17, "G_MDSFT_TEXTDETAIL"},
    {0x00080000, 19, "G_MDSFT_TEXTPERSP"},
    {0x00300000, 20, "G_MDSFT_CYCLETYPE"},
    {0x00800000, 23, "G_MDSFT_PIPELINE"},
};

// Some fields have values without a row, such as 0x00001000 in the 0x00003000 field; write_field
// prints those as hex. Each mask here has to equal one in hi_fields, or its rows are never
// reached.
constexpr field_name hi_names[] = {
    {0x00000030, 0x00000000, "G_AD_PATTERN"},
    {0x00000030, 0x00000010, "G_AD_NOTPATTERN"},
    {0x00000030, 0x00000020, "G_AD_NOISE"},
    {0x00000030, 0x00000030, "G_AD_DISABLE"},
    {0x000000C0, 0x00000000, "G_CD_MAGICSQ"},
    {0x000000C0, 0x00000040, "G_CD_BAYER"},
    {0x000000C0, 0x00000080, "G_CD_NOISE"},
    {0x000000C0, 0x000000C0, "G_CD_DISABLE"},
    {0x00000100, 0x00000000, "G_CK_NONE"},
    {0x00000100, 0x00000100, "G_CK_KEY"},
    {0x00000E00, 0x00000000, "G_TC_CONV"},
    {0x00000E00, 0x00000A00, "G_TC_FILTCONV"},
    {0x00000E00, 0x00000C00, "G_TC_FILT"},
    {0x00003000, 0x00000000, "G_TF_POINT"},
    {0x00003000, 0x00002000, "G_TF_BILERP"},
    {0x00003000, 0x00003000, "G_TF_AVERAGE"},
    {0x0000C000, 0x00000000, "G_TT_NONE"},
    {0x0000C000, 0x00008000, "G_TT_RGBA16"},
    {0x0000C000, 0x0000C000, "G_TT_IA16"},
    {0x00010000, 0x00000000, "G_TL_TILE"},
    {0x00010000, 0x00010000, "G_TL_LOD"},
    {0x00060000, 0x00000000, "G_TD_CLAMP"},
    {0x00060000, 0x00020000, "G_TD_SHARPEN"},
    {0x00060000, 0x00040000, "G_TD_DETAIL"},
    {0x00080000, 0x00000000, "G_TP_NONE"},
    {0x00080000, 0x00080000, "G_TP_PERSP"},
    {0x00300000, 0x00000000, "G_CYC_1CYCLE"},
    {0x00300000, 0x00100000, "G_CYC_2CYCLE"},
    {0x00300000, 0x00200000, "G_CYC_COPY"},
    {0x00300000, 0x00300000, "G_CYC_FILL"},
    {0x00800000, 0x00000000, "G_PM_NPRIMITIVE"},
    {0x00800000, 0x00800000, "G_PM_1PRIMITIVE"},
};

// Alpha compare (bits 0 and 1) and depth source (bit 2).
constexpr field_name lo_names[] = {
    {0x00000003, 0x00000000, "G_AC_NONE"},
    {0x00000003, 0x00000001, "G_AC_THRESHOLD"},
    {0x00000003, 0x00000003, "G_AC_DITHER"},
    {0x00000004, 0x00000000, "G_ZS_PIXEL"},
    {0x00000004, 0x00000004, "G_ZS_PRIM"},
};

// The render-mode flags in printing order; exactly one row of each
// two-bit field matches, bit 15 none.
constexpr field_name rm_flag_names[] = {
    {0x00000008, 0x00000008, "AA_EN"},
    {0x00000010, 0x00000010, "Z_CMP"},
    {0x00000020, 0x00000020, "Z_UPD"},
    {0x00000040, 0x00000040, "IM_RD"},
    {0x00000080, 0x00000080, "CLR_ON_CVG"},
    {0x00000300, 0x00000000, "CVG_DST_CLAMP"},
    {0x00000300, 0x00000100, "CVG_DST_WRAP"},
    {0x00000300, 0x00000200, "CVG_DST_FULL"},
    {0x00000300, 0x00000300, "CVG_DST_SAVE"},
    {0x00000C00, 0x00000000, "ZMODE_OPA"},
    {0x00000C00, 0x00000400, "ZMODE_INTER"},
    {0x00000C00, 0x00000800, "ZMODE_XLU"},
    {0x00000C00, 0x00000C00, "ZMODE_DEC"},
    {0x00001000, 0x00001000, "CVG_X_ALPHA"},
    {0x00002000, 0x00002000, "ALPHA_CVG_SEL"},
    {0x00004000, 0x00004000, "FORCE_BL"},
};

// In GBL_c argument order; cycle 2 is shifted to these positions first.
constexpr blender_input blender_inputs[] = {
    {30, {"G_BL_CLR_IN", "G_BL_CLR_MEM", "G_BL_CLR_BL", "G_BL_CLR_FOG"}},
    {26, {"G_BL_A_IN", "G_BL_A_FOG", "G_BL_A_SHADE", "G_BL_0"}},
    {22, {"G_BL_CLR_IN", "G_BL_CLR_MEM", "G_BL_CLR_BL", "G_BL_CLR_FOG"}},
    {18, {"G_BL_1MA", "G_BL_A_MEM", "G_BL_1", "G_BL_0"}},
};

// The values are shift amounts, not bits of the mode word.
constexpr named_value mdsft_lo_names[] = {
    {0, "G_MDSFT_ALPHACOMPARE"},
    {2, "G_MDSFT_ZSRCSEL"},
    {3, "G_MDSFT_RENDERMODE"},
};
// clang-format on

constexpr uint32_t HI_LEFTOVER_BITS = 0xFF40000F;
constexpr uint32_t LO_ALPHA_COMPARE = 0x00000003;
constexpr uint32_t LO_DEPTH_SOURCE = 0x00000004;
// Bits 3 to 15. Bit 15 belongs to the group although rm_flag_names has no name for it, so a set
// bit 15 can cause the flags to be printed without appearing among them.
constexpr uint32_t RM_FLAG_BITS = 0x0000FFF8;
// The two cycles interleave in bit pairs: the cycle-2 mask is this one shifted right by 2, which
// is what lets fmt_blender_cycle share one table of positions.
constexpr uint32_t RM_CYCLE1_BITS = 0xCCCC0000;
constexpr uint32_t RM_CYCLE2_BITS = 0x33330000;

// The name of the field's value, or "0x%08X" of the masked value.
template <size_t N>
int32_t write_field(char *buf, uint32_t value, uint32_t mask, const field_name (&names)[N], const disasm_options &opts)
{
    uint32_t field = value & mask;
    // The mask has to be compared as well as the value, because nearly every field has a row with
    // value 0 and the first of them would otherwise answer for all fields.
    for (const field_name &row : names)
        if (row.mask == mask && row.value == field)
            return write_text(buf, row.name);
    return fmt_hex32(buf, field, opts);
}

// Appends one name after a separator.
template <typename Text> int32_t append(char *buf, int32_t n, Text text)
{
    // With n at 0 write_join adds nothing, so the first name gets no separator in front.
    n = write_join(buf, n);
    return n + write_text(buf + n, text);
}

// The render-mode flags of the value, joined by " | ".
int32_t write_rm_flags(char *buf, int32_t n, uint32_t value)
{
    // The rows with value 0 match when their two bits are clear, so a coverage and a ZMODE name
    // are printed for any value. For 0x2048 the result is AA_EN | IM_RD | CVG_DST_CLAMP |
    // ZMODE_OPA | ALPHA_CVG_SEL.
    for (const field_name &row : rm_flag_names)
        if ((value & row.mask) == row.value)
            n = append(buf, n, row.name);
    return n;
}

// The presets that explain the render mode of each cycle (null for none).
struct rm_choice {
    // Both pointers refer to constant tables or to rm_noop2, so nobody has to free them.
    const rm_preset *cycle1;
    const rm_preset *cycle2;
};

// Picks names in order of preference: a matching pair from the table first, then the extra cycle-1
// presets and G_RM_NOOP2, and otherwise whatever each search found on its own.
rm_choice choose_presets(uint32_t value)
{
    int32_t p1 = find_rm_preset(value, RM_CYCLE1_BITS);
    int32_t p2 = find_rm_preset(value, RM_CYCLE2_BITS);
    rm_choice choice = {p1 < 0 ? nullptr : &rm_preset_table[p1], p2 < 0 ? nullptr : &rm_preset_table[p2]};
    // Twins sit in adjacent rows, so this recognises a complete pair: 0x00552078 gives rows 8 and
    // 9, G_RM_AA_ZB_OPA_SURF and its twin. Returning here keeps the extras from replacing half of
    // a pair: 0x0F0A0000 stays G_RM_OPA_CI with G_RM_OPA_CI2, although its cycle-1 bits equal
    // those of G_RM_PASS.
    if (p1 >= 0 && p2 == p1 + 1)
        return choice;
    // The extras carry no flags, so only the blender bits are compared, and a hit replaces a table
    // preset found for cycle 1. In 0xC8112078 the cycle-1 bits are 0xC8000000, which gives
    // G_RM_FOG_SHADE_A beside G_RM_AA_ZB_OPA_SURF2.
    for (const rm_preset &extra : rm_cycle1_extra) {
        if (extra.value == (value & RM_CYCLE1_BITS)) {
            choice.cycle1 = &extra;
            break;
        }
    }
    // Each cycle-2 row of the preset table has blender bits, so this fills in a missing choice and
    // does not displace a found one.
    if ((value & RM_CYCLE2_BITS) == 0)
        choice.cycle2 = &rm_noop2;
    return choice;
}

// A cycle is printed when the mask asks for it, or when the mask asks for
// neither cycle and the value has bits of this one.
bool prints_cycle(uint32_t value, uint32_t mask, uint32_t own_bits, uint32_t other_bits)
{
    // Asking for one cycle alone silences the other, even when the value has bits there. With a
    // mask for neither, as from fmt_alpha_compare, a cycle shows up only if its bits are not all
    // zero.
    return (mask & own_bits) != 0 || ((mask & other_bits) == 0 && (value & own_bits) != 0);
}

// The preset's name, or the cycle's blender expression without a preset.
int32_t append_cycle(char *buf, int32_t n, uint32_t value, const rm_preset *preset, int cycle)
{
    if (preset != nullptr)
        return append(buf, n, preset->name);
    // The expression is written straight into the buffer behind the separator, since it is built
    // piece by piece and is not a ready text for append.
    n = write_join(buf, n);
    return n + fmt_blender_cycle(buf + n, value, cycle);
}

} // namespace

int32_t fmt_othermode_hi(char *buf, uint32_t value, uint32_t mask, const disasm_options &opts)
{
    // A field is printed if the mask asks for it or if it is not zero, so nonzero fields outside
    // the mask are not lost. Value 0x00102000 with mask 0x00003000 gives G_TF_BILERP |
    // G_CYC_2CYCLE. A zero field needs the mask to get its name, and zero for both arguments
    // writes nothing and returns 0.
    uint32_t selection = value | mask;
    int32_t n = 0;
    for (const hi_field &field : hi_fields) {
        if ((selection & field.mask) != 0) {
            n = write_join(buf, n);
            n += write_field(buf + n, value, field.mask, hi_names, opts);
        }
    }
    // Bits that belong to no field are gathered into one hex number at the end. Only the value
    // counts here; mask bits outside the fields have no effect.
    if ((value & HI_LEFTOVER_BITS) != 0) {
        n = write_join(buf, n);
        n += fmt_hex32(buf + n, value & HI_LEFTOVER_BITS, opts);
    }
    return n;
}

int32_t fmt_othermode_lo(char *buf, uint32_t value, uint32_t mask, const disasm_options &opts)
{
    // The presets are chosen before anything is printed because they decide which low bits and
    // flags still need names of their own.
    rm_choice choice = choose_presets(value);
    // A chosen preset's bits are all set in the value, so the union holds just the bits that the
    // preset names already express.
    uint32_t covered =
        (choice.cycle1 != nullptr ? choice.cycle1->value : 0) | (choice.cycle2 != nullptr ? choice.cycle2->value : 0);
    // What remains to be spelled out: the fields asked for, plus set bits that no preset explains.
    // For 0x00552078 the flags 0x2078 are covered and left out; beside G_RM_PASS and G_RM_NOOP2,
    // which have no flags, the same bits would be pending.
    uint32_t pending = mask | (value & ~covered);
    int32_t n = 0;
    if ((pending & LO_ALPHA_COMPARE) != 0) {
        n = write_join(buf, n);
        n += write_field(buf + n, value, LO_ALPHA_COMPARE, lo_names, opts);
    }
    if ((pending & LO_DEPTH_SOURCE) != 0) {
        n = write_join(buf, n);
        n += write_field(buf + n, value, LO_DEPTH_SOURCE, lo_names, opts);
    }
    // One unexplained flag brings out the whole list, not just the missing name.
    if ((pending & RM_FLAG_BITS) != 0)
        n = write_rm_flags(buf, n, value);
    if (prints_cycle(value, mask, RM_CYCLE1_BITS, RM_CYCLE2_BITS))
        n = append_cycle(buf, n, value, choice.cycle1, 1);
    if (prints_cycle(value, mask, RM_CYCLE2_BITS, RM_CYCLE1_BITS))
        n = append_cycle(buf, n, value, choice.cycle2, 2);
    return n;
}

int32_t fmt_blender_cycle(char *buf, uint32_t value, int cycle)
{
    // Moves the cycle-2 pairs from bits 28, 24, 20 and 16 up to the cycle-1 positions. For
    // 0x00112078 the result is GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM).
    if (cycle == 2)
        value <<= 2;
    int32_t n = write_text(buf, "GBL_c");
    n += write_dec(buf + n, cycle);
    n += write_text(buf + n, "(");
    for (size_t i = 0; i < std::size(blender_inputs); ++i) {
        if (i > 0)
            n += write_text(buf + n, ", ");
        // Masking with 3 keeps the index within the four names and drops the higher inputs left by
        // the shift.
        n += write_text(buf + n, blender_inputs[i].names[(value >> blender_inputs[i].shift) & 3]);
    }
    return n + write_text(buf + n, ")");
}

int32_t fmt_mdsft_hi(char *buf, uint32_t value, const disasm_options &opts)
{
    // The argument is a bare shift amount: 12 gives G_MDSFT_TEXTFILT, while 5 starts no field and
    // falls through to fmt_int.
    for (const hi_field &field : hi_fields)
        if (field.shift == value)
            return write_text(buf, field.shift_name);
    return fmt_int(buf, value, opts);
}

int32_t fmt_mdsft_lo(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mdsft_lo_names, fmt_int, opts);
}

// This and the following single-field formatters take the value in place and pass their field as
// the mask, so that zero prints a name too: 0 gives G_AD_PATTERN and 0x10 gives G_AD_NOTPATTERN.
int32_t fmt_alpha_dither(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00000030, opts);
}
int32_t fmt_color_dither(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x000000C0, opts);
}
int32_t fmt_combine_key(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00000100, opts);
}
int32_t fmt_texture_convert(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00000E00, opts);
}
int32_t fmt_texture_filter(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00003000, opts);
}
int32_t fmt_texture_lut(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x0000C000, opts);
}
int32_t fmt_texture_lod(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00010000, opts);
}
int32_t fmt_texture_detail(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00060000, opts);
}
int32_t fmt_texture_persp(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00080000, opts);
}
int32_t fmt_cycle_type(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00300000, opts);
}
int32_t fmt_pipeline_mode(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_hi(buf, value, 0x00800000, opts);
}
int32_t fmt_othermode_hi_all(char *buf, uint32_t value, const disasm_options &opts)
{
    // The union of all masks in hi_fields and the complement of HI_LEFTOVER_BITS. A new field has
    // to change both constants.
    return fmt_othermode_hi(buf, value, 0x00BFFFF0, opts);
}

int32_t fmt_alpha_compare(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_lo(buf, value, 0x00000003, opts);
}
int32_t fmt_depth_source(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_lo(buf, value, 0x00000004, opts);
}
// Zero is printed as G_RM_NOOP here and as G_RM_NOOP2 by the cycle-2 formatter, because each mask
// asks for its own cycle.
int32_t fmt_render_mode_c1(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_lo(buf, value, 0xCCCC0000, opts);
}
int32_t fmt_render_mode_c2(char *buf, uint32_t value, const disasm_options &opts)
{
    return fmt_othermode_lo(buf, value, 0x33330000, opts);
}
int32_t fmt_othermode_lo_all(char *buf, uint32_t value, const disasm_options &opts)
{
    // Leaves out bits 3 to 15 on purpose: asking for them would list the flags even where a preset
    // name already implies them.
    return fmt_othermode_lo(buf, value, 0xFFFF0007, opts);
}

} // namespace tessel
