// F3DEX2's formatters: the geometry-mode switches at their own bits, the
// matrix parameters with push and projection exchanged, and the moveword
// and movemem names whose values differ from F3DEX's.
#include <gtest/gtest.h>

#include "format/format.h"
#include "format_cases.h"

namespace tessel {
namespace {

using test::expect_texts;
using test::fmt_case;

// Runs the F3DEX2 formatters over tables of a value and its expected text. Each test hands its
// table to expect_texts, which calls the row's formatter on a prefilled buffer and checks text,
// returned length and terminator, so a new case needs only a new row. The tests share no state and
// can run in any order. The string here is the text of 0x00BF0605, the value with every named
// switch set.
constexpr const char *ALL_SWITCHES_F3DEX2 = "G_ZBUFFER | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | G_TEXTURE_GEN | "
                                            "G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | G_CLIPPING";

TEST(geometry_mode_f3dex2, Texts)
{
    // The last row ends in what the names leave over: 0xFFFFFFFF without 0x00BF0605 is 0xFF40F9FA.
    // Naming another bit would change both that number and the string above.
    const fmt_case cases[] = {
        {fmt_geometry_mode_f3dex2, 0, "0"},
        {fmt_geometry_mode_f3dex2, 0x00000005, "G_ZBUFFER | G_SHADE"},
        {fmt_geometry_mode_f3dex2, 0x00A30405,
         "G_ZBUFFER | G_SHADE | G_CULL_BACK | G_FOG | G_LIGHTING | G_SHADING_SMOOTH | G_CLIPPING"},
        {fmt_geometry_mode_f3dex2, 0x00BF0605, ALL_SWITCHES_F3DEX2},
        {fmt_geometry_mode_f3dex2, 0xFFFFFFFF,
         "G_ZBUFFER | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | "
         "G_TEXTURE_GEN | G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | "
         "G_CLIPPING | 0xFF40F9FA"},
    };
    expect_texts(cases);
}

// The bits F3DEX names differently: its texture switch and culling bits
// are unnamed here, its smooth-shading bit is G_CULL_FRONT.
TEST(geometry_mode_f3dex2, BitsOfAnotherMicrocode)
{
    // In 0x00022205 the bit 0x200 gives G_CULL_FRONT and 0x20000 G_LIGHTING, while 0x2000 has no
    // name and moves to the end as a number.
    const fmt_case cases[] = {
        {fmt_geometry_mode_f3dex2, 0x00000002, "0x00000002"},
        {fmt_geometry_mode_f3dex2, 0x00000200, "G_CULL_FRONT"},
        {fmt_geometry_mode_f3dex2, 0x00000400, "G_CULL_BACK"},
        {fmt_geometry_mode_f3dex2, 0x00000600, "G_CULL_BOTH"},
        {fmt_geometry_mode_f3dex2, 0x00003000, "0x00003000"},
        {fmt_geometry_mode_f3dex2, 0x00022205, "G_ZBUFFER | G_SHADE | G_CULL_FRONT | G_LIGHTING | 0x00002000"},
        {fmt_geometry_mode_f3dex2, 0x00001600, "G_CULL_BOTH | 0x00001000"},
    };
    expect_texts(cases);
}

TEST(mtx_params_f3dex2, PushAndProjectionExchanged)
{
    // Each of the three low bits prints a name whether set or clear, so 0 still gives three names.
    // Bits 3 to 7 print one by one, 0x18 as 0x08 and 0x10. Bits above the low byte are dropped, as
    // 0xFFFFFF01 shows.
    const fmt_case cases[] = {
        {fmt_mtx_params_f3dex2, 0, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params_f3dex2, 1, "G_MTX_PUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params_f3dex2, 2, "G_MTX_NOPUSH | G_MTX_LOAD | G_MTX_MODELVIEW"},
        {fmt_mtx_params_f3dex2, 4, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_PROJECTION"},
        {fmt_mtx_params_f3dex2, 7, "G_MTX_PUSH | G_MTX_LOAD | G_MTX_PROJECTION"},
        {fmt_mtx_params_f3dex2, 0x18, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW | 0x08 | 0x10"},
        {fmt_mtx_params_f3dex2, 0xFE,
         "G_MTX_NOPUSH | G_MTX_LOAD | G_MTX_PROJECTION | 0x08 | 0x10 | 0x20 | 0x40 | 0x80"},
        {fmt_mtx_params_f3dex2, 0xFFFFFF01, "G_MTX_PUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
    };
    expect_texts(cases);
}

// Names whose values moved, and values F3DEX names that fall back here.
TEST(rsp_params_f3dex2, NamesAndFallbacks)
{
    // Indices fall back to decimal, offsets to four hexadecimal digits. Lights lie 24 bytes apart
    // with the b copy 4 further on: 28 is 24 + 4, light 2, and 172 is 7 * 24 + 4, light 8. The
    // offset 0x10018 shows only its low 16 bits, yet gets no light's name.
    const fmt_case cases[] = {
        {fmt_mw_index_f3dex2, 0, "G_MW_MATRIX"},
        {fmt_mw_index_f3dex2, 12, "G_MW_FORCEMTX"},
        {fmt_mw_index_f3dex2, 14, "G_MW_PERSPNORM"},
        {fmt_mw_index_f3dex2, 16, "16"},
        {fmt_mw_offset_f3dex2, 0, "G_MWO_aLIGHT_1"},
        {fmt_mw_offset_f3dex2, 28, "G_MWO_bLIGHT_2"},
        {fmt_mw_offset_f3dex2, 172, "G_MWO_bLIGHT_8"},
        {fmt_mw_offset_f3dex2, 32, "0x0020"},
        {fmt_mw_offset_f3dex2, 192, "0x00C0"},
        {fmt_mw_offset_f3dex2, 0x10018, "0x0018"},
        {fmt_mv_index_f3dex2, 2, "G_MV_MMTX"},
        {fmt_mv_index_f3dex2, 10, "G_MV_LIGHT"},
        {fmt_mv_index_f3dex2, 14, "G_MV_MATRIX"},
        {fmt_mv_index_f3dex2, 0x80, "128"},
        {fmt_mv_index_f3dex2, 4, "4"},
    };
    expect_texts(cases);
}

} // namespace
} // namespace tessel
