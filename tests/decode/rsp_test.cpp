// The RSP command decoders: each table gives command words, the text of
// the decoded record and the decoder's status (1 for malformed, where the
// record is still printed in full).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/handlers.h"
#include "decode/decode_case.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::decode_case;
using test::expect_decodes;

// Vertex numbers are stored doubled, so byte 0x06 is vertex 3. An odd byte is still halved and
// printed, 7 as 3, but it is marked and makes the status 1.
TEST(rsp_decode, TrianglesAndQuadrangles)
{
    // With the six bytes called a to f, 00 02 04 and 00 04 06 have a = d and c = e, which gives
    // the quadrangle 0, 1, 2, 3. In the row with 0x00030600, a is 2 and d is 3 while c = e;
    // comparing after halving would see 1 and 1 and wrongly choose a quadrangle.
    const decode_case cases[] = {
        {0xBF000000, 0x00020406, "gsSP1Triangle(1, 2, 3, 0)", 0},
        {0xBF000000, 0x00020407, "gsSP1Triangle(1, 2, 3 /* INVALID */, 0)", 1},
        {0xBFFFFFFF, 0xFF030507, "gsSP1Triangle(1 /* INVALID */, 2 /* INVALID */, 3 /* INVALID */, 0)", 1},
        // a = d and c = e: the expansion of a quadrangle.
        {0xB1000204, 0x00000406, "gsSP1Quadrangle(0, 1, 2, 3, 0)", 0},
        {0xB1010204, 0x00010406, "gsSP1Quadrangle(0 /* INVALID */, 1, 2, 3, 0)", 1},
        {0xB1000305, 0x00000507, "gsSP1Quadrangle(0, 1 /* INVALID */, 2 /* INVALID */, 3 /* INVALID */, 0)", 1},
        {0xB1000204, 0x0006080A, "gsSP2Triangles(0, 1, 2, 0, 3, 4, 5, 0)", 0},
        // Only one of the two shared vertices agrees.
        {0xB1020406, 0x00020800, "gsSP2Triangles(1, 2, 3, 0, 1, 4, 0, 0)", 0},
        {0xB1020406, 0x00040600, "gsSP2Triangles(1, 2, 3, 0, 2, 3, 0, 0)", 0},
        // The whole bytes are compared: 2 and 3 are different fields.
        {0xB1020406, 0x00030600, "gsSP2Triangles(1, 2, 3, 0, 1 /* INVALID */, 3, 0, 0)", 1},
        {0xB1000305, 0x00060809, "gsSP2Triangles(0, 1 /* INVALID */, 2 /* INVALID */, 0, 3, 4, 4 /* INVALID */, 0)", 1},
    };
    expect_decodes(cases);
}

TEST(rsp_decode, Lines)
{
    // The last byte of w1 is the width. Zero selects gsSPLine3D and anything else gsSPLineW3D.
    // Unlike the vertex bytes it is not halved, so 0xFF prints as 255.
    const decode_case cases[] = {
        {0xB5000000, 0x00020400, "gsSPLine3D(1, 2, 0)", 0},
        {0xB5000000, 0x00020403, "gsSPLineW3D(1, 2, 3, 0)", 0},
        {0xB5000000, 0x000304FF, "gsSPLineW3D(1 /* INVALID */, 2, 255, 0)", 1},
        {0xB5000000, 0x00020500, "gsSPLine3D(1, 2 /* INVALID */, 0)", 1},
    };
    expect_decodes(cases);
}

// In a vertex load, bits 23 to 16 of w0 are twice the first index, bits 15 to 10 the count n, and
// the low ten bits must be 16 * n - 1. 0x103F is count 4 with 63, and 0xFFEF is count 63 with
// 1007.
TEST(rsp_decode, Vertices)
{
    // For a count of 0 the expected size is -1, whose low ten bits are 0x3FF. The row 0x040003FF
    // would therefore pass if the comparison were masked to ten bits. In the cull rows only the
    // low half of w1 counts: 0xFFFF0021 is read as 0x21, which halves to 16 with a remainder.
    const decode_case cases[] = {
        {0x0400103F, 0x06000000, "gsSPVertex(0x06000000, 4, 0)", 0},
        {0x0400103E, 0x06000000, "gsSPVertex(0x06000000, 4 /* INVALID */, 0)", 1},
        {0x041EFFEF, 0x06000000, "gsSPVertex(0x06000000, 63, 15)", 0},
        {0x0401103F, 0x06000000, "gsSPVertex(0x06000000, 4, 0 /* INVALID */)", 1},
        // A count of 0 never matches the size field.
        {0x040003FF, 0x06000000, "gsSPVertex(0x06000000, 0 /* INVALID */, 0)", 1},
        {0x04000000, 0x06000000, "gsSPVertex(0x06000000, 0 /* INVALID */, 0)", 1},
        {0xB2140006, 0x00FF00FF, "gsSPModifyVertex(3, G_MWO_POINT_ST, 0x00FF00FF)", 0},
        {0xB2100007, 0x00FF00FF, "gsSPModifyVertex(3 /* INVALID */, G_MWO_POINT_RGBA, 0x00FF00FF)", 1},
        {0xB2000002, 0x00000000, "gsSPModifyVertex(1, 0x0000, 0x00000000)", 0},
        {0xBE000000, 0x0000001E, "gsSPCullDisplayList(0, 15)", 0},
        {0xBE000003, 0x00000020, "gsSPCullDisplayList(1 /* INVALID */, 16)", 1},
        {0xBE000002, 0xFFFF0021, "gsSPCullDisplayList(1, 16 /* INVALID */)", 1},
    };
    expect_decodes(cases);
}

TEST(rsp_decode, StateCommands)
{
    // The matrix size must be 0x40, with the flags in bits 23 to 16. In the texture rows 0x3902
    // splits into level 7, tile 1 and on value 2, and a scale of 0x8000 is 0.5 of 65536. The
    // microcode size is stored one less than printed, so 0xFFF gives 0x1000 and 0 gives 1.
    const decode_case cases[] = {
        {0x00000000, 0x00000000, "gsSPNoOp()", 0},
        {0x00FFFFFF, 0xDEADBEEF, "gsSPNoOp()", 0},
        {0x01000040, 0x12345678, "gsSPMatrix(0x12345678, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)", 0},
        {0x01070040, 0x80100000, "gsSPMatrix(0x80100000, G_MTX_PUSH | G_MTX_LOAD | G_MTX_PROJECTION)", 0},
        // A wrong matrix size is malformed, and no argument holds it to
        // mark: the raw form shows it.
        {0x01030080, 0x12345678, "(Gfx){0x01030080, 0x12345678}", 1},
        {0x0100403F, 0x06000000, "(Gfx){0x0100403F, 0x06000000}", 1},
        {0xBD000000, 0x00000001, "gsSPPopMatrix(G_MTX_PROJECTION)", 0},
        {0xBD000000, 0x00000002, "gsSPPopMatrix(2)", 0},
        {0xB7000000, 0x00022205,
         "gsSPSetGeometryMode(G_ZBUFFER | G_SHADE | G_CULL_BACK | G_LIGHTING | G_SHADING_SMOOTH)", 0},
        {0xB6000000, 0x00000001, "gsSPClearGeometryMode(G_ZBUFFER)", 0},
        {0xB6000000, 0x00000000, "gsSPClearGeometryMode(0)", 0},
        {0xBB000001, 0x80008000, "gsSPTexture(qu016(0.5), qu016(0.5), 0, G_TX_RENDERTILE, G_ON)", 0},
        {0xBB003902, 0xFFFF0000, "gsSPTexture(qu016(0.999985), 0, 7, 1, 2)", 0},
        {0xBB000700, 0x00010001, "gsSPTexture(qu016(1.52588e-05), qu016(1.52588e-05), 0, G_TX_LOADTILE, G_OFF)", 0},
        {0xAF000FFF, 0x04001000, "gsLoadUcode(0x04001000, 0x1000)", 0},
        {0xAF000000, 0x04001000, "gsLoadUcode(0x04001000, 0x0001)", 0},
    };
    expect_decodes(cases);
}

TEST(rsp_decode, DisplayLists)
{
    // Bits 23 to 16 of w0 are the branch flag: 0 is a call and 1 a branch. The low 16 bits do not
    // affect the result.
    const decode_case cases[] = {
        {0x06000000, 0x06001000, "gsSPDisplayList(0x06001000)", 0},
        {0x0600FFFF, 0x06001000, "gsSPDisplayList(0x06001000)", 0},
        {0x06010000, 0x06001000, "gsSPBranchList(0x06001000)", 0},
        // Another branch flag is malformed; the raw form shows it unmarked.
        {0x06020000, 0x06001000, "gsDisplayList(0x06001000, 2)", 1},
        {0x06FF1234, 0x06001000, "gsDisplayList(0x06001000, 255)", 1},
        {0xB8000000, 0x12345678, "gsSPEndDisplayList()", 0},
    };
    expect_decodes(cases);
}

// The vertex is stored twice, times 5 in bits 23 to 12 and times 2 in bits 11 to 0, and the two
// must agree. 0x00F and 0x006 both give 3. 0x014 gives 4 against 3, so the vertex is marked.
TEST(rsp_decode, BranchZ)
{
    // The printed depth follows 1 / (1 - w1 / 67043328), where 67043328 is 1023 * 65536.
    // 0x01FF8000 is half of that and gives 2; the full value divides by zero and gives inf. w1 is
    // read as signed: 0x80000000 makes the quotient about -32.03, and 1 / 33.03 is 0.0303.
    const decode_case cases[] = {
        {0xB000F006, 0x01FF8000, "gsBranchZ(3, 2, 1, 1023, G_BZ_PERSP, 0, 1023)", 0},
        {0xB000F006, 0x00000000, "gsBranchZ(3, 1, 1, 1023, G_BZ_PERSP, 0, 1023)", 0},
        {0xB000F006, 0x03FF0000, "gsBranchZ(3, inf, 1, 1023, G_BZ_PERSP, 0, 1023)", 0},
        // Single precision at every step: the depth rounds to 67043328
        // and the quotient to 1 - 2^-23.
        {0xB000F006, 0x03FEFFFF, "gsBranchZ(3, inf, 1, 1023, G_BZ_PERSP, 0, 1023)", 0},
        {0xB000F006, 0x03FEFFF8, "gsBranchZ(3, 8.38861e+06, 1, 1023, G_BZ_PERSP, 0, 1023)", 0},
        {0xB000F006, 0x80000000, "gsBranchZ(3, 0.0302743, 1, 1023, G_BZ_PERSP, 0, 1023)", 0},
        {0xB000F007, 0x00000000, "gsBranchZ(3 /* INVALID */, 1, 1, 1023, G_BZ_PERSP, 0, 1023)", 1},
        {0xB0014006, 0x00000000, "gsBranchZ(3 /* INVALID */, 1, 1, 1023, G_BZ_PERSP, 0, 1023)", 1},
        // 16 is no multiple of 5, yet 16 / 5 is the vertex: malformed with
        // no argument to mark, so the raw form shows it.
        {0xB0010006, 0x00000000, "(Gfx){0xB0010006, 0x00000000}", 1},
    };
    expect_decodes(cases);
}

// Bits 23 to 8 of w0 are the offset and the low byte is the index that selects the form. A segment
// is its offset divided by 4, so 0x18 is segment 6; 0x1A leaves a remainder and 0x40 gives 16,
// past the last segment, 15.
TEST(rsp_decode, MovewordForms)
{
    // The light count is (w1 - 0x80000000) / 32 - 1, so 0x80000040 gives 1 and 0x80000050 also
    // gives 1 but leaves a remainder. The subtraction is unsigned: without the top bit, 0x00000040
    // wraps to 0x80000040 and prints as 67108865. Counts below 1 are marked as well.
    const decode_case cases[] = {
        {0xBC001806, 0x06000000, "gsSPSegment(0x06, 0x06000000)", 0},
        {0xBC000006, 0x00000000, "gsSPSegment(0x00, 0x00000000)", 0},
        {0xBC003C06, 0x0F000000, "gsSPSegment(0x0F, 0x0F000000)", 0},
        {0xBC004006, 0x06000000, "gsSPSegment(16 /* INVALID */, 0x06000000)", 1},
        {0xBC001A06, 0x06000000, "gsSPSegment(6 /* INVALID */, 0x06000000)", 1},
        {0xBC000002, 0x80000040, "gsSPNumLights(1)", 0},
        {0xBC000002, 0x80000100, "gsSPNumLights(7)", 0},
        {0xBC000002, 0x80000020, "gsSPNumLights(0 /* INVALID */)", 1},
        {0xBC000002, 0x80000000, "gsSPNumLights(-1 /* INVALID */)", 1},
        {0xBC000002, 0x80000050, "gsSPNumLights(1 /* INVALID */)", 1},
        {0xBC000002, 0x00000040, "gsSPNumLights(67108865 /* INVALID */)", 1},
        {0xBC00000E, 0x00008000, "gsSPPerspNormalize(qu016(0.5))", 0},
        {0xBC00000E, 0xFFFF0000, "gsSPPerspNormalize(0)", 0},
        {0xBC001800, 0x00010002, "gsSPInsertMatrix(G_MWO_MATRIX_WX_WY_I, 0x00010002)", 0},
        {0xBC004000, 0x00010002, "gsSPInsertMatrix(0x0040, 0x00010002)", 0},
    };
    expect_decodes(cases);
}

TEST(rsp_decode, MovewordGeneralForm)
{
    // The same offset 4 prints as G_MWO_CLIP_RNX under the clip index, as G_MWO_bLIGHT_1 under the
    // light colours and as a plain 0x0004 under fog. Falling back to this form is not an error, so
    // the status stays 0 even for an index or offset without a name.
    const decode_case cases[] = {
        // Fog, light count and perspective need offset 0.
        {0xBC000408, 0x12345678, "gsMoveWd(G_MW_FOG, 0x0004, 0x12345678)", 0},
        {0xBC000102, 0x80000040, "gsMoveWd(G_MW_NUMLIGHT, 0x0001, 0x80000040)", 0},
        {0xBC00040E, 0x00008000, "gsMoveWd(G_MW_PERSPNORM, 0x0004, 0x00008000)", 0},
        // The offset is named by what the index addresses.
        {0xBC000404, 0x12345678, "gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, 0x12345678)", 0},
        {0xBCFFFF04, 0x12345678, "gsMoveWd(G_MW_CLIP, 0xFFFF, 0x12345678)", 0},
        {0xBC00040A, 0x12345678, "gsMoveWd(G_MW_LIGHTCOL, G_MWO_bLIGHT_1, 0x12345678)", 0},
        {0xBC00200A, 0x12345678, "gsMoveWd(G_MW_LIGHTCOL, G_MWO_aLIGHT_2, 0x12345678)", 0},
        {0xBC00100C, 0x12345678, "gsMoveWd(G_MW_POINTS, 0x0010, 0x12345678)", 0},
        {0xBC000001, 0x12345678, "gsMoveWd(1, 0x0000, 0x12345678)", 0},
    };
    expect_decodes(cases);
}

// The halves of w1 are the signed multiplier fm and offset fo. The distance between the positions
// is 128000 / fm, and the lower one is 500 - fo * distance / 256. For 0x7D008400, fm is 32000 and
// fo is -31744, so the distance is 4, the share -496 and the positions 996 and 1000.
TEST(rsp_decode, Fog)
{
    // A multiplier of 0 has no distance, so it can only be printed as a factor. 0x00800081 has
    // distance 1000 and a share of 504 after rounding, which would put the lower position at -4,
    // and it prints as a factor too.
    const decode_case cases[] = {
        {0xBC000008, 0x7D008400, "gsSPFogPosition(996, 1000)", 0},
        {0xBC000008, 0x1900E800, "gsSPFogPosition(980, 1000)", 0},
        {0xBC000008, 0x00800080, "gsSPFogPosition(0, 1000)", 0},
        // The offset's share is rounded away from zero: 500 / 256 up to 2,
        // -250 / 256 down to -1.
        {0xBC000008, 0x01000001, "gsSPFogPosition(498, 998)", 0},
        {0xBC000008, 0x0200FFFF, "gsSPFogPosition(501, 751)", 0},
        // A negative multiplier: positions no fog position command makes.
        {0xBC000008, 0x83000000, "gsSPFogPosition(500, 496)", 0},
        {0xBC000008, 0x00010000, "gsSPFogFactor(1, 0)", 0},
        {0xBC000008, 0x00800081, "gsSPFogFactor(128, 129)", 0},
        {0xBC000008, 0x0000FF00, "gsSPFogFactor(0, -256)", 0},
        // fo times 128000 / fm needs 33 bits here.
        {0xBC000008, 0xFFFF8000, "gsSPFogFactor(-1, -32768)", 0},
    };
    expect_decodes(cases);
}

TEST(rsp_decode, Movemem)
{
    // A light's number is (index - 0x84) / 2, so 0x86 is light 1 and 0x94 light 8. The odd index
    // 0x87 and 0x96 beyond the last light take the general form. The whole 16-bit size has to be
    // 0x10 for a named form: 0x0110 does not match, although its low byte prints as 0x10.
    const decode_case cases[] = {
        {0x03800010, 0x80100000, "gsSPViewport(0x80100000)", 0},
        {0x03820010, 0x80100000, "gsSPLookAtY(0x80100000)", 0},
        {0x03840010, 0x80100000, "gsSPLookAtX(0x80100000)", 0},
        {0x03860010, 0x80100000, "gsSPLight(0x80100000, 1)", 0},
        {0x038C0010, 0x80100000, "gsSPLight(0x80100000, 4)", 0},
        {0x03940010, 0x80100000, "gsSPLight(0x80100000, 8)", 0},
        {0x03960010, 0x80100000, "gsMoveMem(0x10, G_MV_TXTATT, 0x80100000)", 0},
        {0x03870010, 0x80100000, "gsMoveMem(0x10, 135, 0x80100000)", 0},
        {0x03860020, 0x80100000, "gsMoveMem(0x20, G_MV_L0, 0x80100000)", 0},
        // Only the low 8 bits of the size are printed.
        {0x03800110, 0x80100000, "gsMoveMem(0x10, G_MV_VIEWPORT, 0x80100000)", 0},
    };
    expect_decodes(cases);
}

// The variant decoders read a command directly as their macro, whatever
// form the opcode's decoder would choose.
struct variant_case {
    // Called as it stands, without the opcode's decoder choosing between forms first.
    decode_fn decode;
    uint32_t w0;
    uint32_t w1;
    const char *text;
    int32_t status;
};

// A direct handler trusts its caller for the choice of form, so the index, flag or width that
// would have selected another form is ignored. Checks on the form's own arguments still apply.
TEST(rsp_decode, VariantsDecodeDirectly)
{
    // The second quadrangle row has bytes 00 02 04 and 06 08 0A. The first vertex is marked
    // because a and d differ, and the third because c and e differ; it prints 4, taken from e. The
    // fog position handler is the exception to a fixed form: for words that fit no position it
    // returns a gsSPFogFactor record.
    const variant_case cases[] = {
        {decode_sp1_quadrangle, 0xB1000204, 0x00000406, "gsSP1Quadrangle(0, 1, 2, 3, 0)", 0},
        {decode_sp1_quadrangle, 0xB1000204, 0x0006080A, "gsSP1Quadrangle(0 /* INVALID */, 1, 4 /* INVALID */, 5, 0)",
         1},
        {decode_sp_line_3d, 0xB5000000, 0x00020403, "gsSPLine3D(1, 2, 0)", 0},
        {decode_sp_display_list, 0x06020000, 0x06001000, "gsSPDisplayList(0x06001000)", 0},
        {decode_sp_branch_list, 0x06000000, 0x06001000, "gsSPBranchList(0x06001000)", 0},
        {decode_sp_fog_factor, 0xBC000008, 0x7D008400, "gsSPFogFactor(32000, -31744)", 0},
        {decode_sp_fog_position, 0xBC000008, 0x7D008400, "gsSPFogPosition(996, 1000)", 0},
        {decode_sp_fog_position, 0xBC000008, 0x00010000, "gsSPFogFactor(1, 0)", 0},
        {decode_sp_persp_normalize, 0xBC000008, 0x0000FFFF, "gsSPPerspNormalize(qu016(0.999985))", 0},
        {decode_sp_segment, 0xBC001800, 0x06000000, "gsSPSegment(0x06, 0x06000000)", 0},
        {decode_sp_segment, 0xBC004000, 0x06000000, "gsSPSegment(16 /* INVALID */, 0x06000000)", 1},
        {decode_sp_num_lights, 0xBC000000, 0x80000060, "gsSPNumLights(2)", 0},
        {decode_sp_insert_matrix, 0xBC002406, 0x00000001, "gsSPInsertMatrix(G_MWO_MATRIX_XZ_XW_F, 0x00000001)", 0},
        {decode_sp_viewport, 0x03840020, 0x80100000, "gsSPViewport(0x80100000)", 0},
        {decode_sp_look_at_x, 0x03800010, 0x80100000, "gsSPLookAtX(0x80100000)", 0},
        {decode_sp_look_at_y, 0x03800010, 0x80100000, "gsSPLookAtY(0x80100000)", 0},
        {decode_sp_light, 0x03880010, 0x80100000, "gsSPLight(0x80100000, 2)", 0},
    };
    for (const variant_case &c : cases) {
        // Names the failing row by its expected text, since several rows share the same command
        // words.
        SCOPED_TRACE(c.text);
        // Zeroed for each row, so nothing carries over from the handler before and argument slots
        // it leaves alone read as empty.
        macro_rec rec{};
        EXPECT_EQ(c.decode(&rec, c.w0, c.w1), c.status);
        EXPECT_EQ(test::text_of(rec), c.text);
        EXPECT_EQ(rec.n_gfx, 1);
    }
}

} // namespace
} // namespace tessel
