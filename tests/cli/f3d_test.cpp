// tessel.f3d end to end: Fast3D's own commands, the F3DEX opcodes it lacks,
// and the commands and folds it shares with F3DEX. A malformed command
// stands last in its case: without -i the listing ends before it with
// status 1; with -i it is printed and the status is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "cli/process.h"

namespace tessel::test {
namespace {

struct f3d_case {
    const char *name;
    std::string words; // commands of 16 hexadecimal digits, separated by blanks
    std::vector<std::string> lines;
    int status;                 // without -i
    bool same_in_f3dex = false; // tessel.f3dex prints the same
};

inline std::ostream &operator<<(std::ostream &os, const f3d_case &c) { return os << c.name; }

const f3d_case cases[] = {
    // Vertices: count and first slot in one byte, the byte length below.
    {"vertex", "0430004006000000", {"gsSPVertex(0x06000000, 4, 0)"}, 0},
    {"vertex_from_slot_13", "042D003006000040", {"gsSPVertex(0x06000040, 3, 13)"}, 0},
    {"vertex_all_sixteen", "04F0010006000100", {"gsSPVertex(0x06000100, 16, 0)"}, 0},
    {"vertex_length_of_other_count", "0430003006000000", {"gsSPVertex(0x06000000, 4 /* INVALID */, 0)"}, 1},
    // A count of 0 stores 15 for the count minus one, and no length.
    {"vertex_count_0", "04F0000006000000", {"gsSPVertex(0x06000000, 16 /* INVALID */, 0)"}, 1},

    // Triangles and lines: vertices times ten, the flag in the top byte.
    {"triangle", "BF000000000A141E", {"gsSP1Triangle(1, 2, 3, 0)"}, 0},
    {"triangle_flag", "BF00000002003296", {"gsSP1Triangle(0, 5, 15, 2)"}, 0},
    {"triangle_any_flag_and_padding", "BFFFFFFFFF000A14", {"gsSP1Triangle(0, 1, 2, 255)"}, 0},
    {"triangle_index_above_15", "BF00000000A0FA00", {"gsSP1Triangle(16, 25, 0, 0)"}, 0},
    {"triangle_field_not_tenfold", "BF000000000A141F", {"gsSP1Triangle(1, 2, 3 /* INVALID */, 0)"}, 1},
    {"two_triangles_are_two_commands",
     "BF00000000000A14 BF0000000100141E",
     {"gsSP1Triangle(0, 1, 2, 0)", "gsSP1Triangle(0, 2, 3, 1)"},
     0},
    {"line", "B5000000000A1400", {"gsSPLine3D(1, 2, 0)"}, 0},
    {"line_flag", "B5000000050A1400", {"gsSPLine3D(1, 2, 5)"}, 0},
    {"wide_line", "B5000000010A1403", {"gsSPLineW3D(1, 2, 3, 1)"}, 0},
    {"line_field_not_tenfold", "B5000000000B14FF", {"gsSPLineW3D(1 /* INVALID */, 2, 255, 0)"}, 1},

    // The cull: vertices times forty, the last one plus one, in four bits.
    {"cull", "BE00000000000140", {"gsSPCullDisplayList(0, 7)"}, 0},
    {"cull_last_15_stored_as_0", "BE00005000000000", {"gsSPCullDisplayList(2, 15)"}, 0},
    {"cull_last_0_stored_as_40", "BE00000000000028", {"gsSPCullDisplayList(0, 0)"}, 0},
    {"cull_bits_above_ignored", "BEFF0050FFFF0028", {"gsSPCullDisplayList(2, 0)"}, 0},
    {"cull_first_not_fortyfold", "BE00001400000140", {"gsSPCullDisplayList(0 /* INVALID */, 7)"}, 1},
    {"cull_first_above_15", "BE00028000000140", {"gsSPCullDisplayList(16 /* INVALID */, 7)"}, 1},
    {"cull_last_above_15", "BE00000000000280", {"gsSPCullDisplayList(0, 15 /* INVALID */)"}, 1},

    // Moveword: index 12 modifies a vertex, at 40 bytes a vertex.
    {"modify_vertex", "BC00640C00400080", {"gsSPModifyVertex(2, G_MWO_POINT_ST, 0x00400080)"}, 0},
    {"modify_vertex_unnamed_where", "BC00030C12345678", {"gsSPModifyVertex(0, 0x0003, 0x12345678)"}, 0},
    {"modify_vertex_where_below_40", "BC00280C00000001", {"gsSPModifyVertex(1, 0x0000, 0x00000001)"}, 0},
    {"modify_vertex_largest_offset", "BCFFFF0C00000000", {"gsSPModifyVertex(1638, 0x000F, 0x00000000)"}, 0},
    {"insert_matrix", "BC00200000010000", {"gsSPInsertMatrix(G_MWO_MATRIX_XX_XY_F, 0x00010000)"}, 0, true},
    {"num_lights", "BC00000280000060", {"gsSPNumLights(2)"}, 0, true},
    {"persp_normalize", "BC00000E0000FFFF", {"gsSPPerspNormalize(qu016(0.999985))"}, 0, true},
    {"segment", "BC00180606000000", {"gsSPSegment(0x06, 0x06000000)"}, 0, true},
    {"move_word", "BC00080412345678", {"gsMoveWd(G_MW_CLIP, 0x0008, 0x12345678)"}, 0, true},
    {"segment_offset_not_fourfold", "BC00190606000000", {"gsSPSegment(6 /* INVALID */, 0x06000000)"}, 1, true},

    // Geometry mode: no G_CLIPPING, whose value is 0.
    {"set_geometry_mode",
     "B700000000802205",
     {"gsSPSetGeometryMode(G_ZBUFFER | G_SHADE | G_CULL_BACK | G_SHADING_SMOOTH | 0x00800000)"},
     0},
    {"set_geometry_mode_without_clipping_bit",
     "B700000000002205",
     {"gsSPSetGeometryMode(G_ZBUFFER | G_SHADE | G_CULL_BACK | G_SHADING_SMOOTH)"},
     0},
    {"clear_clipping_bit", "B600000000800000", {"gsSPClearGeometryMode(0x00800000)"}, 0},
    {"clear_cull_both", "B600000000003000", {"gsSPClearGeometryMode(G_CULL_BOTH)"}, 0},
    {"set_nothing", "B700000000000000", {"gsSPSetGeometryMode(0)"}, 0},
    {"set_every_bit",
     "B7000000FFFFFFFF",
     {"gsSPSetGeometryMode(G_ZBUFFER | G_TEXTURE_ENABLE | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | "
      "G_TEXTURE_GEN | G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | 0xFFE0CDF8)"},
     0},

    // Decoded as in F3DEX.
    {"matrix", "010200400D000000", {"gsSPMatrix(0x0D000000, G_MTX_NOPUSH | G_MTX_LOAD | G_MTX_MODELVIEW)"}, 0, true},
    {"matrix_of_wrong_size_is_raw", "0100400806000000", {"(Gfx){0x01004008, 0x06000000}"}, 1, true},
    {"texture",
     "BB000001FFFFFFFF",
     {"gsSPTexture(qu016(0.999985), qu016(0.999985), 0, G_TX_RENDERTILE, G_ON)"},
     0,
     true},
    {"vertex_triangle_end",
     "0410002006000000 BF000000000A0000 B800000000000000 BF000000000A0000",
     {"gsSPVertex(0x06000000, 2, 0)", "gsSP1Triangle(1, 0, 0, 0)", "gsSPEndDisplayList()"},
     0},

    // The F3DEX opcodes that Fast3D does not define.
    {"no_quadrangle", "B100020400000406", {"(Gfx){0xB1000204, 0x00000406}"}, 1},
    {"no_modify_vertex_command", "B200000000000000", {"(Gfx){0xB2000000, 0x00000000}"}, 1},
    {"no_microcode_load", "AF000FFF04001000", {"(Gfx){0xAF000FFF, 0x04001000}"}, 1},
    {"no_branch", "B000000000000000", {"(Gfx){0xB0000000, 0x00000000}"}, 1},
    {"half1_before_branch_opcode",
     "B400000006001000 B000F00601FF8000",
     {"gsDPHalf1(0x06001000)", "(Gfx){0xB000F006, 0x01FF8000}"},
     1},
    {"half1_before_microcode_load_opcode",
     "B400000000123000 AF0007FF00100000",
     {"gsDPHalf1(0x00123000)", "(Gfx){0xAF0007FF, 0x00100000}"},
     1},

    // Folds of the same words as in F3DEX.
    {"texture_rectangle",
     "E40900A000010020 B400000000000000 B300000004000400",
     {"gsSPTextureRectangle(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, 0, 0, qs510(1), qs510(1))"},
     0,
     true},
    {"set_lights1",
     "BC00000280000040 0386001006000108 0388001006000100",
     {"gsSPSetLights1((*(Lightsn*)0x06000100))"},
     0,
     true},
    {"light_color", "BC00200AFF800000 BC00240AFF800000", {"gsSPLightColor(LIGHT_2, 0xFF800000)"}, 0, true},
    {"look_at", "0384001006000200 0382001006000210", {"gsSPLookAt(0x06000200)"}, 0, true},
    {"force_matrix",
     "039E00100C000000 039800100C000010 039A00100C000020 039C00100C000030",
     {"gsSPForceMatrix(0x0C000000)"},
     0,
     true},
    {"clip_ratio",
     "BC00040400000002 BC000C0400000002 BC0014040000FFFE BC001C040000FFFE",
     {"gsSPClipRatio(FRUSTRATIO_2)"},
     0,
     true},
    {"half_words_do_not_fold",
     "B400000006001000 B300000001FF8000",
     {"gsDPHalf1(0x06001000)", "gsDPHalf2(0x01FF8000)"},
     0,
     true},
};

process_result run(const char *program, const f3d_case &c, bool ignore)
{
    process_setup setup;
    if (ignore)
        setup.args.push_back("-i");
    setup.args.push_back("-d");
    for (const std::string &w : hex_words(c.words))
        setup.args.push_back(w);
    return run_process(program, setup);
}

class f3d_listing : public testing::TestWithParam<f3d_case> {};

TEST_P(f3d_listing, PrintsEachCommandByFast3d)
{
    const f3d_case &c = GetParam();
    std::vector<std::string> plain = c.lines;
    if (c.status != 0)
        plain.pop_back();
    process_result r = run(TESSEL_BIN_F3D, c, false);
    EXPECT_EQ(r.out, listing(plain));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);

    process_result ri = run(TESSEL_BIN_F3D, c, true);
    EXPECT_EQ(ri.out, listing(c.lines));
    EXPECT_EQ(ri.err, "");
    EXPECT_EQ(ri.status, 0);

    if (c.same_in_f3dex) {
        process_result x = run(TESSEL_BIN, c, true);
        EXPECT_EQ(x.out, ri.out);
        EXPECT_EQ(x.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(cases, f3d_listing, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// An F3DEX2 list read as Fast3D: its vertex command is a matrix command
// of the wrong size, which no argument shows, and 0xDF has no decoder.
TEST(f3d_listing, ListOfAnotherMicrocode)
{
    const std::vector<std::string> words = {"0100400806000000", "0600020400000406", "DF00000000000000"};
    process_setup plain;
    plain.args = {"-d"};
    plain.args.insert(plain.args.end(), words.begin(), words.end());
    process_result r = run_process(TESSEL_BIN_F3D, plain);
    EXPECT_EQ(r.out, listing({}));
    EXPECT_EQ(r.status, 1);

    process_setup ignoring = plain;
    ignoring.args.insert(ignoring.args.begin(), "-i");
    process_result ri = run_process(TESSEL_BIN_F3D, ignoring);
    EXPECT_EQ(ri.out, listing({"(Gfx){0x01004008, 0x06000000}", "gsSPDisplayList(0x00000406)",
                               "(Gfx){0xDF000000, 0x00000000}"}));
    EXPECT_EQ(ri.status, 0);
}

// The dynamic form of the moveword's vertex modification and of a triangle.
TEST(f3d_listing, DynamicForm)
{
    process_setup setup;
    setup.args = {"-g", "glistp++", "-d", "BC00640C00400080", "BF00000002003296"};
    process_result r = run_process(TESSEL_BIN_F3D, setup);
    EXPECT_EQ(r.out, "gSPModifyVertex(glistp++, 2, G_MWO_POINT_ST, 0x00400080);\n"
                     "gSP1Triangle(glistp++, 0, 5, 15, 2);\n");
    EXPECT_EQ(r.status, 0);
}

} // namespace
} // namespace tessel::test
