// The decoded macro record, one row of the macro table, and the three
// function contracts that tie decoders, recognisers and formatters to it.
#pragma once

#include <cstdint>

namespace tessel {

inline constexpr int MAX_ARGS = 18;

// Prints one argument at the start of the buffer; returns its length.
using arg_fmt = int32_t (*)(char *buf, uint32_t value);

// One macro invocation: which macro, how many commands it stands for, and
// per argument its value and the formatter that prints it (none: "%i").
struct macro_rec {
    uint32_t id;
    int32_t n_gfx;
    uint32_t arg[MAX_ARGS];
    arg_fmt fmt[MAX_ARGS];
};

// Sets one argument of a record and the formatter that prints it (none:
// "%i").
inline void set_arg(macro_rec *rec, int slot, uint32_t value, arg_fmt fmt = nullptr)
{
    rec->arg[slot] = value;
    rec->fmt[slot] = fmt;
}

// Fills a zeroed record from one command; 0 well formed, 1 malformed.
using decode_fn = int32_t (*)(macro_rec *rec, uint32_t w0, uint32_t w1);

// Folds the run starting at rec (n records to the end of the list) into
// one record; returns the number of records absorbed, 0 for no match.
using sequence_fn = int32_t (*)(macro_rec *rec, int32_t n);

enum macro_kind : uint32_t {
    KIND_DECODE = 0,
    KIND_VARIANT = 1,
    KIND_SEQUENCE = 2,
};

// A decoder for kind 0 and 1 rows, a recogniser for kind 2 rows.
union macro_handler {
    decode_fn decode;
    sequence_fn fold;
    constexpr macro_handler(decode_fn f) : decode(f) {}
    constexpr macro_handler(sequence_fn f) : fold(f) {}
};

struct macro_def {
    const char *name;
    uint32_t id;
    uint32_t kind;
    uint32_t opcode;
    int32_t n_args;
    macro_handler handler;
    // Kind 2 rows: the macro of the record that each of their runs starts
    // with, a decoded macro of the same opcode, and the number of records
    // of a run, which is the n_gfx of the macro folded from it.
    uint32_t start = 0;
    int32_t run = 1;
};

} // namespace tessel
