// Tile loads: which runs fold into which of the nine macros, with which
// arguments, and the near misses that stay unfolded.
#include <gtest/gtest.h>

#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// Clamp, mask and shift values that tell every trailing argument apart,
// and the text they print as.
texture_load with_distinct_tail(texture_load t)
{
    t.tile = {.cms = 2, .cmt = 3, .masks = 0, .maskt = 6, .shifts = 11, .shiftt = 0};
    return t;
}

// Follows the argument order cms, cmt, masks, maskt, shifts, shiftt. The values 2, 3, 0, 6, 11 and
// 0 give six different texts, since a zero mask prints as G_TX_NOMASK and a zero shift as
// G_TX_NOLOD, so swapping two arguments changes the line.
constexpr const char *TAIL = "G_TX_NOMIRROR | G_TX_CLAMP, G_TX_MIRROR | G_TX_CLAMP, G_TX_NOMASK, 6, 11, G_TX_NOLOD)";

// Checks the encoder by itself, against numbers worked out by hand. The fold tests build their
// runs with it, so a mistake shared by encoder and recogniser would go unnoticed there.
TEST(tile_load_run, EncodesTheKnownExpansion)
{
    // A 32x32 4-bit tile of a 64 texel wide image goes in as 8-bit texels.
    command_list run = tile_load_run({.fmt = 2, .width = 64, .four_bit = true});
    EXPECT_EQ(field(run[0].w0, 20, 19), 1u);
    // The field holds the width less one: 64 texels of 4 bits are 32 texels of 8 bits, stored as
    // 31.
    EXPECT_EQ(field(run[0].w0, 11, 0) + 1, 32u);
    // The line counts 64-bit words: 32 texels of 4 bits take 16 bytes, which is 2 words.
    EXPECT_EQ(field(run[1].w0, 17, 9), 2u);
    // Coordinates have 2 fraction bits, so the last column is 31 * 4 = 124. The load counts 8-bit
    // texels, each covering two 4-bit ones, which halves it to 62.
    EXPECT_EQ(field(run[3].w1, 23, 12), 62u);
    // Rows are not halved, because the smaller texels change the width alone.
    EXPECT_EQ(field(run[3].w1, 11, 0), 124u);
    EXPECT_EQ(field(run[5].w0, 20, 19), 0u);
    // The render tile size is in 4-bit texels again, so the full 31 * 4 returns.
    EXPECT_EQ(field(run[6].w1, 23, 12), 124u);
}

struct tile_case {
    const char *name;
    texture_load t;
    const char *head; // the text up to the palette argument
};

TEST(tile_load_fold, EachRunFoldsIntoItsMacro)
{
    // Tmem 0 with render tile 0 gives the plain macro, another tmem the underscore form, and
    // another render tile the multi-tile form whatever the tmem. For YUV the line decides: a row
    // of 32 16-bit texels is 64 bytes, or 8 words, in the plain macro and 4 in the YUV one. With
    // an 8-bit render tile both come to 4 words, and the YUV macro must win.
    const tile_case cases[] = {
        // The three families by tmem and render tile.
        {"32x32 of a 64 wide 16-bit image",
         {.width = 64},
         "gsDPLoadTextureTile(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 0, 0, 0, 31, 31, 0"},
        {"render tile 2",
         {.rtile = 2, .width = 64},
         "gsDPLoadMultiTile(0x06000000, 0x0000, 2, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 0, 0, 0, 31, 31, 0"},
        {"tmem 256, render tile 1",
         {.tmem = 256, .rtile = 1, .width = 64},
         "gsDPLoadMultiTile(0x06000000, 0x0100, 1, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 0, 0, 0, 31, 31, 0"},
        {"tmem 256",
         {.tmem = 256, .width = 64},
         "_gsDPLoadTextureTile(0x06000000, 0x0100, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 0, 0, 0, 31, 31, 0"},
        // 4-bit images, loaded as 8-bit texels of half the width.
        {"4-bit CI",
         {.fmt = 2, .width = 64, .pal = 7, .four_bit = true},
         "gsDPLoadTextureTile_4b(0x06000000, G_IM_FMT_CI, 64, 0, 0, 0, 31, 31, 7"},
        {"4-bit, tmem 256",
         {.tmem = 256, .fmt = 2, .width = 64, .pal = 7, .four_bit = true},
         "_gsDPLoadTextureTile_4b(0x06000000, 0x0100, G_IM_FMT_CI, 64, 0, 0, 0, 31, 31, 7"},
        {"4-bit, render tile 1",
         {.rtile = 1, .fmt = 2, .width = 64, .pal = 7, .four_bit = true},
         "gsDPLoadMultiTile_4b(0x06000000, 0x0000, 1, G_IM_FMT_CI, 64, 0, 0, 0, 31, 31, 7"},
        {"4-bit, offset rectangle",
         {.fmt = 4, .width = 320, .uls = 8, .ult = 4, .lrs = 39, .lrt = 35, .four_bit = true},
         "gsDPLoadTextureTile_4b(0x06000000, G_IM_FMT_I, 320, 0, 8, 4, 39, 35, 0"},
        {"4-bit, 18 texels wide",
         {.fmt = 2, .width = 64, .lrs = 17, .four_bit = true},
         "gsDPLoadTextureTile_4b(0x06000000, G_IM_FMT_CI, 64, 0, 0, 0, 17, 31, 0"},
        // YUV images: the YUV line picks the YUV rows, the plain line the
        // plain ones.
        {"YUV, line 4",
         {.fmt = 1, .yuv = true},
         "gsDPLoadTextureTileYuv(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 0, 0, 0, 31, 31, 0"},
        {"YUV, tmem 256",
         {.tmem = 256, .fmt = 1, .yuv = true},
         "_gsDPLoadTextureTileYuv(0x06000000, 0x0100, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 0, 0, 0, 31, 31, 0"},
        {"YUV, render tile 5",
         {.rtile = 5, .fmt = 1, .yuv = true},
         "gsDPLoadMultiTileYuv(0x06000000, 0x0000, 5, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 0, 0, 0, 31, 31, 0"},
        {"YUV, line 8",
         {.fmt = 1},
         "gsDPLoadTextureTile(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 0, 0, 0, 31, 31, 0"},
        {"YUV, 8-bit render tile: both lines agree",
         {.fmt = 1, .siz = 1},
         "gsDPLoadTextureTileYuv(0x06000000, G_IM_FMT_YUV, G_IM_SIZ_8b, 32, 0, 0, 0, 31, 31, 0"},
        // Sizes and rectangles.
        {"8-bit render tile of a 16-bit image",
         {.siz = 1, .width = 64},
         "gsDPLoadTextureTile(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_8b, 64, 0, 0, 0, 31, 31, 0"},
        {"32-bit",
         {.siz = 3, .width = 64},
         "gsDPLoadTextureTile(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_32b, 64, 0, 0, 0, 31, 31, 0"},
        {"offset rectangle",
         {.timg = 0x0A001000, .fmt = 3, .width = 320, .pal = 2, .uls = 8, .ult = 4, .lrs = 39, .lrt = 35},
         "gsDPLoadTextureTile(0x0A001000, G_IM_FMT_IA, G_IM_SIZ_16b, 320, 0, 8, 4, 39, 35, 2"},
        {"lrs below uls, line truncated to 0",
         {.width = 64, .uls = 10, .lrs = 2},
         "gsDPLoadTextureTile(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 0, 10, 0, 2, 31, 0"},
    };
    for (const tile_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<macro_rec> records = records_of(tile_load_run(with_distinct_tail(c.t)));
        // Must hold before records[0] is read, and also shows that nothing of the run was left
        // over.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(text_of(records[0]), std::string(c.head) + ", " + TAIL);
        EXPECT_EQ(records[0].n_gfx, 7);
    }
}

// The run is encoded from t first and the edits are written over it afterwards, which allows
// fields that contradict each other. Edits may be empty when t itself describes a run without a
// macro.
struct tile_miss {
    const char *name;
    texture_load t;
    std::vector<field_edit> edits;
};

TEST(tile_load_fold, NearMissesStayUnfolded)
{
    constexpr int W0 = 0, W1 = 1;
    const texture_load four_bit = {.fmt = 2, .width = 64, .four_bit = true};
    // An edit names the command by its place in the run: 0 image, 1 load tile, 2 load sync, 3
    // load, 4 pipe sync, 5 render tile, 6 tile size. Its value must differ from what the encoder
    // wrote, or the run would still fold: cmt is 3 and shifts 11 here, so 0 breaks both. In "both
    // lines wrong" the tiles agree on 9, but 32 texels of 16 bits need 8. A tile size of 125 means
    // 31.25 texels, which the macros' whole-texel arguments cannot express.
    const tile_miss cases[] = {
        {"image, load and render tile all 8-bit", {.siz = 1}, {{0, W0, 20, 19, 1}, {1, W0, 20, 19, 1}}},
        {"4-bit image loaded as 16-bit", four_bit, {{0, W0, 20, 19, 2}, {1, W0, 20, 19, 2}}},
        {"YUV line without the YUV format", {.yuv = true}, {}},
        {"image fmt differs from the tiles", {}, {{0, W0, 23, 21, 2}}},
        {"load tile fmt", {}, {{1, W0, 23, 21, 2}}},
        {"load tile siz", {}, {{1, W0, 20, 19, 3}}},
        {"load tile number", {}, {{1, W1, 26, 24, 6}}},
        {"load tile palette", {}, {{1, W1, 23, 20, 1}}},
        {"render tile line differs from the load tile", {}, {{5, W0, 17, 9, 9}}},
        {"load tile tmem differs from the render tile", {}, {{1, W0, 8, 0, 256}}},
        {"both lines wrong", {}, {{1, W0, 17, 9, 9}, {5, W0, 17, 9, 9}}},
        {"pipe sync for the load sync", {}, {{2, W0, 31, 24, 0xE7}}},
        {"gsDPLoadBlock for gsDPLoadTile", {}, {{3, W0, 31, 24, 0xF3}}},
        {"load tile tile", {}, {{3, W1, 26, 24, 0}}},
        {"load uls odd", {}, {{3, W0, 23, 12, 1}}},
        {"load uls off the tile", {}, {{3, W0, 23, 12, 8}}},
        {"load ult", {}, {{3, W0, 11, 0, 4}}},
        {"load lrs", {}, {{3, W1, 23, 12, 120}}},
        {"load lrt", {}, {{3, W1, 11, 0, 120}}},
        {"4-bit load with full-width s", four_bit, {{3, W1, 23, 12, 124}}},
        {"load sync for the pipe sync", {}, {{4, W0, 31, 24, 0xE6}}},
        {"render fmt", {}, {{5, W0, 23, 21, 2}}},
        {"render siz 32-bit under a 16-bit load", {}, {{5, W0, 20, 19, 3}}},
        {"render cmt", {}, {{5, W1, 19, 18, 0}}},
        {"render shifts", {}, {{5, W1, 3, 0, 0}}},
        {"render tile number alone", {}, {{5, W1, 26, 24, 1}}},
        {"gsDPLoadTile for the tile size", {}, {{6, W0, 31, 24, 0xF4}}},
        {"tile size tile", {}, {{6, W1, 26, 24, 3}}},
        {"tile size uls with a fraction", {}, {{6, W0, 23, 12, 1}}},
        {"tile size ult with a fraction", {}, {{6, W0, 11, 0, 1}}},
        {"tile size lrs with a fraction", {}, {{6, W1, 23, 12, 125}}},
        {"tile size lrt with a fraction", {}, {{6, W1, 11, 0, 125}}},
    };
    for (const tile_miss &c : cases) {
        SCOPED_TRACE(c.name);
        command_list run = edited(tile_load_run(with_distinct_tail(c.t)), c.edits);
        // The reference is made from the edited run itself, so the changed field must also survive
        // in the printed commands.
        EXPECT_EQ(lines_of(run), unfolded_lines(run));
    }
}

} // namespace
} // namespace tessel::test
