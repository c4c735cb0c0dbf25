// A microcode descriptor: the names of the microcode, of its program and of
// the switch that selects its GBI, and its table of macros, one row per
// identity it has, with the indexes that the passes and the listing use in
// place of a search of the table, built from it when compiling. The three descriptors are constant data.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "core/macro_ids.h"

namespace tessel {

// The opcode of the raw row, which no command has.
inline constexpr uint32_t NO_OPCODE = 0xFFFFFFFF;

// The row number that stands for none.
inline constexpr uint8_t NO_ROW = 0xFF;

// The longest list of kind-2 rows that start with one macro, plus its end
// mark.
inline constexpr int MAX_SEQUENCE_ROWS = 32;

struct microcode_index {
    uint8_t decoder[256];       // per opcode, its kind-0 row, or row 0 (Gfx) for none
    uint8_t row[MACRO_COUNT];   // per identity, its row, or NO_ROW
    int8_t n_args[MACRO_COUNT]; // per identity, the arguments its row prints
    // Per identity, the kind-2 rows whose runs start with its records, in
    // table order, ended by NO_ROW.
    uint8_t sequences[MACRO_COUNT][MAX_SEQUENCE_ROWS];
};

struct microcode {
    const char *name;    // "F3D", "F3DEX" or "F3DEX2"
    const char *program; // the program name of diagnostics and usage
    // The switch that selects the microcode's GBI in the platform's header,
    // "F3DEX_GBI" or "F3DEX_GBI_2"; null for F3D, whose GBI is the one
    // with neither defined.
    const char *gbi_switch;
    const macro_def *rows;
    int32_t row_count;
    microcode_index index;
};

extern const microcode microcode_f3d;
extern const microcode microcode_f3dex;
extern const microcode microcode_f3dex2;

// The kind-0 row that decodes an opcode, or row 0 when none does: the row
// a search of the table from row 0 finds first.
inline const macro_def &decoder_row(const microcode &m, uint32_t opcode)
{
    return m.rows[m.index.decoder[opcode & 0xFF]];
}

inline bool has_row(const microcode &m, uint32_t id) { return id < MACRO_COUNT && m.index.row[id] != NO_ROW; }

// The row of identity id, which the microcode has.
inline const macro_def &row_of(const microcode &m, uint32_t id) { return m.rows[m.index.row[id]]; }

// The kind-2 rows whose runs start with a record of identity id, in table
// order, ended by NO_ROW. The other kind-2 rows of its row's opcode never
// fold a run that starts with it.
inline const uint8_t *sequence_rows(const microcode &m, uint32_t id) { return m.index.sequences[id]; }

// Whether a record of identity id may start a run that folds.
inline bool may_start_run(const microcode &m, uint32_t id) { return m.index.sequences[id][0] != NO_ROW; }

} // namespace tessel
