// Listings of the old Fast3D (tessel.f3d --microcode f3d_old) compiled back
// with F3D_OLD against the Fast3D stand-in and gbi_extra.h: its texture
// rectangles, the continuation half-word, the perspective scale and its
// moveword, and the commands it shares with Fast3D give back the very
// words, in both forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gbi/round_trip.h"
#include "support/encode_f3d.h"

namespace tessel::test {
namespace {

namespace f3d = encode::f3d;
using encode::command;
using encode::command_list;
using encode::fields;
using encode::op;

const gbi_target f3d_old_program = {TESSEL_BIN_F3D, "standin_f3d.h", "F3D_OLD", "round_trip_f3d_old", "f3d_old"};

std::string numbered(const char *name, uint32_t k) { return name + std::to_string(k); }

// A rectangle of the old Fast3D: the coordinates in a gsDPHalf2, the
// slopes in a gsDPHalfCont.
command_list old_rectangle(command first, uint32_t s, uint32_t t, uint32_t dsdx, uint32_t dtdy)
{
    // The order is fixed: the rectangle, then 0xB3 with s and t in its second word, then 0xB2 with
    // the slopes in its second word. The first words of the two halves hold nothing but the
    // opcode.
    return {first, {op(0xB3), fields(s, t)}, {op(0xB2), fields(dsdx, dtdy)}};
}

std::vector<gbi_case> own_commands()
{
    // The 0xB4 cases pin the limit between two macros: a second word of 1, 0x8000 or 0xFFFF goes
    // with gsSPPerspNormalize, while 0x00010000, one above 16 bits, goes with gsDPHalf1. Names
    // must differ from those in fast3d_commands() too, since result_of() looks both groups up by
    // name in one map.
    return {
        {"texture_rectangle", old_rectangle(encode::tex_rect(0x10, 0x20, 0x90, 0xA0, 0), 0, 0, 0x400, 0x400),
         "gsSPTextureRectangle"},
        {"texture_rectangle_slopes",
         old_rectangle(encode::tex_rect(0x28, 0x28, 0x128, 0xA8, 2), 0x20, 0xFFC0, 0xFC00, 0x8000),
         "gsSPTextureRectangle"},
        {"texture_rectangle_flip",
         old_rectangle(encode::tex_rect_flip(0x28, 0x28, 0x128, 0xA8, 7), 0x20, 0x40, 0x400, 0x7FFF),
         "gsSPTextureRectangleFlip"},
        {"persp_normalize", {{op(0xB4), 0x8000}}, "gsSPPerspNormalize"},
        {"persp_normalize_largest", {{op(0xB4), 0xFFFF}}, "gsSPPerspNormalize"},
        {"persp_normalize_1", {{op(0xB4), 1}}, "gsSPPerspNormalize"},
        {"half1_above_a_scale", {{op(0xB4), 0x00010000}}, "gsDPHalf1"},
        {"half1_address", {encode::half1(0x06001000)}, "gsDPHalf1"},
        {"half2", {encode::half2(0x01FF8000)}, "gsDPHalf2"},
        {"half_cont", {{op(0xB2), 0x12345678}}, "gsDPHalfCont"},
        {"half_cont_zero", {{op(0xB2), 0}}, "gsDPHalfCont"},
        {"persp_moveword", {encode::move_word(14, 0, 0x1234)}, "gsMoveWd"},
        {"persp_moveword_offset", {encode::move_word(14, 8, 0xFFFF)}, "gsMoveWd"},
    };
}

// What the old Fast3D reads as Fast3D does.
std::vector<gbi_case> fast3d_commands()
{
    std::vector<gbi_case> cases = {
        {"vertex", {f3d::vertex(0x06000000, 4, 0)}, "gsSPVertex"},
        {"triangle", {f3d::triangle(0, 5, 15, 2)}, "gsSP1Triangle"},
        {"line", {f3d::line(1, 2, 3, 1)}, "gsSPLineW3D"},
        {"cull", {f3d::cull_display_list(2, 15)}, "gsSPCullDisplayList"},
        {"modify_vertex", {f3d::modify_vertex(2, 0x14, 0x00400080)}, "gsSPModifyVertex"},
        {"insert_matrix", {encode::move_word(0, 0x20, 0x00010000)}, "gsSPInsertMatrix"},
        {"segment", {encode::segment(6, 0x06000000)}, "gsSPSegment"},
        {"geometry_mode", {encode::set_geometry_mode(0x001F3207)}, "gsSPSetGeometryMode"},
        {"look_at", {encode::look_at_x(0x06000200), encode::look_at_y(0x06000210)}, "gsSPLookAt"},
        {"force_matrix", encode::force_matrix(0x0C000000), "gsSPForceMatrix"},
        {"texture_block", encode::block_load_run({}), "gsDPLoadTextureBlock"},
        {"matrix", {encode::matrix(0x0D000000, 2)}, "gsSPMatrix"},
        {"end_display_list", {encode::end_display_list()}, "gsSPEndDisplayList"},
    };
    // The count goes into the case name, the commands and the macro alike: k = 3 gives
    // set_lights3, three lights and gsSPSetLights3.
    for (uint32_t k = 1; k <= 7; ++k)
        cases.push_back({numbered("set_lights", k), encode::set_lights(0x06000100, k), numbered("gsSPSetLights", k)});
    return cases;
}

std::vector<gbi_case> all_cases()
{
    std::vector<gbi_case> all;
    // Each call returns a fresh vector that lives until its inner loop ends, so its cases can be
    // moved out without touching what the test suites hold.
    for (auto group : {own_commands, fast3d_commands})
        for (gbi_case &c : group())
            all.push_back(std::move(c));
    return all;
}

const gbi_result &result_of(const gbi_case &c)
{
    // Built once, on the first call, for the cases of both groups, so even a single selected test
    // runs the whole batch. Being static, it outlives the reference returned.
    static const std::map<std::string, gbi_result> results = run_round_trips(all_cases(), f3d_old_program);
    // A name that is not in the map throws std::out_of_range, which fails the test that asked for
    // it.
    return results.at(c.name);
}

class gbi_extra_f3d_old : public testing::TestWithParam<gbi_case> {};

TEST_P(gbi_extra_f3d_old, ListingCompilesBackToItsWords) { expect_round_trip(result_of(GetParam())); }

// Both groups share one fixture, and the prefix keeps their tests apart and tells which group
// failed.
INSTANTIATE_TEST_SUITE_P(own_commands, gbi_extra_f3d_old, testing::ValuesIn(own_commands()), case_name);
INSTANTIATE_TEST_SUITE_P(fast3d_commands, gbi_extra_f3d_old, testing::ValuesIn(fast3d_commands()), case_name);

} // namespace
} // namespace tessel::test
