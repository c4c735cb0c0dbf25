// Fast3D's own decoders, through the table of tessel.f3d, and the handlers
// of its forms called directly, as the handler of a variant row is: each
// decodes its command as that form without testing what chooses it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/handlers.h"
#include "core/microcode.h"
#include "core/passes.h"
#include "decode/decode_case.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::handle_words;

const disasm_options f3d = {&microcode_f3d};

std::string f3d_text(uint32_t w0, uint32_t w1, int32_t *status)
{
    unsigned char bytes[8];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(w0 >> (24 - 8 * i));
        bytes[4 + i] = static_cast<unsigned char>(w1 >> (24 - 8 * i));
    }
    macro_rec rec;
    *status = decode_gfx(microcode_f3d, &rec, bytes);
    EXPECT_EQ(rec.n_gfx, 1);
    return test::text_of(rec, f3d);
}

// The same words mean other commands in F3DEX.
TEST(rsp_f3d_decode, CommandsOfFast3d)
{
    const test::decode_case cases[] = {
        {0x0400103F, 0x06000000, "gsSPVertex(0x06000000, 1 /* INVALID */, 0)", 1},
        {0x04010010, 0x06000000, "gsSPVertex(0x06000000, 1, 1)", 0},
        {0xBF000000, 0x00020406, "gsSP1Triangle(0 /* INVALID */, 0 /* INVALID */, 0 /* INVALID */, 0)", 1},
        {0xBF000000, 0x0014283C, "gsSP1Triangle(2, 4, 6, 0)", 0},
        {0xB5000000, 0x00020400, "gsSPLine3D(0 /* INVALID */, 0 /* INVALID */, 0)", 1},
        {0xBE000000, 0x00000140, "gsSPCullDisplayList(0, 7)", 0},
        {0xBE000002, 0x0000000E, "gsSPCullDisplayList(0 /* INVALID */, 15 /* INVALID */)", 1},
        {0xBC00000C, 0x00000000, "gsSPModifyVertex(0, 0x0000, 0x00000000)", 0},
        {0xBC00010C, 0x00000000, "gsSPModifyVertex(0, 0x0001, 0x00000000)", 0},
        {0xB6000000, 0x00800001, "gsSPClearGeometryMode(G_ZBUFFER | 0x00800000)", 0},
    };
    for (const test::decode_case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << std::uppercase << c.w0 << " " << c.w1);
        int32_t status = -1;
        EXPECT_EQ(f3d_text(c.w0, c.w1, &status), c.text);
        EXPECT_EQ(status, c.status);
    }
}

TEST(rsp_f3d_decode, FormsDecodedDirectly)
{
    int32_t status = -1;
    // A width that the line command would print as gsSPLineW3D.
    macro_rec line = handle_words(decode_sp_line_3d_f3d, 0xB5000000, 0x030A1E05, &status);
    EXPECT_EQ(test::text_of(line, f3d), "gsSPLine3D(1, 3, 3)");
    EXPECT_EQ(status, 0);
    // The vertex modification reads the offset whatever the index.
    macro_rec vertex = handle_words(decode_sp_modify_vertex_f3d, 0xBC007806, 0xFFFFFFFF, &status);
    EXPECT_EQ(test::text_of(vertex, f3d), "gsSPModifyVertex(3, 0x0000, 0xFFFFFFFF)");
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace tessel
