// The whole program run: options, loading, both passes, the listing.
#pragma once

#include <cstddef>
#include <cstdio>

#include "core/microcode.h"

namespace tessel {

// Where a run writes its listing and how it reads a file: the program
// writes to standard output and reads blocks of READ_BLOCK bytes; tests
// choose others to follow the same path.
struct run_settings {
    std::FILE *out;
    size_t read_block;
};

// The whole program of the microcode: the options, the input, the passes
// by the microcode's tables and the listing, with its program name in
// every diagnostic. Returns the exit status: 0, 1, or -1 (seen by the shell
// as 255).
int run_program(const microcode &ucode, int argc, char **argv);
int run_with(const microcode &ucode, int argc, char **argv, const run_settings &settings);

} // namespace tessel
