// Building a descriptor from its table when compiling: the rows made from
// the lines of a microcode's row list, the rules every table keeps, and
// the indexes of the passes. Included by the three microcode files only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/handlers.h"
#include "core/microcode.h"
#include "core/pass_stream.h"

namespace tessel {

constexpr macro_def decode_row(uint32_t id, uint32_t opcode, int32_t n_args, decode_fn decoder)
{
    return {macro_names[id], id, KIND_DECODE, opcode, n_args, decoder};
}

constexpr macro_def variant_row(uint32_t id, uint32_t opcode, int32_t n_args, decode_fn decoder)
{
    return {macro_names[id], id, KIND_VARIANT, opcode, n_args, decoder};
}

constexpr macro_def fold_row(uint32_t id, uint32_t opcode, int32_t n_args, sequence_fn fold, uint32_t start,
                             int32_t run, uint32_t variant)
{
    return {macro_names[id], id, KIND_SEQUENCE, opcode, n_args, fold, start, run, variant};
}

// Every texture load, block or tile, is a run of seven commands that
// starts with gsDPSetTextureImage.
inline constexpr int32_t TEXTURE_LOAD_RUN = 7;

// The rows of a row list: TESSEL_F3DEX_ROWS(TESSEL_DECODE_ROW,
// TESSEL_VARIANT_ROW, TESSEL_FOLD_ROW, TESSEL_LOAD_ROW) is the initialiser
// of its table.
#define TESSEL_DECODE_ROW(id, opcode, n_args, decoder) decode_row(ID_##id, opcode, n_args, decoder),
#define TESSEL_VARIANT_ROW(id, opcode, n_args, decoder) variant_row(ID_##id, opcode, n_args, decoder),
#define TESSEL_FOLD_ROW(id, opcode, n_args, fold, start, run, variant)                                                 \
    fold_row(ID_##id, opcode, n_args, fold, ID_##start, run, variant),
#define TESSEL_LOAD_ROW(id, opcode, n_args, fold, variant)                                                             \
    fold_row(ID_##id, opcode, n_args, fold, ID_DP_SET_TEXTURE_IMAGE, TEXTURE_LOAD_RUN, variant),

template <size_t N> constexpr int32_t find_row(const macro_def (&rows)[N], uint32_t id)
{
    for (size_t i = 0; i < N; ++i)
        if (rows[i].id == id)
            return static_cast<int32_t>(i);
    return -1;
}

// Row 0 is the raw form Gfx, the fallback of the first pass.
template <size_t N> constexpr bool starts_with_raw_row(const macro_def (&rows)[N])
{
    const macro_def &raw = rows[0];
    return raw.id == ID_GFX && raw.kind == KIND_VARIANT && raw.opcode == NO_OPCODE && raw.n_args == 2 &&
           raw.handler.decode == decode_raw;
}

// Rows in ascending identity, each with an opcode byte (but Gfx) and at
// most MAX_ARGS arguments; row numbers fit an index entry.
template <size_t N> constexpr bool rows_are_in_order(const macro_def (&rows)[N])
{
    if (N >= NO_ROW)
        return false;
    for (size_t i = 0; i < N; ++i) {
        const macro_def &row = rows[i];
        if (row.id >= MACRO_COUNT || (i > 0 && row.id <= rows[i - 1].id))
            return false;
        if (row.n_args < 0 || row.n_args > MAX_ARGS || (i > 0 && row.opcode > 0xFF))
            return false;
    }
    return true;
}

template <size_t N> constexpr bool decoders_are_unique(const macro_def (&rows)[N])
{
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (rows[i].kind == KIND_DECODE && rows[j].kind == KIND_DECODE && rows[i].opcode == rows[j].opcode)
                return false;
    return true;
}

// A run starts with a decoded record of its row's opcode, so the rows that
// start with a macro are among those of the macro's opcode; and it is
// shorter than the window of the streamed passes. The longest list of
// rows that start with one macro fits its index entry.
template <size_t N> constexpr bool runs_fit_their_rows(const macro_def (&rows)[N])
{
    for (const macro_def &row : rows) {
        if (row.kind != KIND_SEQUENCE)
            continue;
        if (row.run < 2 || row.run >= static_cast<int32_t>(SEQUENCE_WINDOW))
            return false;
        int32_t start = find_row(rows, row.start);
        if (start < 0 || rows[start].kind == KIND_SEQUENCE || rows[start].id == ID_GFX)
            return false;
        if (rows[start].opcode != row.opcode)
            return false;
        int count = 0;
        for (const macro_def &other : rows)
            count += other.kind == KIND_SEQUENCE && other.start == row.start ? 1 : 0;
        if (count >= MAX_SEQUENCE_ROWS)
            return false;
    }
    return true;
}

template <size_t N> constexpr microcode_index build_index(const macro_def (&rows)[N])
{
    microcode_index index{};
    // For each opcode, the first kind-0 row with it, or row 0.
    for (uint32_t op = 0; op < 256; ++op) {
        for (size_t i = 0; i < N; ++i) {
            if (rows[i].kind == KIND_DECODE && rows[i].opcode == op) {
                index.decoder[op] = static_cast<uint8_t>(i);
                break;
            }
        }
    }
    for (uint32_t id = 0; id < MACRO_COUNT; ++id) {
        int32_t row = find_row(rows, id);
        index.row[id] = row < 0 ? NO_ROW : static_cast<uint8_t>(row);
        index.n_args[id] = row < 0 ? 0 : static_cast<int8_t>(rows[row].n_args);
        // The kind-2 rows that start with the identity, in table order.
        int k = 0;
        for (size_t i = 0; i < N; ++i)
            if (rows[i].kind == KIND_SEQUENCE && rows[i].start == id)
                index.sequences[id][k++] = static_cast<uint8_t>(i);
        index.sequences[id][k] = NO_ROW;
    }
    return index;
}

// The descriptor of a table, checked against the rules above.
template <const auto &Rows>
constexpr microcode build_microcode(const char *name, const char *program, const char *gbi_switch)
{
    static_assert(starts_with_raw_row(Rows), "row 0 is Gfx, the raw form");
    static_assert(rows_are_in_order(Rows), "rows stand in ascending identity, with opcode bytes and argument counts");
    static_assert(decoders_are_unique(Rows), "no two kind-0 rows share an opcode");
    static_assert(runs_fit_their_rows(Rows), "every run starts with a decoded macro of its opcode and fits the window");
    return {name, program, gbi_switch, Rows, static_cast<int32_t>(std::size(Rows)), build_index(Rows)};
}

} // namespace tessel
