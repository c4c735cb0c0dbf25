// Loading the commands: from a file or standard input, or from hexadecimal
// digits given as arguments.
#pragma once

#include <cstdint>

#include "core/vector.h"

namespace tessel {

// Appends the commands of the file at path ("-" for standard input) to
// bytes, after skipping start_offset bytes and up to max_commands whole
// commands (no limit when negative). Returns 0, or prints the diagnostic
// and returns -1.
int load_file(vector *bytes, const char *path, int32_t start_offset, int32_t max_commands);

// Appends the bytes written as hexadecimal digit pairs in args, from byte
// number start_offset on and up to max_commands whole commands. Returns 0,
// or prints the diagnostic and returns -1.
int load_hex(vector *bytes, int count, char *const *args, int32_t start_offset, int32_t max_commands);

} // namespace tessel
