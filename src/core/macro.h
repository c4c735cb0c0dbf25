// The decoded macro record, one row of a microcode's table, and the three
// function contracts that tie decoders, recognisers and formatters to it.
#pragma once

#include <cstdint>

namespace tessel {

inline constexpr int MAX_ARGS = 18;

struct disasm_options;
struct macro_def;

// Prints one argument at the start of the buffer; returns its length. The
// options are those of the listing: the few formatters that follow -x or
// -dc read them there.
using arg_fmt = int32_t (*)(char *buf, uint32_t value, const disasm_options &opts);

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
// the macro of row, the kind-2 row that names the recogniser; returns the
// number of records absorbed, 0 for no match. A recogniser that serves
// several rows reads which macro it folds from the row.
using sequence_fn = int32_t (*)(macro_rec *rec, int32_t n, const macro_def &row);

enum macro_kind : uint32_t {
    KIND_DECODE = 0,
    KIND_VARIANT = 1,
    KIND_SEQUENCE = 2,
};

// A decoder for kind 0 and 1 rows, a recogniser for kind 2 rows.
union macro_handler {
    decode_fn decode;
    sequence_fn fold;
    constexpr macro_handler() : decode(nullptr) {}
    constexpr macro_handler(decode_fn f) : decode(f) {}
    constexpr macro_handler(sequence_fn f) : fold(f) {}
};

// One row of a microcode's table: a macro the microcode has.
struct macro_def {
    const char *name = nullptr;
    uint32_t id = 0; // the macro's identity
    uint32_t kind = KIND_DECODE;
    uint32_t opcode = 0;
    int32_t n_args = 0;
    macro_handler handler;
    // Kind 2 rows: the macro of the record that each of their runs starts
    // with, a decoded macro of the same opcode; the number of records of a
    // run, which is the n_gfx of the macro folded from it; and what tells
    // the row's macro from the others its recogniser folds (the
    // load_variant of a texture load, the light count of gsSPSetLights).
    uint32_t start = 0;
    int32_t run = 1;
    uint32_t variant = 0;
};

// What the macro of a texture-load row has or is.
enum load_variant : uint32_t {
    LOAD_S = 1,      // the S block loads, which load with dxt 0
    LOAD_YUV = 2,    // the Yuv loads of YUV textures
    LOAD_4B = 4,     // the _4b loads of 4-bit textures, without a siz argument
    LOAD_TMEM = 8,   // a tmem argument (the _gs loads)
    LOAD_MULTI = 16, // a tmem and a render-tile argument (the Multi loads)
};

} // namespace tessel
