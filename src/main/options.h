// The command line: scanning and checking the options, and the numbers
// given with -n and -a.
#pragma once

#include <cstdint>

#include "core/vector.h"

namespace tessel {

struct microcode;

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
    const char *microcode = nullptr;                          // --microcode, null for the program's own
    vector segments{sizeof(const char *), 0, 0, nullptr};     // --segment texts, in order
    vector follows{sizeof(uint32_t), 0, 0, nullptr};          // --follow addresses, in order
    const char *prefix = nullptr;                             // --prefix
    bool whole = false;                                       // --whole
    const char *textures = nullptr;                           // --textures folder
    bool json = false;                                        // --json: the listing or the model as one JSON document
};

// Whether the options ask for the model mode.
inline bool model_mode(const options &opts) { return opts.follows.size != 0; }

// Releases what parse_options kept in opts, whatever it returned.
void options_free(options *opts);

// The value of each character as a hexadecimal digit, '0' to '9', 'a' to
// 'f' or 'A' to 'F'; -1 for any other character.
struct digit_values {
    signed char of[256];
};

constexpr digit_values make_digit_values()
{
    digit_values d{};
    for (int c = 0; c < 256; ++c)
        d.of[c] = static_cast<signed char>(c >= '0' && c <= '9'   ? c - '0'
                                           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                  : -1);
    return d;
}

inline constexpr digit_values DIGIT_VALUES = make_digit_values();

inline int digit_value(char c) { return DIGIT_VALUES.of[static_cast<unsigned char>(c)]; }

// Reads a non-negative number with an optional 0x, 0b or 0 base prefix;
// 0 and the value in out, or -1 with out unchanged.
int parse_number(const char *text, int32_t *out);

// The same for the length characters of text, which need not end there.
int parse_number_span(const char *text, size_t length, int32_t *out);

// The number that begins the length characters of text, as parse_number
// reads it: the characters it takes, with its value in out; 0 when no
// number begins there. A text is a number when the number at its start
// takes all of it.
size_t scan_number(const char *text, size_t length, uint32_t *out);

// Whether text is a number as scan_number reads it, all of it, and no
// greater than limit, with its value in out; the digits are counted in 64
// bits and stop past the limit, so that no number wraps into the range.
bool parse_bounded(const char *text, uint64_t limit, uint64_t *out);

// Scans and checks the arguments. Returns 0 for a listing to make; 1 once
// the help or the version, asked for by the first argument, is printed on
// standard output; or -1 after printing the usage text or the diagnostic,
// with the program's name, to standard error.
int parse_options(const microcode &ucode, int argc, char **argv, options *opts);

} // namespace tessel
