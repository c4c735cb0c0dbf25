// The combine command decoder: two preset names when both cycles are
// presets, the sixteen inputs otherwise; and the preset form's own handler.
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "decode/decode_case.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::decode_case;
using test::expect_decodes;

TEST(combine_decode, PresetsOrInputs)
{
    const decode_case cases[] = {
        // Both cycles G_CC_SHADE, their zeros encoded as 15 and 7.
        {0xFCFFFFFF, 0xFFFE793C, "gsDPSetCombineMode(G_CC_SHADE, G_CC_SHADE)", 0},
        {0xFC127FFF, 0xFFFFF838, "gsDPSetCombineMode(G_CC_MODULATEI, G_CC_PASS2)", 0},
        // One cycle without a preset is enough for the sixteen inputs.
        {0xFCFFFE23, 0xF2BE7930,
         "gsDPSetCombineLERP(0, 0, 0, SHADE, 0, 0, 0, SHADE, TEXEL0, TEXEL1, PRIMITIVE, SHADE, ENVIRONMENT, 1, 0, "
         "COMBINED)",
         0},
        {0xFC0001FF, 0x0FFC013C,
         "gsDPSetCombineLERP(COMBINED, COMBINED, COMBINED, COMBINED, COMBINED, COMBINED, LOD_FRACTION, COMBINED, "
         "0, 0, 0, SHADE, 0, 0, 0, SHADE)",
         0},
        // Distinct first-cycle inputs find their fields.
        {0xFC11D400, 0x20026600,
         "gsDPSetCombineLERP(TEXEL0, TEXEL1, PRIMITIVE, SHADE, ENVIRONMENT, 1, TEXEL1, PRIMITIVE, COMBINED, "
         "COMBINED, COMBINED, COMBINED, COMBINED, COMBINED, LOD_FRACTION, COMBINED)",
         0},
        // Every input 6: each position prints it its own way.
        {0xFC636CC6, 0x66DB6DB6,
         "gsDPSetCombineLERP(1, CENTER, SCALE, 1, 1, 1, PRIM_LOD_FRAC, 1, 1, CENTER, SCALE, 1, 1, 1, PRIM_LOD_FRAC, "
         "1)",
         0},
    };
    expect_decodes(cases);
}

TEST(combine_decode, PresetFormHandler)
{
    int32_t status = -1;
    macro_rec rec = test::handle_words(decode_dp_set_combine_mode, 0xFC127FFF, 0xFFFFF838, &status);
    EXPECT_EQ(test::text_of(rec), "gsDPSetCombineMode(G_CC_MODULATEI, G_CC_PASS2)");
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace tessel
