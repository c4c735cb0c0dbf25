// The geometry mode: switch names in print order, culling as one step,
// unnamed bits last in hexadecimal, and zero as a plain "0".
#include <gtest/gtest.h>

#include "format/format.h"
#include "format_cases.h"

namespace tessel {
namespace {

using test::expect_texts;
using test::fmt_case;

constexpr const char *ALL_SWITCHES = "G_ZBUFFER | G_TEXTURE_ENABLE | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | "
                                     "G_TEXTURE_GEN | G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | G_CLIPPING";

TEST(geometry_mode, Texts)
{
    const fmt_case cases[] = {
        {fmt_geometry_mode, 0x00000001, "G_ZBUFFER"},
        {fmt_geometry_mode, 0x00003205, "G_ZBUFFER | G_SHADE | G_CULL_BOTH | G_SHADING_SMOOTH"},
        {fmt_geometry_mode, 0x00022205, "G_ZBUFFER | G_SHADE | G_CULL_BACK | G_LIGHTING | G_SHADING_SMOOTH"},
        {fmt_geometry_mode, 0x00180000, "G_TEXTURE_GEN_LINEAR | G_LOD"},
        {fmt_geometry_mode, 0x00900200, "G_LOD | G_SHADING_SMOOTH | G_CLIPPING"},
        {fmt_geometry_mode, 0x009F3207, ALL_SWITCHES},
        // An empty set still prints an argument.
        {fmt_geometry_mode, 0, "0"},
    };
    expect_texts(cases);
}

// Both culling bits print G_CULL_BOTH alone, never front and back together.
TEST(geometry_mode, CullingIsOneStep)
{
    const fmt_case cases[] = {
        {fmt_geometry_mode, 0x00001000, "G_CULL_FRONT"},
        {fmt_geometry_mode, 0x00002000, "G_CULL_BACK"},
        {fmt_geometry_mode, 0x00003000, "G_CULL_BOTH"},
        {fmt_geometry_mode, 0x00011004, "G_SHADE | G_CULL_FRONT | G_FOG"},
    };
    expect_texts(cases);
}

// Unnamed bits come last as one number, with no separator when alone.
TEST(geometry_mode, UnnamedBits)
{
    const fmt_case cases[] = {
        {fmt_geometry_mode, 0x00000008, "0x00000008"},
        {fmt_geometry_mode, 0x00400000, "0x00400000"},
        {fmt_geometry_mode, 0x80000000, "0x80000000"},
        {fmt_geometry_mode, 0x80000001, "G_ZBUFFER | 0x80000000"},
        {fmt_geometry_mode, 0x00FFFFFF,
         "G_ZBUFFER | G_TEXTURE_ENABLE | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | G_TEXTURE_GEN | "
         "G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | G_CLIPPING | 0x0060CDF8"},
        {fmt_geometry_mode, 0xFFFFFFFF,
         "G_ZBUFFER | G_TEXTURE_ENABLE | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | G_TEXTURE_GEN | "
         "G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | G_CLIPPING | 0xFF60CDF8"},
    };
    expect_texts(cases);
}

TEST(geometry_mode, Lengths)
{
    char buf[256];
    EXPECT_EQ(fmt_geometry_mode(buf, 0xFFFFFFFF, test::options_of()), 165); // the longest text
    EXPECT_EQ(fmt_geometry_mode(buf, 0, test::options_of()), 1);
    EXPECT_EQ(fmt_geometry_mode(buf, 0x80000000, test::options_of()), 10);
}

} // namespace
} // namespace tessel
