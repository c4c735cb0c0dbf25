// Sorted 32-bit addresses searched a cache line at a time: the addresses in
// lines of sixteen, and above them levels of the first address of each
// line of the level below, up to a level of one line. A search reads one
// line a level, and the levels above the addresses are small enough to
// stay in the nearest caches.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

// Sixteen to the power of this is more addresses than any index holds.
inline constexpr int ADDRESS_INDEX_LEVELS = 9;

struct address_index {
    uint32_t *at; // the levels from the addresses up, each filled up to whole lines with its last address
    size_t level_start[ADDRESS_INDEX_LEVELS]; // where each level begins in at
    size_t level_size[ADDRESS_INDEX_LEVELS];  // its addresses before the filling
    int levels;
};

void address_index_init(address_index *x);

// Room for up to most addresses; false when memory ran out. Only what is
// written of it takes memory.
bool address_index_allocate(address_index *x, size_t most);

// Once the first count addresses, ascending, are written at x->at: the
// levels above them.
void address_index_finish(address_index *x, size_t count);

void address_index_free(address_index *x);

// How many of the addresses are not above address.
size_t address_index_count_not_above(const address_index &x, uint32_t address);

} // namespace tessel
