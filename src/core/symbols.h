// Names for addresses: a table of symbols, each a name, an address and a
// size in bytes (0 when unknown), looked up by address with binary
// searches over sorted copies.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

// One symbol as a caller gives it; the name need not end with a zero.
struct symbol_entry {
    const char *name;
    size_t name_length;
    uint32_t address;
    uint32_t size;
};

struct symbol {
    const char *name; // ends with a zero, owned by the table
    uint32_t name_length;
    uint32_t address;
    uint32_t size;
    uint32_t order; // the entry's position, which decides between equals
};

struct symbol_table {
    symbol *by_address; // every symbol, by address, then order
    // Per symbol of by_address, its address in the high half and where its
    // name starts in sorted_names in the low half, one more at the end: the
    // search and the name read few cache lines.
    uint64_t *keys;
    uint32_t *firsts; // the address of every SYMBOL_BLOCK-th symbol, searched first
    size_t count;
    symbol *sized;   // the symbols of known size, by address, then order
    uint64_t *reach; // per sized symbol, the largest end of it and those before
    size_t sized_count;
    char *names;
    uint32_t longest_name; // the length of the longest name
    char *sorted_names;    // the names again, in address order
};

void symbol_table_init(symbol_table *t);

// Builds the table from count entries, replacing what it held; 0, or -1
// when memory ran out (the table is then empty).
int symbol_table_build(symbol_table *t, const symbol_entry *entries, size_t count);

void symbol_table_free(symbol_table *t);

// The symbol whose address is exactly address, the first given of several;
// null when none is.
const symbol *symbol_at(const symbol_table &t, uint32_t address);

// The name of the symbol symbol_at finds, with its length; false when
// there is none. It reads fewer cache lines than symbol_at.
bool symbol_name_at(const symbol_table &t, uint32_t address, const char **name, uint32_t *length);

// The smallest symbol of known size that holds address, the first given of
// several that size; null when none does.
const symbol *symbol_holding(const symbol_table &t, uint32_t address);

} // namespace tessel
