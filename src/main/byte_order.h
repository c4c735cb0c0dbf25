// ROM images in byte-swapped (.v64) or little-endian (.n64) order: told
// apart by the header word they begin with, and read in the big-endian
// order of a .z64, in which display lists and -a offsets are meant.
#pragma once

#include <cstddef>
#include <cstdio>

namespace tessel {

enum class rom_order {
    as_is,         // a big-endian ROM (80 37 12 40), or no ROM at all
    byte_swapped,  // 37 80 40 12: the two bytes of every halfword swapped
    little_endian, // 40 12 37 80: the four bytes of every word reversed
};

// The order of an input that begins with the count bytes at start.
rom_order rom_order_of(const unsigned char *start, size_t count);

// Puts count bytes, whole 4-byte units of a ROM in the given order, into
// big-endian order in place.
void to_big_endian(rom_order order, unsigned char *units, size_t count);

// The stream to read the input of file from, which is at its start: file
// itself, or a stream over it that reads a byte-swapped or little-endian
// ROM in big-endian order, or that gives back the bytes the look at the
// start of a pipe took. Null when out of memory.
std::FILE *open_big_endian(std::FILE *file);

// Ends a stream from open_big_endian; file itself stays open.
void close_big_endian(std::FILE *input, std::FILE *file);

} // namespace tessel
