// The index of sorted addresses: for every count of addresses around the
// sizes where a level is added, with runs of equal addresses across its
// lines and addresses at both ends of the range, the count of addresses
// not above each probe is the one a search of the whole array finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/address_index.h"

namespace tessel {
namespace {

std::vector<uint32_t> addresses_of(size_t count, uint32_t seed)
{
    std::vector<uint32_t> a;
    uint32_t value = seed % 3 == 0 ? 0 : 0x80000000u;
    for (size_t k = 0; k < count; ++k) {
        seed = seed * 1103515245 + 12345;
        // Mostly steps of a few bytes, sometimes a run of one address.
        value += (seed >> 16) % 4 == 0 ? 0 : (seed >> 20) % 64;
        a.push_back(value);
    }
    if (seed % 2 == 0 && !a.empty())
        a.back() = UINT32_MAX;
    return a;
}

TEST(address_index, CountsMatchAWholeSearch)
{
    for (size_t count : {0, 1, 2, 15, 16, 17, 31, 255, 256, 257, 272, 4095, 4096, 4097, 5000}) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            std::vector<uint32_t> a = addresses_of(count, seed * 7919 + static_cast<uint32_t>(count));
            address_index x;
            address_index_init(&x);
            ASSERT_TRUE(address_index_allocate(&x, count + 100)); // room for more than are written
            std::copy(a.begin(), a.end(), x.at);
            address_index_finish(&x, a.size());
            std::vector<uint32_t> probes = {0, 1, UINT32_MAX, UINT32_MAX - 1};
            for (uint32_t v : a)
                for (uint32_t d : {0u, 1u, UINT32_MAX})
                    probes.push_back(v + d);
            for (uint32_t p : probes) {
                auto expected = static_cast<size_t>(std::upper_bound(a.begin(), a.end(), p) - a.begin());
                ASSERT_EQ(address_index_count_not_above(x, p), expected) << count << " " << p;
            }
            address_index_free(&x);
        }
    }
}

} // namespace
} // namespace tessel
