// Listings of tessel.f3dex2 compiled back, with F3DEX_GBI_2 defined,
// against the F3DEX2 stand-in and gbi_extra.h: the raw forms and short
// macros that the companion header gives for F3DEX2 (other opcodes, the
// four-argument gsMoveMem, the othermode shift and length, lights 24 bytes
// apart), and the F3DEX2 commands of the stand-in, whose named arguments
// give back the fields they print for.
#include <gtest/gtest.h>

#include "gbi/round_trip.h"
#include "support/encode_f3dex2.h"

namespace tessel::test {
namespace {

namespace f2 = encode::f3dex2;
using encode::fields;
using encode::op;

// The F3DEX_GBI_2 entry matters as much as the binary: it selects the F3DEX2 encodings when the
// listing is compiled, and under another layout the opcodes and offsets would not match the listed
// words.
const gbi_target f3dex2_target = {TESSEL_BIN_F3DEX2, "standin_f3dex2.h", "F3DEX_GBI_2", "round_trip_f3dex2"};

// The names of the companion header, in their F3DEX2 encodings.
std::vector<gbi_case> companion_forms()
{
    // A command can be raw or part of a fold: half1 alone is gsDPHalf1, but right before branch_z
    // or load_ucode it joins their short macro. gsSPLoadUcode implies data size 0x800, so 0x400
    // expects gsSPLoadUcodeEx. In move_mem_longest, 2040 is 255 * 8, the most that an 8-bit count
    // of 8-byte units holds. In other_mode_negative_shift both low bytes are 0xFF: length - 1 =
    // 255 gives length 256, and 32 - shift - length = 255 gives shift -479.
    std::vector<gbi_case> cases = {
        {"half1", {f2::half1(0x12345678)}, "gsDPHalf1"},
        {"half2", {f2::half2(0x9ABCDEF0)}, "gsDPHalf2"},
        {"move_mem_light_9", {f2::move_mem(16, 10, 240, 0x06000100)}, "gsMoveMem"},
        {"move_mem_longest", {f2::move_mem(256, 0x80, 2040, 0x06000000)}, "gsMoveMem"},
        {"display_list_flag", {{op(0xDE) | 2 << 16, 0x06000000}}, "gsDisplayList", true},
        {"branch_z", {f2::branch_z(3, 0x01FF8000)}, "gsBranchZ"},
        {"load_ucode", {f2::load_ucode(0x80120000, 0x800)}, "gsLoadUcode"},
        {"other_mode_hi_general", {f2::set_othermode_h(20, 1, 0x00100000)}, "gsSPSetOtherModeHi", true},
        {"other_mode_lo_general", {f2::set_othermode_l(1, 2, 0)}, "gsSPSetOtherModeLo", true},
        {"other_mode_negative_shift", {{0xE300FFFF, 0}}, "gsSPSetOtherModeHi", true},
        {"sp_no_op", {f2::sp_no_op()}, "gsSPNoOp"},
        {"dp_no_op_tag", {{op(0x00), 1}}, "gsDPNoOpTag"},
        {"fog_factor", {f2::move_word(8, 0, fields(0, 5))}, "gsSPFogFactor"},
        {"light_color_2", {f2::light_color(2, 0, 0xFF800000), f2::light_color(2, 4, 0xFF800000)}, "gsSPLightColor"},
        {"light_color_8", {f2::light_color(8, 0, 0x12345678), f2::light_color(8, 4, 0x12345678)}, "gsSPLightColor"},
        {"texture_rectangle", f2::texture_rectangle(0x10, 0x20, 0x90, 0xA0, 0, 0, 0, 0x400, 0x400),
         "gsSPTextureRectangle"},
        {"branch_less_z", {f2::half1(0x06001000), f2::branch_z(3, 0x01FF8000)}, "gsSPBranchLessZ"},
        {"load_ucode_fold", {f2::half1(0x80140000), f2::load_ucode(0x80120000, 0x800)}, "gsSPLoadUcode"},
        {"load_ucode_ex", {f2::half1(0x80140000), f2::load_ucode(0x80120000, 0x400)}, "gsSPLoadUcodeEx"},
    };
    // Indices 8 and 10 belong to the viewport and the lights, but 64 bytes at offset 8 is not the
    // shape of gsSPViewport or gsSPLight, so the raw macro is expected for them too.
    for (uint32_t index : {2u, 6u, 8u, 10u, 12u, 14u})
        cases.push_back(
            {"move_mem_index_" + std::to_string(index), {f2::move_mem(64, index, 8, 0x80100000)}, "gsMoveMem"});
    // The case name has an underscore before the count and the macro has none: set_lights_3
    // expects gsSPSetLights3.
    for (uint32_t k = 1; k <= 7; ++k)
        cases.push_back(
            {"set_lights_" + std::to_string(k), f2::set_lights(0x06000100, k), "gsSPSetLights" + std::to_string(k)});
    return cases;
}

// The commands of the stand-in, with every name their arguments print.
std::vector<gbi_case> f3dex2_commands()
{
    // Arguments choose between related macros. geometry_mode takes the bits to clear, then those
    // to set: clearing all is a load, clearing none a set, setting none a clear, and a mix of both
    // gsSPGeometryMode. Popping one matrix is gsSPPopMatrix, while 3 and 0 expect gsSPPopMatrixN.
    // dma_write fills both its fields: 0x1FF8 / 8 is 0x3FF in 10 bits and 0x1000 - 1 is 0xFFF in
    // 12. modify_vertex stores the vertex number doubled, so 10 means vertex 5.
    std::vector<gbi_case> cases = {
        {"vertex", {f2::vertex(0x06000080, 8, 4)}, "gsSPVertex"},
        {"vertex_count_0", {f2::vertex(0x06000000, 0, 5)}, "gsSPVertex"},
        {"triangle", {f2::triangle(1, 2, 3)}, "gsSP1Triangle"},
        {"triangles", {f2::triangles(0, 1, 2, 0, 2, 3)}, "gsSP2Triangles"},
        {"quadrangle", {f2::quadrangle(0, 1, 2, 3)}, "gsSP1Quadrangle"},
        {"line", {f2::line(1, 2, 0)}, "gsSPLine3D"},
        {"line_wide", {f2::line(1, 2, 3)}, "gsSPLineW3D"},
        {"texture", {f2::texture(0x8000, 0xFFFF, 1, 2, 1)}, "gsSPTexture"},
        {"pop_matrix", {f2::pop_matrix(1)}, "gsSPPopMatrix"},
        {"pop_matrix_3", {f2::pop_matrix(3)}, "gsSPPopMatrixN"},
        {"pop_matrix_0", {f2::pop_matrix(0)}, "gsSPPopMatrixN"},
        {"geometry_load", {f2::geometry_mode(0xFFFFFFFF, 0x00200405)}, "gsSPLoadGeometryMode"},
        {"geometry_set_all", {f2::geometry_mode(0, 0xFFFFFFFF)}, "gsSPSetGeometryMode"},
        {"geometry_clear", {f2::geometry_mode(0x00A30405, 0)}, "gsSPClearGeometryMode"},
        {"geometry_both", {f2::geometry_mode(0x00000400, 0x00001200)}, "gsSPGeometryMode"},
        {"dma_read", {f2::dma_io(0, 0x400, 0x80100000, 0x100)}, "gsSPDmaRead"},
        {"dma_write", {f2::dma_io(1, 0x1FF8, 0x80100000, 0x1000)}, "gsSPDmaWrite"},
        {"segment", {f2::segment(6, 0x06000000)}, "gsSPSegment"},
        {"num_lights", {f2::num_lights(2)}, "gsSPNumLights"},
        {"persp_normalize", {f2::move_word(14, 0, 0xFFFF)}, "gsSPPerspNormalize"},
        {"viewport", {f2::viewport(0x80100000)}, "gsSPViewport"},
        {"light", {f2::light(0x06000108, 8)}, "gsSPLight"},
        {"look_at_x", {f2::look_at_x(0x06000200)}, "gsSPLookAtX"},
        {"look_at_y", {f2::look_at_y(0x06000210)}, "gsSPLookAtY"},
        {"force_matrix", f2::force_matrix(0x0C000000), "gsSPForceMatrix"},
        {"modify_vertex", {{op(0x02) | 0x14 << 16 | 10, 0x00200040}}, "gsSPModifyVertex"},
        {"cycle_type", {f2::set_othermode_h(20, 2, 0x00100000)}, "gsDPSetCycleType"},
        {"texture_filter", {f2::set_othermode_h(12, 2, 0x00002000)}, "gsDPSetTextureFilter"},
        {"render_mode", {f2::set_othermode_l(3, 29, 0x00552078)}, "gsDPSetRenderMode"},
        {"display_list", {f2::display_list(0x06000000)}, "gsSPDisplayList"},
        {"branch_list", {f2::branch_list(0x06000000)}, "gsSPBranchList"},
        {"end_display_list", {f2::end_display_list()}, "gsSPEndDisplayList"},
    };
    // 0 to 7 goes through each combination of the three low flag bits.
    for (uint32_t params = 0; params < 8; ++params)
        cases.push_back({"matrix_" + std::to_string(params), {f2::matrix(0x0D000000, params)}, "gsSPMatrix"});
    // Offset 4 keeps indices 2, 8 and 14 away from gsSPNumLights, gsSPFogFactor and
    // gsSPPerspNormalize, which write at offset 0. Indices 4 and 10 have loops of their own below.
    for (uint32_t index : {0u, 2u, 8u, 12u, 14u})
        cases.push_back(
            {"move_word_index_" + std::to_string(index), {f2::move_word(index, 4, 0x12345678)}, "gsMoveWd"});
    for (uint32_t offset : {4u, 12u, 20u, 28u})
        cases.push_back(
            {"move_word_clip_" + std::to_string(offset), {f2::move_word(4, offset, 0x00010002)}, "gsMoveWd"});
    // Eight lights, 24 bytes apart, with two color words each make 16 cases, the last at 168 + 4 =
    // 172. Each word stands alone, so the pair that gsSPLightColor folds is not there and gsMoveWd
    // is expected.
    for (uint32_t offset = 0; offset < 192; offset += 24)
        for (uint32_t half : {0u, 4u})
            cases.push_back({"move_word_light_color_" + std::to_string(offset + half),
                             {f2::move_word(10, offset + half, 0xFF8000FF)},
                             "gsMoveWd"});
    // The offset goes into bits 16 to 23 and 6 is vertex 3 doubled, so offset 16 gives the first
    // word 0x02100006.
    for (uint32_t where = 16; where <= 28; where += 4)
        cases.push_back(
            {"modify_vertex_" + std::to_string(where), {{op(0x02) | where << 16 | 6, 0x00FF00FF}}, "gsSPModifyVertex"});
    return cases;
}

// The unnamed namespace gives this function and result_of() internal linkage, so the functions of
// the same names in the other test files do not clash when all are linked into one program.
std::vector<gbi_case> all_cases()
{
    std::vector<gbi_case> all;
    // The order of the groups does not matter to the tests, since results are found by name and
    // not by position.
    for (auto group : {companion_forms, f3dex2_commands})
        for (gbi_case &c : group())
            all.push_back(std::move(c));
    return all;
}

const gbi_result &result_of(const gbi_case &c)
{
    // The returned reference stays valid for every test, because the map is const and lives until
    // the program ends. Should run_round_trips() throw, the static stays uninitialized and the
    // next test tries the whole run again.
    static const std::map<std::string, gbi_result> results = run_round_trips(all_cases(), f3dex2_target);
    return results.at(c.name);
}

// The fixture's name is part of each test's full name and tells these tests from those of the
// Fast3D file, whose test has the same second name.
class gbi_extra_f3dex2 : public testing::TestWithParam<gbi_case> {};

// The body only looks up and checks; the run for all cases happens inside the first result_of()
// call, so whichever test comes first bears its time.
TEST_P(gbi_extra_f3dex2, ListingCompilesBackToItsWords) { expect_round_trip(result_of(GetParam())); }

// The first argument becomes the prefix of the test names, as in companion_forms/gbi_extra_f3dex2,
// so a filter can pick out one group. The run behind it still covers both groups, as result_of()
// asks for all_cases().
INSTANTIATE_TEST_SUITE_P(companion_forms, gbi_extra_f3dex2, testing::ValuesIn(companion_forms()), case_name);
INSTANTIATE_TEST_SUITE_P(f3dex2_commands, gbi_extra_f3dex2, testing::ValuesIn(f3dex2_commands()), case_name);

} // namespace
} // namespace tessel::test
