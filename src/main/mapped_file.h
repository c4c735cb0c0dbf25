// A segment's bytes mapped from its file rather than read: a regular file
// whose bytes need no change of byte order is mapped once, read-only, and
// the memory it takes is the system's cache of the file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

struct mapped_file {
    void *map = nullptr; // null while nothing is mapped
    size_t length = 0;
};

// Maps the bytes of the file at path from offset on: true with *bytes and
// *size set when it is a regular file of more than offset bytes that
// reads as it is. False, with nothing mapped and nothing said, otherwise:
// the file is then read as any input is, which tells of its faults.
bool map_file(const char *path, int32_t offset, mapped_file *m, const unsigned char **bytes, size_t *size);

void unmap_file(mapped_file *m);

} // namespace tessel
