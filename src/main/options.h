// The command line: scanning and checking the options, and the numbers
// given with -n and -a.
#pragma once

#include <cstdint>

#include "core/vector.h"

namespace tessel {

struct options {
    bool no_q_macros = false;                                 // -x
    bool ignore_errors = false;                               // -i
    bool decimal_colors = false;                              // -dc
    bool offsets = false;                                     // -p
    bool raw_words = false;                                   // -r
    bool hex_data = false;                                    // -d
    const char *dynamic = nullptr;                            // -g text, null for the static form
    const char *path = nullptr;                               // -f
    int32_t max_commands = -1;                                // -n, -1 for no limit
    int32_t start_offset = 0;                                 // -a
    int first_data = 0;                                       // index of the first -d data argument
    vector symbol_files{sizeof(const char *), 0, 0, nullptr}; // --symbols, in order
    const char *name = nullptr;                               // --name
};

// Releases what parse_options kept in opts, whatever it returned.
void options_free(options *opts);

// The value of a hexadecimal digit, '0' to '9', 'a' to 'f' or 'A' to 'F';
// -1 for any other character.
inline int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a non-negative number with an optional 0x, 0b or 0 base prefix;
// 0 and the value in out, or -1 with out unchanged.
int parse_number(const char *text, int32_t *out);

// The same for the length characters of text, which need not end there.
int parse_number_span(const char *text, size_t length, int32_t *out);

// Scans and checks the arguments. Returns 0 for a listing to make; 1 once
// the help or the version, asked for by the first argument, is printed on
// standard output; or -1 after printing the usage text or the diagnostic,
// with the program's name, to standard error.
int parse_options(const char *program, int argc, char **argv, options *opts);

} // namespace tessel
