// Segmented addresses resolved through the segment table.
#include "model/memory.h"

namespace tessel {

void segment_table_init(segment_table *table, const memory &mem)
{
    for (int n = 0; n < SEGMENT_COUNT; ++n)
        table->base[n] = {mem.segments[n].given ? n : -1, 0};
}

bool resolve(const memory &mem, const segment_table &table, uint32_t address, location *at)
{
    // The index stays within 0 to 15 because segment_of drops the top four bits: 0x86000010 names
    // segment 6.
    const segment_base &base = table.base[segment_of(address)];
    if (base.segment < 0)
        return false;
    // Both terms are below 2^24, so the sum cannot wrap.
    uint64_t offset = uint64_t{base.offset} + offset_of(address);
    if (offset >= mem.segments[base.segment].size)
        return false;
    *at = {base.segment, static_cast<uint32_t>(offset)};
    return true;
}

bool map_segment(const memory &mem, segment_table *table, uint32_t number, uint32_t base)
{
    location at;
    if (number >= SEGMENT_COUNT || !resolve(mem, *table, base, &at))
        return false;
    // The entry holds the resolved place, not the segment that base named, so remapping that
    // segment later leaves this one where it is, and resolve needs only one lookup.
    table->base[number] = {at.segment, at.offset};
    return true;
}

} // namespace tessel
