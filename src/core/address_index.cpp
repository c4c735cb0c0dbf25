// The index of sorted addresses: planning its levels, filling them, and the
// search from the top level down.
#include "core/address_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tessel {

namespace {

constexpr size_t LINE_BYTES = 64;
constexpr size_t LINE_ADDRESSES = LINE_BYTES / sizeof(uint32_t);

size_t whole_lines(size_t addresses) { return (addresses + LINE_ADDRESSES - 1) / LINE_ADDRESSES; }

// The sizes of the levels over count addresses and where each begins.
void plan_levels(address_index *x, size_t count)
{
    x->levels = 0;
    size_t at = 0;
    for (size_t size = count; size != 0 && x->levels < ADDRESS_INDEX_LEVELS; size = whole_lines(size)) {
        x->level_start[x->levels] = at;
        x->level_size[x->levels++] = size;
        at += whole_lines(size) * LINE_ADDRESSES;
        if (size <= LINE_ADDRESSES)
            break;
    }
}

// How many of a line of sorted addresses are not above address, every one
// of them compared, without branches: four counts of four that do not wait
// on each other, then their sum.
size_t count_not_above_in_line(const uint32_t *line, uint32_t address)
{
    constexpr size_t WAYS = 4;
    size_t counts[WAYS] = {};
    for (size_t k = 0; k < LINE_ADDRESSES; k += WAYS)
        for (size_t w = 0; w < WAYS; ++w)
            counts[w] += line[k + w] <= address ? 1 : 0;
    return (counts[0] + counts[1]) + (counts[2] + counts[3]);
}

} // namespace

void address_index_init(address_index *x) { std::memset(x, 0, sizeof *x); }

bool address_index_allocate(address_index *x, size_t most)
{
    address_index_free(x);
    plan_levels(x, most);
    size_t lines = x->levels == 0 ? 0 : x->level_start[x->levels - 1] / LINE_ADDRESSES + 1;
    x->at = static_cast<uint32_t *>(std::aligned_alloc(LINE_BYTES, (lines + 1) * LINE_BYTES));
    x->levels = 0;
    return x->at != nullptr;
}

void address_index_finish(address_index *x, size_t count)
{
    plan_levels(x, count);
    for (int level = 0; level < x->levels; ++level) {
        uint32_t *at = x->at + x->level_start[level];
        size_t size = x->level_size[level];
        for (size_t k = size; k < whole_lines(size) * LINE_ADDRESSES; ++k)
            at[k] = at[size - 1];
        if (level + 1 < x->levels)
            for (size_t k = 0; k < x->level_size[level + 1]; ++k)
                x->at[x->level_start[level + 1] + k] = at[k * LINE_ADDRESSES];
    }
}

void address_index_free(address_index *x)
{
    std::free(x->at);
    address_index_init(x);
}

size_t address_index_count_not_above(const address_index &x, uint32_t address)
{
    // From the top level down, the last address not above address in the
    // chosen line of a level chooses the line of the level below: the line
    // whose first address it is.
    size_t at = 0;
    for (int level = x.levels; level-- > 0;) {
        size_t count = count_not_above_in_line(x.at + x.level_start[level] + at * LINE_ADDRESSES, address);
        if (count == 0)
            return 0; // only at the top: address is below every address
        at = std::min(at * LINE_ADDRESSES + count, x.level_size[level]) - 1;
    }
    return x.levels == 0 ? 0 : at + 1;
}

} // namespace tessel
