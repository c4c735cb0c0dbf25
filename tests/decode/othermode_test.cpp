// The set-othermode decoders: the single-field form that a shift and length
// select, the general form (not recognised) for any other pair, and the
// single-field handlers called directly.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/handlers.h"
#include "decode/decode_case.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::decode_case;
using test::expect_decodes;

// The text of a high word of 0, where each field still prints the name of its zero value. Being
// string literals, it joins with the literals around it in a table row.
#define OTHERMODE_HI_ZERO                                                                                              \
    "G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | "         \
    "G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE"

// Bits 15 to 8 of w0 hold the shift and bits 7 to 0 the length. 0xBA001402 is shift 20 and length
// 2, the cycle type, and w1 holds the value already shifted: 0x00100000 is 1 << 20.
TEST(othermode_decode, HighWordFields)
{
    // A single-field form always prints its own field, even when it is 0, and adds other fields
    // only where their bits are set: 0x00102000 brings in G_TF_BILERP from bit 13. The general
    // form names all the fields, zero or not. Both halves of the pair must match, so shift 20 with
    // length 1 takes the general form and status 1.
    const decode_case cases[] = {
        {0xBA000402, 0x00000010, "gsDPSetAlphaDither(G_AD_NOTPATTERN)", 0},
        {0xBA000602, 0x00000080, "gsDPSetColorDither(G_CD_NOISE)", 0},
        {0xBA000801, 0x00000100, "gsDPSetCombineKey(G_CK_KEY)", 0},
        {0xBA000903, 0x00000C00, "gsDPSetTextureConvert(G_TC_FILT)", 0},
        {0xBA000C02, 0x00002000, "gsDPSetTextureFilter(G_TF_BILERP)", 0},
        {0xBA000E02, 0x00008000, "gsDPSetTextureLUT(G_TT_RGBA16)", 0},
        {0xBA001001, 0x00010000, "gsDPSetTextureLOD(G_TL_LOD)", 0},
        {0xBA001102, 0x00040000, "gsDPSetTextureDetail(G_TD_DETAIL)", 0},
        {0xBA001301, 0x00080000, "gsDPSetTexturePersp(G_TP_PERSP)", 0},
        {0xBA001402, 0x00100000, "gsDPSetCycleType(G_CYC_2CYCLE)", 0},
        {0xBA001701, 0x00000000, "gsDPPipelineMode(G_PM_NPRIMITIVE)", 0},
        // The whole data word is kept; bits 23 to 16 of w0 are ignored.
        {0xBA001402, 0x00102000, "gsDPSetCycleType(G_TF_BILERP | G_CYC_2CYCLE)", 0},
        {0xBAFF1402, 0x00100000, "gsDPSetCycleType(G_CYC_2CYCLE)", 0},
        // Other pairs, including those of the low word, are not recognised.
        {0xBA001401, 0x00100000,
         "gsSPSetOtherModeHi(G_MDSFT_CYCLETYPE, 1, G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | "
         "G_TT_NONE | G_TL_TILE | G_TD_CLAMP | G_TP_NONE | G_CYC_2CYCLE | G_PM_NPRIMITIVE)",
         1},
        {0xBA001602, 0x00000000, "gsSPSetOtherModeHi(22, 2, " OTHERMODE_HI_ZERO ")", 1},
        {0xBA000002, 0x00000000, "gsSPSetOtherModeHi(0, 2, " OTHERMODE_HI_ZERO ")", 1},
    };
    expect_decodes(cases);
}

TEST(othermode_decode, LowWordFields)
{
    // The render mode is shift 3 with length 29 (0x1D); one bit less, 0x1C, is already the general
    // form. In the third row 0x00552079 is the render mode 0x00552078 plus alpha compare 1, so
    // both are printed, the mode once for each cycle.
    const decode_case cases[] = {
        {0xB9000002, 0x00000001, "gsDPSetAlphaCompare(G_AC_THRESHOLD)", 0},
        {0xB9FF0002, 0x00000001, "gsDPSetAlphaCompare(G_AC_THRESHOLD)", 0},
        {0xB9000002, 0x00552079, "gsDPSetAlphaCompare(G_AC_THRESHOLD | G_RM_AA_ZB_OPA_SURF | G_RM_AA_ZB_OPA_SURF2)", 0},
        {0xB9000201, 0x00000004, "gsDPSetDepthSource(G_ZS_PRIM)", 0},
        {0xB900031D, 0x00552078, "gsDPSetRenderMode(G_RM_AA_ZB_OPA_SURF, G_RM_AA_ZB_OPA_SURF2)", 0},
        {0xB900031C, 0x00552078,
         "gsSPSetOtherModeLo(G_MDSFT_RENDERMODE, 28, G_AC_NONE | G_ZS_PIXEL | G_RM_AA_ZB_OPA_SURF | "
         "G_RM_AA_ZB_OPA_SURF2)",
         1},
        {0xB9000102, 0x00000000, "gsSPSetOtherModeLo(1, 2, G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_NOOP2)", 1},
        {0xB9001402, 0x00000000, "gsSPSetOtherModeLo(20, 2, G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | G_RM_NOOP2)", 1},
    };
    expect_decodes(cases);
}

// Each handler takes its form whatever w0 holds.
TEST(othermode_decode, SingleFieldHandlers)
{
    // No w0 and no status here, since the loop uses the same w0 for each row and expects 0
    // throughout.
    struct handler_case {
        decode_fn handler;
        uint32_t w1;
        const char *text;
    };
    // The values sit at their field's own position: 0x30 is 3 << 4 for the alpha dither and
    // 0x00300000 is 3 << 20 for the cycle type. Rows with 0 check that the field is still named.
    const handler_case cases[] = {
        {decode_dp_set_alpha_dither, 0x00000030, "gsDPSetAlphaDither(G_AD_DISABLE)"},
        {decode_dp_set_color_dither, 0x00000040, "gsDPSetColorDither(G_CD_BAYER)"},
        {decode_dp_set_combine_key, 0x00000000, "gsDPSetCombineKey(G_CK_NONE)"},
        {decode_dp_set_texture_convert, 0x00000A00, "gsDPSetTextureConvert(G_TC_FILTCONV)"},
        {decode_dp_set_texture_filter, 0x00003000, "gsDPSetTextureFilter(G_TF_AVERAGE)"},
        {decode_dp_set_texture_lut, 0x0000C000, "gsDPSetTextureLUT(G_TT_IA16)"},
        {decode_dp_set_texture_lod, 0x00000000, "gsDPSetTextureLOD(G_TL_TILE)"},
        {decode_dp_set_texture_detail, 0x00020000, "gsDPSetTextureDetail(G_TD_SHARPEN)"},
        {decode_dp_set_texture_persp, 0x00000000, "gsDPSetTexturePersp(G_TP_NONE)"},
        {decode_dp_set_cycle_type, 0x00300000, "gsDPSetCycleType(G_CYC_FILL)"},
        {decode_dp_pipeline_mode, 0x00800000, "gsDPPipelineMode(G_PM_1PRIMITIVE)"},
        {decode_dp_set_alpha_compare, 0x00000003, "gsDPSetAlphaCompare(G_AC_DITHER)"},
        {decode_dp_set_depth_source, 0x00000000, "gsDPSetDepthSource(G_ZS_PIXEL)"},
        {decode_dp_set_render_mode, 0x00000000, "gsDPSetRenderMode(G_RM_NOOP, G_RM_NOOP2)"},
    };
    for (const handler_case &c : cases) {
        // Starts at a value that no row expects, so a status left unwritten cannot pass.
        int32_t status = -1;
        // All ones gives shift 255 and length 255, a pair that selects no single field, so a
        // handler that consulted w0 would not produce the expected text.
        macro_rec rec = test::handle_words(c.handler, 0xFFFFFFFF, c.w1, &status);
        EXPECT_EQ(test::text_of(rec), c.text);
        EXPECT_EQ(status, 0) << c.text;
    }
}

} // namespace
} // namespace tessel
