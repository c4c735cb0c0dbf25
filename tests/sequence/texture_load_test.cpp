// How texture and palette loads fold within a list: the records around a
// run, runs that follow each other, runs cut short, and what a recogniser
// leaves in the record it rewrites.
#include <gtest/gtest.h>

#include <cstring>

#include "core/handlers.h"
#include "core/macro_ids.h"
#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// Joins encoded load runs and single commands into lists, and checks what the disassembler makes
// of them. Most checks go through records_of or lines_of, which give the folded result, with
// unfolded_lines as the reference for runs that must stay apart. The last test bypasses that path:
// decode_run yields one record per command, and fold_as applies a single recogniser to them.
const texture_load BLOCK = {};
const texture_load TILE = {.width = 64};

const char *const BLOCK_TEXT = "gsDPLoadTextureBlock(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0, "
                               "G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, "
                               "G_TX_NOLOD, G_TX_NOLOD)";

TEST(texture_load_fold, RecordsAroundARunKeepTheirPlace)
{
    // Ten commands go in and four records come out, since the seven of the block load become one.
    // The tile sync stands directly behind the run, so a fold that took one command too many would
    // lose it.
    command_list commands = join({{full_sync()}, block_load_run(BLOCK), {tile_sync(), pipe_sync()}});
    std::vector<macro_rec> records = records_of(commands);
    std::vector<std::string> expected = {"gsDPFullSync()", BLOCK_TEXT, "gsDPTileSync()", "gsDPPipeSync()"};
    EXPECT_EQ(lines_of(commands), expected);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].n_gfx, 7);
    EXPECT_EQ(records[2].n_gfx, 1);
}

TEST(texture_load_fold, RunsDirectlyAfterEachOtherAllFold)
{
    // No other command separates the runs, so each fold must stop exactly at its end for the next
    // one to be found. The sizes below add up to the 34 commands of the list.
    command_list commands = join({tlut_pal16_run(2, 0x06000000),
                                  block_load_run(BLOCK),
                                  tile_load_run(TILE),
                                  tlut_pal256_run(0x06000800),
                                  block_load_run({.swapped = true}),
                                  {pipe_sync()}});
    std::vector<macro_rec> records = records_of(commands);
    std::vector<uint32_t> ids, sizes;
    for (const macro_rec &rec : records) {
        ids.push_back(rec.id);
        sizes.push_back(static_cast<uint32_t>(rec.n_gfx));
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{ID_DP_LOAD_TLUT_PAL16, ID_DP_LOAD_TEXTURE_BLOCK, ID_DP_LOAD_TEXTURE_TILE,
                                          ID_DP_LOAD_TLUT_PAL256, ID_DP_LOAD_TEXTURE_BLOCK_S, ID_DP_PIPE_SYNC}));
    EXPECT_EQ(sizes, (std::vector<uint32_t>{6, 7, 7, 6, 7, 1}));
    EXPECT_EQ(text_of(records[1]), BLOCK_TEXT);
}

TEST(texture_load_fold, IncompleteRunsStayUnfolded)
{
    const struct {
        const char *name;
        command_list run;
    } runs[] = {
        {"palette load", tlut_pal16_run(0, 0x06000000)},
        {"block load", block_load_run(BLOCK)},
        {"tile load", tile_load_run(TILE)},
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(r.name);
        command_list cut(r.run.begin(), r.run.end() - 1);
        EXPECT_EQ(lines_of(cut), unfolded_lines(cut)) << "cut by the end of the list";
        command_list gap = r.run;
        // Dropping the fourth command and adding a sync at the end keeps the list as long as the
        // full run. A recogniser that merely checked the number of records would fold it.
        gap.erase(gap.begin() + 3);
        gap.push_back(full_sync());
        EXPECT_EQ(lines_of(gap), unfolded_lines(gap)) << "one record missing";
    }
}

// A recogniser called directly: it looks at no record past the count it
// is given, and leaves nothing of the first record's old arguments.
TEST(texture_load_fold, RecogniserReadsOnlyItsCountAndClearsTheRecord)
{
    const struct {
        const char *name;
        command_list run;
        uint32_t id;
        int n_args;
    } cases[] = {
        {"palette", tlut_pal256_run(0x06000000), ID_DP_LOAD_TLUT_PAL256, 1},
        {"block", block_load_run({.siz = 0}), ID_DP_LOAD_TEXTURE_BLOCK_4B, 11},
        {"tile", tile_load_run(TILE), ID_DP_LOAD_TEXTURE_TILE, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The full sync is a marker behind the run: a fold must neither take it in nor lose it.
        std::vector<macro_rec> records = decode_run(join({c.run, {full_sync()}}));
        int32_t run_length = static_cast<int32_t>(c.run.size());
        std::vector<macro_rec> before = records;
        EXPECT_EQ(fold_as(c.id, records.data(), run_length - 1), 0);
        EXPECT_EQ(std::memcmp(records.data(), before.data(), records.size() * sizeof(macro_rec)), 0);

        // One record more than the run is offered, yet the result must still be the run's length
        // less one. The assertion stops the case here on failure, because the checks below read
        // the rewritten record.
        ASSERT_EQ(fold_as(c.id, records.data(), run_length + 1), run_length - 1);
        EXPECT_EQ(records[0].id, c.id);
        EXPECT_EQ(records[0].n_gfx, run_length);
        // The unused slots must be cleared, as the first record held the arguments of the image
        // command before the fold.
        for (int slot = c.n_args; slot < MAX_ARGS; ++slot) {
            EXPECT_EQ(records[0].arg[slot], 0u) << slot;
            EXPECT_EQ(records[0].fmt[slot], nullptr) << slot;
        }
        // The fold closes the gap it makes, so the marker moves from behind the run to index 1.
        EXPECT_EQ(records[1].id, ID_DP_FULL_SYNC);
    }
}

} // namespace
} // namespace tessel::test
