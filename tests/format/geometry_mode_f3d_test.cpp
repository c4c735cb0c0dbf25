// Fast3D's geometry mode: F3DEX's switches without G_CLIPPING, whose bit
// prints as a number; the same order, culling step and zero.
#include <gtest/gtest.h>

#include "format/format.h"
#include "format_cases.h"

namespace tessel {
namespace {

using test::expect_texts;
using test::fmt_case;

// Runs Fast3D's geometry-mode formatter over a table of values and expected texts, then checks the
// length of its text for a value with all 32 bits set. The number ending this string is 0xFFFFFFFF
// without the named bits, 0x001F3207.
constexpr const char *EVERY_BIT = "G_ZBUFFER | G_TEXTURE_ENABLE | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | "
                                  "G_TEXTURE_GEN | G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | 0xFFE0CDF8";

TEST(geometry_mode_f3d, Texts)
{
    const fmt_case cases[] = {
        {fmt_geometry_mode_f3d, 0, "0"},
        {fmt_geometry_mode_f3d, 0x00800000, "0x00800000"},
        {fmt_geometry_mode_f3d, 0x00902200, "G_CULL_BACK | G_LOD | G_SHADING_SMOOTH | 0x00800000"},
        {fmt_geometry_mode_f3d, 0x00003000, "G_CULL_BOTH"},
        {fmt_geometry_mode_f3d, 0x00011004, "G_SHADE | G_CULL_FRONT | G_FOG"},
        {fmt_geometry_mode_f3d, 0x001F3207,
         "G_ZBUFFER | G_TEXTURE_ENABLE | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | G_TEXTURE_GEN | "
         "G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH"},
        {fmt_geometry_mode_f3d, 0xFFFFFFFF, EVERY_BIT},
    };
    expect_texts(cases);
}

TEST(geometry_mode_f3d, LongestText)
{
    char buf[256];
    // The count leaves out the terminator. It is 13 below the 165 of fmt_geometry_mode, the length
    // of G_CLIPPING and its separator; the final number takes ten characters in both.
    EXPECT_EQ(fmt_geometry_mode_f3d(buf, 0xFFFFFFFF, test::options_of()), 152);
}

} // namespace
} // namespace tessel
