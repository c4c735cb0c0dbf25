// Names for addresses: a table of symbols, each a name, an address, a
// size in bytes (0 when unknown) and the shape its type gives it, looked up by address in sorted arrays
// through hashed slots and indexes that read one cache line a level: the
// exact names, and the smallest sized symbol that holds an address.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/address_index.h"
#include "core/symbol_types.h"

namespace tessel {

// One symbol as a caller gives it; the name need not end with a zero. Its
// type is one of type_code's.
struct symbol_entry {
    const char *name;
    uint32_t name_length;
    uint32_t address;
    uint32_t size;
    uint8_t type = TYPE_NONE;
};

struct symbol {
    const char *name; // ends with a zero, owned by the table
    uint32_t name_length;
    uint32_t address;
    uint32_t size;
    uint32_t order; // the entry's position, which decides between equals
    symbol_shape shape;
};

// A symbol of known size, with the largest end of it and of those before
// it in address order.
struct sized_symbol {
    symbol s;
    uint64_t reach;
};

struct symbol_table {
    size_t count; // the symbols given
    // The first symbol given for each address that has one, in address order,
    // packed into cache lines that each begin with an entry: its address and
    // its name, or for a name too long for a line where it is in names.
    unsigned char *lines;
    size_t line_count;
    address_index line_firsts; // the first address of each line
    // The line of each address that has a symbol, in slots by a hash of the
    // address, each address in the first free slot from its own on: the
    // line's number plus one in the low 24 bits (0 for a free slot), and 8
    // more bits of the hash above them, which rule out most other lines
    // unread. Null when an address would lie too far from its slot or the
    // lines are too many, and then the line index finds the lines.
    uint32_t *exact;
    uint32_t exact_shift;  // the slot is the hash's top 32 - exact_shift bits
    uint32_t exact_probes; // the most slots an address lies from its own, plus one
    char *names;           // the long names and those of sized symbols, each ending with a zero
    // The symbols of known size, by address, then order, and their
    // addresses.
    sized_symbol *sized;
    size_t sized_count;
    address_index sized_addresses;
    uint32_t longest_name; // the length of the longest name
};

void symbol_table_init(symbol_table *t);

// How a table finds the line of an address: through the index of the
// lines' first addresses alone, or first through slots by a hash of the
// address, which take longer to make and less to read. The slots serve a
// table looked up many times for each of its symbols, as a model's
// references are; a symbol file listed against one list is read mostly
// once.
enum symbol_index { SYMBOL_LINES, SYMBOL_SLOTS };

// Builds the table from count entries, replacing what it held; 0, or -1
// when memory ran out (the table is then empty). The names and types are
// taken as they are: the readers of symbols check them.
int symbol_table_build(symbol_table *t, const symbol_entry *entries, size_t count, symbol_index index = SYMBOL_LINES);

void symbol_table_free(symbol_table *t);

// The name of the symbol whose address is exactly address, the first given
// of several, with its length and its shape; false when there is none.
bool symbol_name_at(const symbol_table &t, uint32_t address, const char **name, uint32_t *length, symbol_shape *shape);

// The smallest symbol of known size that holds address, the first given of
// several that size; null when none does.
const symbol *symbol_holding(const symbol_table &t, uint32_t address);

} // namespace tessel
