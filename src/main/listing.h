// The listing: the text of one record in static or dynamic form, and the
// whole listing with optional offset and raw-word comments.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/macro.h"
#include "core/vector.h"
#include "main/output.h"

namespace tessel {

// The longest text a record's macro and arguments can take, beside the -g
// text of a dynamic macro.
inline constexpr size_t MAX_MACRO_TEXT = 4096;

// Writes the static text of rec ("gsSPVertex(0x06000000, 4, 0)") and a
// terminating zero; returns the position of the terminator.
char *render_macro(const macro_rec &rec, char *buf);

// Writes the dynamic text of rec with the -g text as its first argument
// ("gSPVertex(glistp++, 0x06000000, 4, 0)"); as render_macro.
char *render_macro_dynamic(const macro_rec &rec, const char *first_arg, char *buf);

struct listing_style {
    const char *dynamic;  // the -g text, null for the static form
    bool offsets;         // -p
    bool raw_words;       // -r
    int32_t start_offset; // the offset of the first command
};

// The room one line of the listing can take, comments included.
size_t max_line_length(const listing_style &style);

// Prints every record to out, which holds at least max_line_length bytes.
void print_listing(output *out, const vector &records, const vector &bytes, const listing_style &style);

} // namespace tessel
