// The two passes: decoding every command into a record, then folding runs
// of records into the sequence macros they expand from.
#pragma once

#include <cstdint>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/microcode.h"
#include "core/vector.h"

namespace tessel {

// Decodes the 8 bytes of one command into rec by the microcode's table;
// returns the decoder's status, 0 when the command is well formed.
int32_t decode_gfx(const microcode &ucode, macro_rec *rec, const unsigned char *command);

// Offers rec (n records to the end of the list) to the microcode's
// recognisers of its row's opcode; returns the number of records folded
// into it.
int32_t apply_sequences(const microcode &ucode, macro_rec *rec, int32_t n);

// Fills records (a vector it initialises) from count commands of bytes, by
// the tables of opts.ucode. Returns 0, 1 when decoding stopped at a
// malformed or unrecognised command without opts.ignore_errors, or -1 when
// memory ran out.
int32_t disassemble(const disasm_options &opts, vector *records, const unsigned char *bytes, int32_t count);

} // namespace tessel
