// A microcode descriptor: the names of the microcode, of its program and of
// its GBI switch, and its table of macros, one row per identity it has,
// with the indexes that the passes and the listing use in place of a search
// of the table, built from it when compiling. There is one descriptor for
// each line of the list of microcodes, and they are constant data.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "core/macro_ids.h"
#include "core/object_rule.h"
#include "tessel/microcodes.h"

namespace tessel {

// The row number that stands for none.
inline constexpr uint8_t NO_ROW = 0xFF;

// The longest list of kind-2 rows that start with one macro, plus its end
// mark.
inline constexpr int MAX_SEQUENCE_ROWS = 32;

// The most object rules a microcode has.
inline constexpr int MAX_OBJECT_RULES = 64;

struct microcode_index {
    uint8_t decoder[256];       // per opcode, its kind-0 row, or row 0 (Gfx) for none
    uint8_t row[MACRO_COUNT];   // per identity, its row, or NO_ROW
    int8_t n_args[MACRO_COUNT]; // per identity, the arguments its row prints
    // Per identity, the kind-2 rows whose runs start with its records, in
    // table order, ended by NO_ROW.
    uint8_t sequences[MACRO_COUNT][MAX_SEQUENCE_ROWS];
    uint8_t object[MACRO_COUNT]; // per identity, its object rule, or NO_ROW
};

struct microcode {
    const char *name;        // what --microcode takes: "f3d", "f3dex", ...
    const char *program;     // the program that lists it by default, "" for none
    const char *gbi_switch;  // the GBI switch of its listings, "" for none
    const char *description; // what the help says of it
    const macro_def *rows;
    int32_t row_count;
    const object_rule *objects; // what its commands point at, one rule a macro
    int32_t object_count;
    microcode_index index;
};

#define TESSEL_DECLARE_MICROCODE(name, ...) extern const microcode microcode_##name;
TESSEL_MICROCODES(TESSEL_DECLARE_MICROCODE)
#undef TESSEL_DECLARE_MICROCODE

// Every descriptor, in the order of the list of microcodes.
extern const microcode *const microcodes[];
extern const int32_t microcode_count;

// The descriptor that --microcode calls name, or null.
const microcode *find_microcode(const char *name);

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

// The rule of the object that a record of identity id points at, or null
// for a macro that points at none or that the microcode has not.
inline const object_rule *object_rule_of(const microcode &m, uint32_t id)
{
    return id < MACRO_COUNT && m.index.object[id] != NO_ROW ? &m.objects[m.index.object[id]] : nullptr;
}

// Whether a record of identity id may start a run that folds.
inline bool may_start_run(const microcode &m, uint32_t id) { return m.index.sequences[id][0] != NO_ROW; }

} // namespace tessel
