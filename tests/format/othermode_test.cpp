// The other-mode formatters: othermode-H fields and leftover bits, the
// othermode-L render-mode presets, flags and blender expressions, and the
// shift names.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "format/format.h"
#include "format_cases.h"
#include "main/listing.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::expect_text;
using test::expect_texts;
using test::fmt_case;
using test::fmt_text;

// A call of a general formatter with an explicit mask (or cycle).
using masked_fmt = int32_t (*)(char *buf, uint32_t value, uint32_t mask, const disasm_options &opts);

struct masked_case {
    masked_fmt fmt;
    uint32_t value;
    uint32_t mask;
    const char *text;
};

void expect_masked(const masked_case &c)
{
    char buf[MAX_MACRO_TEXT];
    std::memset(buf, 'X', sizeof buf);
    int32_t n = c.fmt(buf, c.value, c.mask, test::options_of());
    ASSERT_GE(n, 0);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), c.text) << std::hex << c.value << " mask " << c.mask;
    EXPECT_EQ(static_cast<size_t>(n), std::strlen(c.text)) << std::hex << c.value << " mask " << c.mask;
    EXPECT_EQ(buf[n], '\0') << std::hex << c.value << " mask " << c.mask;
}

// No piece at all: the result is 0 and not even the terminator is written.
void expect_nothing(masked_fmt fmt, uint32_t value, uint32_t mask)
{
    char buf[8];
    std::memset(buf, 'X', sizeof buf);
    EXPECT_EQ(fmt(buf, value, mask, test::options_of()), 0) << std::hex << value << " mask " << mask;
    EXPECT_EQ(buf[0], 'X') << std::hex << value << " mask " << mask;
}

// ---- othermode-H ----

// The othermode-H fields, each with the shift that fmt_mdsft_hi names, its
// width and the names of its values in order (none where a value has no
// name and prints in hexadecimal). Value k of a field is k shifted into
// place.
struct hi_field {
    arg_fmt fmt;
    const char *shift_name;
    uint32_t shift, width;
    std::vector<const char *> names;
};

// clang-format off
const hi_field hi_fields[] = {
    {fmt_alpha_dither,    "G_MDSFT_ALPHADITHER", 4,  2, {"G_AD_PATTERN", "G_AD_NOTPATTERN", "G_AD_NOISE", "G_AD_DISABLE"}},
    {fmt_color_dither,    "G_MDSFT_RGBDITHER",   6,  2, {"G_CD_MAGICSQ", "G_CD_BAYER", "G_CD_NOISE", "G_CD_DISABLE"}},
    {fmt_combine_key,     "G_MDSFT_COMBKEY",     8,  1, {"G_CK_NONE", "G_CK_KEY"}},
    {fmt_texture_convert, "G_MDSFT_TEXTCONV",    9,  3, {"G_TC_CONV", nullptr, nullptr, nullptr, nullptr,
                                                         "G_TC_FILTCONV", "G_TC_FILT", nullptr}},
    {fmt_texture_filter,  "G_MDSFT_TEXTFILT",    12, 2, {"G_TF_POINT", nullptr, "G_TF_BILERP", "G_TF_AVERAGE"}},
    {fmt_texture_lut,     "G_MDSFT_TEXTLUT",     14, 2, {"G_TT_NONE", nullptr, "G_TT_RGBA16", "G_TT_IA16"}},
    {fmt_texture_lod,     "G_MDSFT_TEXTLOD",     16, 1, {"G_TL_TILE", "G_TL_LOD"}},
    {fmt_texture_detail,  "G_MDSFT_TEXTDETAIL",  17, 2, {"G_TD_CLAMP", "G_TD_SHARPEN", "G_TD_DETAIL", nullptr}},
    {fmt_texture_persp,   "G_MDSFT_TEXTPERSP",   19, 1, {"G_TP_NONE", "G_TP_PERSP"}},
    {fmt_cycle_type,      "G_MDSFT_CYCLETYPE",   20, 2, {"G_CYC_1CYCLE", "G_CYC_2CYCLE", "G_CYC_COPY", "G_CYC_FILL"}},
    {fmt_pipeline_mode,   "G_MDSFT_PIPELINE",    23, 1, {"G_PM_NPRIMITIVE", "G_PM_1PRIMITIVE"}},
};
// clang-format on

// Every value of every field prints under the field's formatter, which
// prints nothing else for it; the fields do not overlap and leave exactly
// the leftover bits 0xFF40000F.
TEST(othermode_hi, EveryFieldValueByItsShift)
{
    uint32_t covered = 0;
    for (const hi_field &field : hi_fields) {
        SCOPED_TRACE(field.shift_name);
        EXPECT_EQ(fmt_text(fmt_mdsft_hi, field.shift), field.shift_name);
        ASSERT_EQ(field.names.size(), size_t{1} << field.width);
        uint32_t mask = ((1u << field.width) - 1) << field.shift;
        EXPECT_EQ(covered & mask, 0u);
        covered |= mask;
        for (uint32_t k = 0; k < field.names.size(); ++k) {
            uint32_t value = k << field.shift;
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(value));
            expect_text(field.fmt, value, field.names[k] != nullptr ? field.names[k] : hex);
        }
    }
    EXPECT_EQ(covered, ~0xFF40000Fu);
    // No other shift has a name.
    for (uint32_t shift = 0; shift < 32; ++shift) {
        bool of_a_field = false;
        for (const hi_field &field : hi_fields)
            of_a_field = of_a_field || field.shift == shift;
        if (!of_a_field) {
            EXPECT_EQ(fmt_text(fmt_mdsft_hi, shift), std::to_string(shift));
        }
    }
}

// Fields outside the mask print when the value has a bit in them, in field
// order; leftover bits (0xFF40000F, bit 22 included) always come last.
TEST(othermode_hi, OtherFieldsAndLeftoverBits)
{
    const fmt_case cases[] = {
        {fmt_cycle_type, 0x00102000, "G_TF_BILERP | G_CYC_2CYCLE"},
        {fmt_pipeline_mode, 0x00400000, "G_PM_NPRIMITIVE | 0x00400000"},
        {fmt_alpha_dither, 0x0000000F, "G_AD_PATTERN | 0x0000000F"},
        {fmt_texture_filter, 0x80000010, "G_AD_NOTPATTERN | G_TF_POINT | 0x80000000"},
        {fmt_combine_key, 0x00800100, "G_CK_KEY | G_PM_1PRIMITIVE"},
        {fmt_texture_lut, 0x00000200, "0x00000200 | G_TT_NONE"},
        {fmt_cycle_type, 0xFF400000, "G_CYC_1CYCLE | 0xFF400000"},
        {fmt_texture_persp, 0x00060000, "0x00060000 | G_TP_NONE"},
    };
    expect_texts(cases);
}

TEST(othermode_hi, AllFields)
{
    const fmt_case cases[] = {
        {fmt_othermode_hi_all, 0,
         "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | "
         "G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE"},
        {fmt_othermode_hi_all, 0xFFFFFFFF,
         "G_AD_DISABLE | G_CD_DISABLE | G_CK_KEY | 0x00000E00 | G_TF_AVERAGE | G_TT_IA16 | G_TL_LOD | 0x00060000 | "
         "G_TP_PERSP | G_CYC_FILL | G_PM_1PRIMITIVE | 0xFF40000F"},
        {fmt_othermode_hi_all, 0x00102C00,
         "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_FILT | G_TF_BILERP | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | "
         "G_TP_NONE | G_CYC_2CYCLE | G_PM_NPRIMITIVE"},
        {fmt_othermode_hi_all, 0x00400001,
         "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | "
         "G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE | 0x00400001"},
    };
    expect_texts(cases);
}

// The longest othermode-H text, 173 characters: the longest name or number
// of every field and the leftover bits.
TEST(othermode_hi, LongestText)
{
    char buf[MAX_MACRO_TEXT];
    EXPECT_EQ(fmt_othermode_hi_all(buf, 0xFF5ABA1F, test::options_of()), 173);
}

// A field outside the mask whose bits are clear is left out; with neither
// mask nor value nothing at all is written, not even the terminator.
TEST(othermode_hi, ExplicitMasks)
{
    const masked_case cases[] = {
        {fmt_othermode_hi, 0, 0x00003000, "G_TF_POINT"},
        {fmt_othermode_hi, 0, 0x00003030, "G_AD_PATTERN | G_TF_POINT"},
        {fmt_othermode_hi, 0x00002000, 0, "G_TF_BILERP"},
        {fmt_othermode_hi, 0x00000001, 0, "0x00000001"},
    };
    for (const masked_case &c : cases)
        expect_masked(c);

    expect_nothing(fmt_othermode_hi, 0, 0);
    // Mask bits outside all fields select nothing either.
    expect_nothing(fmt_othermode_hi, 0, 0xFF40000F);
}

TEST(othermode_hi, ShiftNames)
{
    const fmt_case cases[] = {
        {fmt_mdsft_hi, 4, "G_MDSFT_ALPHADITHER"},
        {fmt_mdsft_hi, 23, "G_MDSFT_PIPELINE"},
        {fmt_mdsft_hi, 0, "0"},
        {fmt_mdsft_hi, 5, "5"},
        {fmt_mdsft_hi, 22, "22"},
        {fmt_mdsft_hi, 0x104, "260"},
        {fmt_mdsft_hi, 0xFFFFFFFF, "-1"},
        {fmt_mdsft_lo, 0, "G_MDSFT_ALPHACOMPARE"},
        {fmt_mdsft_lo, 1, "1"},
        {fmt_mdsft_lo, 2, "G_MDSFT_ZSRCSEL"},
        {fmt_mdsft_lo, 3, "G_MDSFT_RENDERMODE"},
        {fmt_mdsft_lo, 4, "4"},
        {fmt_mdsft_lo, 0x100, "256"},
        {fmt_mdsft_lo, 0xFFFFFFFF, "-1"},
    };
    expect_texts(cases);
}

// ---- othermode-L ----

TEST(othermode_lo, AlphaCompareAndDepthSource)
{
    const fmt_case cases[] = {
        {fmt_alpha_compare, 0, "G_AC_NONE"},
        {fmt_alpha_compare, 1, "G_AC_THRESHOLD"},
        {fmt_alpha_compare, 2, "0x00000002"},
        {fmt_alpha_compare, 3, "G_AC_DITHER"},
        {fmt_alpha_compare, 0x00552079, "G_AC_THRESHOLD | G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2"},
        // Bit 2 and the flags are covered by no preset here: both print.
        {fmt_alpha_compare, 4, "G_AC_NONE | G_ZS_PRIM"},
        {fmt_alpha_compare, 0x8, "G_AC_NONE | AA_EN | CVG_DST_CLAMP | ZMODE_OPA"},
        {fmt_depth_source, 0, "G_ZS_PIXEL"},
        {fmt_depth_source, 4, "G_ZS_PRIM"},
        {fmt_depth_source, 1, "G_AC_THRESHOLD | G_ZS_PIXEL"},
        {fmt_depth_source, 0x00552078, "G_ZS_PIXEL | G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2"},
    };
    expect_texts(cases);
}

TEST(othermode_lo, RenderModeOfEachCycle)
{
    const fmt_case cases[] = {
        {fmt_render_mode_c1, 0x00552078, "G_RM_AA_ZB_OPA_SURF"},
        {fmt_render_mode_c2, 0x00552078, "G_RM_AA_ZB_OPA_SURF2"},
        {fmt_render_mode_c1, 0x00552079, "G_AC_THRESHOLD | G_RM_AA_ZB_OPA_SURF"},
        {fmt_render_mode_c2, 0x00552079, "G_AC_THRESHOLD | G_RM_AA_ZB_OPA_SURF2"},
        {fmt_render_mode_c1, 0, "G_RM_NOOP"},
        {fmt_render_mode_c2, 0, "G_RM_NOOP2"},
        {fmt_render_mode_c1, 0x00442078, "G_RM_AA_ZB_OPA_SURF"},
        {fmt_render_mode_c2, 0x00442078, "G_RM_NOOP2"},
        // A cycle-2 preset alone: cycle 1 has no blender bits, so G_RM_NOOP.
        {fmt_render_mode_c1, 0x00112078, "G_RM_NOOP"},
        {fmt_render_mode_c2, 0x00112078, "G_RM_AA_ZB_OPA_SURF2"},
    };
    expect_texts(cases);
}

// Flag bits that no chosen preset explains print as the value's complete
// flags, and a cycle without a preset as its blender expression.
TEST(othermode_lo, FlagsAndBlenderWithoutPreset)
{
    const fmt_case cases[] = {
        {fmt_render_mode_c1, 0x005469F8,
         "AA_EN | Z_CMP | Z_UPD | IM_RD | CLR_ON_CVG | CVG_DST_WRAP | ZMODE_XLU | ALPHA_CVG_SEL | FORCE_BL | "
         "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM)"},
        {fmt_render_mode_c2, 0x005469F8,
         "AA_EN | Z_CMP | Z_UPD | IM_RD | CLR_ON_CVG | CVG_DST_WRAP | ZMODE_XLU | ALPHA_CVG_SEL | FORCE_BL | "
         "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_1MA)"},
        // One chosen row of the table explains all the flags.
        {fmt_render_mode_c2, 0x00662078, "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_BL, G_BL_1)"},
        {fmt_render_mode_c1, 0x00662078, "G_RM_AA_ZB_OPA_SURF"},
        // Every single flag, the last values of both two-bit fields.
        {fmt_render_mode_c1, 0x00007FF8,
         "AA_EN | Z_CMP | Z_UPD | IM_RD | CLR_ON_CVG | CVG_DST_SAVE | ZMODE_DEC | CVG_X_ALPHA | ALPHA_CVG_SEL | "
         "FORCE_BL | G_RM_NOOP"},
        {fmt_render_mode_c1, 0x00000400, "CVG_DST_CLAMP | ZMODE_INTER | G_RM_NOOP"},
        {fmt_render_mode_c1, 0x00001200, "CVG_DST_FULL | ZMODE_OPA | CVG_X_ALPHA | G_RM_NOOP"},
    };
    expect_texts(cases);
}

TEST(othermode_lo, AllFields)
{
    const fmt_case cases[] = {
        {fmt_othermode_lo_all, 0, "G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_NOOP2"},
        {fmt_othermode_lo_all, 0x00552078, "G_AC_NONE | G_ZS_PIXEL | G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo_all, 0x0055207E, "0x00000002 | G_ZS_PRIM | G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo_all, 0x0F0A4203, "G_AC_DITHER | G_ZS_PIXEL | G_RM_PCL_SURF | G_RM_PCL_SURF2"},
        {fmt_othermode_lo_all, 0x0F0A4200,
         "G_AC_NONE | G_ZS_PIXEL | CVG_DST_FULL | ZMODE_OPA | FORCE_BL | G_RM_PASS | "
         "GBL_c2(G_BL_CLR_IN, G_BL_0, G_BL_CLR_IN, G_BL_1)"},
    };
    expect_texts(cases);
}

// Both presets match on their own but are not twins: each cycle prints its
// own, and a cycle-1 blender equal to an extra preset prints as that one.
TEST(othermode_lo, UnpairedPresets)
{
    const fmt_case cases[] = {
        {fmt_othermode_lo_all, 0x00512048, "G_AC_NONE | G_ZS_PIXEL | G_RM_AA_OPA_TERR | G_RM_AA_OPA_SURF2"},
        {fmt_othermode_lo_all, 0xC8112078, "G_AC_NONE | G_ZS_PIXEL | G_RM_FOG_SHADE_A | G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo_all, 0xC4112078, "G_AC_NONE | G_ZS_PIXEL | G_RM_FOG_PRIM_A | G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo_all, 0x0C194000,
         "G_AC_NONE | G_ZS_PIXEL | CVG_DST_CLAMP | ZMODE_OPA | FORCE_BL | G_RM_PASS | "
         "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM)"},
        // G_RM_OPA_SURF alone: its cycle-1 blender is G_RM_PASS, whose lack of
        // flags leaves FORCE_BL to the flags.
        {fmt_render_mode_c1, 0x0C084000, "CVG_DST_CLAMP | ZMODE_OPA | FORCE_BL | G_RM_PASS"},
        {fmt_othermode_lo_all, 0x0C084000,
         "G_AC_NONE | G_ZS_PIXEL | CVG_DST_CLAMP | ZMODE_OPA | FORCE_BL | G_RM_PASS | G_RM_NOOP2"},
        // The twin alone keeps its name; cycle 1 is G_RM_NOOP.
        {fmt_othermode_lo_all, 0x03024000, "G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_OPA_SURF2"},
        // A cycle-2 preset beside a cycle-1 blender that no preset explains.
        {fmt_othermode_lo_all, 0x80112078,
         "G_AC_NONE | G_ZS_PIXEL | GBL_c1(G_BL_CLR_BL, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA) | G_RM_AA_ZB_OPA_SURF2"},
    };
    expect_texts(cases);
}

// G_RM_PASS has the value of G_RM_OPA_CI; the pair wins when the cycle-2
// blender is its twin's.
TEST(othermode_lo, PassVersusOpaCi)
{
    const fmt_case cases[] = {
        {fmt_othermode_lo_all, 0x0F0A0000, "G_AC_NONE | G_ZS_PIXEL | G_RM_OPA_CI | G_RM_OPA_CI2"},
        {fmt_render_mode_c1, 0x0F0A0000, "G_RM_OPA_CI"},
        {fmt_render_mode_c2, 0x0F0A0000, "G_RM_OPA_CI2"},
        {fmt_othermode_lo_all, 0x0C080000, "G_AC_NONE | G_ZS_PIXEL | G_RM_PASS | G_RM_NOOP2"},
        {fmt_render_mode_c1, 0x0C080000, "G_RM_PASS"},
        {fmt_othermode_lo_all, 0x03020000, "G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_OPA_CI2"},
    };
    expect_texts(cases);
}

// The PCL presets need alpha compare 3; they then cover bits 0 and 1 but
// not bit 2.
TEST(othermode_lo, PclPresets)
{
    const fmt_case cases[] = {
        {fmt_render_mode_c1, 0x0F0A4203, "G_RM_PCL_SURF"},
        {fmt_render_mode_c2, 0x0F0A4203, "G_RM_PCL_SURF2"},
        {fmt_alpha_compare, 0x0F0A4203, "G_AC_DITHER | G_RM_PCL_SURF | G_RM_PCL_SURF2"},
        {fmt_render_mode_c1, 0x0F0A4207, "G_ZS_PRIM | G_RM_PCL_SURF"},
        {fmt_othermode_lo_all, 0x0050007B, "G_AC_DITHER | G_ZS_PIXEL | G_RM_AA_ZB_PCL_SURF | G_RM_AA_ZB_PCL_SURF2"},
        // Alpha compare 1 is not enough.
        {fmt_render_mode_c1, 0x00500079,
         "G_AC_THRESHOLD | AA_EN | Z_CMP | Z_UPD | IM_RD | CVG_DST_CLAMP | ZMODE_OPA | "
         "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_1MA)"},
    };
    expect_texts(cases);
}

// Bit 15 prevents every table match, forces the flags and prints nothing.
TEST(othermode_lo, Bit15)
{
    const fmt_case cases[] = {
        {fmt_othermode_lo_all, 0x0055A078,
         "G_AC_NONE | G_ZS_PIXEL | AA_EN | Z_CMP | Z_UPD | IM_RD | CVG_DST_CLAMP | ZMODE_OPA | ALPHA_CVG_SEL | "
         "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM) | "
         "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM)"},
        {fmt_render_mode_c1, 0x00008000, "CVG_DST_CLAMP | ZMODE_OPA | G_RM_NOOP"},
        {fmt_othermode_lo_all, 0x00008000,
         "G_AC_NONE | G_ZS_PIXEL | CVG_DST_CLAMP | ZMODE_OPA | G_RM_NOOP | G_RM_NOOP2"},
    };
    expect_texts(cases);
}

// Which cycles print: those the mask asks for, or, when it asks for
// neither, those with blender bits in the value.
TEST(othermode_lo, ExplicitMasks)
{
    const masked_case cases[] = {
        {fmt_othermode_lo, 0x00552078, 0, "G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo, 0x00442078, 0, "G_RM_AA_ZB_OPA_SURF"},
        {fmt_othermode_lo, 0x00112078, 0, "G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo, 0x00552078, 0x00040000, "G_RM_AA_ZB_OPA_SURF"},
        {fmt_othermode_lo, 0x00552078, 0x00010000, "G_RM_AA_ZB_OPA_SURF2"},
        {fmt_othermode_lo, 0, 0x00050000, "G_RM_NOOP | G_RM_NOOP2"},
        {fmt_othermode_lo, 0x00000001, 0, "G_AC_THRESHOLD"},
        // A mask bit among the flags prints them.
        {fmt_othermode_lo, 0, 0x00000008, "CVG_DST_CLAMP | ZMODE_OPA"},
        {fmt_othermode_lo, 0x00552078, 0x00008000,
         "AA_EN | Z_CMP | Z_UPD | IM_RD | CVG_DST_CLAMP | ZMODE_OPA | ALPHA_CVG_SEL | G_RM_AA_ZB_OPA_SURF | "
         "G_RM_AA_ZB_OPA_SURF2"},
    };
    for (const masked_case &c : cases)
        expect_masked(c);

    expect_nothing(fmt_othermode_lo, 0, 0);
}

// The longest othermode-L text, 269 characters: G_AC_THRESHOLD, every
// flag with the longest two-bit names, bit 15 to prevent the presets, and
// the longest blender input names in both cycles.
TEST(othermode_lo, LongestText)
{
    char buf[MAX_MACRO_TEXT];
    EXPECT_EQ(fmt_othermode_lo_all(buf, 0x5A55F4F9, test::options_of()), 269);
}

// Every pair of the table, alone and with its twin.
TEST(othermode_lo, EveryPresetPair)
{
    for (int k = 0; k < RM_PRESET_COUNT; k += 2) {
        const rm_preset &c1 = rm_preset_table[k];
        const rm_preset &c2 = rm_preset_table[k + 1];
        uint32_t both = c1.value | c2.value;
        std::string ac = (both & 3) == 3 ? "G_AC_DITHER" : "G_AC_NONE";
        std::string all = ac + " | G_ZS_PIXEL | " + c1.name + " | " + c2.name;
        expect_text(fmt_othermode_lo_all, both, all.c_str());
        expect_text(fmt_render_mode_c1, both, c1.name);
        expect_text(fmt_render_mode_c2, both, c2.name);
    }
}

// ---- the blender expression and the preset tables ----

TEST(othermode_lo, BlenderCycle)
{
    struct blender_case {
        uint32_t value;
        int cycle;
        const char *text;
    };
    const blender_case blender_cases[] = {
        {0x00000000, 1, "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA)"},
        {0x00000000, 2, "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA)"},
        {0x00440000, 1, "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM)"},
        {0x00110000, 2, "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM)"},
        {0x55550000, 1, "GBL_c1(G_BL_CLR_MEM, G_BL_A_FOG, G_BL_CLR_MEM, G_BL_A_MEM)"},
        {0xAAAA0000, 1, "GBL_c1(G_BL_CLR_BL, G_BL_A_SHADE, G_BL_CLR_BL, G_BL_1)"},
        {0xFFFF0000, 1, "GBL_c1(G_BL_CLR_FOG, G_BL_0, G_BL_CLR_FOG, G_BL_0)"},
        {0xFFFF0000, 2, "GBL_c2(G_BL_CLR_FOG, G_BL_0, G_BL_CLR_FOG, G_BL_0)"},
        // Each cycle reads only its own bits.
        {0x33330000, 1, "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA)"},
        {0xCCCCFFFF, 2, "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA)"},
        {0xC8000000, 1, "GBL_c1(G_BL_CLR_FOG, G_BL_A_SHADE, G_BL_CLR_IN, G_BL_1MA)"},
        {0x03020000, 2, "GBL_c2(G_BL_CLR_IN, G_BL_0, G_BL_CLR_IN, G_BL_1)"},
    };
    for (const blender_case &c : blender_cases) {
        char buf[MAX_MACRO_TEXT];
        std::memset(buf, 'X', sizeof buf);
        int32_t n = fmt_blender_cycle(buf, c.value, c.cycle);
        EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), c.text) << std::hex << c.value;
        EXPECT_EQ(buf[n], '\0');
    }
}

// The shape the preset search relies on.
TEST(render_mode_presets, TableShape)
{
    std::set<uint32_t> values;
    for (int k = 0; k < RM_PRESET_COUNT; k += 2) {
        const rm_preset &c1 = rm_preset_table[k];
        const rm_preset &c2 = rm_preset_table[k + 1];
        ASSERT_NE(c1.name, nullptr);
        ASSERT_NE(c2.name, nullptr);
        EXPECT_EQ(std::string(c2.name), std::string(c1.name) + "2");
        EXPECT_EQ(c1.value & 0xFFFF, c2.value & 0xFFFF) << c1.name;
        EXPECT_EQ(c1.value & 0x33330000, 0u) << c1.name;
        EXPECT_EQ(c2.value & 0xCCCC0000, 0u) << c2.name;
        EXPECT_EQ((c1.value & 0xFFFF0000) >> 2, c2.value & 0xFFFF0000) << c1.name;
        bool pcl = std::string(c1.name).find("PCL") != std::string::npos;
        EXPECT_EQ(c1.value & 7, pcl ? 3u : 0u) << c1.name;
        values.insert(c1.value);
        values.insert(c2.value);
    }
    EXPECT_EQ(values.size(), static_cast<size_t>(RM_PRESET_COUNT));
}

// The bits of a render-mode text of flags and blender expressions, from the
// positions of the flags and of the blender inputs in the low word.
uint32_t render_mode_bits(const std::string &text)
{
    const std::map<std::string, uint32_t> flags = {
        {"G_AC_THRESHOLD", 1},       {"G_AC_DITHER", 3},        {"AA_EN", 1u << 3},        {"Z_CMP", 1u << 4},
        {"Z_UPD", 1u << 5},          {"IM_RD", 1u << 6},        {"CLR_ON_CVG", 1u << 7},   {"CVG_DST_CLAMP", 0u << 8},
        {"CVG_DST_WRAP", 1u << 8},   {"CVG_DST_FULL", 2u << 8}, {"CVG_DST_SAVE", 3u << 8}, {"ZMODE_OPA", 0u << 10},
        {"ZMODE_INTER", 1u << 10},   {"ZMODE_XLU", 2u << 10},   {"ZMODE_DEC", 3u << 10},   {"CVG_X_ALPHA", 1u << 12},
        {"ALPHA_CVG_SEL", 1u << 13}, {"FORCE_BL", 1u << 14},
    };
    // The inputs of each of the four places of a blender expression.
    const std::map<std::string, uint32_t> inputs[4] = {
        {{"G_BL_CLR_IN", 0}, {"G_BL_CLR_MEM", 1}, {"G_BL_CLR_BL", 2}, {"G_BL_CLR_FOG", 3}},
        {{"G_BL_A_IN", 0}, {"G_BL_A_FOG", 1}, {"G_BL_A_SHADE", 2}, {"G_BL_0", 3}},
        {{"G_BL_CLR_IN", 0}, {"G_BL_CLR_MEM", 1}, {"G_BL_CLR_BL", 2}, {"G_BL_CLR_FOG", 3}},
        {{"G_BL_1MA", 0}, {"G_BL_A_MEM", 1}, {"G_BL_1", 2}, {"G_BL_0", 3}},
    };
    uint32_t bits = 0;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, '|');) {
        piece.erase(0, piece.find_first_not_of(' '));
        piece.erase(piece.find_last_not_of(' ') + 1);
        if (piece.rfind("GBL_c", 0) == 0) {
            // Cycle 1 has its inputs at bits 30, 26, 22 and 18, cycle 2 two
            // bits lower.
            uint32_t shift = piece[5] == '1' ? 30 : 28;
            std::istringstream args(piece.substr(7, piece.size() - 8));
            int place = 0;
            for (std::string arg; std::getline(args, arg, ',') && place < 4; ++place, shift -= 4) {
                arg.erase(0, arg.find_first_not_of(' '));
                bits |= inputs[place].at(arg) << shift;
            }
            EXPECT_EQ(place, 4) << piece;
        } else {
            bits |= flags.at(piece);
        }
    }
    return bits;
}

const rm_preset *find_preset(const std::string &name)
{
    for (const rm_preset &p : rm_preset_table)
        if (p.name == name)
            return &p;
    for (const rm_preset &p : rm_cycle1_extra)
        if (p.name == name)
            return &p;
    return name == rm_noop2.name ? &rm_noop2 : nullptr;
}

// Presets by what they do: the flags they set and the inputs they blend
// with. Each has the bits its definition names (its twin the same with the
// cycle-2 blender), and the formatters print the definition of those bits
// when no preset may explain them.
TEST(render_mode_presets, DefinitionsInFlagsAndBlenderInputs)
{
    const struct {
        const char *name;
        const char *definition;
    } presets[] = {
        {"G_RM_OPA_SURF", "CVG_DST_CLAMP | ZMODE_OPA | FORCE_BL | GBL_c1(G_BL_CLR_IN, G_BL_0, G_BL_CLR_IN, G_BL_1)"},
        {"G_RM_AA_ZB_OPA_SURF", "AA_EN | Z_CMP | Z_UPD | IM_RD | CVG_DST_CLAMP | ZMODE_OPA | ALPHA_CVG_SEL | "
                                "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_A_MEM)"},
        {"G_RM_AA_ZB_XLU_SURF", "AA_EN | Z_CMP | IM_RD | CLR_ON_CVG | CVG_DST_WRAP | ZMODE_XLU | FORCE_BL | "
                                "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_1MA)"},
        {"G_RM_AA_ZB_DEC_LINE", "AA_EN | Z_CMP | IM_RD | CVG_DST_SAVE | ZMODE_DEC | CVG_X_ALPHA | ALPHA_CVG_SEL | "
                                "FORCE_BL | GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_1MA)"},
        {"G_RM_PCL_SURF",
         "G_AC_DITHER | CVG_DST_FULL | ZMODE_OPA | FORCE_BL | GBL_c1(G_BL_CLR_IN, G_BL_0, G_BL_CLR_IN, G_BL_1)"},
        {"G_RM_ADD",
         "IM_RD | CVG_DST_SAVE | ZMODE_OPA | FORCE_BL | GBL_c1(G_BL_CLR_IN, G_BL_A_FOG, G_BL_CLR_MEM, G_BL_1)"},
        {"G_RM_VISCVG",
         "IM_RD | CVG_DST_CLAMP | ZMODE_OPA | FORCE_BL | GBL_c1(G_BL_CLR_IN, G_BL_0, G_BL_CLR_BL, G_BL_A_MEM)"},
        {"G_RM_OPA_CI", "CVG_DST_CLAMP | ZMODE_OPA | GBL_c1(G_BL_CLR_IN, G_BL_0, G_BL_CLR_IN, G_BL_1)"},
        {"G_RM_RA_SPRITE", "AA_EN | CVG_DST_CLAMP | ZMODE_OPA | CVG_X_ALPHA | ALPHA_CVG_SEL | "
                           "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_MEM, G_BL_1MA)"},
        // The presets of one cycle's blender alone.
        {"G_RM_FOG_SHADE_A", "GBL_c1(G_BL_CLR_FOG, G_BL_A_SHADE, G_BL_CLR_IN, G_BL_1MA)"},
        {"G_RM_FOG_PRIM_A", "GBL_c1(G_BL_CLR_FOG, G_BL_A_FOG, G_BL_CLR_IN, G_BL_1MA)"},
        {"G_RM_PASS", "GBL_c1(G_BL_CLR_IN, G_BL_0, G_BL_CLR_IN, G_BL_1)"},
        {"G_RM_NOOP", "GBL_c1(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA)"},
        {"G_RM_NOOP2", "GBL_c2(G_BL_CLR_IN, G_BL_A_IN, G_BL_CLR_IN, G_BL_1MA)"},
    };
    for (const auto &preset : presets) {
        SCOPED_TRACE(preset.name);
        uint32_t bits = render_mode_bits(preset.definition);
        const rm_preset *p = find_preset(preset.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->value, bits);
        // The presets of the pairs set flags; those of one cycle's blender
        // alone have none.
        std::string definition = preset.definition;
        std::string blender = definition.substr(definition.find("GBL_c"));
        bool paired = blender.size() < definition.size();
        if (paired) {
            const rm_preset *twin = find_preset(std::string(preset.name) + "2");
            ASSERT_NE(twin, nullptr);
            EXPECT_EQ(twin->value, (bits & 0xFFFF) | (bits & 0xFFFF0000) >> 2);
        }

        // Bit 15 keeps every preset out, so the flags print as they are.
        char buf[MAX_MACRO_TEXT];
        std::string text;
        if ((bits & 3) != 0)
            text = fmt_text(fmt_alpha_compare, bits & 3) + " | ";
        if (paired) {
            int32_t n = fmt_othermode_lo(buf, (bits & 0xFFF8) | 0x8000, 0x8, test::options_of());
            text += std::string(buf, static_cast<size_t>(n)) + " | ";
        }
        int cycle = blender[5] - '0';
        int32_t n = fmt_blender_cycle(buf, cycle == 1 ? bits : bits << 2, cycle);
        text += std::string(buf, static_cast<size_t>(n));
        EXPECT_EQ(text, preset.definition);
    }
}

// ---- zero under every other-mode formatter ----

TEST(othermode, ZeroUnderEveryFormatter)
{
    const fmt_case cases[] = {
        {fmt_alpha_dither, 0, "G_AD_PATTERN"},
        {fmt_color_dither, 0, "G_CD_MAGICSQ"},
        {fmt_combine_key, 0, "G_CK_NONE"},
        {fmt_texture_convert, 0, "G_TC_CONV"},
        {fmt_texture_filter, 0, "G_TF_POINT"},
        {fmt_texture_lut, 0, "G_TT_NONE"},
        {fmt_texture_lod, 0, "G_TL_TILE"},
        {fmt_texture_detail, 0, "G_TD_CLAMP"},
        {fmt_texture_persp, 0, "G_TP_NONE"},
        {fmt_cycle_type, 0, "G_CYC_1CYCLE"},
        {fmt_pipeline_mode, 0, "G_PM_NPRIMITIVE"},
        {fmt_othermode_hi_all, 0,
         "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | "
         "G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE"},
        {fmt_alpha_compare, 0, "G_AC_NONE"},
        {fmt_depth_source, 0, "G_ZS_PIXEL"},
        {fmt_render_mode_c1, 0, "G_RM_NOOP"},
        {fmt_render_mode_c2, 0, "G_RM_NOOP2"},
        {fmt_othermode_lo_all, 0, "G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_NOOP2"},
        {fmt_mdsft_hi, 0, "0"},
        {fmt_mdsft_lo, 0, "G_MDSFT_ALPHACOMPARE"},
    };
    expect_texts(cases);
}

} // namespace
} // namespace tessel
