// Building blocks of the name-table formatters: a table of named values with
// a fallback formatter, a table of one-bit choices printed as names joined
// by " | ", and an index that finds the first row of a long table holding
// a value.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/macro.h"
#include "core/text.h"

namespace tessel {

struct named_value {
    uint32_t value;
    name_text name;
};

// Writes the name of the first row whose value equals the whole 32-bit
// value; without a match, the fallback's text of the value.
template <size_t N>
int32_t write_named(char *buf, uint32_t value, const named_value (&table)[N], arg_fmt fallback,
                    const disasm_options &opts)
{
    for (const named_value &row : table)
        if (row.value == value)
            return write_text(buf, row.name);
    return fallback(buf, value, opts);
}

// One bit that always prints a name: one when set, another when clear.
struct bit_choice {
    uint32_t bit;
    name_text set;
    name_text clear;
};

// Appends the separator " | " at buf + n when n is not 0; returns the new
// length.
inline int32_t write_join(char *buf, int32_t n) { return n == 0 ? 0 : n + write_text(buf + n, " | "); }

// The text of every combination of a table's choices, as one name per row
// in table order joined by " | ", built when compiling so that writing one
// is a single copy. Combination c takes the set name of row i where bit i
// of c is set. The tables are constants, so a text too long for its room
// stops the compiling.
template <size_t N> struct choice_texts {
    static constexpr size_t CAPACITY = 64;
    uint32_t bit[N];
    char text[size_t{1} << N][CAPACITY];
    int32_t length[size_t{1} << N];
};

template <size_t N> constexpr choice_texts<N> build_choice_texts(const bit_choice (&table)[N])
{
    choice_texts<N> texts{};
    for (size_t i = 0; i < N; ++i)
        texts.bit[i] = table[i].bit;
    for (size_t c = 0; c < (size_t{1} << N); ++c) {
        char *text = texts.text[c];
        size_t n = 0;
        for (size_t i = 0; i < N; ++i) {
            name_text name = ((c >> i) & 1) != 0 ? table[i].set : table[i].clear;
            for (const char *part : {i > 0 ? " | " : "", name.text})
                for (const char *p = part; *p != '\0'; ++p)
                    text[n++] = *p;
        }
        text[n] = '\0';
        texts.length[c] = static_cast<int32_t>(n);
    }
    return texts;
}

// Writes one name per row, in table order, joined by " | ".
template <size_t N> int32_t write_choices(char *buf, uint32_t value, const choice_texts<N> &texts)
{
    size_t c = 0;
    for (size_t i = 0; i < N; ++i)
        c |= (value & texts.bit[i]) != 0 ? size_t{1} << i : 0;
    return write_text(buf, name_text(texts.text[c], texts.length[c]));
}

// The first row of a table with each key, found without a search of the
// table: open addressing over Slots entries, a power of two at least twice
// the number of rows, starting at the slot of the key's hash. Built when
// compiling, from the table and the key of each row.
template <size_t Slots> struct first_row_index {
    static_assert((Slots & (Slots - 1)) == 0, "a power of two");

    uint64_t key[Slots];
    int32_t row[Slots]; // -1 for an empty slot

    // The top bits of a multiplicative hash.
    static constexpr size_t slot_of(uint64_t key)
    {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(Slots)));
    }

    // The first row with the key, or -1.
    constexpr int32_t find(uint64_t wanted) const
    {
        size_t slot = slot_of(wanted);
        while (row[slot] >= 0 && key[slot] != wanted)
            slot = (slot + 1) & (Slots - 1);
        return row[slot];
    }
};

template <size_t Slots, typename Row, size_t N, typename KeyOf>
constexpr first_row_index<Slots> index_first_rows(const Row (&rows)[N], KeyOf key_of)
{
    static_assert(2 * N <= Slots, "room for every row and an empty slot to end each probe");
    first_row_index<Slots> index{};
    for (int32_t &row : index.row)
        row = -1;
    for (size_t i = 0; i < N; ++i) {
        uint64_t key = key_of(rows[i]);
        if (index.find(key) >= 0)
            continue; // a later row with the key of an earlier one is never the first
        size_t slot = first_row_index<Slots>::slot_of(key);
        while (index.row[slot] >= 0)
            slot = (slot + 1) & (Slots - 1);
        index.key[slot] = key;
        index.row[slot] = static_cast<int32_t>(i);
    }
    return index;
}

} // namespace tessel
