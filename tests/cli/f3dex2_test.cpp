// tessel.f3dex2 end to end: commands of the F3DEX2 microcode and the
// runs that fold, each as its words, the listing that -i prints and the
// status without -i. A malformed command is alone in its case, so that
// without -i its listing is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "cli/process.h"

namespace tessel::test {
namespace {

// Runs the F3DEX2 disassembler as a child process on hexadecimal commands and compares its output
// and exit status with fixed text. A table row holds the words passed after -d, the lines they
// must print and the status expected without -i. run_f3dex2() turns a row into an argument vector;
// the two parameterized tests call it once with -i and once without, so one row pins down both
// modes. The last two tests bypass the table: one puts a malformed command at the head of a run
// that would otherwise fold, the other asks for the dynamic form of two macros.
struct f3dex2_case {
    // Becomes the last part of the googletest test name, so it must be unique in the table and
    // hold just letters, digits and underscores.
    const char *name;
    // The first 8 digits are the command's upper word, the last 8 its lower word. In
    // 0100801806000080 the upper word holds the count 0x08 in bits 19 to 12 and twice the end slot
    // in its low byte: 0x18 / 2 = 12, and 12 - 8 gives the first slot 4. With a low byte of 0x08
    // the same sum is 4 - 8 = -4, which is why vertex_slot_negative is marked INVALID.
    std::vector<std::string> words; // one command each, 16 hexadecimal digits
    // A run that folds gives fewer lines than it has words. Color words at offsets 0x18 and 0x1C
    // print as one gsSPLightColor: lights are 24 bytes apart, so 0x18 / 24 + 1 = 2 names LIGHT_2,
    // and LIGHT_8 begins at 7 * 24 = 0xA8. Offset 0x20 is no multiple of 24, so that pair stays
    // two gsMoveWd lines.
    std::vector<std::string> lines;
    // Holds for the run without -i; with -i the same row must give 0. A status of 1 does not
    // require an INVALID mark in the lines: raw records give 1, and so does the display list whose
    // flag byte is 2. For a light count in bytes, 0x30 / 24 = 2 leaves nothing over and gives 0,
    // while 0x20 / 24 leaves 8 over and gives 1.
    int status;
};

// googletest finds this overload through the namespace of the argument and uses it to print the
// parameter. Without it a failing case would be shown as a dump of the struct's bytes.
std::ostream &operator<<(std::ostream &os, const f3dex2_case &c) { return os << c.name; }

// The names printed for a zero data word when the field spans the whole word, one name for each
// mode field. othermode_negative_shift needs it: both low bytes of its upper word are 0xFF, so the
// length is 0xFF + 1 = 256 and the shift 32 - 255 - 256 = -479. The same formula gives 32 - 11 - 1
// = 20 for othermode_hi_general, the position of the cycle type. As a constant expression the
// pointer is set before the table, whose strings are built at startup, reads it.
constexpr const char *OTHERMODE_HI_ZERO =
    "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | "
    "G_TL_TILE | G_TD_CLAMP | G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE";

// clang-format off
const f3dex2_case cases[] = {
    // The same bytes that F3DEX reads as a matrix, a call and a raw record.
    {"vertices_triangles_end", {"0100400806000000", "0600020400000406", "DF00000000000000"},
     {"gsSPVertex(0x06000000, 4, 0)", "gsSP2Triangles(0, 1, 2, 0, 0, 2, 3, 0)", "gsSPEndDisplayList()"}, 0},

    // The vertex command holds the slot after the last vertex.
    {"vertex_end_slot", {"0100801806000080"}, {"gsSPVertex(0x06000080, 8, 4)"}, 0},
    {"vertex_count_0", {"0100000A06000000"}, {"gsSPVertex(0x06000000, 0, 5)"}, 0},
    {"vertex_slot_negative", {"0100800806000000"}, {"gsSPVertex(0x06000000, 8, -4 /* INVALID */)"}, 1},

    // F3DEX's decoders at F3DEX2's opcodes.
    {"modify_vertex", {"0214000A00200040"}, {"gsSPModifyVertex(5, G_MWO_POINT_ST, 0x00200040)"}, 0},
    {"cull", {"030000000000001E"}, {"gsSPCullDisplayList(0, 15)"}, 0},
    {"branch_z", {"0400F00601FF8000"}, {"gsBranchZ(3, 2, 1, 1023, G_BZ_PERSP, 0, 1023)"}, 0},
    {"branch_less_z", {"E100000006001000", "0400F00601FF7FC0"},
     {"gsSPBranchLessZ(0x06001000, 3, 2, 1, 1023, G_BZ_PERSP)"}, 0},

    // Triangles, the quadrangle at its own opcode, lines.
    {"triangle", {"0502040600000000"}, {"gsSP1Triangle(1, 2, 3, 0)"}, 0},
    {"triangle_rotated", {"0504060200000000"}, {"gsSP1Triangle(2, 3, 1, 0)"}, 0},
    {"triangle_odd_field", {"0502040700000000"}, {"gsSP1Triangle(1, 2, 3 /* INVALID */, 0)"}, 1},
    {"two_triangles_odd_field", {"0600020500000407"},
     {"gsSP2Triangles(0, 1, 2 /* INVALID */, 0, 0, 2, 3 /* INVALID */, 0)"}, 1},
    {"quadrangle", {"0700020400000406"}, {"gsSP1Quadrangle(0, 1, 2, 3, 0)"}, 0},
    {"quadrangle_rotated", {"0702040600020600"}, {"gsSP1Quadrangle(1, 2, 3, 0, 0)"}, 0},
    {"quadrangle_disagrees", {"0700020402060608"}, {"gsSP1Quadrangle(0 /* INVALID */, 1, 3 /* INVALID */, 4, 0)"}, 1},
    {"line", {"0802040000000000"}, {"gsSPLine3D(1, 2, 0)"}, 0},
    {"line_wide", {"0802040300000000"}, {"gsSPLineW3D(1, 2, 3, 0)"}, 0},
    {"line_odd_field", {"0803040000000000"}, {"gsSPLine3D(1 /* INVALID */, 2, 0)"}, 1},

    // DMA I/O; the special commands, the RDP no-op and F3DEX's opcodes are raw.
    {"dma_read", {"D61000FF80100000"}, {"gsSPDmaRead(0x0400, 0x80100000, 0x0100)"}, 0},
    {"dma_write", {"D69000FF80100000"}, {"gsSPDmaWrite(0x0400, 0x80100000, 0x0100)"}, 0},
    {"dma_largest", {"D67FFFFF00000000"}, {"gsSPDmaRead(0x1FF8, 0x00000000, 0x1000)"}, 0},
    {"special_1", {"D500000000000000"}, {"(Gfx){0xD5000000, 0x00000000}"}, 1},
    {"special_3", {"D300000000000000"}, {"(Gfx){0xD3000000, 0x00000000}"}, 1},
    {"rdp_no_op", {"C000000000000000"}, {"(Gfx){0xC0000000, 0x00000000}"}, 1},
    {"f3dex_half1", {"B400000000000000"}, {"(Gfx){0xB4000000, 0x00000000}"}, 1},
    {"f3dex_end", {"B800000000000000"}, {"(Gfx){0xB8000000, 0x00000000}"}, 1},

    // The texture switch is w0[7:1].
    {"texture_on", {"D7000002FFFFFFFF"}, {"gsSPTexture(qu016(0.999985), qu016(0.999985), 0, G_TX_RENDERTILE, G_ON)"}, 0},
    {"texture_off", {"D700090080008000"}, {"gsSPTexture(qu016(0.5), qu016(0.5), 1, 1, G_OFF)"}, 0},

    // Pop matrix: one, several, none; fixed fields show in no argument.
    {"pop_one", {"D838000200000040"}, {"gsSPPopMatrix(G_MTX_MODELVIEW)"}, 0},
    {"pop_three", {"D8380002000000C0"}, {"gsSPPopMatrixN(G_MTX_MODELVIEW, 3)"}, 0},
    {"pop_none", {"D838000200000000"}, {"gsSPPopMatrixN(G_MTX_MODELVIEW, 0)"}, 0},
    {"pop_partial", {"D838000200000041"}, {"gsSPPopMatrixN(G_MTX_MODELVIEW, 1 /* INVALID */)"}, 1},
    {"pop_index", {"D838000300000040"}, {"(Gfx){0xD8380003, 0x00000040}"}, 1},
    {"pop_length", {"D830000200000080"}, {"(Gfx){0xD8300002, 0x00000080}"}, 1},
    {"pop_partial_and_index", {"D838000300000041"}, {"gsSPPopMatrixN(G_MTX_MODELVIEW, 1 /* INVALID */)"}, 1},
    // Bits 18 to 16 belong to no field.
    {"pop_unused_bits", {"D83F000200000040"}, {"gsSPPopMatrix(G_MTX_MODELVIEW)"}, 0},

    // Geometry mode: the four forms and the two ties.
    {"geometry_clear", {"D9FDFFFF00000000"}, {"gsSPClearGeometryMode(G_LIGHTING)"}, 0},
    {"geometry_set", {"D9FFFFFF00000005"}, {"gsSPSetGeometryMode(G_ZBUFFER | G_SHADE)"}, 0},
    {"geometry_both", {"D9FFFBFF00000200"}, {"gsSPGeometryMode(G_CULL_BACK, G_CULL_FRONT)"}, 0},
    {"geometry_load", {"D900000000000001"}, {"gsSPLoadGeometryMode(G_ZBUFFER)"}, 0},
    {"geometry_set_many", {"D9FFFFFF00A30405"},
     {"gsSPSetGeometryMode(G_ZBUFFER | G_SHADE | G_CULL_BACK | G_FOG | G_LIGHTING | G_SHADING_SMOOTH | G_CLIPPING)"}, 0},
    {"geometry_set_nothing", {"D9FFFFFF00000000"}, {"gsSPSetGeometryMode(0)"}, 0},
    {"geometry_load_nothing", {"D900000000000000"}, {"gsSPLoadGeometryMode(0)"}, 0},
    {"geometry_f3dex_bits", {"D9FFFFFF00022205"},
     {"gsSPSetGeometryMode(G_ZBUFFER | G_SHADE | G_CULL_FRONT | G_LIGHTING | 0x00002000)"}, 0},
    {"geometry_unnamed_set", {"D9FFF9FF00001000"}, {"gsSPGeometryMode(G_CULL_BOTH, 0x00001000)"}, 0},
    {"geometry_longest", {"D9000008FFFFFFFF"},
     {"gsSPGeometryMode(G_ZBUFFER | G_SHADE | G_CULL_BOTH | G_FOG | G_LIGHTING | G_TEXTURE_GEN | "
      "G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | G_CLIPPING | 0x0040F9F2, G_ZBUFFER | G_SHADE | "
      "G_CULL_BOTH | G_FOG | G_LIGHTING | G_TEXTURE_GEN | G_TEXTURE_GEN_LINEAR | G_LOD | G_SHADING_SMOOTH | "
      "G_CLIPPING | 0xFF40F9FA)"}, 0},

    // Matrix: the push bit is undone; the length and offset fields are fixed.
    {"matrix_load", {"DA3800030D000000"}, {"gsSPMatrix(0x0D000000, G_MTX_NOPUSH | G_MTX_LOAD | G_MTX_MODELVIEW)"}, 0},
    {"matrix_push", {"DA3800040D000040"}, {"gsSPMatrix(0x0D000040, G_MTX_PUSH | G_MTX_MUL | G_MTX_PROJECTION)"}, 0},
    {"matrix_offset", {"DA3801030D000000"}, {"(Gfx){0xDA380103, 0x0D000000}"}, 1},
    {"matrix_length", {"DA3000030D000000"}, {"(Gfx){0xDA300003, 0x0D000000}"}, 1},

    // Moveword.
    {"segment", {"DB06001806000000"}, {"gsSPSegment(0x06, 0x06000000)"}, 0},
    {"segment_unaligned", {"DB06001A06000000"}, {"gsSPSegment(6 /* INVALID */, 0x06000000)"}, 1},
    {"num_lights", {"DB02000000000030"}, {"gsSPNumLights(2)"}, 0},
    {"num_lights_one", {"DB02000000000018"}, {"gsSPNumLights(1)"}, 0},
    {"num_lights_step", {"DB02000000000020"}, {"gsSPNumLights(1 /* INVALID */)"}, 1},
    {"num_lights_zero", {"DB02000000000000"}, {"gsSPNumLights(0 /* INVALID */)"}, 1},
    {"fog_position", {"DB0800001900E800"}, {"gsSPFogPosition(980, 1000)"}, 0},
    {"persp_normalize", {"DB0E00000000FFFF"}, {"gsSPPerspNormalize(qu016(0.999985))"}, 0},
    {"moveword_matrix", {"DB00000400010000"}, {"gsMoveWd(G_MW_MATRIX, 0x0004, 0x00010000)"}, 0},
    {"moveword_forcemtx", {"DB0C000000010000"}, {"gsMoveWd(G_MW_FORCEMTX, 0x0000, 0x00010000)"}, 0},
    {"moveword_light_color", {"DB0A0030FF800000"}, {"gsMoveWd(G_MW_LIGHTCOL, G_MWO_aLIGHT_3, 0xFF800000)"}, 0},
    {"moveword_clip", {"DB04000400000002"}, {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, 0x00000002)"}, 0},

    // Movemem: offsets inside G_MV_LIGHT.
    {"viewport", {"DC08000880100000"}, {"gsSPViewport(0x80100000)"}, 0},
    {"light_1", {"DC08060A06000108"}, {"gsSPLight(0x06000108, 1)"}, 0},
    {"light_8", {"DC081B0A06000100"}, {"gsSPLight(0x06000100, 8)"}, 0},
    {"look_at_x", {"DC08000A06000200"}, {"gsSPLookAtX(0x06000200)"}, 0},
    {"look_at_y", {"DC08030A06000210"}, {"gsSPLookAtY(0x06000210)"}, 0},
    {"movemem_matrix", {"DC38000E0C000000"}, {"gsMoveMem(64, G_MV_MATRIX, 0, 0x0C000000)"}, 0},
    {"movemem_light_9", {"DC081E0A06000100"}, {"gsMoveMem(16, G_MV_LIGHT, 240, 0x06000100)"}, 0},
    {"movemem_light_size", {"DC10060A06000108"}, {"gsMoveMem(24, G_MV_LIGHT, 48, 0x06000108)"}, 0},
    {"movemem_largest", {"DCF8FF8006000000"}, {"gsMoveMem(256, 128, 2040, 0x06000000)"}, 0},

    // Microcode loads, display lists, no-ops.
    {"load_ucode", {"E100000080140000", "DD0007FF80120000"}, {"gsSPLoadUcode(0x80120000, 0x80140000)"}, 0},
    {"load_ucode_ex", {"E100000080140000", "DD0003FF80120000"}, {"gsSPLoadUcodeEx(0x80120000, 0x80140000, 0x0400)"}, 0},
    {"display_list", {"DE00000006000000"}, {"gsSPDisplayList(0x06000000)"}, 0},
    {"display_list_flag", {"DE02000006000000"}, {"gsDisplayList(0x06000000, 2)"}, 1},
    {"branch_list_ends", {"DE01000006000000", "DF00000000000000"}, {"gsSPBranchList(0x06000000)"}, 0},
    {"sp_no_op", {"E000000000000000"}, {"gsSPNoOp()"}, 0},
    {"dp_no_op", {"0000000000000000"}, {"gsDPNoOp()"}, 0},
    {"dp_no_op_tag", {"0000000000000001"}, {"gsDPNoOpTag(0x00000001)"}, 0},

    // Other modes: 32 - shift - length and length - 1.
    {"cycle_type", {"E3000A0100100000"}, {"gsDPSetCycleType(G_CYC_2CYCLE)"}, 0},
    {"texture_convert", {"E300140200000C00"}, {"gsDPSetTextureConvert(G_TC_FILT)"}, 0},
    {"pipeline_mode", {"E300080000800000"}, {"gsDPPipelineMode(G_PM_1PRIMITIVE)"}, 0},
    {"alpha_dither", {"E3001A0100000010"}, {"gsDPSetAlphaDither(G_AD_NOTPATTERN)"}, 0},
    {"render_mode", {"E200001C00552078"}, {"gsDPSetRenderMode(G_RM_AA_ZB_OPA_SURF, G_RM_AA_ZB_OPA_SURF2)"}, 0},
    {"alpha_compare", {"E2001E0100000001"}, {"gsDPSetAlphaCompare(G_AC_THRESHOLD)"}, 0},
    {"depth_source", {"E2001D0000000004"}, {"gsDPSetDepthSource(G_ZS_PRIM)"}, 0},
    {"othermode_hi_general", {"E3000B0000100000"},
     {"gsSPSetOtherModeHi(G_MDSFT_CYCLETYPE, 1, G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | "
      "G_TT_NONE | G_TL_TILE | G_TD_CLAMP | G_TP_NONE | G_CYC_2CYCLE | G_PM_NPRIMITIVE)"}, 1},
    {"othermode_lo_general", {"E2001D0100000000"}, {"gsSPSetOtherModeLo(1, 2, G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_NOOP2)"}, 1},
    {"othermode_negative_shift", {"E300FFFF00000000"}, {std::string("gsSPSetOtherModeHi(-479, 256, ") + OTHERMODE_HI_ZERO + ")"}, 1},
    // F3DEX's low half of gsDPSetCycleType means another field here.
    {"f3dex_cycle_type_half", {"E300140200100000"}, {"gsDPSetTextureConvert(G_TC_CONV | G_CYC_2CYCLE)"}, 0},

    // Folds.
    {"texture_rectangle", {"E40900A000010020", "E100000000000000", "F100000004000400"},
     {"gsSPTextureRectangle(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, 0, 0, qs510(1), qs510(1))"}, 0},
    {"texture_rectangle_flip", {"E50900A001010020", "E100000000200040", "F100000004000400"},
     {"gsSPTextureRectangleFlip(qu102(4), qu102(8), qu102(36), qu102(40), 1, qs105(1), qs105(2), qs510(1), qs510(1))"}, 0},
    {"set_lights_1", {"DB02000000000018", "DC08060A06000108", "DC08090A06000100"},
     {"gsSPSetLights1((*(Lightsn*)0x06000100))"}, 0},
    {"set_lights_2", {"DB02000000000030", "DC08060A06000108", "DC08090A06000118", "DC080C0A06000100"},
     {"gsSPSetLights2((*(Lightsn*)0x06000100))"}, 0},
    {"light_color_2", {"DB0A0018FF800000", "DB0A001CFF800000"}, {"gsSPLightColor(LIGHT_2, 0xFF800000)"}, 0},
    {"light_color_8", {"DB0A00A812345678", "DB0A00AC12345678"}, {"gsSPLightColor(LIGHT_8, 0x12345678)"}, 0},
    {"light_color_f3dex_step", {"DB0A0020FF800000", "DB0A0024FF800000"},
     {"gsMoveWd(G_MW_LIGHTCOL, 0x0020, 0xFF800000)", "gsMoveWd(G_MW_LIGHTCOL, 0x0024, 0xFF800000)"}, 0},
    {"light_color_9", {"DB0A00C0FF800000", "DB0A00C4FF800000"},
     {"gsMoveWd(G_MW_LIGHTCOL, 0x00C0, 0xFF800000)", "gsMoveWd(G_MW_LIGHTCOL, 0x00C4, 0xFF800000)"}, 0},
    {"look_at", {"DC08000A06000200", "DC08030A06000210"}, {"gsSPLookAt(0x06000200)"}, 0},
    {"force_matrix", {"DC38000E0C000000", "DB0C000000010000"}, {"gsSPForceMatrix(0x0C000000)"}, 0},
    {"force_matrix_other_data", {"DC38000E0C000000", "DB0C000000020000"},
     {"gsMoveMem(64, G_MV_MATRIX, 0, 0x0C000000)", "gsMoveWd(G_MW_FORCEMTX, 0x0000, 0x00020000)"}, 0},
    {"force_matrix_other_offset", {"DC38010E0C000000", "DB0C000000010000"},
     {"gsMoveMem(64, G_MV_MATRIX, 8, 0x0C000000)", "gsMoveWd(G_MW_FORCEMTX, 0x0000, 0x00010000)"}, 0},
    {"clip_ratio", {"DB04000400000002", "DB04000C00000002", "DB0400140000FFFE", "DB04001C0000FFFE"},
     {"gsSPClipRatio(FRUSTRATIO_2)"}, 0},
};
// clang-format on

process_result run_f3dex2(const f3dex2_case &c, bool ignore_errors)
{
    process_setup setup;
    // The options have to stand before the first data word. Once data has begun, a later argument
    // is read as data too, and its dash would be rejected as a bad digit.
    if (ignore_errors)
        setup.args.push_back("-i");
    setup.args.push_back("-d");
    // One argument for each command. The program joins the bytes of successive arguments, so a run
    // spread over several words can still fold.
    for (const std::string &word : c.words)
        setup.args.push_back(word);
    // This path names the F3DEX2 program; the front end tests run another one through TESSEL_BIN.
    // The opcodes differ between the two: DF ends a list here, while B8 is just a raw record.
    return run_process(TESSEL_BIN_F3DEX2, setup);
}

// Carries no state of its own. It exists so that both tests below are instantiated over the same
// table.
class f3dex2_listing : public ::testing::TestWithParam<f3dex2_case> {};

// With -i a malformed command is still printed, with its bad arguments marked or as a raw record,
// and the run counts as a success.
TEST_P(f3dex2_listing, IgnoringErrors)
{
    const f3dex2_case &c = GetParam();
    process_result r = run_f3dex2(c, true);
    // The comparison covers the whole output, so a surplus line fails as well. branch_list_ends
    // relies on this: it passes a branch and an end command but expects one line, because the
    // branch already ends the list.
    EXPECT_EQ(r.out, listing(c.lines));
    // Standard error stays empty for malformed commands too; under -i the listing itself is the
    // report.
    EXPECT_EQ(r.err, "");
    // The constant 0 is deliberate here, since c.status describes the run without -i.
    EXPECT_EQ(r.status, 0);
}

// The same rows without -i. Well-formed rows must print what they print with -i, which shows that
// the option changes nothing for them.
TEST_P(f3dex2_listing, StoppingAtErrors)
{
    const f3dex2_case &c = GetParam();
    process_result r = run_f3dex2(c, false);
    // A nonzero status is expected together with a listing that has no lines, not with an empty
    // output: the list's frame is still written.
    EXPECT_EQ(r.out, c.status == 0 ? listing(c.lines) : listing({}));
    EXPECT_EQ(r.status, c.status);
}

// The generator takes the row's name as the test's name in place of an index, so a single case can
// be picked by a filter and keeps its name when rows are inserted before it.
INSTANTIATE_TEST_SUITE_P(cases, f3dex2_listing, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// A malformed command ends no fold under -i and is taken into none.
TEST(f3dex2_folds, MalformedCommandIsNotFolded)
{
    // 0x19 is 25 bytes, one light of 24 and 1 left over, so the count is malformed. With 0x18 in
    // its place the same three commands fold into gsSPSetLights1, as in set_lights_1. The name,
    // lines and status of this local row are not read; run_f3dex2() uses the words alone.
    f3dex2_case c = {"", {"DB02000000000019", "DC08060A06000108", "DC08090A06000100"}, {}, 0};
    process_result r = run_f3dex2(c, true);
    // The two lights remain separate lines because the command that would begin their fold is
    // malformed. Their numbers come from the offsets: 0x06 * 8 = 48 and 48 / 24 - 1 = 1, then 0x09
    // * 8 = 72 and 72 / 24 - 1 = 2.
    EXPECT_EQ(r.out,
              listing({"gsSPNumLights(1 /* INVALID */)", "gsSPLight(0x06000108, 1)", "gsSPLight(0x06000100, 2)"}));
}

// The dynamic form of the new names.
TEST(f3dex2_dynamic, NewNames)
{
    process_setup setup;
    // The pop amount is in bytes of 64-byte matrices, so 0x80 / 64 = 2 selects the form with a
    // count; 0x40 would give the plain gSPPopMatrix. No -i is given, so both commands must be
    // accepted as well formed.
    setup.args = {"-g", "glistp++", "-d", "D900000000000001", "D838000200000080"};
    process_result r = run_process(TESSEL_BIN_F3DEX2, setup);
    // In the dynamic form the prefix gs becomes g, the -g text is the first argument, and each
    // macro is a statement ending in a semicolon, without braces or indentation.
    EXPECT_EQ(r.out, "gSPLoadGeometryMode(glistp++, G_ZBUFFER);\ngSPPopMatrixN(glistp++, G_MTX_MODELVIEW, 2);\n");
    EXPECT_EQ(r.status, 0);
}

} // namespace
} // namespace tessel::test
