// The passes give the records of the plain passes over the whole list,
// whatever blocks the commands arrive in, called as the loader calls them:
// after each whole block while the input arrives, then once with all of it.
// Folds across block edges, runs cut by the end of the input, malformed
// commands and the end of the display list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/pass_stream.h"
#include "core/passes.h"
#include "core/vector.h"
#include "support/encode.h"
#include "support/long_lists.h"
#include "support/reference.h"
#include "support/support.h"

namespace tessel {
namespace {

using namespace encode;
using test::back_to_back_runs;
using test::damaged;
using test::ended_at;

bool same_record(const macro_rec &a, const macro_rec &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The records of the stream when blocks of `block` commands arrive, and
// its result; -2 when it stalled or asked for commands it had been told
// were all.
std::vector<macro_rec> streamed(const disasm_options &opts, const std::vector<unsigned char> &bytes, uint64_t block,
                                int32_t *result)
{
    uint64_t count = bytes.size() / 8;
    pass_stream s;
    pass_stream_init(&s, opts);
    std::vector<macro_rec> out;
    for (uint64_t available = block; available <= count && pass_stream_wants_commands(s); available += block) {
        while (const macro_rec *rec = pass_stream_next(&s, bytes.data(), available, false))
            out.push_back(*rec);
        if (pass_stream_why(s, false) == STREAM_STALLED) {
            *result = -2;
            return out;
        }
    }
    while (const macro_rec *rec = pass_stream_next(&s, bytes.data(), count, true))
        out.push_back(*rec);
    *result = pass_stream_why(s, true) == STREAM_ENDED ? pass_stream_result(s) : -2;
    return out;
}

// With the tables of each microcode, which stop and fold the same lists
// in different places.
void expect_same_as_reference(const std::vector<unsigned char> &bytes, std::vector<uint64_t> blocks,
                              bool ignore_errors = false, uint64_t window = UINT64_MAX)
{
    for (const microcode *ucode : {&microcode_f3dex, &microcode_f3d, &microcode_f3dex2}) {
        SCOPED_TRACE(ucode->name);
        disasm_options opts{ucode, ignore_errors};
        test::reference_result expected = test::reference_passes(opts, bytes.data(), bytes.size() / 8, window);
        for (uint64_t block : blocks) {
            int32_t result = -3;
            std::vector<macro_rec> got = streamed(opts, bytes, block, &result);
            EXPECT_EQ(result, expected.status) << "block " << block;
            ASSERT_EQ(got.size(), expected.records.size()) << "block " << block;
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_TRUE(same_record(got[i], expected.records[i])) << "record " << i << ", block " << block;
        }
    }
}

const std::vector<uint64_t> small_blocks = {1, 3, 7, 16, 17, 63, 64, 65, 1000};

TEST(pass_stream, RunsBackToBackAndCutByTheEnd)
{
    command_list list = back_to_back_runs(300);
    expect_same_as_reference(to_bytes(list), small_blocks);
    list.resize(list.size() - 3); // the last run loses its end
    expect_same_as_reference(to_bytes(list), small_blocks);
}

// Past 16,384 commands, in blocks of the size the loader reads: the last,
// completing call has to decode more than a window at once.
TEST(pass_stream, LongListsInTheLoadersBlocks)
{
    for (size_t length : {16400, 17000, 40000}) {
        SCOPED_TRACE(length);
        command_list list = back_to_back_runs(length);
        list.resize(length);
        expect_same_as_reference(to_bytes(list), {16384, 16384 + 5, 4096, 1000, 7}, false,
                                 length > 20000 ? 64 : UINT64_MAX);
    }
}

// Every way the last block can meet the window: the records that the
// calls before the last leave ahead, and the room behind them, depend on
// where the blocks end; the last call has to go on to the end of the list
// whatever they are.
TEST(pass_stream, EveryMeetingOfTheLastBlockAndTheWindow)
{
    command_list runs = back_to_back_runs(400);
    for (size_t length = 300; length < 340; ++length) {
        SCOPED_TRACE(length);
        std::vector<unsigned char> bytes = to_bytes(command_list(runs.begin(), runs.begin() + length));
        std::vector<uint64_t> blocks;
        for (uint64_t block = 17; block < 90; ++block)
            blocks.push_back(block);
        expect_same_as_reference(bytes, blocks);
    }
}

TEST(pass_stream, StopsWhereTheFirstPassStops)
{
    command_list list = back_to_back_runs(300);
    command_list malformed = list;
    malformed.insert(malformed.begin() + 40, vertex(0x06000000, 4, 0));
    malformed[40].w0 ^= 1; // a count that does not match its length
    expect_same_as_reference(to_bytes(malformed), small_blocks);
    expect_same_as_reference(to_bytes(malformed), small_blocks, true);
    for (size_t at : {0, 1, 23, 62, 63, 64, 65, 200})
        for (bool branch : {false, true})
            expect_same_as_reference(to_bytes(ended_at(list, at, branch)), {1, 16, 64, 1000});
}

TEST(pass_stream, RandomAndDamagedCommands)
{
    expect_same_as_reference(to_bytes(random_run_commands(7, 4000)), small_blocks, true);
    expect_same_as_reference(to_bytes(damaged(back_to_back_runs(4000), 11, 20)), small_blocks, true);
}

// The plain passes give a recogniser every clean record to the end of the
// list; the long-list tests give them a window of 64 records, which must
// make no difference.
TEST(pass_stream, ReferenceWindowChangesNothing)
{
    std::vector<unsigned char> bytes = to_bytes(back_to_back_runs(17000));
    disasm_options opts{&microcode_f3dex};
    test::reference_result whole = test::reference_passes(opts, bytes.data(), bytes.size() / 8);
    test::reference_result window = test::reference_passes(opts, bytes.data(), bytes.size() / 8, 64);
    ASSERT_EQ(whole.records.size(), window.records.size());
    for (size_t i = 0; i < whole.records.size(); ++i)
        ASSERT_TRUE(same_record(whole.records[i], window.records[i])) << i;
}

// disassemble is the same passes over a whole buffer.
TEST(pass_stream, DisassembleGivesTheSameRecords)
{
    const disasm_options opts = test::options_of(true);
    std::vector<unsigned char> bytes = to_bytes(damaged(back_to_back_runs(3000), 5, 30));
    test::reference_result expected = test::reference_passes(opts, bytes.data(), bytes.size() / 8);
    vector records;
    EXPECT_EQ(disassemble(opts, &records, bytes.data(), static_cast<int32_t>(bytes.size() / 8)), 0);
    ASSERT_EQ(records.size, expected.records.size());
    for (size_t i = 0; i < expected.records.size(); ++i)
        ASSERT_TRUE(same_record(*static_cast<macro_rec *>(vector_at(&records, i)), expected.records[i])) << i;
    vector_free(&records);
}

} // namespace
} // namespace tessel
