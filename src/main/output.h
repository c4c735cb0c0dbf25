// The listing's output stream: one large buffer written to a file in
// blocks, remembering the first write error. While it holds its text, it
// only gathers it.
#pragma once

#include <cstddef>
#include <cstdio>

namespace tessel {

struct output {
    std::FILE *file;
    char *data;
    size_t used;
    size_t capacity;
    size_t block; // the text is written out in pieces of about this size
    bool holding; // while set, nothing is written out
    int error;    // errno of the first failed write, 0 while none failed
};

// Sets up a buffer of at least capacity bytes, written out once it holds
// about block bytes; false when out of memory.
bool output_open(output *out, std::FILE *file, size_t capacity, size_t block);

// Room for n more bytes at the end of the buffer (n at most its capacity),
// writing out what it holds when needed. While holding, the caller makes
// sure of the room itself (output_room).
char *output_reserve(output *out, size_t n);

// Appends length bytes of text: copied into the buffer while it holds its
// text (the caller makes sure of the room), otherwise written out after
// what the buffer holds, without a copy when the text is long.
void output_append(output *out, const char *text, size_t length);

inline void output_commit(output *out, char *end) { out->used = static_cast<size_t>(end - out->data); }

// The bytes that can be added before the buffer has to be written out.
inline size_t output_room(const output *out) { return out->capacity - out->used; }

// Writes out the buffer and flushes the file; returns the first write
// error, 0 when there was none.
int output_close(output *out);

// Releases the buffer without writing anything.
void output_discard(output *out);

} // namespace tessel
