// F3DEX2's form handlers called directly, as a variant row's handler is:
// each decodes its command as that form whatever the field that makes the
// kind-0 decoder choose it holds.
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "decode_case.h"

namespace tessel::test {
namespace {

disasm_options f3dex2_options() { return {&microcode_f3dex2, false, true, false}; }

struct direct_case {
    decode_fn handler;
    uint32_t w0, w1;
    const char *text;
    int32_t status;
};

TEST(f3dex2_forms, HandlersCalledDirectly)
{
    const direct_case cases[] = {
        // The geometry-mode forms print one mask and ignore the other.
        {decode_sp_load_geometry_mode, 0xD9FDFFFF, 0x00000005, "gsSPLoadGeometryMode(G_ZBUFFER | G_SHADE)", 0},
        {decode_sp_set_geometry_mode_f3dex2, 0xD9000000, 0x00000400, "gsSPSetGeometryMode(G_CULL_BACK)", 0},
        {decode_sp_clear_geometry_mode_f3dex2, 0xD9FDFFFF, 0x00000005, "gsSPClearGeometryMode(G_LIGHTING)", 0},
        // The pop of one matrix whatever w1 holds; its fixed fields still hold.
        {decode_sp_pop_matrix_f3dex2, 0xD8380002, 0x00000080, "gsSPPopMatrix(G_MTX_MODELVIEW)", 0},
        {decode_sp_pop_matrix_f3dex2, 0xD8380006, 0x00000040, "(Gfx){0xD8380006, 0x00000040}", 1},
        {decode_sp_dma_write, 0xD61000FF, 0x80100000, "gsSPDmaWrite(0x0400, 0x80100000, 0x0100)", 0},
        {decode_sp_line_3d_f3dex2, 0x08020405, 0, "gsSPLine3D(1, 2, 0)", 0},
        {decode_sp_light_f3dex2, 0xDC10180A, 0x06000100, "gsSPLight(0x06000100, 7)", 0},
        {decode_sp_num_lights_f3dex2, 0xDB020004, 0x00000048, "gsSPNumLights(3)", 0},
        {decode_sp_segment_f3dex2, 0xDB06003C, 0x00100000, "gsSPSegment(0x0F, 0x00100000)", 0},
        {decode_sp_segment_f3dex2, 0xDB060040, 0x00100000, "gsSPSegment(16 /* INVALID */, 0x00100000)", 1},
    };
    for (const direct_case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << std::uppercase << c.w0 << " " << c.w1);
        int32_t status = -1;
        macro_rec rec = handle_words(c.handler, c.w0, c.w1, &status);
        EXPECT_EQ(text_of(rec, f3dex2_options()), c.text);
        EXPECT_EQ(status, c.status);
    }
}

// The table has the family's rows of F3DEX2 by kind, and no row for the
// matrix insertion, whose macro F3DEX2 does not have.
TEST(f3dex2_table, RowsByKind)
{
    int32_t kinds[3] = {};
    for (int32_t r = 0; r < microcode_f3dex2.row_count; ++r)
        ++kinds[microcode_f3dex2.rows[r].kind];
    EXPECT_EQ(kinds[KIND_DECODE], 51);
    EXPECT_EQ(kinds[KIND_VARIANT], 35);
    EXPECT_EQ(kinds[KIND_SEQUENCE], 47);
    EXPECT_FALSE(has_row(microcode_f3dex2, ID_SP_INSERT_MATRIX));
    EXPECT_EQ(row_of(microcode_f3dex2, ID_MOVE_MEM).n_args, 4);
}

} // namespace
} // namespace tessel::test
