// The symbol table: the names in one block, two sorted arrays of the
// symbols, and for the sized ones the furthest end reached so far, which
// bounds the walk back from an address to the symbols that may hold it.
#include "core/symbols.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tessel {

namespace {

// The symbols in a block of the sorted addresses; the first search runs
// over one address per block, small enough to stay in the nearest cache.
constexpr size_t SYMBOL_BLOCK = 64;

// The address of an entry: a plain address, or the high half of a key.
inline uint32_t address_of(uint32_t a) { return a; }
inline uint32_t address_of(uint64_t key) { return static_cast<uint32_t>(key >> 32); }

// The first of n sorted entries from base on whose address is not below
// address (n when there is none), by halving without branches on the data.
template <typename T> size_t lower_bound_of(const T *base, size_t n, uint32_t address)
{
    if (n == 0)
        return 0;
    const T *first = base;
    while (n > 1) {
        size_t half = n / 2;
        first = address_of(first[half - 1]) < address ? first + half : first;
        n -= half;
    }
    return static_cast<size_t>(first - base) + (address_of(*first) < address ? 1 : 0);
}

bool before(const symbol &a, const symbol &b)
{
    return a.address != b.address ? a.address < b.address : a.order < b.order;
}

// The first symbol of the sorted array whose address is above address.
size_t first_above(const symbol *s, size_t count, uint32_t address)
{
    return static_cast<size_t>(
        std::upper_bound(s, s + count, address, [](uint32_t a, const symbol &b) { return a < b.address; }) - s);
}

bool allocate(symbol_table *t, const symbol_entry *entries, size_t count)
{
    size_t name_bytes = 0;
    for (size_t i = 0; i < count; ++i)
        name_bytes += entries[i].name_length + 1;
    t->by_address = static_cast<symbol *>(std::malloc(count * sizeof(symbol) + 1));
    t->keys = static_cast<uint64_t *>(std::malloc((count + 1) * sizeof(uint64_t)));
    t->firsts = static_cast<uint32_t *>(std::malloc((count / SYMBOL_BLOCK + 1) * sizeof(uint32_t)));
    t->sized = static_cast<symbol *>(std::malloc(count * sizeof(symbol) + 1));
    t->reach = static_cast<uint64_t *>(std::malloc(count * sizeof(uint64_t) + 1));
    t->names = static_cast<char *>(std::malloc(name_bytes + 1));
    t->sorted_names = static_cast<char *>(std::malloc(name_bytes + 1));
    return t->by_address != nullptr && t->keys != nullptr && t->firsts != nullptr && t->sized != nullptr &&
           t->reach != nullptr && t->names != nullptr && t->sorted_names != nullptr;
}

} // namespace

void symbol_table_init(symbol_table *t) { std::memset(t, 0, sizeof *t); }

int symbol_table_build(symbol_table *t, const symbol_entry *entries, size_t count)
{
    symbol_table_free(t);
    for (size_t i = 0; i < count; ++i)
        if (entries[i].name_length >= UINT32_MAX / 4)
            return -1;
    if (count > UINT32_MAX || !allocate(t, entries, count)) {
        symbol_table_free(t);
        return -1;
    }
    char *name = t->names;
    for (size_t i = 0; i < count; ++i) {
        const symbol_entry &e = entries[i];
        std::memcpy(name, e.name, e.name_length);
        name[e.name_length] = '\0';
        symbol s{name, static_cast<uint32_t>(e.name_length), e.address, e.size, static_cast<uint32_t>(i)};
        t->longest_name = std::max(t->longest_name, s.name_length);
        t->by_address[t->count++] = s;
        if (e.size != 0)
            t->sized[t->sized_count++] = s;
        name += e.name_length + 1;
    }
    // Symbol files are mostly in address order already.
    if (!std::is_sorted(t->by_address, t->by_address + t->count, before))
        std::sort(t->by_address, t->by_address + t->count, before);
    uint32_t at = 0;
    for (size_t i = 0; i < t->count; ++i) {
        const symbol &s = t->by_address[i];
        t->keys[i] = uint64_t{s.address} << 32 | at;
        std::memcpy(t->sorted_names + at, s.name, s.name_length);
        at += s.name_length;
    }
    t->keys[t->count] = at;
    for (size_t i = 0; i < t->count; i += SYMBOL_BLOCK)
        t->firsts[i / SYMBOL_BLOCK] = t->by_address[i].address;
    if (!std::is_sorted(t->sized, t->sized + t->sized_count, before))
        std::sort(t->sized, t->sized + t->sized_count, before);
    uint64_t reach = 0;
    for (size_t i = 0; i < t->sized_count; ++i) {
        reach = std::max(reach, uint64_t{t->sized[i].address} + t->sized[i].size);
        t->reach[i] = reach;
    }
    return 0;
}

void symbol_table_free(symbol_table *t)
{
    std::free(t->by_address);
    std::free(t->keys);
    std::free(t->firsts);
    std::free(t->sized);
    std::free(t->reach);
    std::free(t->names);
    std::free(t->sorted_names);
    symbol_table_init(t);
}

namespace {

// The position in by_address of the first symbol at address, count when
// there is none.
size_t index_at(const symbol_table &t, uint32_t address)
{
    // The block whose first address is the last one below address holds the
    // first symbol at address, if any: its first symbol, or the next block's.
    size_t blocks = (t.count + SYMBOL_BLOCK - 1) / SYMBOL_BLOCK;
    size_t block = lower_bound_of(t.firsts, blocks, address);
    size_t start = block > 0 ? (block - 1) * SYMBOL_BLOCK : 0;
    size_t end = std::min(t.count, start + SYMBOL_BLOCK + 1);
    size_t first = start + lower_bound_of(t.keys + start, end - start, address);
    return first < t.count && address_of(t.keys[first]) == address ? first : t.count;
}

} // namespace

bool symbol_name_at(const symbol_table &t, uint32_t address, const char **name, uint32_t *length)
{
    size_t i = index_at(t, address);
    if (i == t.count)
        return false;
    auto at = static_cast<uint32_t>(t.keys[i]);
    *name = t.sorted_names + at;
    *length = static_cast<uint32_t>(t.keys[i + 1]) - at;
    return true;
}

const symbol *symbol_at(const symbol_table &t, uint32_t address)
{
    size_t i = index_at(t, address);
    return i < t.count ? &t.by_address[i] : nullptr;
}

const symbol *symbol_holding(const symbol_table &t, uint32_t address)
{
    const symbol *best = nullptr;
    // Every symbol from the first one above address back holds it or lies
    // before it; none before a point whose reach ends at address can.
    for (size_t i = first_above(t.sized, t.sized_count, address); i-- > 0 && t.reach[i] > address;) {
        const symbol &s = t.sized[i];
        if (uint64_t{s.address} + s.size <= address)
            continue;
        if (best == nullptr || s.size < best->size || (s.size == best->size && s.order < best->order))
            best = &s;
    }
    return best;
}

} // namespace tessel
