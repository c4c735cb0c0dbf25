// ROM images in byte-swapped (.v64) or little-endian (.n64) order: told
// apart by the header word they begin with, and read in the big-endian
// order of a .z64, in which display lists and -a offsets are meant.
#pragma once

#include <cstddef>
#include <cstdio>

namespace tessel {

// The stream to read the input of file from, which is at its start: file
// itself, or a stream over it that reads a byte-swapped or little-endian
// ROM in big-endian order, or that gives back the bytes the look at the
// start of a pipe took. Null when out of memory.
std::FILE *open_big_endian(std::FILE *file);

// Ends a stream from open_big_endian; file itself stays open.
void close_big_endian(std::FILE *input, std::FILE *file);

// Whether an input that begins with the count bytes at start reads as it
// is, with no ROM header of another byte order.
bool reads_as_is(const unsigned char *start, size_t count);

} // namespace tessel
