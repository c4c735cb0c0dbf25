// The RDP command decoders: per family a table of command words, the text
// of the decoded record and the status (always 0), and the choices between
// two forms of one command.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "core/handlers.h"
#include "core/microcode.h"
#include "decode/decode_case.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::decode_case;
using test::expect_decodes;
using test::handle_words;
using test::text_of;

#define OTHERMODE_HI_ZERO                                                                                              \
    "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | "         \
    "G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE"

TEST(rdp_decode, SyncsNoOpsAndOneWordOperands)
{
    const decode_case cases[] = {
        {0xE9000000, 0x00000000, "gsDPFullSync()", 0},
        {0xE6FFFFFF, 0xFFFFFFFF, "gsDPLoadSync()", 0},
        {0xE8000000, 0x12345678, "gsDPTileSync()", 0},
        {0xE7000000, 0x00000000, "gsDPPipeSync()", 0},
        // The tag alone chooses the form.
        {0xC0000000, 0x00000000, "gsDPNoOp()", 0},
        {0xC0FFFFFF, 0x00000000, "gsDPNoOp()", 0},
        {0xC0000000, 0x00000001, "gsDPNoOpTag(0x00000001)", 0},
        {0xC0000000, 0x80000000, "gsDPNoOpTag(0x80000000)", 0},
        {0xF7FFFFFF, 0xFFFCFFFC, "gsDPSetFillColor(0xFFFCFFFC)", 0},
        {0xFE000000, 0x01000000, "gsDPSetDepthImage(0x01000000)", 0},
        {0xB4123456, 0x89ABCDEF, "gsDPHalf1(0x89ABCDEF)", 0},
        {0xB3000000, 0x00000000, "gsDPHalf2(0x00000000)", 0},
    };
    expect_decodes(cases);

    // The plain no-op's own handler ignores the tag.
    EXPECT_EQ(text_of(handle_words(decode_dp_no_op, 0xC0000000, 5)), "gsDPNoOp()");
}

TEST(rdp_decode, Colors)
{
    const decode_case cases[] = {
        {0xF9000000, 0x11223344, "gsDPSetBlendColor(0x11, 0x22, 0x33, 0x44)", 0},
        {0xFBFFFFFF, 0xFF0080FE, "gsDPSetEnvColor(0xFF, 0x00, 0x80, 0xFE)", 0},
        {0xF8000000, 0x01020304, "gsDPSetFogColor(0x01, 0x02, 0x03, 0x04)", 0},
        {0xFA00FF80, 0xFF0000FF, "gsDPSetPrimColor(qu08(0.996094), qu08(0.5), 0xFF, 0x00, 0x00, 0xFF)", 0},
        {0xFAFF0001, 0x12345678, "gsDPSetPrimColor(0, qu08(0.00390625), 0x12, 0x34, 0x56, 0x78)", 0},
    };
    expect_decodes(cases);
}

TEST(rdp_decode, Images)
{
    const decode_case cases[] = {
        // The record holds the width, one more than the field.
        {0xFF10013F, 0x00100000, "gsDPSetColorImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 320, 0x00100000)", 0},
        {0xFD480FFF, 0x06000000, "gsDPSetTextureImage(G_IM_FMT_CI, G_IM_SIZ_8b, 4096, 0x06000000)", 0},
        {0xFD980000, 0x06001000, "gsDPSetTextureImage(G_IM_FMT_I, G_IM_SIZ_32b, 1, 0x06001000)", 0},
        // Bits 18 to 12 belong to no field; a format without a name is kept.
        {0xFFE7F000, 0x00000000, "gsDPSetColorImage(7, G_IM_SIZ_4b, 1, 0x00000000)", 0},
    };
    expect_decodes(cases);
}

TEST(rdp_decode, Rectangles)
{
    const decode_case cases[] = {
        {0xF64FC3BC, 0x00000000, "gsDPFillRectangle(0, 0, 319, 239)", 0},
        // Whole pixels only: 0x00A, 0x00F, 0x013 and 0x017 lose their fractions.
        {0xF6013017, 0x0000A00F, "gsDPFillRectangle(2, 3, 4, 5)", 0},
        {0xF6FFFFFF, 0xFFFFFFFF, "gsDPFillRectangle(1023, 1023, 1023, 1023)", 0},
        // Texture rectangles keep the 10.2 values.
        {0xE44FC3BD, 0x01001000, "gsTexRect(qu102(0.25), 0, qu102(319), qu102(239.25), 1)", 0},
        {0xE5000004, 0xFF002003, "gsTexRectFlip(qu102(0.5), qu102(0.75), 0, qu102(1), G_TX_LOADTILE)", 0},
    };
    expect_decodes(cases);
}

TEST(rdp_decode, Scissor)
{
    const decode_case cases[] = {
        {0xED000000, 0x005003C0, "gsDPSetScissor(G_SC_NON_INTERLACE, 0, 0, 320, 240)", 0},
        {0xED020010, 0x025003C0, "gsDPSetScissor(G_SC_EVEN_INTERLACE, 8, 4, 320, 240)", 0},
        {0xED000000, 0x005003C1, "gsDPSetScissorFrac(G_SC_NON_INTERLACE, 0, 0, qu102(320), qu102(240.25))", 0},
        // Bits 31 to 26 of w1 are not part of the mode.
        {0xED001000, 0xFF5003C0, "gsDPSetScissorFrac(G_SC_ODD_INTERLACE, qu102(0.25), 0, qu102(320), qu102(240))", 0},
    };
    expect_decodes(cases);

    // Any one fraction bit of any corner coordinate switches all four to
    // the 10.2 form; the lowest integer bits do not.
    for (uint32_t bit : {0u, 1u, 12u, 13u}) {
        EXPECT_EQ(test::decode_words(0xED000000 | 1u << bit, 0x005003C0).id, ID_DP_SET_SCISSOR_FRAC) << bit;
        EXPECT_EQ(test::decode_words(0xED000000, 0x005003C0 | 1u << bit).id, ID_DP_SET_SCISSOR_FRAC) << bit;
    }
    for (uint32_t bit : {2u, 14u}) {
        EXPECT_EQ(test::decode_words(0xED000000 | 1u << bit, 0x005003C0).id, ID_DP_SET_SCISSOR) << bit;
        EXPECT_EQ(test::decode_words(0xED000000, 0x005003C0 | 1u << bit).id, ID_DP_SET_SCISSOR) << bit;
    }

    // The integer form's own handler drops the fractions.
    EXPECT_EQ(text_of(handle_words(decode_dp_set_scissor, 0xED003003, 0x005033C3)),
              "gsDPSetScissor(G_SC_NON_INTERLACE, 0, 0, 320, 240)");
}

TEST(rdp_decode, TileDescriptor)
{
    const decode_case cases[] = {
        {0xF5000000, 0x00000000,
         "gsDPSetTile(G_IM_FMT_RGBA, G_IM_SIZ_4b, 0, 0x0000, G_TX_RENDERTILE, 0, G_TX_NOMIRROR | G_TX_WRAP, "
         "G_TX_NOMASK, G_TX_NOLOD, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOLOD)",
         0},
        // Bit 18 of w0 and bits 31 to 27 of w1 belong to no field.
        {0xF5040000, 0xF8000000,
         "gsDPSetTile(G_IM_FMT_RGBA, G_IM_SIZ_4b, 0, 0x0000, G_TX_RENDERTILE, 0, G_TX_NOMIRROR | G_TX_WRAP, "
         "G_TX_NOMASK, G_TX_NOLOD, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOLOD)",
         0},
        {0xF5400300, 0x07597D41,
         "gsDPSetTile(G_IM_FMT_CI, G_IM_SIZ_4b, 1, 0x0100, G_TX_LOADTILE, 5, G_TX_NOMIRROR | G_TX_CLAMP, 5, 15, "
         "G_TX_MIRROR | G_TX_WRAP, 4, 1)",
         0},
        {0xF5FFFFFF, 0xFFFFFFFF,
         "gsDPSetTile(7, G_IM_SIZ_32b, 511, 0x01FF, G_TX_LOADTILE, 15, G_TX_MIRROR | G_TX_CLAMP, 15, 15, "
         "G_TX_MIRROR | G_TX_CLAMP, 15, 15)",
         0},
    };
    expect_decodes(cases);
}

TEST(rdp_decode, TileSizesAndLoads)
{
    const decode_case cases[] = {
        {0xF2000000, 0x0007C07C, "gsDPSetTileSize(G_TX_RENDERTILE, 0, 0, qu102(31), qu102(31))", 0},
        {0xF2004008, 0x0203F0FC, "gsDPSetTileSize(2, qu102(1), qu102(2), qu102(15.75), qu102(63))", 0},
        {0xF4001002, 0x0707C07C, "gsDPLoadTile(G_TX_LOADTILE, qu102(0.25), qu102(0.5), qu102(31), qu102(31))", 0},
        // A block load's fields are plain numbers.
        {0xF3000000, 0x073FF100, "gsDPLoadBlock(G_TX_LOADTILE, 0, 0, 1023, 256)", 0},
        {0xF3001002, 0x07FFF800, "gsDPLoadBlock(G_TX_LOADTILE, 1, 2, 4095, 2048)", 0},
        // The count stays one less than the number of palette entries.
        {0xF0000000, 0x0703C000, "gsDPLoadTLUTCmd(G_TX_LOADTILE, 15)", 0},
        {0xF0000000, 0x073FC000, "gsDPLoadTLUTCmd(G_TX_LOADTILE, 255)", 0},
        {0xF0FFFFFF, 0x00003FFF, "gsDPLoadTLUTCmd(G_TX_RENDERTILE, 0)", 0},
    };
    expect_decodes(cases);
}

TEST(rdp_decode, KeyingConversionAndDepth)
{
    const decode_case cases[] = {
        // Key widths are signed 12-bit fields.
        {0xEAFFF080, 0x11223344, "gsDPSetKeyGB(0x11, 0x22, qs48(-0.00390625), 0x33, 0x44, qs48(0.5))", 0},
        {0xEA7FF800, 0x00000000, "gsDPSetKeyGB(0x00, 0x00, qs48(7.99609), 0x00, 0x00, qs48(-8))", 0},
        {0xEB000000, 0x08005566, "gsDPSetKeyR(0x55, 0x66, qs48(-8))", 0},
        {0xEBFFFFFF, 0xF0FF0000, "gsDPSetKeyR(0x00, 0x00, qs48(0.996094))", 0},
        // The coefficients are signed 9-bit fields; k2's sign bit is bit 3
        // of w0.
        {0xEC15FD5D, 0x3B78E42A, "gsDPSetConvert(G_CV_K0, G_CV_K1, G_CV_K2, G_CV_K3, G_CV_K4, G_CV_K5)", 0},
        {0xEC3FFFF0, 0x00000000, "gsDPSetConvert(-1, -1, 0, 0, 0, 0)", 0},
        {0xEC000008, 0x00000000, "gsDPSetConvert(0, 0, -256, 0, 0, 0)", 0},
        {0xEC000000, 0xF8000000, "gsDPSetConvert(0, 0, 31, 0, 0, 0)", 0},
        {0xEC000000, 0x07FE0000, "gsDPSetConvert(0, 0, 0, -1, -256, 0)", 0},
        {0xEC000000, 0x000001FF, "gsDPSetConvert(0, 0, 0, 0, 0, -1)", 0},
        {0xECC00000, 0x00000000, "gsDPSetConvert(0, 0, 0, 0, 0, 0)", 0},
        {0xEE000000, 0xFFFF0001, "gsDPSetPrimDepth(-1, 1)", 0},
        {0xEEFFFFFF, 0x7FFF8000, "gsDPSetPrimDepth(32767, -32768)", 0},
    };
    expect_decodes(cases);
}

TEST(rdp_decode, WholeOtherMode)
{
    const decode_case cases[] = {
        {0xEF000000, 0x00000000,
         "gsDPSetOtherMode(" OTHERMODE_HI_ZERO ", G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_NOOP2)", 0},
        // The opcode is not part of the high word.
        {0xEF102000, 0x00552078,
         "gsDPSetOtherMode(G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_BILERP | G_TT_NONE | "
         "G_TL_TILE | G_TD_CLAMP | G_TP_NONE | G_CYC_2CYCLE | G_PM_NPRIMITIVE, "
         "G_AC_NONE | G_ZS_PIXEL | G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2)",
         0},
    };
    expect_decodes(cases);
}

// Every decoder and variant handler of an RDP command, the combiner and the
// other modes: whatever the words hold, it names a row of its own opcode,
// stands for one command and leaves the slots past its arguments empty.
TEST(rdp_decode, FormsFillOnlyTheirOwnArguments)
{
    const uint32_t opcodes[] = {
        0xE6, 0xE7, 0xE8, 0xE9, 0xF7, 0xFE, 0xB4, 0xB3, 0xC0, 0xF9, 0xFB, 0xF8, 0xFA, 0xFF, 0xFD, 0xF6,
        0xE4, 0xE5, 0xED, 0xF5, 0xF2, 0xF4, 0xF3, 0xF0, 0xEA, 0xEB, 0xEC, 0xEE, 0xEF, 0xFC, 0xBA, 0xB9,
    };
    const microcode &f3dex = microcode_f3dex;
    int rows = 0;
    for (const macro_def &row : std::span(f3dex.rows, static_cast<size_t>(f3dex.row_count))) {
        if (row.kind == KIND_SEQUENCE || row.id == ID_GFX)
            continue;
        bool ours = false;
        for (uint32_t op : opcodes)
            ours = ours || row.opcode == op;
        if (!ours)
            continue;
        ++rows;
        for (uint32_t below : {0x000000u, 0xFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << row.name << " " << std::hex << below);
            macro_rec rec = handle_words(row.handler.decode, row.opcode << 24 | below, below ? 0xFFFFFFFF : 0);
            EXPECT_EQ(row_of(f3dex, rec.id).opcode, row.opcode);
            if (row.kind == KIND_VARIANT) {
                EXPECT_EQ(rec.id, row.id);
            }
            EXPECT_EQ(rec.n_gfx, 1);
            for (int k = row_of(f3dex, rec.id).n_args; k < MAX_ARGS; ++k) {
                EXPECT_EQ(rec.arg[k], 0u) << k;
                EXPECT_EQ(rec.fmt[k], nullptr) << k;
            }
        }
    }
    // 29 RDP decoders, their 2 variants, 2 combiner and 16 other-mode rows.
    EXPECT_EQ(rows, 49);
}

} // namespace
} // namespace tessel
