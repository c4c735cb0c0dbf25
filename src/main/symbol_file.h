// Symbol files: one "NAME = VALUE;" a line, with // and /* */ comments, and
// a size:N attribute in a line's // comment giving the symbol's size.
#pragma once

#include <cstddef>

#include "core/symbols.h"
#include "core/vector.h"

namespace tessel {

// Appends the symbols of length bytes of text to entries, a vector of
// symbol_entry whose names point into text. Returns 0; 1 with the number
// of the first line not of the form (counting from 1) in *bad_line; or -1
// when memory ran out.
int parse_symbols(const char *text, size_t length, vector *entries, size_t *bad_line);

// What reading symbol files came to: 0; 1 for a bad line (file, line);
// -1 for a file that cannot be read (file, error: its errno); -2 when
// memory ran out.
struct symbol_files_result {
    int status;
    size_t file;
    size_t line;
    int error;
};

// Reads the count files at paths in order and builds the table of all
// their symbols, printing nothing.
symbol_files_result read_symbol_files(symbol_table *t, const char *const *paths, size_t count);

// The same, printing the diagnostic (program as its first word) and
// returning -1 on any failure; 0 otherwise.
int load_symbol_files(symbol_table *t, const char *const *paths, size_t count, const char *program);

} // namespace tessel
