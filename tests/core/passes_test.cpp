// The two passes through disassemble: where the first pass stops, the
// result it reports, and what a lack of memory leaves in the list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/macro_ids.h"
#include "core/passes.h"
#include "core/vector.h"
#include "support/support.h"

namespace tessel {
namespace {

std::vector<unsigned char> bytes_of(const std::vector<uint32_t> &words)
{
    std::vector<unsigned char> bytes;
    for (uint32_t w : words)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<unsigned char>(w >> shift));
    return bytes;
}

// A 16-entry palette load: six commands that fold into one record.
const std::vector<uint32_t> palette = {0xFD100000, 0x02000000, 0xE8000000, 0,          0xF5000100, 0x07000000,
                                       0xE6000000, 0,          0xF0000000, 0x0703C000, 0xE7000000, 0};

struct passes_test : ::testing::Test {
    vector records;
    void TearDown() override { vector_free(&records); }

    int32_t run(const std::vector<uint32_t> &words, int32_t count, const disasm_options &opts = test::options_of())
    {
        std::vector<unsigned char> bytes = bytes_of(words);
        return disassemble(opts, &records, bytes.data(), count);
    }
    const macro_rec &at(uint64_t i) { return *static_cast<const macro_rec *>(vector_at(&records, i)); }
};

TEST_F(passes_test, NoCommandsGiveAnEmptyList)
{
    EXPECT_EQ(run({}, 0), 0);
    EXPECT_EQ(records.size, 0u);
}

TEST_F(passes_test, RunsFoldAndTheCountBoundsTheFirstPass)
{
    std::vector<uint32_t> words = palette;
    words.insert(words.end(), palette.begin(), palette.end());
    EXPECT_EQ(run(words, 12), 0);
    ASSERT_EQ(records.size, 2u);
    EXPECT_EQ(at(0).id, ID_DP_LOAD_TLUT_PAL16);
    EXPECT_EQ(at(0).n_gfx, 6);
    EXPECT_EQ(at(1).id, ID_DP_LOAD_TLUT_PAL16);

    vector_free(&records);
    EXPECT_EQ(run(words, 8), 0); // the second run is cut short and stays unfolded
    ASSERT_EQ(records.size, 3u);
    EXPECT_EQ(at(1).id, ID_DP_SET_TEXTURE_IMAGE);
}

TEST_F(passes_test, MalformedCommandEndsTheListUnlessIgnored)
{
    const std::vector<uint32_t> words = {0xE7000000, 0, 0x0400103E, 0x06000000, 0xE7000000, 0};
    EXPECT_EQ(run(words, 3), 1);
    EXPECT_EQ(records.size, 1u);

    vector_free(&records);
    EXPECT_EQ(run(words, 3, test::options_of(true)), 0);
    EXPECT_EQ(records.size, 3u);
}

// Lets a number of reallocations succeed, then fails the rest.
int allocations_left = 0;
void *limited_realloc(void *block, size_t bytes)
{
    return allocations_left-- > 0 ? std::realloc(block, bytes) : nullptr;
}

TEST_F(passes_test, OutOfMemoryKeepsTheRecordsBeforeIt)
{
    std::vector<uint32_t> words = {0xE7000000, 0, 0xE7000000, 0, 0xE7000000, 0};
    words.insert(words.end(), palette.begin(), palette.end());
    words.insert(words.end(), {0xE7000000, 0, 0xE7000000, 0});
    allocations_left = 3; // capacities 1, 2 and 4: the fifth record fails
    vector_realloc = limited_realloc;
    int32_t result = run(words, 11);
    vector_realloc = std::realloc;

    EXPECT_EQ(result, -1);
    ASSERT_EQ(records.size, 4u);
    EXPECT_EQ(at(2).id, ID_DP_PIPE_SYNC);
    EXPECT_EQ(at(3).id, ID_DP_LOAD_TLUT_PAL16);
}

// A negative count reads nothing: disassemble cannot know how long the
// bytes are.
TEST_F(passes_test, NegativeCountReadsNothing)
{
    EXPECT_EQ(disassemble(test::options_of(), &records, nullptr, -1), 0);
    EXPECT_EQ(records.size, 0u);
}

} // namespace
} // namespace tessel
