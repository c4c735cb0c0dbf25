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

// Reads the count files at paths in order and builds the table of all
// their symbols. Returns 0, or prints the diagnostic (program as its first
// word) and returns -1: a file that cannot be read, a bad line, no memory.
int load_symbol_files(symbol_table *t, const char *const *paths, size_t count, const char *program);

} // namespace tessel
