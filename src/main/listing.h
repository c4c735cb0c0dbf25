// The listing: the text of one record in static or dynamic form, and the
// whole listing with optional offset and raw-word comments, printed while
// the input arrives.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/pass_stream.h"
#include "core/vector.h"
#include "main/output.h"

namespace tessel {

// The longest text a record's macro and arguments can take, beside the -g
// text of a dynamic macro and the names of symbols.
inline constexpr size_t MAX_MACRO_TEXT = 4096;

// The same with the names of the options' symbols: no record has more than
// two addresses of data.
size_t max_macro_text(const disasm_options &opts);

// Writes the static text of rec ("gsSPVertex(0x06000000, 4, 0)") and a
// terminating zero, with the argument count of its row in opts.ucode and
// the output flags of opts; returns the position of the terminator.
char *render_macro(const disasm_options &opts, const macro_rec &rec, char *buf);

// Writes the text of argument k of rec, as the record's text prints it,
// and a terminating zero; returns the position of the terminator.
char *render_argument(const disasm_options &opts, const macro_rec &rec, int32_t k, char *buf);

// Writes the dynamic text of rec with the -g text as its first argument
// ("gSPVertex(glistp++, 0x06000000, 4, 0)"); as render_macro.
char *render_macro_dynamic(const disasm_options &opts, const macro_rec &rec, const char *first_arg, char *buf);

// Everything the text of a listing depends on.
struct listing_style {
    disasm_options opts;        // the microcode's names and argument counts, -x, -dc
    const char *dynamic;        // the -g text, null for the static form
    bool offsets;               // -p
    bool raw_words;             // -r
    int32_t start_offset;       // the offset of the first command
    const char *name = nullptr; // --name: the static listing as "Gfx NAME[] = {" ... "};"
};

// The room one line of the listing can take, comments included.
size_t max_line_length(const listing_style &style);

// The room the lines of one record can take: with -r, a comment line for
// each command of the longest run.
size_t max_record_length(const listing_style &style);

// Writes the lines of one record, whose first command is `command` of
// bytes, at p, which has max_record_length bytes of room; returns the end
// of the text.
char *render_record(const listing_style &style, size_t first_arg, uint64_t command, const macro_rec &rec,
                    const unsigned char *bytes, char *p);

// A listing that follows the input as it is loaded. It lists every record
// whose commands have arrived, but writes nothing to the output's file
// before the input is complete: until then it stops when the output
// buffer is full and goes on once the input is complete.
struct listing {
    listing_style style;
    output *out;      // holds at least max_record_length bytes
    size_t room;      // max_record_length of the style
    size_t first_arg; // the length of the -g text
    uint64_t command; // the first command of the next record
    pass_stream passes;
    bool stalled; // the passes stopped before the end of complete input
};

// Sets up the listing, whose passes take the microcode and -i from the
// style's options, and starts it ("{" in the static form).
void listing_begin(listing *l, output *out, const listing_style &style);

// Lists the records that the first bytes.size / 8 commands allow;
// complete tells that these are all the commands.
void listing_advance(listing *l, const vector &bytes, bool complete);

// Whether commands after those given so far are still to be listed.
inline bool listing_wants_commands(const listing &l) { return pass_stream_wants_commands(l.passes); }

// Ends the listing after listing_advance with complete ("}" in the static
// form) and returns the result of the passes, 0 or 1; -1 when they stopped
// before the end of the list (l->stalled), which is a fault of the passes,
// never the end of the list.
int32_t listing_end(listing *l);

} // namespace tessel
