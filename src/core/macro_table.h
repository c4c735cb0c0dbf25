// The macro table: every GBI macro the disassembler knows, one row each,
// with its kind, the opcode it starts with, its argument count and handler.
#pragma once

#include "core/macro.h"
#include "core/macro_ids.h"

namespace tessel {

// The opcode of row 0, which no command has.
inline constexpr uint32_t NO_OPCODE = 0xFFFFFFFF;

extern const macro_def macro_table[MACRO_COUNT];

// The longest list of kind-2 rows that start with one macro, plus its end
// mark.
inline constexpr int MAX_SEQUENCE_ROWS = 32;

// The per-opcode and per-macro indexes that the two passes use in place of
// a linear search of the table, built from it when compiling.
struct opcode_index {
    uint8_t decoder[256]; // a row of decoder_row
    // Per macro, a list of sequence_rows.
    uint8_t sequences[MACRO_COUNT][MAX_SEQUENCE_ROWS];
};

extern const opcode_index opcode_rows;

// The kind-0 row that decodes an opcode, or row 0 when none does: the row
// a linear search of the table from row 0 finds first.
inline const macro_def &decoder_row(uint32_t opcode) { return macro_table[opcode_rows.decoder[opcode & 0xFF]]; }

// The kind-2 rows whose runs start with a record of macro id, in table
// order; the list ends with MACRO_COUNT. The other kind-2 rows of the
// macro's opcode never fold a run that starts with it.
inline const uint8_t *sequence_rows(uint32_t id) { return opcode_rows.sequences[id]; }

// Whether a record of macro id may start a run that folds.
inline bool may_start_run(uint32_t id) { return opcode_rows.sequences[id][0] != MACRO_COUNT; }

} // namespace tessel
