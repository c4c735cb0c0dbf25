// Loading the commands: from a file or standard input, or from hexadecimal
// digits given as arguments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/vector.h"

namespace tessel {

// Told of the bytes loaded so far after each block read from a file;
// returns whether the input after them is still wanted. Once it is not,
// the rest of the input is still read, for its errors, but not kept.
struct load_listener {
    bool (*block_loaded)(void *context, const vector &bytes);
    void *context;
};

// The size of the blocks a file is read in, and the largest that
// load_file takes.
inline constexpr size_t READ_BLOCK = 1 << 17;
inline constexpr size_t MAX_READ_BLOCK = 1 << 20;

// Appends the commands of the file at path ("-" for standard input) to
// bytes, after skipping start_offset bytes and up to max_commands whole
// commands (no limit when negative), reading blocks of block_size bytes
// (8 to MAX_READ_BLOCK; the listener hears of each). Returns 0, or prints
// the diagnostic, with the program's name, and returns -1.
int load_file(const char *program, vector *bytes, const char *path, int32_t start_offset, int32_t max_commands,
              load_listener listener, size_t block_size = READ_BLOCK);

// Appends every byte of the file at path ("-" for standard input) from
// byte start_offset on, a cut last command included, read as load_file
// reads it. Returns 0, or prints the diagnostic and returns -1.
int load_bytes(const char *program, vector *bytes, const char *path, int32_t start_offset);

// Appends the bytes written as hexadecimal digit pairs in args, from byte
// number start_offset on and up to max_commands whole commands. Returns 0,
// or prints the diagnostic, with the program's name, and returns -1.
int load_hex(const char *program, vector *bytes, int count, char *const *args, int32_t start_offset,
             int32_t max_commands);

} // namespace tessel
