// An index of items kept in a caller's array, found by a 64-bit hash and
// the caller's test of equality: open addressing, grown at half full,
// insert only.
#pragma once

#include <cstdint>

#include "core/vector.h"

namespace tessel {

struct hash_index {
    vector slots; // hash_slot
    uint64_t count;
};

void hash_index_init(hash_index *index);
void hash_index_free(hash_index *index);

// Whether item (of the caller's array) is the one looked for.
struct hash_match {
    bool (*equal)(const void *context, uint32_t item);
    const void *context;
};

// The item with the hash that match accepts, or else new_item, entered
// with the hash; *found tells which. -1 when memory ran out.
int64_t hash_index_find_or_add(hash_index *index, uint64_t hash, hash_match match, uint32_t new_item, bool *found);

} // namespace tessel
