// Building blocks of the name-table formatters: a table of named values with
// a fallback formatter, and a table of one-bit choices printed as names
// joined by " | ".
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/macro.h"
#include "core/text.h"

namespace tessel {

struct named_value {
    uint32_t value;
    const char *name;
};

// Writes the name of the first row whose value equals the whole 32-bit
// value; without a match, the fallback's text of the value.
template <size_t N> int32_t write_named(char *buf, uint32_t value, const named_value (&table)[N], arg_fmt fallback)
{
    for (const named_value &row : table)
        if (row.value == value)
            return write_text(buf, row.name);
    return fallback(buf, value);
}

// One bit that always prints a name: one when set, another when clear.
struct bit_choice {
    uint32_t bit;
    const char *set;
    const char *clear;
};

// Appends the separator " | " at buf + n when n is not 0; returns the new
// length.
inline int32_t write_join(char *buf, int32_t n) { return n == 0 ? 0 : n + write_text(buf + n, " | "); }

// Writes one name per row, in table order, joined by " | ".
template <size_t N> int32_t write_choices(char *buf, uint32_t value, const bit_choice (&table)[N])
{
    int32_t n = 0;
    for (const bit_choice &row : table) {
        n = write_join(buf, n);
        n += write_text(buf + n, (value & row.bit) != 0 ? row.set : row.clear);
    }
    return n;
}

} // namespace tessel
