// The embedding interface seen from outside, through <tessel/tessel.h>
// alone: statuses, record counts and both texts of a record, and the
// options a record keeps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <tessel/tessel.h>

#include "embed/texts.h"

namespace {

// A command whose opcode no decoder handles, and its texts.
const std::vector<unsigned char> RAW = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
// The eight bytes of RAW read as two big-endian 32-bit words: 12 34 56 78 gives 0x12345678 and 9A
// BC DE F0 gives 0x9ABCDEF0.
const char *RAW_STATIC = "(Gfx){0x12345678, 0x9ABCDEF0}";
const char *RAW_DYNAMIC = "*(glistp++) = (Gfx){0x12345678, 0x9ABCDEF0}";

// gsSPVertex(0x06000000, 4, 0) and gsSPEndDisplayList().
const std::vector<unsigned char> VERTEX_END = {0x04, 0x00, 0x10, 0x3F, 0x06, 0x00, 0x00, 0x00,
                                               0xB8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Only ignore_errors differs from the defaults. RAW needs it, because under default options its
// opcode ends the disassembly with status 1.
tessel::disassembly_options ignoring_errors()
{
    tessel::disassembly_options options;
    options.ignore_errors = true;
    return options;
}

TEST(embed, EmptyBufferGivesAnEmptyList)
{
    tessel::record_list list;
    EXPECT_EQ(tessel::disassemble_buffer(nullptr, 0, {}, &list), 0);
    EXPECT_TRUE(list.empty());
    // A command takes 8 bytes, so 7 bytes hold none. That counts as an empty buffer with status 0,
    // not as an error.
    EXPECT_EQ(tessel::disassemble_buffer(RAW.data(), 7, {}, &list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(embed, RawCommandInBothForms)
{
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(RAW.data(), RAW.size(), ignoring_errors(), &list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(tessel::n_gfx(list[0]), 1);
    EXPECT_EQ(tessel::render_static(list[0]), RAW_STATIC);
    EXPECT_EQ(tessel::render_dynamic(list[0], "glistp++"), RAW_DYNAMIC);
    // A null first argument puts nothing between the parentheses; the rest of the text is
    // unchanged.
    EXPECT_EQ(tessel::render_dynamic(list[0], nullptr), "*() = (Gfx){0x12345678, 0x9ABCDEF0}");
}

TEST(embed, VertexAndEndInBothForms)
{
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(VERTEX_END.data(), VERTEX_END.size(), {}, &list), 0);
    ASSERT_EQ(list.size(), 2u);
    // In the first command the low half 0x103F packs the count and the length: 4 << 10 is 0x1000,
    // and 4 vertices of 16 bytes less one is 0x3F.
    EXPECT_EQ(static_texts(list), (std::vector<std::string>{"gsSPVertex(0x06000000, 4, 0)", "gsSPEndDisplayList()"}));
    EXPECT_EQ(tessel::render_dynamic(list[0], "glistp++"), "gSPVertex(glistp++, 0x06000000, 4, 0)");
    EXPECT_EQ(tessel::render_dynamic(list[1], "glistp++"), "gSPEndDisplayList(glistp++)");
}

TEST(embed, RecordsKeepTheirOptions)
{
    // gsSPTexture with both scales 0x8000.
    const std::vector<unsigned char> texture = {0xBB, 0x00, 0x00, 0x01, 0x80, 0x00, 0x80, 0x00};
    tessel::disassembly_options plain;
    plain.use_q_macros = false;
    tessel::record_list without_q, with_q;
    // Both lists are filled before either is rendered, and the render calls take no options. The
    // texts can differ only because each record carries the options of its own call. With the
    // macros, 0x8000 / 65536 prints as 0.5.
    ASSERT_EQ(tessel::disassemble_buffer(texture.data(), texture.size(), plain, &without_q), 0);
    ASSERT_EQ(tessel::disassemble_buffer(texture.data(), texture.size(), {}, &with_q), 0);
    ASSERT_EQ(without_q.size(), 1u);
    ASSERT_EQ(with_q.size(), 1u);
    EXPECT_EQ(tessel::render_static(without_q[0]), "gsSPTexture(0x8000, 0x8000, 0, G_TX_RENDERTILE, G_ON)");
    EXPECT_EQ(tessel::render_static(with_q[0]), "gsSPTexture(qu016(0.5), qu016(0.5), 0, G_TX_RENDERTILE, G_ON)");
    EXPECT_EQ(tessel::render_dynamic(without_q[0], "gp"), "gSPTexture(gp, 0x8000, 0x8000, 0, G_TX_RENDERTILE, G_ON)");
}

TEST(embed, UnknownOpcodeStopsUnlessIgnored)
{
    std::vector<unsigned char> bytes = RAW;
    bytes.insert(bytes.end(), RAW.begin(), RAW.end());
    tessel::record_list list;
    // The first command already fails, so no record precedes the stop and the list is empty. With
    // errors ignored, both copies become raw records and the status is 0.
    EXPECT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), {}, &list), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), ignoring_errors(), &list), 0);
    EXPECT_EQ(static_texts(list), (std::vector<std::string>{RAW_STATIC, RAW_STATIC}));
}

TEST(embed, TrailingBytesAreIgnored)
{
    std::vector<unsigned char> bytes = RAW;
    // The buffer is now 15 bytes: one whole command and a remainder too short to decode, which
    // adds neither a record nor an error.
    bytes.insert(bytes.end(), {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}); // 7 of a second command
    tessel::record_list list;
    EXPECT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), ignoring_errors(), &list), 0);
    EXPECT_EQ(static_texts(list), (std::vector<std::string>{RAW_STATIC}));
}

TEST(embed, NewDisassemblyReplacesTheList)
{
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(RAW.data(), RAW.size(), ignoring_errors(), &list), 0);
    ASSERT_EQ(list.size(), 1u);
    // The same list is passed again, this time to a call that fails. The record from the first
    // call must not survive the failure.
    EXPECT_EQ(tessel::disassemble_buffer(RAW.data(), RAW.size(), {}, &list), 1);
    EXPECT_TRUE(list.empty());
}

TEST(embed, MovedListKeepsItsRecords)
{
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(RAW.data(), RAW.size(), ignoring_errors(), &list), 0);
    // After the move the source must read as empty, while the record still renders from its new
    // owner. Calling release() then empties that list too.
    tessel::record_list moved = std::move(list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(tessel::render_static(moved[0]), RAW_STATIC);
    moved.release();
    EXPECT_TRUE(moved.empty());
}

TEST(embed, BadArgumentsAreRefused)
{
    tessel::record_list list;
    EXPECT_EQ(tessel::disassemble_buffer(RAW.data(), RAW.size(), {}, nullptr), -1);
    // Null data is refused here because the size is 8; with size 0 the same null pointer is
    // accepted and gives an empty list.
    EXPECT_EQ(tessel::disassemble_buffer(nullptr, 8, {}, &list), -1);
}

} // namespace
