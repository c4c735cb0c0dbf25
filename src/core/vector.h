// A growable array of equally sized elements with doubling growth. It
// holds the input bytes and the record list.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

struct vector {
    uint64_t element_size;
    uint64_t size;
    uint64_t capacity;
    unsigned char *begin; // the storage; null while there is none
};

void vector_init(vector *v, uint64_t element_size);

// The element at index, or null when there is no storage or the index is
// not below size.
void *vector_at(const vector *v, uint64_t index);

// Inserts count elements at position, copied from source unless it is
// null. Returns the first inserted element, or null when the position is
// beyond the end or the storage cannot grow; the vector is then unchanged.
void *vector_insert(vector *v, uint64_t position, uint64_t count, const void *source);

void *vector_push_back(vector *v, uint64_t count, const void *source);

// Removes count elements at position; 1 done, 0 refused: there is no
// storage, or the range does not lie inside the elements.
int vector_erase(vector *v, uint64_t position, uint64_t count);

// Releases the storage; the vector is then as after vector_init.
void vector_free(vector *v);

// The reallocation the vector grows with. Tests replace it to make growth
// fail.
using vector_realloc_fn = void *(*)(void *block, size_t bytes);
extern vector_realloc_fn vector_realloc;

} // namespace tessel
