// F3DEX2's form handlers called directly, as a variant row's handler is:
// each decodes its command as that form whatever the field that makes the
// kind-0 decoder choose it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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

// F3DEX2 has F3DEX's macros but the matrix insertion, and five of its own;
// the macros both have print the same number of arguments but gsMoveMem,
// which has four in F3DEX2.
TEST(f3dex2_table, MacrosBesideF3dex)
{
    const uint32_t own[] = {ID_SP_GEOMETRY_MODE, ID_SP_LOAD_GEOMETRY_MODE, ID_SP_POP_MATRIX_N, ID_SP_DMA_READ,
                            ID_SP_DMA_WRITE};
    for (uint32_t id = 0; id < MACRO_COUNT; ++id) {
        SCOPED_TRACE(macro_names[id]);
        bool is_own = std::find(std::begin(own), std::end(own), id) != std::end(own);
        EXPECT_EQ(has_row(microcode_f3dex2, id),
                  id == ID_SP_INSERT_MATRIX ? false : is_own || has_row(microcode_f3dex, id));
        if (has_row(microcode_f3dex2, id) && has_row(microcode_f3dex, id) && id != ID_MOVE_MEM) {
            EXPECT_EQ(row_of(microcode_f3dex2, id).n_args, row_of(microcode_f3dex, id).n_args);
        }
    }
    EXPECT_EQ(row_of(microcode_f3dex2, ID_MOVE_MEM).n_args, 4);
    EXPECT_EQ(row_of(microcode_f3dex, ID_MOVE_MEM).n_args, 3);
}

} // namespace
} // namespace tessel::test
