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

// The texts of symbol files and their symbols, whose names point into the
// texts.
struct symbol_files {
    vector texts;
    vector entries; // symbol_entry, in file order
};

void symbol_files_init(symbol_files *f);
void symbol_files_free(symbol_files *f);

// Reads the count files at paths in order and appends their symbols to
// f's entries, printing nothing.
symbol_files_result read_symbol_entries(symbol_files *f, const char *const *paths, size_t count);

// The same, printing the diagnostic (program as its first word) and
// returning -1 on any failure; 0 otherwise.
int load_symbol_entries(symbol_files *f, const char *const *paths, size_t count, const char *program);

// Reads the count files at paths in order and builds the table of all
// their symbols, printing nothing.
symbol_files_result read_symbol_files(symbol_table *t, const char *const *paths, size_t count);

// The same, printing the diagnostic (program as its first word) and
// returning -1 on any failure; 0 otherwise.
int load_symbol_files(symbol_table *t, const char *const *paths, size_t count, const char *program);

} // namespace tessel
