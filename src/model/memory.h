// The memory a model is read from: up to sixteen segments of bytes, and
// the segment table through which the RSP resolves a segmented address.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

inline constexpr int SEGMENT_COUNT = 16;

// The bytes given as one segment; the caller owns them and keeps them for
// as long as the model is used.
struct segment_bytes {
    const unsigned char *bytes = nullptr;
    size_t size = 0;
    bool given = false;
};

struct memory {
    segment_bytes segments[SEGMENT_COUNT];
};

// Where a segment of the table points: the given segment that holds its
// bytes and the offset of its base in it.
struct segment_base {
    int32_t segment; // -1 when the segment's bytes are not given
    uint32_t offset;
};

// The segment table of a walk: at the start each given segment maps onto
// its own bytes; gsSPSegment maps one onto a place in the given memory.
struct segment_table {
    segment_base base[SEGMENT_COUNT];
};

void segment_table_init(segment_table *table, const memory &mem);

// The segment an address names, as the RSP reads it: bits 24 to 27.
constexpr int segment_of(uint32_t address) { return static_cast<int>((address >> 24) & 0x0F); }
constexpr uint32_t offset_of(uint32_t address) { return address & 0x00FFFFFF; }

// An address resolved into given memory: the given segment and the offset
// in its bytes. The canonical form ((segment << 24) | offset) keys the
// objects found there.
struct location {
    int segment;
    uint32_t offset;
};

constexpr uint32_t canonical(location at) { return static_cast<uint32_t>(at.segment) << 24 | at.offset; }

// Resolves address through the table; false when its segment is not given
// or the offset lies past the end of the segment's bytes.
bool resolve(const memory &mem, const segment_table &table, uint32_t address, location *at);

// The bytes from a location to the end of its segment.
inline const unsigned char *bytes_at(const memory &mem, location at, size_t *left)
{
    const segment_bytes &s = mem.segments[at.segment];
    *left = s.size - at.offset;
    return s.bytes + at.offset;
}

// Maps segment number onto the place base resolves to (gsSPSegment);
// false, with the table unchanged, when base resolves outside the memory.
bool map_segment(const memory &mem, segment_table *table, uint32_t number, uint32_t base);

} // namespace tessel
