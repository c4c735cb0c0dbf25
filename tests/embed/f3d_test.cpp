// Fast3D through the embedding interface: the same bytes read by Fast3D
// and by F3DEX give each microcode's own listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tessel/tessel.h>

#include "embed/texts.h"

namespace {

// gsSPVertex(0x06000000, 4, 0), gsSP1Triangle(1, 2, 3, 0) and
// gsSPModifyVertex(2, G_MWO_POINT_ST, 0x00400080) in Fast3D.
const std::vector<unsigned char> FAST3D = {0x04, 0x30, 0x00, 0x40, 0x06, 0x00, 0x00, 0x00, 0xBF, 0x00, 0x00, 0x00,
                                           0x00, 0x0A, 0x14, 0x1E, 0xBC, 0x00, 0x64, 0x0C, 0x00, 0x40, 0x00, 0x80};

TEST(embed_f3d, BytesReadByEachMicrocode)
{
    tessel::disassembly_options f3d_options, f3dex_options;
    f3d_options.microcode = tessel::microcode_kind::f3d;
    // F3DEX reads a vertex count of 0 from these bytes, which is invalid, so this side needs
    // ignore_errors to return 0 and list all three commands. Its microcode is left at the default,
    // F3DEX.
    f3dex_options.ignore_errors = true;
    tessel::record_list f3d, f3dex;
    ASSERT_EQ(tessel::disassemble_buffer(FAST3D.data(), FAST3D.size(), f3d_options, &f3d), 0);
    ASSERT_EQ(tessel::disassemble_buffer(FAST3D.data(), FAST3D.size(), f3dex_options, &f3dex), 0);
    // Fast3D keeps the vertex count less one in the high four bits of 0x30, so 3 means 4 vertices,
    // loaded from index 0. Triangle bytes are ten times the index: 0x0A, 0x14 and 0x1E give 1, 2
    // and 3. The moveword offset 0x0064 is 100, or 2 * 40 + 20, so it names vertex 2 and the field
    // at 0x14.
    EXPECT_EQ(static_texts(f3d), (std::vector<std::string>{"gsSPVertex(0x06000000, 4, 0)", "gsSP1Triangle(1, 2, 3, 0)",
                                                           "gsSPModifyVertex(2, G_MWO_POINT_ST, 0x00400080)"}));
    EXPECT_EQ(dynamic_texts(f3d, "glistp++"),
              (std::vector<std::string>{"gSPVertex(glistp++, 0x06000000, 4, 0)", "gSP1Triangle(glistp++, 1, 2, 3, 0)",
                                        "gSPModifyVertex(glistp++, 2, G_MWO_POINT_ST, 0x00400080)"}));
    // F3DEX doubles its indices instead: 0x30 is vertex 24, and the triangle bytes halve to 5, 10
    // and 15. The count comes from 0x0040 >> 10, which is 0. The moveword is not folded into a
    // vertex change here, so its offset prints raw.
    EXPECT_EQ(static_texts(f3dex),
              (std::vector<std::string>{"gsSPVertex(0x06000000, 0 /* INVALID */, 24)", "gsSP1Triangle(5, 10, 15, 0)",
                                        "gsMoveWd(G_MW_POINTS, 0x0064, 0x00400080)"}));
}

} // namespace

namespace {

// An old Fast3D texture rectangle, then the perspective scale of each
// Fast3D: the lone command of the old one and the moveword of the other.
const std::vector<unsigned char> OLD_FAST3D = {0xE4, 0x10, 0x02, 0x00, 0x00, 0x04, 0x00, 0xC0, 0xB3, 0x00,
                                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB2, 0x00, 0x00, 0x00,
                                               0x04, 0x00, 0x04, 0x00, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x00,
                                               0x80, 0x00, 0xBC, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x80, 0x00};

TEST(embed_f3d, OldFast3dHasItsOwnRecords)
{
    tessel::disassembly_options old_options, f3d_options;
    old_options.microcode = tessel::microcode_kind::f3d_old;
    f3d_options.microcode = tessel::microcode_kind::f3d;
    // 0xB2 has no macro in this microcode and prints as raw words, so the listing has to go on
    // past it.
    f3d_options.ignore_errors = true;
    tessel::record_list old_list, f3d_list;
    ASSERT_EQ(tessel::disassemble_buffer(OLD_FAST3D.data(), OLD_FAST3D.size(), old_options, &old_list), 0);
    ASSERT_EQ(tessel::disassemble_buffer(OLD_FAST3D.data(), OLD_FAST3D.size(), f3d_options, &f3d_list), 0);
    // Rectangle corners count quarter pixels: 0x040 / 4 is 16 and 0x200 / 4 is 128. The steps are
    // 0x0400 / 1024, which is 1, and the scale is 0x8000 / 65536, which is 0.5.
    EXPECT_EQ(
        static_texts(old_list),
        (std::vector<std::string>{"gsSPTextureRectangle(qu102(16), qu102(48), qu102(64), qu102(128), "
                                  "G_TX_RENDERTILE, 0, 0, qs510(1), qs510(1))",
                                  "gsSPPerspNormalize(qu016(0.5))", "gsMoveWd(G_MW_PERSPNORM, 0x0000, 0x00008000)"}));
    // The rectangle takes in the 0xB3 and 0xB2 commands after it, so five commands make three
    // records.
    EXPECT_EQ(tessel::n_gfx(old_list[0]), 3);
    // Nothing folds here, so each of the five commands has its own record, and the perspective
    // macro moves from 0xB4 to the moveword.
    EXPECT_EQ(static_texts(f3d_list),
              (std::vector<std::string>{"gsTexRect(qu102(16), qu102(48), qu102(64), qu102(128), G_TX_RENDERTILE)",
                                        "gsDPHalf2(0x00000000)", "(Gfx){0xB2000000, 0x04000400}",
                                        "gsDPHalf1(0x00008000)", "gsSPPerspNormalize(qu016(0.5))"}));
    EXPECT_EQ(dynamic_texts(old_list, "g++")[1], "gSPPerspNormalize(g++, qu016(0.5))");
}

} // namespace
