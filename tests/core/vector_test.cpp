// The growable array: growth by doubling, refusals, and a failed growth
// that leaves the vector as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "core/vector.h"

namespace tessel {
namespace {

// Makes every reallocation fail while it lives.
struct failing_realloc {
    failing_realloc()
    {
        // A lambda without captures converts to the plain function pointer that vector_realloc
        // holds. Returning null without touching the old block is what realloc itself does when
        // memory runs out.
        vector_realloc = [](void *, size_t) -> void * { return nullptr; };
    }
    // The hook is global, so it has to be put back before another test grows a vector.
    ~failing_realloc() { vector_realloc = std::realloc; }
};

struct vector_test : ::testing::Test {
    vector v;
    // The element size of 4 has to match the uint32_t that at() reads.
    void SetUp() override { vector_init(&v, 4); }
    void TearDown() override { vector_free(&v); }

    // There is no null check here, so i must be below v.size; vector_at returns null for an index
    // past the elements.
    uint32_t at(uint64_t i) { return *static_cast<uint32_t *>(vector_at(&v, i)); }
};

TEST_F(vector_test, InitIsEmptyWithoutStorage)
{
    EXPECT_EQ(v.element_size, 4u);
    EXPECT_EQ(v.size, 0u);
    EXPECT_EQ(v.capacity, 0u);
    EXPECT_EQ(v.begin, nullptr);
    EXPECT_EQ(vector_at(&v, 0), nullptr);
}

TEST_F(vector_test, CapacityDoublesOneElementAtATime)
{
    // Entry i is the capacity after i + 1 pushes. The fifth push finds 4 of 4 used and doubles to
    // 8, and the ninth finds 8 of 8 used and doubles to 16.
    const uint64_t expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
    for (uint32_t i = 0; i < 9; ++i) {
        ASSERT_NE(vector_push_back(&v, 1, &i), nullptr);
        EXPECT_EQ(v.capacity, expected[i]) << "after " << i + 1 << " pushes";
    }
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ(at(i), i);
}

TEST(vector_growth, EightBytesAtATimeGrowsByEights)
{
    vector bytes;
    vector_init(&bytes, 1);
    const unsigned char command[8] = {};
    // The first push needs 8 from nothing. The third needs 24 and gets twice 16, the fourth fills
    // those 32 exactly, and the fifth needs 40 and gets 64.
    const uint64_t expected[] = {8, 16, 32, 32, 64};
    for (uint64_t capacity : expected) {
        ASSERT_NE(vector_push_back(&bytes, 8, command), nullptr);
        EXPECT_EQ(bytes.capacity, capacity);
    }
    vector_free(&bytes);
}

TEST_F(vector_test, InsertInTheMiddleMovesTheTailUp)
{
    const uint32_t first[] = {1, 4};
    const uint32_t middle[] = {2, 3};
    ASSERT_NE(vector_push_back(&v, 2, first), nullptr);
    // The 4 at index 1 moves to index 3, and the returned pointer addresses the first inserted
    // element.
    auto *inserted = static_cast<uint32_t *>(vector_insert(&v, 1, 2, middle));
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(*inserted, 2u);
    ASSERT_EQ(v.size, 4u);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(at(i), i + 1);
    EXPECT_EQ(v.capacity, 4u); // the larger of twice 2 and 4
}

TEST_F(vector_test, ZeroCountInsertSucceedsAndChangesNothing)
{
    // Non-null only signals success here: the vector still has no storage, so there is no element
    // behind the result.
    EXPECT_NE(vector_insert(&v, 0, 0, nullptr), nullptr);
    EXPECT_NE(vector_insert(&v, 5, 0, nullptr), nullptr); // count checked first
    EXPECT_EQ(v.size, 0u);
    EXPECT_EQ(v.begin, nullptr);

    uint32_t x = 7;
    vector_push_back(&v, 1, &x);
    EXPECT_EQ(vector_insert(&v, 0, 0, nullptr), v.begin);
}

TEST_F(vector_test, InsertBeyondTheEndIsRefused)
{
    uint32_t x = 7;
    // A position equal to the size would append; 1 is already past the end of an empty vector.
    EXPECT_EQ(vector_insert(&v, 1, 1, &x), nullptr);
    vector_push_back(&v, 1, &x);
    EXPECT_EQ(vector_insert(&v, 2, 1, &x), nullptr);
    EXPECT_EQ(v.size, 1u);
}

TEST_F(vector_test, FailedGrowthLeavesTheVectorUnchanged)
{
    const uint32_t values[] = {10, 20};
    ASSERT_NE(vector_push_back(&v, 2, values), nullptr);
    // The copy shares v's storage pointer. It is a snapshot to compare with and must not be freed.
    vector before = v;
    {
        // Both slots are in use, so the third element forces a reallocation.
        failing_realloc fail;
        uint32_t x = 30;
        EXPECT_EQ(vector_push_back(&v, 1, &x), nullptr);
    }
    EXPECT_EQ(v.size, before.size);
    EXPECT_EQ(v.capacity, before.capacity);
    EXPECT_EQ(v.begin, before.begin);
    EXPECT_EQ(at(0), 10u);
    EXPECT_EQ(at(1), 20u);
}

TEST_F(vector_test, FirstAllocationFailureLeavesNoStorage)
{
    // The guard ends with the test body, before TearDown frees the vector.
    failing_realloc fail;
    uint32_t x = 1;
    EXPECT_EQ(vector_push_back(&v, 1, &x), nullptr);
    EXPECT_EQ(v.begin, nullptr);
    EXPECT_EQ(v.capacity, 0u);
}

TEST_F(vector_test, SizeArithmeticThatWouldOverflowFailsLikeAFailedGrowth)
{
    uint32_t x = 1;
    ASSERT_NE(vector_push_back(&v, 1, &x), nullptr);
    vector before = v;
    // size + count, count * element size, and a capacity no storage can hold.
    EXPECT_EQ(vector_insert(&v, 1, UINT64_MAX, nullptr), nullptr);
    EXPECT_EQ(vector_insert(&v, 1, UINT64_MAX / 2, nullptr), nullptr);
    // UINT64_MAX / 4 + 1 is 2^62, and 2^62 * 4 wraps to exactly 0 bytes, so an unchecked product
    // would look tiny.
    EXPECT_EQ(vector_insert(&v, 1, UINT64_MAX / 4 + 1, nullptr), nullptr);
    EXPECT_EQ(v.size, before.size);
    EXPECT_EQ(v.capacity, before.capacity);
    EXPECT_EQ(v.begin, before.begin);

    vector huge;
    // Three elements of 2^63 - 1 bytes exceed 64 bits even though the count is small. Nothing is
    // allocated, so there is nothing to free.
    vector_init(&huge, UINT64_MAX / 2);
    EXPECT_EQ(vector_push_back(&huge, 3, nullptr), nullptr);
    EXPECT_EQ(huge.begin, nullptr);
}

TEST_F(vector_test, EraseRefusals)
{
    EXPECT_EQ(vector_erase(&v, 0, 0), 0); // no storage
    const uint32_t values[] = {1, 2, 3};
    vector_push_back(&v, 3, values);
    EXPECT_EQ(vector_erase(&v, 3, 0), 0); // position at size: what the second pass asks when nothing folded
    EXPECT_EQ(vector_erase(&v, 0, 4), 0); // more than the size
    EXPECT_EQ(vector_erase(&v, 2, 2), 0); // a range that runs past the end
    // 1 + UINT64_MAX wraps to 0, so a range check that simply added the two would accept this.
    EXPECT_EQ(vector_erase(&v, 1, UINT64_MAX), 0);
    EXPECT_EQ(v.size, 3u);
    EXPECT_EQ(at(0), 1u);
    EXPECT_EQ(at(2), 3u);
}

TEST_F(vector_test, EraseMovesTheTailDownOrEmptiesKeepingStorage)
{
    const uint32_t values[] = {1, 2, 3, 4};
    vector_push_back(&v, 4, values);
    EXPECT_EQ(vector_erase(&v, 1, 2), 1);
    ASSERT_EQ(v.size, 2u);
    EXPECT_EQ(at(0), 1u);
    EXPECT_EQ(at(1), 4u);

    // Kept to show that erasing everything resets only the size; vector_at then returns null
    // although storage exists.
    unsigned char *storage = v.begin;
    EXPECT_EQ(vector_erase(&v, 0, 2), 1);
    EXPECT_EQ(v.size, 0u);
    EXPECT_EQ(v.begin, storage);
    EXPECT_EQ(vector_at(&v, 0), nullptr);
}

} // namespace
} // namespace tessel
