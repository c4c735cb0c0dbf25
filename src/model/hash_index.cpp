// Open addressing with linear probing over a power-of-two table.
#include "model/hash_index.h"

#include <cstring>

namespace tessel {

namespace {

struct hash_slot {
    uint64_t hash;
    uint32_t item; // the item plus one; 0 for an empty slot
    uint32_t pad;
};

constexpr uint64_t FIRST_SLOTS = 64;

hash_slot *slot_array(const hash_index &index) { return reinterpret_cast<hash_slot *>(index.slots.begin); }

// The caller keeps at least one slot empty, or the probe would never end. No hashes are compared,
// so the entry must not be in the table yet.
void place(hash_slot *slots, uint64_t mask, const hash_slot &entry)
{
    uint64_t at = entry.hash & mask;
    while (slots[at].item != 0)
        at = (at + 1) & mask;
    slots[at] = entry;
}

// Doubles the table (or makes the first); false when memory ran out.
bool grow(hash_index *index)
{
    uint64_t old_size = index->slots.size;
    // Sizes stay powers of two, so size - 1 works as the mask.
    uint64_t size = old_size == 0 ? FIRST_SLOTS : 2 * old_size;
    vector bigger;
    vector_init(&bigger, sizeof(hash_slot));
    if (vector_push_back(&bigger, size, nullptr) == nullptr)
        return false;
    std::memset(bigger.begin, 0, size * sizeof(hash_slot));
    auto *slots = reinterpret_cast<hash_slot *>(bigger.begin);
    const hash_slot *old = slot_array(*index);
    // A wider mask can move an entry: hash 70 starts at slot 6 of 64, but at slot 70 of 128.
    for (uint64_t i = 0; i < old_size; ++i)
        if (old[i].item != 0)
            place(slots, size - 1, old[i]);
    vector_free(&index->slots);
    index->slots = bigger;
    return true;
}

} // namespace

void hash_index_init(hash_index *index)
{
    vector_init(&index->slots, sizeof(hash_slot));
    index->count = 0;
}

void hash_index_free(hash_index *index)
{
    vector_free(&index->slots);
    index->count = 0;
}

int64_t hash_index_find_or_add(hash_index *index, uint64_t hash, hash_match match, uint32_t new_item, bool *found)
{
    // Growing at half full leaves empty slots to end each probe: with 64 slots and 32 entries, 66
    // > 64 doubles the table, even if the item is then found.
    if (2 * (index->count + 1) > index->slots.size && !grow(index))
        return -1;
    hash_slot *slots = slot_array(*index);
    uint64_t mask = index->slots.size - 1;
    uint64_t at = hash & mask;
    for (; slots[at].item != 0; at = (at + 1) & mask) {
        if (slots[at].hash == hash && match.equal(match.context, slots[at].item - 1)) {
            *found = true;
            return slots[at].item - 1;
        }
    }
    // new_item must be below UINT32_MAX, since adding one would wrap to the empty mark. The caller
    // stores the item itself, where equal can reach it in later calls.
    slots[at] = {hash, new_item + 1, 0};
    ++index->count;
    *found = false;
    return new_item;
}

} // namespace tessel
