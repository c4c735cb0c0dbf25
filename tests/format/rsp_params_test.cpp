// RSP and RDP parameter names: lookups with their fallbacks, the matrix
// parameter flags, and the fixed texts around light numbers and addresses.
#include <gtest/gtest.h>

#include <string>

#include "format/format.h"
#include "format_cases.h"

namespace tessel {
namespace {

using test::expect_text;
using test::expect_texts;
using test::fmt_case;

TEST(rsp_params, NamedValues)
{
    const fmt_case cases[] = {
        {fmt_cv_coeff, 175, "G_CV_K0"},
        {fmt_cv_coeff, 0xFFFFFFD5, "G_CV_K1"}, // -43
        {fmt_cv_coeff, 0xFFFFFFA7, "G_CV_K2"}, // -89
        {fmt_cv_coeff, 222, "G_CV_K3"},
        {fmt_cv_coeff, 114, "G_CV_K4"},
        {fmt_cv_coeff, 42, "G_CV_K5"},
        {fmt_scissor_mode, 0, "G_SC_NON_INTERLACE"},
        {fmt_scissor_mode, 2, "G_SC_EVEN_INTERLACE"},
        {fmt_scissor_mode, 3, "G_SC_ODD_INTERLACE"},
        {fmt_mtx_stack, 0, "G_MTX_MODELVIEW"},
        {fmt_mtx_stack, 1, "G_MTX_PROJECTION"},
        {fmt_mw_index, 0, "G_MW_MATRIX"},
        {fmt_mw_index, 2, "G_MW_NUMLIGHT"},
        {fmt_mw_index, 4, "G_MW_CLIP"},
        {fmt_mw_index, 6, "G_MW_SEGMENT"},
        {fmt_mw_index, 8, "G_MW_FOG"},
        {fmt_mw_index, 10, "G_MW_LIGHTCOL"},
        {fmt_mw_index, 12, "G_MW_POINTS"},
        {fmt_mw_index, 14, "G_MW_PERSPNORM"},
        {fmt_mwo_clip, 4, "G_MWO_CLIP_RNX"},
        {fmt_mwo_clip, 12, "G_MWO_CLIP_RNY"},
        {fmt_mwo_clip, 20, "G_MWO_CLIP_RPX"},
        {fmt_mwo_clip, 28, "G_MWO_CLIP_RPY"},
        {fmt_mwo_point, 16, "G_MWO_POINT_RGBA"},
        {fmt_mwo_point, 20, "G_MWO_POINT_ST"},
        {fmt_mwo_point, 24, "G_MWO_POINT_XYSCREEN"},
        {fmt_mwo_point, 28, "G_MWO_POINT_ZSCREEN"},
        {fmt_mv_index, 128, "G_MV_VIEWPORT"},
        {fmt_mv_index, 130, "G_MV_LOOKATY"},
        {fmt_mv_index, 132, "G_MV_LOOKATX"},
        {fmt_mv_index, 150, "G_MV_TXTATT"},
        {fmt_mv_index, 152, "G_MV_MATRIX_2"},
        {fmt_mv_index, 154, "G_MV_MATRIX_3"},
        {fmt_mv_index, 156, "G_MV_MATRIX_4"},
        {fmt_mv_index, 158, "G_MV_MATRIX_1"},
        {fmt_on_off, 0, "G_OFF"},
        {fmt_on_off, 1, "G_ON"},
    };
    expect_texts(cases);
}

// The numbered names follow their rules: light n at 32 * (n - 1) (a) and
// 4 further (b); movemem light n at 134 + 2n; clip ratios 1 to 6; matrix
// word pairs integer parts first, fraction parts 32 further.
TEST(rsp_params, NumberedNames)
{
    for (int n = 1; n <= 8; ++n) {
        uint32_t offset = static_cast<uint32_t>(32 * (n - 1));
        expect_text(fmt_mw_offset, offset, ("G_MWO_aLIGHT_" + std::to_string(n)).c_str());
        expect_text(fmt_mw_offset, offset + 4, ("G_MWO_bLIGHT_" + std::to_string(n)).c_str());
        expect_text(fmt_mv_index, static_cast<uint32_t>(134 + 2 * (n - 1)), ("G_MV_L" + std::to_string(n - 1)).c_str());
    }
    for (uint32_t n = 1; n <= 6; ++n)
        expect_text(fmt_frustratio, n, ("FRUSTRATIO_" + std::to_string(n)).c_str());
    const char *pairs[] = {"XX_XY", "XZ_XW", "YX_YY", "YZ_YW", "ZX_ZY", "ZZ_ZW", "WX_WY", "WZ_WW"};
    for (uint32_t i = 0; i < 8; ++i) {
        expect_text(fmt_mwo_matrix, 4 * i, (std::string("G_MWO_MATRIX_") + pairs[i] + "_I").c_str());
        expect_text(fmt_mwo_matrix, 32 + 4 * i, (std::string("G_MWO_MATRIX_") + pairs[i] + "_F").c_str());
    }
}

// A value without a name prints its fallback; the match is always on all
// 32 bits, also where the fallback shows only the low 16.
TEST(rsp_params, Fallbacks)
{
    const fmt_case cases[] = {
        {fmt_cv_coeff, 469, "469"}, // the low nine bits of -43, not sign-extended
        {fmt_cv_coeff, 0, "0"},
        {fmt_cv_coeff, 0xFFFFFFFF, "-1"},
        {fmt_scissor_mode, 1, "1"},
        {fmt_mtx_stack, 4, "4"},
        {fmt_mw_index, 1, "1"},
        {fmt_mw_index, 16, "16"},
        {fmt_mwo_clip, 0, "0x0000"},
        {fmt_mwo_clip, 0x00010004, "0x0004"},
        {fmt_mw_offset, 8, "0x0008"},
        {fmt_mw_offset, 24, "0x0018"},
        {fmt_mw_offset, 0xFFFFFFFF, "0xFFFF"},
        {fmt_mw_offset, 0x00010000, "0x0000"},
        {fmt_mwo_matrix, 64, "0x0040"},
        {fmt_mwo_matrix, 2, "0x0002"},
        {fmt_mwo_matrix, 0x00010020, "0x0020"},
        {fmt_mwo_point, 0, "0x0000"},
        {fmt_mwo_point, 0x00010010, "0x0010"},
        {fmt_mv_index, 129, "129"},
        {fmt_mv_index, 160, "160"},
        {fmt_mv_index, 0x00010080, "65664"},
        {fmt_frustratio, 0, "0"},
        {fmt_frustratio, 7, "7"},
        {fmt_on_off, 2, "2"},
        {fmt_on_off, 0xFFFFFFFF, "-1"},
    };
    expect_texts(cases);
}

TEST(rsp_params, MatrixParameterFlags)
{
    const fmt_case cases[] = {
        {fmt_mtx_params, 0, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 1, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_PROJECTION"},
        {fmt_mtx_params, 2, "G_MTX_NOPUSH | G_MTX_LOAD | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 4, "G_MTX_PUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 7, "G_MTX_PUSH | G_MTX_LOAD | G_MTX_PROJECTION"},
        {fmt_mtx_params, 0x18, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW | 0x08 | 0x10"},
        {fmt_mtx_params, 0xA0, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW | 0x20 | 0x80"},
        {fmt_mtx_params, 0xFF, "G_MTX_PUSH | G_MTX_LOAD | G_MTX_PROJECTION | 0x08 | 0x10 | 0x20 | 0x40 | 0x80"},
        // Bits 8 and up are not part of the parameter.
        {fmt_mtx_params, 0x100, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 0xFFFFFF05, "G_MTX_PUSH | G_MTX_MUL | G_MTX_PROJECTION"},
    };
    expect_texts(cases);
    char buf[128];
    EXPECT_EQ(fmt_mtx_params(buf, 0, test::options_of()), 42);
    EXPECT_EQ(fmt_mtx_params(buf, 0xFF, test::options_of()), 77); // the longest text
}

TEST(rsp_params, FixedTexts)
{
    const fmt_case cases[] = {
        {fmt_bz_proj, 0, "G_BZ_PERSP"},
        {fmt_bz_proj, 1, "G_BZ_ORTHO"},
        {fmt_bz_proj, 2, "G_BZ_ORTHO"},
        {fmt_bz_proj, 0xFFFFFFFF, "G_BZ_ORTHO"},
        {fmt_light_index, 0, "LIGHT_0"},
        {fmt_light_index, 3, "LIGHT_3"},
        {fmt_light_index, 0xFFFFFFFF, "LIGHT_-1"},
        // Parenthesised, so that the gsSPSetLights macros can take the
        // address of its members.
        {fmt_lights_ptr, 0x80123450, "(*(Lightsn*)0x80123450)"},
        {fmt_lights_ptr, 0, "(*(Lightsn*)0x00000000)"},
    };
    expect_texts(cases);
    char buf[64];
    EXPECT_EQ(fmt_lights_ptr(buf, 0x06000000, test::options_of()), 23);
    EXPECT_EQ(fmt_bz_proj(buf, 5, test::options_of()), 10);
}

} // namespace
} // namespace tessel
