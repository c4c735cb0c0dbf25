// Palette loads: the special 16-entry and 256-entry forms, the general
// gsDPLoadTLUT for every other place and size, and the near misses.
#include <gtest/gtest.h>

#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// Encodes palette loads of six commands and checks that each becomes a single record with the
// right macro and arguments. The second test starts from a run that folds, changes one field of
// one command at a time, and expects the commands to be listed one by one. Both use the same image
// address, which the folded text must repeat.
constexpr uint32_t DRAM = 0x06001230;

TEST(tlut_load_fold, EachRunFoldsIntoItsMacro)
{
    // Palette n of 16 entries starts at tmem 256 + 16 * n, so palette 15 is at 496. Tmem 264 is no
    // multiple of 16 and 240 lies below 256, so both need the general macro, as does a count of 32
    // at a palette's start.
    const struct {
        const char *name;
        command_list run;
        const char *expected;
    } cases[] = {
        {"palette 0 of 16", tlut_pal16_run(0, DRAM), "gsDPLoadTLUT_pal16(0, 0x06001230)"},
        {"palette 15 of 16 (tmem 496)", tlut_pal16_run(15, DRAM), "gsDPLoadTLUT_pal16(15, 0x06001230)"},
        {"256 entries", tlut_pal256_run(DRAM), "gsDPLoadTLUT_pal256(0x06001230)"},
        {"16 entries off a palette boundary", tlut_load_run(16, 264, DRAM), "gsDPLoadTLUT(16, 0x0108, 0x06001230)"},
        {"16 entries below the palettes", tlut_load_run(16, 240, DRAM), "gsDPLoadTLUT(16, 0x00F0, 0x06001230)"},
        {"256 entries at tmem 384", tlut_load_run(256, 384, DRAM), "gsDPLoadTLUT(256, 0x0180, 0x06001230)"},
        {"32 entries at a palette", tlut_load_run(32, 256, DRAM), "gsDPLoadTLUT(32, 0x0100, 0x06001230)"},
        {"one entry at tmem 0", tlut_load_run(1, 0, DRAM), "gsDPLoadTLUT(1, 0x0000, 0x06001230)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<macro_rec> records = records_of(c.run);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(text_of(records[0]), c.expected);
        EXPECT_EQ(records[0].n_gfx, 6);
    }
}

TEST(tlut_load_fold, NearMissesStayUnfolded)
{
    constexpr int W0 = 0, W1 = 1;
    // The base run is palette 3, at tmem 256 + 3 * 16 = 304. The folded macro prints just the
    // palette number and the address, so folding a run with, say, another maskt would silently
    // drop that value. The width field holds the width less one, hence 1 for a width of 2.
    const struct {
        const char *name;
        field_edit edit;
    } cases[] = {
        {"image fmt", {0, W0, 23, 21, 2}},
        {"image siz", {0, W0, 20, 19, 1}},
        {"image width 2", {0, W0, 11, 0, 1}},
        {"pipe sync for the tile sync", {1, W0, 31, 24, 0xE7}},
        {"gsDPSetTileSize for the tile", {2, W0, 31, 24, 0xF2}},
        {"tile fmt", {2, W0, 23, 21, 2}},
        {"tile siz", {2, W0, 20, 19, 1}},
        {"tile line", {2, W0, 17, 9, 1}},
        {"tile number", {2, W1, 26, 24, 0}},
        {"tile palette", {2, W1, 23, 20, 1}},
        {"tile cmt", {2, W1, 19, 18, 1}},
        {"tile maskt", {2, W1, 17, 14, 1}},
        {"tile shiftt", {2, W1, 13, 10, 1}},
        {"tile cms", {2, W1, 9, 8, 2}},
        {"tile masks", {2, W1, 7, 4, 1}},
        {"tile shifts", {2, W1, 3, 0, 1}},
        {"pipe sync for the load sync", {3, W0, 31, 24, 0xE7}},
        {"gsDPLoadBlock for the palette load", {4, W0, 31, 24, 0xF3}},
        {"palette load tile", {4, W1, 26, 24, 6}},
        {"load sync for the pipe sync", {5, W0, 31, 24, 0xE6}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        command_list run = edited(tlut_pal16_run(3, DRAM), {c.edit});
        EXPECT_EQ(lines_of(run), unfolded_lines(run));
    }
}

} // namespace
} // namespace tessel::test
