// Block loads: which runs fold into which of the eighteen macros, with
// which arguments, and the near misses that stay unfolded.
#include <gtest/gtest.h>

#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// Clamp, mask and shift values that tell every trailing argument apart,
// and the text they print as.
texture_load with_distinct_tail(texture_load t)
{
    // The zeros in maskt and shifts are deliberate: they print as G_TX_NOMASK and G_TX_NOLOD,
    // while masks 5 and shiftt 3 print as numbers, so a swap of the s and t arguments changes the
    // text. The load comes in by value, so the tables keep their own rows unchanged.
    t.tile = {.cms = 1, .cmt = 2, .masks = 5, .maskt = 0, .shifts = 0, .shiftt = 3};
    return t;
}

// The order is cms, cmt, masks, maskt, shifts, shiftt, closing parenthesis included. It must
// change together with the values in with_distinct_tail, since every expected text in the fold
// test ends with it.
constexpr const char *TAIL = "G_TX_MIRROR | G_TX_WRAP, G_TX_NOMIRROR | G_TX_CLAMP, 5, G_TX_NOMASK, G_TX_NOLOD, 3)";

// The worked expansions: the load's lrs and dxt and the render tile's line.
TEST(block_load_run, EncodesTheKnownExpansions)
{
    // The expected numbers are written out instead of computed, so that a mistake in the encoder's
    // formulas can't hide in the tests that build on it. For 32x32 16-bit, 1024 texels give lrs
    // 1023, a line of 512 bits is 8 words, and dxt is 2048 / 8 = 256. For 3x3 8-bit, (10 * 8 - 1)
    // / 16 - 1 gives 3, and a line shorter than one word counts as one, hence dxt 2048.
    struct expansion {
        const char *name;
        texture_load t;
        uint32_t lrs, dxt, line;
    } cases[] = {
        {"32x32 16-bit", {}, 1023, 256, 8},
        {"32x32 32-bit", {.siz = 3}, 1023, 128, 8},
        {"64x32 8-bit", {.siz = 1, .width = 64}, 1023, 256, 8},
        {"8x8 16-bit", {.width = 8, .height = 8}, 63, 1024, 2},
        {"16x16 4-bit", {.siz = 0, .width = 16, .height = 16}, 63, 2048, 1},
        {"3x3 8-bit", {.siz = 1, .width = 3, .height = 3}, 3, 2048, 1},
        {"5x5 4-bit", {.siz = 0, .width = 5, .height = 5}, 5, 2048, 1},
    };
    for (const expansion &c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below index into the fixed order of the run: command 3 is the block load, 5
        // the set-tile of the render tile and 6 its tile size.
        command_list run = block_load_run(c.t);
        EXPECT_EQ(field(run[3].w1, 23, 12), c.lrs);
        EXPECT_EQ(field(run[3].w1, 11, 0), c.dxt);
        // A 32-bit texture counts 16 bits a texel here, so 32 texels make 8 words, although the
        // same line counts as 16 words for dxt and gives 2048 / 16 = 128.
        EXPECT_EQ(field(run[5].w0, 17, 9), c.line);
        // Tile sizes are in quarter texels and name the last texel, not the count: a width of 32
        // is stored as 31 * 4 = 124.
        EXPECT_EQ(field(run[6].w1, 23, 12), (c.t.width - 1) * 4);
        EXPECT_EQ(field(run[6].w1, 11, 0), (c.t.height - 1) * 4);
    }
}

// One load and the macro call it must become. Fields left out of t keep the defaults of
// texture_load, a 32x32 16-bit RGBA image at 0x06000000 with tmem 0 and render tile 0.
struct block_case {
    const char *name;
    texture_load t;
    const char *head; // the text up to the palette argument
};

// The eighteen macros are three families, each in a plain, a 4-bit and a YUV kind, and each of
// these with and without the S for dxt 0. The table has at least one row for every one of them.
TEST(block_load_fold, EachRunFoldsIntoItsMacro)
{
    // The head shows which family was chosen. With tmem and render tile both 0 neither is printed,
    // a tmem alone adds one argument after the address, and any other render tile brings in both.
    // For the two rows about the plain line, a 64 texel 8-bit line is 8 words by either formula,
    // while 32 texels of 16 bits are 8 words plain but 4 as YUV. The 64x64 row reaches lrs 4095,
    // the highest value its 12-bit field holds.
    const block_case cases[] = {
        // The three families by tmem and render tile, plain and S.
        {"32x32 16-bit RGBA", {}, "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        {"dxt 0", {.swapped = true}, "gsDPLoadTextureBlockS(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        {"render tile 1",
         {.rtile = 1},
         "gsDPLoadMultiBlock(0x06000000, 0x0000, 1, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        {"render tile 1, dxt 0",
         {.rtile = 1, .swapped = true},
         "gsDPLoadMultiBlockS(0x06000000, 0x0000, 1, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        {"tmem 256", {.tmem = 256}, "_gsDPLoadTextureBlock(0x06000000, 0x0100, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        {"tmem 256, dxt 0",
         {.tmem = 256, .swapped = true},
         "_gsDPLoadTextureBlockS(0x06000000, 0x0100, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        {"tmem 256, render tile 2",
         {.tmem = 256, .rtile = 2},
         "gsDPLoadMultiBlock(0x06000000, 0x0100, 2, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0"},
        // 4-bit textures take the _4b rows, which have no siz argument.
        {"16x16 4-bit CI",
         {.fmt = 2, .siz = 0, .width = 16, .height = 16, .pal = 5},
         "gsDPLoadTextureBlock_4b(0x06000000, G_IM_FMT_CI, 16, 16, 5"},
        {"4-bit, dxt 0",
         {.fmt = 2, .siz = 0, .width = 16, .height = 16, .pal = 5, .swapped = true},
         "gsDPLoadTextureBlock_4bS(0x06000000, G_IM_FMT_CI, 16, 16, 5"},
        {"4-bit, tmem 256",
         {.tmem = 256, .fmt = 2, .siz = 0, .width = 16, .height = 16, .pal = 5},
         "_gsDPLoadTextureBlock_4b(0x06000000, 0x0100, G_IM_FMT_CI, 16, 16, 5"},
        {"4-bit, tmem 256, dxt 0",
         {.tmem = 256, .fmt = 2, .siz = 0, .width = 16, .height = 16, .pal = 5, .swapped = true},
         "_gsDPLoadTextureBlock_4bS(0x06000000, 0x0100, G_IM_FMT_CI, 16, 16, 5"},
        {"4-bit, render tile 3",
         {.rtile = 3, .fmt = 2, .siz = 0, .width = 16, .height = 16, .pal = 5},
         "gsDPLoadMultiBlock_4b(0x06000000, 0x0000, 3, G_IM_FMT_CI, 16, 16, 5"},
        {"4-bit, render tile 3, dxt 0",
         {.rtile = 3, .fmt = 2, .siz = 0, .width = 16, .height = 16, .pal = 5, .swapped = true},
         "gsDPLoadMultiBlock_4bS(0x06000000, 0x0000, 3, G_IM_FMT_CI, 16, 16, 5"},
        {"5x5 4-bit",
         {.fmt = 4, .siz = 0, .width = 5, .height = 5},
         "gsDPLoadTextureBlock_4b(0x06000000, G_IM_FMT_I, 5, 5, 0"},
        // YUV textures whose render tile has the YUV line.
        {"YUV", {.fmt = 1, .yuv = true}, "gsDPLoadTextureBlockYuv(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        {"YUV, dxt 0",
         {.fmt = 1, .swapped = true, .yuv = true},
         "gsDPLoadTextureBlockYuvS(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        {"YUV, tmem 256",
         {.tmem = 256, .fmt = 1, .yuv = true},
         "_gsDPLoadTextureBlockYuv(0x06000000, 0x0100, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        {"YUV, tmem 256, dxt 0",
         {.tmem = 256, .fmt = 1, .swapped = true, .yuv = true},
         "_gsDPLoadTextureBlockYuvS(0x06000000, 0x0100, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        {"YUV, render tile 4",
         {.rtile = 4, .fmt = 1, .yuv = true},
         "gsDPLoadMultiBlockYuv(0x06000000, 0x0000, 4, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        {"YUV, render tile 4, dxt 0",
         {.rtile = 4, .fmt = 1, .swapped = true, .yuv = true},
         "gsDPLoadMultiBlockYuvS(0x06000000, 0x0000, 4, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        // Where both line formulas agree, the YUV row stands first and wins;
        // where they differ, a YUV image with the plain line is a plain load.
        {"YUV 8-bit, plain line",
         {.fmt = 1, .siz = 1, .width = 64},
         "gsDPLoadTextureBlockYuv(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_8b, 64, 32, 0"},
        {"YUV 16-bit, plain line",
         {.fmt = 1},
         "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0"},
        // Texel sizes and shapes.
        {"32x32 32-bit", {.siz = 3}, "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_32b, 32, 32, 0"},
        {"64x32 8-bit IA",
         {.fmt = 3, .siz = 1, .width = 64},
         "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_IA, G_IM_SIZ_8b, 64, 32, 0"},
        {"8x8 16-bit",
         {.width = 8, .height = 8},
         "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 8, 8, 0"},
        {"3x3 8-bit CI",
         {.fmt = 2, .siz = 1, .width = 3, .height = 3, .pal = 15},
         "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_CI, G_IM_SIZ_8b, 3, 3, 15"},
        {"4x2 16-bit, one word a line",
         {.timg = 0x80123450, .width = 4, .height = 2},
         "gsDPLoadTextureBlock(0x80123450, G_IM_FMT_RGBA, G_IM_SIZ_16b, 4, 2, 0"},
        {"64x64 16-bit, the largest load",
         {.width = 64, .height = 64},
         "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 64, 0"},
    };
    for (const block_case &c : cases) {
        SCOPED_TRACE(c.name);
        // The tail is set here for all rows, so a row states only what it is about, and its head
        // has to end before the clamp arguments.
        std::vector<macro_rec> records = records_of(block_load_run(with_distinct_tail(c.t)));
        // This has to be an ASSERT: the lines below read records[0], which doesn't exist if the
        // list came back empty.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(text_of(records[0]), std::string(c.head) + ", " + TAIL);
        // The record must account for all seven commands it replaces, not just print the right
        // text.
        EXPECT_EQ(records[0].n_gfx, 7);
    }
}

// A run that differs from a foldable one in a single respect, made by overwriting bit fields after
// encoding. With no edits, the load itself is the miss, as in the row where yuv gives a line of 4
// words but the format stays RGBA, which needs 8.
struct block_miss {
    const char *name;
    texture_load t;
    std::vector<field_edit> edits;
};

TEST(block_load_fold, NearMissesStayUnfolded)
{
    // These pick the command word in an edit, which reads command, word, high bit, low bit, value.
    // So {3, W1, 11, 0, 257} puts 257 in place of the dxt 256 of the block load.
    constexpr int W0 = 0, W1 = 1;
    // Each value must differ from what the run already holds, or the run would still fold and the
    // row would fail. The render tile rows therefore depend on with_distinct_tail: cmt 2 becomes
    // 0, maskt 0 becomes 1 and shiftt 3 becomes 0. The two rows with lrs rounded up hold the last
    // unit that would cover the whole texture, 4 instead of 3 and 6 instead of 5, which the macros
    // don't produce.
    const block_miss cases[] = {
        {"image width 2", {}, {{0, W0, 11, 0, 1}}},
        {"image fmt differs from the tiles", {}, {{0, W0, 23, 21, 2}}},
        {"image siz differs from the load tile", {}, {{0, W0, 20, 19, 3}}},
        {"YUV line without the YUV format", {.yuv = true}, {}},
        {"load tile fmt", {}, {{1, W0, 23, 21, 2}}},
        {"load tile siz", {}, {{1, W0, 20, 19, 3}}},
        {"load tile line", {}, {{1, W0, 17, 9, 8}}},
        {"load tile number", {}, {{1, W1, 26, 24, 6}}},
        {"load tile palette", {}, {{1, W1, 23, 20, 1}}},
        {"pipe sync for the load sync", {}, {{2, W0, 31, 24, 0xE7}}},
        {"gsDPLoadTile for gsDPLoadBlock", {}, {{3, W0, 31, 24, 0xF4}}},
        {"load block tile", {}, {{3, W1, 26, 24, 0}}},
        {"load block uls", {}, {{3, W0, 23, 12, 4}}},
        {"load block ult", {}, {{3, W0, 11, 0, 4}}},
        {"load block lrs", {}, {{3, W1, 23, 12, 1022}}},
        {"load block dxt", {}, {{3, W1, 11, 0, 257}}},
        {"3x3 8-bit with lrs rounded up", {.siz = 1, .width = 3, .height = 3}, {{3, W1, 23, 12, 4}}},
        {"5x5 4-bit with lrs rounded up", {.siz = 0, .width = 5, .height = 5}, {{3, W1, 23, 12, 6}}},
        {"load sync for the pipe sync", {}, {{4, W0, 31, 24, 0xE6}}},
        {"gsDPSetTileSize for the render tile", {}, {{5, W0, 31, 24, 0xF2}}},
        {"render fmt", {}, {{5, W0, 23, 21, 2}}},
        {"render siz 32-bit under a 16-bit load", {}, {{5, W0, 20, 19, 3}}},
        {"render line", {}, {{5, W0, 17, 9, 7}}},
        {"render tmem", {}, {{5, W0, 8, 0, 256}}},
        {"render tile number alone", {}, {{5, W1, 26, 24, 1}}},
        {"render cmt", {}, {{5, W1, 19, 18, 0}}},
        {"render maskt", {}, {{5, W1, 17, 14, 1}}},
        {"render shiftt", {}, {{5, W1, 13, 10, 0}}},
        {"render cms", {}, {{5, W1, 9, 8, 0}}},
        {"render masks", {}, {{5, W1, 7, 4, 0}}},
        {"render shifts", {}, {{5, W1, 3, 0, 1}}},
        {"gsDPLoadTile for the tile size", {}, {{6, W0, 31, 24, 0xF4}}},
        {"tile size tile", {}, {{6, W1, 26, 24, 1}}},
        {"tile size uls", {}, {{6, W0, 23, 12, 4}}},
        {"tile size ult", {}, {{6, W0, 11, 0, 4}}},
        {"tile size lrs with a fraction", {}, {{6, W1, 23, 12, 125}}},
        {"tile size lrt with a fraction", {}, {{6, W1, 11, 0, 125}}},
    };
    for (const block_miss &c : cases) {
        SCOPED_TRACE(c.name);
        // The edits come last, on the encoded words, because a changed texture_load would change
        // all commands that use the field and give another consistent run.
        command_list run = edited(block_load_run(with_distinct_tail(c.t)), c.edits);
        // The expectation is each command decoded on its own, so no text is written by hand, and a
        // fold of only part of the run fails as well.
        EXPECT_EQ(lines_of(run), unfolded_lines(run));
    }
}

} // namespace
} // namespace tessel::test
