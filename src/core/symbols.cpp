// The symbol table: for each address that has a name, its first symbol as
// an entry of cache lines in address order, with slots by a hash of the
// address that tell its line (and an index of the lines' first addresses
// for when the slots are given up), so that a look-up reads one line that
// the nearest caches may not hold; for the sized symbols, an index of their addresses
// and the furthest end reached so far, which bounds the walk back from an
// address to the symbols that may hold it.
#include "core/symbols.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tessel {

namespace {

constexpr size_t LINE_BYTES = 64;
// An entry: the address, a byte and the symbol's packed shape, then for a name
// that fits in a line the name, the byte its length; for a longer one the
// byte LONG_NAME, the length and where the name is in names. The name of a
// sized symbol, which must end with a zero, has one after it in the line,
// and NAME_ENDS in its byte. The byte UNUSED marks the rest of a line as
// unused.
constexpr size_t SHAPE_AT = sizeof(uint32_t) + 1;
constexpr size_t ENTRY_HEAD = SHAPE_AT + 1;
constexpr size_t LONGEST_IN_LINE = LINE_BYTES - ENTRY_HEAD;
constexpr unsigned char NAME_ENDS = 0x80;
constexpr unsigned char LONG_NAME = 0xFE;
constexpr unsigned char UNUSED = 0xFF;
static_assert(LONGEST_IN_LINE < NAME_ENDS && (NAME_ENDS | LONGEST_IN_LINE) < LONG_NAME);

constexpr size_t LONG_ENTRY_BYTES = ENTRY_HEAD + 2 * sizeof(uint32_t);

// Whether the entry's name, with its zero when it has one, fits in a line.
bool fits_in_line(const symbol_entry &e) { return e.name_length + (e.size != 0 ? 1 : 0) <= LONGEST_IN_LINE; }

size_t entry_bytes(const symbol_entry &e)
{
    return fits_in_line(e) ? ENTRY_HEAD + e.name_length + (e.size != 0 ? 1 : 0) : LONG_ENTRY_BYTES;
}

// The bytes of the entry whose byte after the address is byte.
size_t entry_bytes(unsigned char byte)
{
    return byte == LONG_NAME ? LONG_ENTRY_BYTES : ENTRY_HEAD + (byte & ~NAME_ENDS) + (byte >> 7);
}

uint32_t read32(const unsigned char *p)
{
    uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

void write32(unsigned char *p, uint32_t value) { std::memcpy(p, &value, sizeof value); }

// The entries before the first that lies below the one before it.
size_t sorted_prefix(const symbol_entry *entries, size_t count)
{
    size_t n = count == 0 ? 0 : 1;
    while (n < count && entries[n - 1].address <= entries[n].address)
        ++n;
    return n;
}

// The order of the entries by address, then in the order given; null
// when memory ran out. The entries of a sorted start, often most of them,
// need no sort: only the rest is sorted, then merged with them.
uint32_t *sorted_order(const symbol_entry *entries, size_t count)
{
    auto by_address = [entries](uint32_t a, uint32_t b) {
        return entries[a].address != entries[b].address ? entries[a].address < entries[b].address : a < b;
    };
    size_t start = sorted_prefix(entries, count);
    auto *order = static_cast<uint32_t *>(std::malloc(count * sizeof(uint32_t) + 1));
    auto *rest = static_cast<uint32_t *>(std::malloc((count - start) * sizeof(uint32_t) + 1));
    if (order != nullptr && rest != nullptr) {
        for (size_t i = start; i < count; ++i)
            rest[i - start] = static_cast<uint32_t>(i);
        std::sort(rest, rest + (count - start), by_address);
        size_t i = 0, j = 0;
        for (size_t k = 0; k < count; ++k)
            order[k] = j == count - start || (i < start && by_address(static_cast<uint32_t>(i), rest[j]))
                           ? static_cast<uint32_t>(i++)
                           : rest[j++];
    } else {
        std::free(order);
        order = nullptr;
    }
    std::free(rest);
    return order;
}

// What one pass over the entries tells: the bytes of every name with a
// zero after it, one more, 0 when that would not fit the 32-bit positions
// of the entries; and whether they are in address order already, as
// symbol files mostly are.
struct entries_survey {
    size_t name_bytes;
    bool sorted;
};

entries_survey survey(const symbol_entry *entries, size_t count)
{
    entries_survey s{1, true};
    for (size_t i = 0; i < count && s.name_bytes <= UINT32_MAX; ++i) {
        s.name_bytes += entries[i].name_length < UINT32_MAX ? entries[i].name_length + 1 : UINT32_MAX;
        s.sorted = s.sorted && (i == 0 || entries[i - 1].address <= entries[i].address);
    }
    if (s.name_bytes > UINT32_MAX)
        s.name_bytes = 0;
    return s;
}

// The entries in address order, as the lines take them: the first one of
// each address goes where the last line has room, or at the start of the
// next line.
struct line_packer {
    const symbol_entry *entries;
    const uint32_t *order; // null: entries are in address order
    size_t count;
    size_t k = 0;       // the next entry, in address order
    size_t line = 0;    // the line of the last entry placed
    size_t at = 0;      // where in it that entry begins
    size_t used = 0;    // the bytes of that line in use
    bool any = false;   // whether an entry has been placed
    bool first = false; // whether the entry just taken is the first of its address

    // The next entry, placed when it is the first of its address; null at
    // the end.
    const symbol_entry *next(size_t *index)
    {
        if (k == count)
            return nullptr;
        *index = order != nullptr ? order[k] : k;
        const symbol_entry &e = entries[*index];
        first = k == 0 || e.address != entries[order != nullptr ? order[k - 1] : k - 1].address;
        ++k;
        if (first) {
            size_t bytes = entry_bytes(e);
            if (any && used + bytes > LINE_BYTES) {
                ++line;
                used = 0;
            }
            at = used;
            used += bytes;
            any = true;
        }
        return &e;
    }
    size_t lines() const { return any ? line + 1 : 0; }
};

// The most slots an address may lie from its own before the slots are
// given up for the line index: a spread of addresses that fills a run of
// slots cannot make the table slow to build or to read.
constexpr uint32_t EXACT_FURTHEST = 128;

// A slot: a line's number plus one below LINE_BITS, a tag of the address
// above.
constexpr uint32_t LINE_BITS = 24;
constexpr uint32_t SLOT_LINE = (uint32_t{1} << LINE_BITS) - 1;

// The slot an address starts from.
size_t exact_home(const symbol_table &t, uint32_t address)
{
    return static_cast<uint32_t>(address * 0x9E3779B1u) >> t.exact_shift;
}

// The bits of another hash of an address that its slot keeps.
uint32_t exact_tag(uint32_t address) { return static_cast<uint32_t>(address * 0x85EBCA6Bu) >> LINE_BITS << LINE_BITS; }

// Slots for count addresses, at least half as many again, all free; none
// when memory ran out or the lines may be more than a slot can number.
void allocate_exact(symbol_table *t, size_t count)
{
    if (count >= SLOT_LINE)
        return;
    uint32_t bits = 1;
    while ((size_t{1} << bits) < count + count / 2)
        ++bits;
    size_t slots = size_t{1} << bits;
    t->exact = static_cast<uint32_t *>(std::calloc(slots, sizeof(uint32_t)));
    t->exact_shift = 32 - bits;
    t->exact_probes = 0;
}

// Puts an address's line in the first free slot from its own; gives the
// slots up when that lies too far.
void add_exact(symbol_table *t, uint32_t address, size_t line)
{
    if (t->exact == nullptr)
        return;
    size_t mask = (size_t{1} << (32 - t->exact_shift)) - 1;
    size_t k = exact_home(*t, address);
    uint32_t probes = 1;
    for (; t->exact[k] != 0 && probes <= EXACT_FURTHEST; ++probes)
        k = (k + 1) & mask;
    if (probes > EXACT_FURTHEST) {
        std::free(t->exact);
        t->exact = nullptr;
        return;
    }
    t->exact[k] = exact_tag(address) | static_cast<uint32_t>(line + 1);
    t->exact_probes = std::max(t->exact_probes, probes);
}

// Room for the most the entries can take: a line each at worst. Only what
// is written of it takes memory.
bool allocate(symbol_table *t, size_t name_bytes, size_t count)
{
    t->lines = static_cast<unsigned char *>(std::aligned_alloc(LINE_BYTES, (count + 1) * LINE_BYTES));
    t->names = static_cast<char *>(std::malloc(name_bytes));
    t->sized = static_cast<sized_symbol *>(std::malloc(count * sizeof(sized_symbol) + 1));
    return t->lines != nullptr && t->names != nullptr && t->sized != nullptr &&
           address_index_allocate(&t->line_firsts, count) && address_index_allocate(&t->sized_addresses, count);
}

// Copies a name with a zero after it to p; returns p.
char *copy_name(char *p, const symbol_entry &e)
{
    std::memcpy(p, e.name, e.name_length);
    p[e.name_length] = '\0';
    return p;
}

// Copies the entry's name with a zero after it into names; returns it.
const char *add_name(symbol_table *t, const symbol_entry &e, uint32_t *names_used)
{
    char *name = copy_name(t->names + *names_used, e);
    *names_used += static_cast<uint32_t>(e.name_length) + 1;
    return name;
}

// Writes the entry of the first symbol of an address at p; returns where
// its name went when it ends with a zero: in the line, or in names.
const char *write_entry(symbol_table *t, unsigned char *p, const symbol_entry &e, uint8_t shape, uint32_t *names_used)
{
    auto length = static_cast<uint32_t>(e.name_length);
    write32(p, e.address);
    p[SHAPE_AT] = shape;
    if (fits_in_line(e) && e.size == 0) {
        p[sizeof(uint32_t)] = static_cast<unsigned char>(length);
        std::memcpy(p + ENTRY_HEAD, e.name, length);
        return nullptr;
    }
    if (fits_in_line(e)) {
        p[sizeof(uint32_t)] = static_cast<unsigned char>(length | NAME_ENDS);
        return copy_name(reinterpret_cast<char *>(p + ENTRY_HEAD), e);
    }
    p[sizeof(uint32_t)] = LONG_NAME;
    write32(p + ENTRY_HEAD, length);
    write32(p + ENTRY_HEAD + sizeof(uint32_t), *names_used);
    return add_name(t, e, names_used);
}

// Marks the rest of a line from used on as unused.
void end_line(symbol_table *t, size_t line, size_t used)
{
    std::memset(t->lines + line * LINE_BYTES + used, UNUSED, LINE_BYTES - used);
}

// Fills the lines, names and the sized symbols.
void add_entries(symbol_table *t, line_packer packer)
{
    uint32_t names_used = 0;
    size_t i = 0;
    for (size_t line = 0, used = 0; const symbol_entry *e = packer.next(&i); line = packer.line, used = packer.used) {
        const char *name = nullptr;
        // Of the symbols at one address, the first and the sized ones need
        // their shapes.
        uint8_t shape = packer.first || e->size != 0 ? packed_shape_of(e->type, e->size) : 0;
        if (packer.first && packer.line != line)
            end_line(t, line, used);
        if (packer.first) {
            if (packer.at == 0)
                t->line_firsts.at[packer.line] = e->address;
            name = write_entry(t, t->lines + packer.line * LINE_BYTES + packer.at, *e, shape, &names_used);
            add_exact(t, e->address, packer.line);
        }
        // A sized symbol's name ends with a zero; the first one's is in its
        // entry.
        if (e->size != 0 && name == nullptr)
            name = add_name(t, *e, &names_used);
        t->longest_name = std::max(t->longest_name, static_cast<uint32_t>(e->name_length));
        if (e->size != 0) {
            t->sized_addresses.at[t->sized_count] = e->address;
            t->sized[t->sized_count++] = {
                {name, e->name_length, e->address, e->size, static_cast<uint32_t>(i), unpack_shape(shape)}, 0};
        }
    }
    t->line_count = packer.lines();
    if (t->line_count != 0)
        end_line(t, packer.line, packer.used);
}

// The indexes and the reaches.
void add_indexes(symbol_table *t)
{
    address_index_finish(&t->line_firsts, t->line_count);
    address_index_finish(&t->sized_addresses, t->sized_count);
    uint64_t reach = 0;
    for (size_t k = 0; k < t->sized_count; ++k) {
        reach = std::max(reach, uint64_t{t->sized[k].s.address} + t->sized[k].s.size);
        t->sized[k].reach = reach;
    }
}

} // namespace

void symbol_table_init(symbol_table *t) { std::memset(t, 0, sizeof *t); }

int symbol_table_build(symbol_table *t, const symbol_entry *entries, size_t count, symbol_index index)
{
    symbol_table_free(t);
    entries_survey s = survey(entries, count);
    bool failed = count > UINT32_MAX || s.name_bytes == 0;
    uint32_t *order = failed || s.sorted ? nullptr : sorted_order(entries, count);
    failed = failed || (!s.sorted && order == nullptr);
    if (failed || !allocate(t, s.name_bytes, count)) {
        std::free(order);
        symbol_table_free(t);
        return -1;
    }
    t->count = count;
    if (index == SYMBOL_SLOTS)
        allocate_exact(t, count);
    add_entries(t, line_packer{entries, order, count});
    std::free(order);
    add_indexes(t);
    return 0;
}

void symbol_table_free(symbol_table *t)
{
    std::free(t->lines);
    address_index_free(&t->line_firsts);
    std::free(t->names);
    std::free(t->sized);
    address_index_free(&t->sized_addresses);
    std::free(t->exact);
    symbol_table_init(t);
}

namespace {

// Finds the entry of address in a line.
bool find_in_line(const symbol_table &t, const unsigned char *line, uint32_t address, const char **name,
                  uint32_t *length, symbol_shape *shape)
{
    for (size_t at = 0; at + ENTRY_HEAD <= LINE_BYTES;) {
        uint32_t entry_address = read32(line + at);
        unsigned char byte = line[at + sizeof(uint32_t)];
        if (byte == UNUSED || entry_address > address)
            return false;
        const unsigned char *rest = line + at + ENTRY_HEAD;
        if (entry_address == address) {
            bool in_line = byte != LONG_NAME;
            *length = in_line ? byte & ~NAME_ENDS : read32(rest);
            *name = in_line ? reinterpret_cast<const char *>(rest) : t.names + read32(rest + sizeof(uint32_t));
            *shape = unpack_shape(line[at + SHAPE_AT]);
            return true;
        }
        at += entry_bytes(byte);
    }
    return false;
}

// The entry of address through the slots: each line whose slot from the
// address's own on has its tag, up to a free slot or the furthest any
// address lies.
bool find_through_slots(const symbol_table &t, uint32_t address, const char **name, uint32_t *length,
                        symbol_shape *shape)
{
    size_t mask = (size_t{1} << (32 - t.exact_shift)) - 1;
    size_t k = exact_home(t, address);
    uint32_t tag = exact_tag(address);
    for (uint32_t probes = 0; probes < t.exact_probes && t.exact[k] != 0; ++probes, k = (k + 1) & mask) {
        uint32_t slot = t.exact[k];
        const unsigned char *line = t.lines + size_t{(slot & SLOT_LINE) - 1} * LINE_BYTES;
        if ((slot & ~SLOT_LINE) == tag && find_in_line(t, line, address, name, length, shape))
            return true;
    }
    return false;
}

} // namespace

bool symbol_name_at(const symbol_table &t, uint32_t address, const char **name, uint32_t *length, symbol_shape *shape)
{
    if (t.exact != nullptr)
        return find_through_slots(t, address, name, length, shape);
    // The last line whose first address is not above address.
    size_t lines = address_index_count_not_above(t.line_firsts, address);
    return lines != 0 && find_in_line(t, t.lines + (lines - 1) * LINE_BYTES, address, name, length, shape);
}

const symbol *symbol_holding(const symbol_table &t, uint32_t address)
{
    const symbol *best = nullptr;
    // Every symbol from the first one above address back holds it or lies
    // before it; none before a point whose reach ends at address can.
    size_t above = address_index_count_not_above(t.sized_addresses, address);
    for (size_t i = above; i-- > 0 && t.sized[i].reach > address;) {
        const symbol &s = t.sized[i].s;
        if (uint64_t{s.address} + s.size <= address)
            continue;
        if (best == nullptr || s.size < best->size || (s.size == best->size && s.order < best->order))
            best = &s;
    }
    return best;
}

} // namespace tessel
