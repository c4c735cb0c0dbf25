// Listings of tessel.f3d compiled back with the Fast3D stand-in and
// gbi_extra.h, which gives Fast3D the raw forms and runs of F3DEX: Fast3D's
// own commands, the commands and folds it shares with F3DEX, and the names
// of their arguments give back the very words, in both forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gbi/round_trip.h"
#include "support/encode_f3d.h"

namespace tessel::test {
namespace {

namespace f3d = encode::f3d;

const gbi_target f3d_program = {TESSEL_BIN_F3D, "standin_f3d.h", "", "round_trip_f3d"};

// Serves case names and expected macro names alike: numbered("gsSPSetLights", 3) gives
// gsSPSetLights3. No separator is added, so a name that wants an underscore must end in one.
std::string numbered(const char *name, uint32_t k) { return name + std::to_string(k); }

std::vector<gbi_case> geometry()
{
    // Each case holds a name, the words to list and the macro expected in the listing. The vertex
    // cases stay within 16 slots: 13 + 3 and 15 + 1 both end at the last one. For lines the third
    // argument chooses the macro: 0 expects gsSPLine3D even with flag 5, while 3 and 255 expect
    // gsSPLineW3D.
    return {
        {"vertex", {f3d::vertex(0x06000000, 4, 0)}, "gsSPVertex"},
        {"vertex_from_slot_13", {f3d::vertex(0x06000040, 3, 13)}, "gsSPVertex"},
        {"vertex_all_sixteen", {f3d::vertex(0x06000100, 16, 0)}, "gsSPVertex"},
        {"vertex_last_slot", {f3d::vertex(0x80123450, 1, 15)}, "gsSPVertex"},
        {"triangle", {f3d::triangle(1, 2, 3)}, "gsSP1Triangle"},
        {"triangle_flag", {f3d::triangle(0, 5, 15, 2)}, "gsSP1Triangle"},
        {"triangle_index_above_15", {f3d::triangle(16, 25, 0, 255)}, "gsSP1Triangle"},
        {"line", {f3d::line(1, 2, 0)}, "gsSPLine3D"},
        {"line_flag", {f3d::line(15, 0, 0, 5)}, "gsSPLine3D"},
        {"wide_line", {f3d::line(1, 2, 3, 1)}, "gsSPLineW3D"},
        {"widest_line", {f3d::line(25, 24, 255, 255)}, "gsSPLineW3D"},
        {"cull", {f3d::cull_display_list(0, 7)}, "gsSPCullDisplayList"},
        {"cull_to_last_slot", {f3d::cull_display_list(2, 15)}, "gsSPCullDisplayList"},
        {"cull_one_slot", {f3d::cull_display_list(0, 0)}, "gsSPCullDisplayList"},
        {"cull_last_two", {f3d::cull_display_list(14, 15)}, "gsSPCullDisplayList"},
    };
}

// Every named offset in a vertex and unnamed ones, and every named
// geometry-mode bit with G_CLIPPING's as a number.
std::vector<gbi_case> moveword_and_modes()
{
    // Fast3D changes a vertex by a moveword at vertex * 40 + offset, so vertex 15 with offset 39
    // reaches byte 639, the end of 16 vertices. move_word_clip writes one clip word alone and is
    // expected as gsMoveWd; it takes the four writes in shared() to make gsSPClipRatio.
    std::vector<gbi_case> cases = {
        {"modify_vertex_unnamed", {f3d::modify_vertex(0, 3, 0x12345678)}, "gsSPModifyVertex"},
        {"modify_vertex_at_0", {f3d::modify_vertex(1, 0, 0x00000001)}, "gsSPModifyVertex"},
        {"modify_vertex_last_byte", {f3d::modify_vertex(15, 39, 0xFFFFFFFF)}, "gsSPModifyVertex"},
        {"insert_matrix", {encode::move_word(0, 0x20, 0x00010000)}, "gsSPInsertMatrix"},
        {"persp_normalize", {encode::move_word(14, 0, 0xFFFF)}, "gsSPPerspNormalize"},
        {"segment", {encode::segment(6, 0x06000000)}, "gsSPSegment"},
        {"segment_15", {encode::segment(15, 0x80400000)}, "gsSPSegment"},
        {"move_word_clip", {encode::move_word(4, 12, 0x00010002)}, "gsMoveWd"},
        {"set_every_named_bit", {encode::set_geometry_mode(0x001F3207)}, "gsSPSetGeometryMode"},
        {"set_every_bit", {encode::set_geometry_mode(0xFFFFFFFF)}, "gsSPSetGeometryMode"},
        {"set_nothing", {encode::set_geometry_mode(0)}, "gsSPSetGeometryMode"},
        {"set_cull_front", {encode::set_geometry_mode(0x00001000)}, "gsSPSetGeometryMode"},
        {"clear_clipping_bit", {encode::clear_geometry_mode(0x00800000)}, "gsSPClearGeometryMode"},
        {"clear_cull_both", {encode::clear_geometry_mode(0x00003000)}, "gsSPClearGeometryMode"},
    };
    // The names carry the offset in decimal, so 0x10 becomes modify_vertex_16 and 0x1C
    // modify_vertex_28.
    for (uint32_t where = 0x10; where <= 0x1C; where += 4)
        cases.push_back(
            {numbered("modify_vertex_", where), {f3d::modify_vertex(2, where, 0x00400080)}, "gsSPModifyVertex"});
    for (uint32_t k = 1; k <= 7; ++k)
        cases.push_back({numbered("num_lights_", k), {encode::num_lights(k)}, "gsSPNumLights"});
    return cases;
}

// The runs that fold as in F3DEX, and commands decoded as in F3DEX.
std::vector<gbi_case> shared()
{
    // Helpers that return a whole run are passed bare, while single commands are put in braces to
    // form a run of one. In light_color both writes carry the same color, 4 bytes apart; offset 32
    // is the second light, as Fast3D lights lie 32 bytes apart. half1 stands alone here, with
    // nothing after it to fold into, so plain gsDPHalf1 is expected.
    std::vector<gbi_case> cases = {
        {"texture_rectangle", encode::texture_rectangle(0x10, 0x20, 0x90, 0xA0, 0, 0, 0, 0x400, 0x400),
         "gsSPTextureRectangle"},
        {"texture_rectangle_flip", encode::texture_rectangle_flip(0x28, 0x28, 0x128, 0xA8, 2, 0x20, 0x40, 0x400, 0x400),
         "gsSPTextureRectangleFlip"},
        {"light_color",
         {encode::move_word(10, 32, 0xFF800000), encode::move_word(10, 36, 0xFF800000)},
         "gsSPLightColor"},
        {"look_at", {encode::look_at_x(0x06000200), encode::look_at_y(0x06000210)}, "gsSPLookAt"},
        {"force_matrix", encode::force_matrix(0x0C000000), "gsSPForceMatrix"},
        {"texture_block", encode::block_load_run({}), "gsDPLoadTextureBlock"},
        {"palette", encode::tlut_pal16_run(2, 0x06000000), "gsDPLoadTLUT_pal16"},
        {"matrix", {encode::matrix(0x0D000000, 2)}, "gsSPMatrix"},
        {"texture", {encode::texture(0xFFFF, 0xFFFF, 0, 0, 1)}, "gsSPTexture"},
        {"display_list", {encode::display_list(0x06001000)}, "gsSPDisplayList"},
        {"end_display_list", {encode::end_display_list()}, "gsSPEndDisplayList"},
        {"half1", {encode::half1(0x06001000)}, "gsDPHalf1"},
        {"half2", {encode::half2(0x01FF8000)}, "gsDPHalf2"},
        {"sp_no_op", {{0, 0}}, "gsSPNoOp"},
    };
    for (uint32_t k = 1; k <= 7; ++k)
        cases.push_back({numbered("set_lights", k), encode::set_lights(0x06000100, k), numbered("gsSPSetLights", k)});
    // A clip ratio takes four writes: the ratio at offsets 4 and 12, its negative at 20 and 28.
    // neg is that negative in 16 bits: ratio 1 gives 0xFFFF, ratio 6 gives 0xFFFA.
    for (uint32_t r = 1; r <= 6; ++r) {
        uint32_t neg = (0x10000 - r) & 0xFFFF;
        cases.push_back({numbered("clip_ratio_", r),
                         {encode::move_word(4, 4, r), encode::move_word(4, 12, r), encode::move_word(4, 20, neg),
                          encode::move_word(4, 28, neg)},
                         "gsSPClipRatio"});
    }
    return cases;
}

std::vector<gbi_case> all_cases()
{
    std::vector<gbi_case> all;
    // The three functions share one signature, so the braced list deduces to function pointers.
    // The vector returned by group() lives until the inner loop ends, which lets its cases be
    // moved out.
    for (auto group : {geometry, moveword_and_modes, shared})
        for (gbi_case &c : group())
            all.push_back(std::move(c));
    return all;
}

const gbi_result &result_of(const gbi_case &c)
{
    // Built on the first call, so the work waits until a test runs and later tests only look up.
    // The key is the case name: names must differ across all groups, and at() throws
    // std::out_of_range for a case that all_cases() left out.
    static const std::map<std::string, gbi_result> results = run_round_trips(all_cases(), f3d_program);
    return results.at(c.name);
}

// Adds nothing to its base; TEST_P needs a fixture class that carries the parameter type.
class gbi_extra_f3d : public testing::TestWithParam<gbi_case> {};

TEST_P(gbi_extra_f3d, ListingCompilesBackToItsWords) { expect_round_trip(result_of(GetParam())); }

// geometry() is called here apart from the call in all_cases(), so a group function must give the
// same names each time. GoogleTest wants the suffixes from case_name to be unique within a group
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(geometry, gbi_extra_f3d, testing::ValuesIn(geometry()), case_name);
INSTANTIATE_TEST_SUITE_P(moveword_and_modes, gbi_extra_f3d, testing::ValuesIn(moveword_and_modes()), case_name);
INSTANTIATE_TEST_SUITE_P(shared, gbi_extra_f3d, testing::ValuesIn(shared()), case_name);

} // namespace
} // namespace tessel::test
