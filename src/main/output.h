// The listing's output stream: one large buffer written to a file in
// whole blocks, remembering the first write error.
#pragma once

#include <cstddef>
#include <cstdio>

namespace tessel {

struct output {
    std::FILE *file;
    char *data;
    size_t used;
    size_t capacity;
    int error; // errno of the first failed write, 0 while none failed
};

// Sets up a buffer of at least capacity bytes; false when out of memory.
bool output_open(output *out, std::FILE *file, size_t capacity);

// Room for n more bytes at the end of the buffer (n at most its capacity),
// writing out what it holds when needed.
char *output_reserve(output *out, size_t n);

inline void output_commit(output *out, char *end) { out->used = static_cast<size_t>(end - out->data); }

// Writes out the buffer and flushes the file; returns the first write
// error, 0 when there was none.
int output_close(output *out);

} // namespace tessel
