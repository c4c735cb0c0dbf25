// The macro table: every GBI macro the disassembler knows, one row each,
// with its kind, the opcode it starts with, its argument count and handler.
#pragma once

#include "core/macro.h"
#include "core/macro_ids.h"

namespace tessel {

// The opcode of row 0, which no command has.
inline constexpr uint32_t NO_OPCODE = 0xFFFFFFFF;

extern const macro_def macro_table[MACRO_COUNT];

// The kind-0 row that decodes an opcode, or row 0 when none does: the row
// a linear search of the table from row 0 finds first.
const macro_def &decoder_row(uint32_t opcode);

// The kind-2 rows whose opcode is the given one, in table order; the list
// ends with MACRO_COUNT.
const uint8_t *sequence_rows(uint32_t opcode);

} // namespace tessel
