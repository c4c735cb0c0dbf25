// The growable array: doubling growth, refusal of bad positions, and a
// failed growth that leaves the vector as it was.
#include "core/vector.h"

#include <cstdlib>
#include <cstring>

namespace tessel {

// Elements lie packed from begin, size of them in use out of capacity slots. Only vector_insert
// grows the block; vector_push_back fills spare room itself and hands every other case to it.
// vector_init must run before the other calls, and growth may move the block, so element pointers
// taken earlier must be fetched again.
vector_realloc_fn vector_realloc = std::realloc;

namespace {

// What a zero-count insert returns when there is no storage: not null, and
// never dereferenced.
unsigned char empty_marker;

unsigned char *offset(unsigned char *p, uint64_t elements, uint64_t element_size)
{
    return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(p) + elements * element_size);
}

} // namespace

void vector_init(vector *v, uint64_t element_size)
{
    v->element_size = element_size;
    v->size = 0;
    v->capacity = 0;
    v->begin = nullptr;
}

void *vector_at(const vector *v, uint64_t index)
{
    if (v->begin == nullptr || index >= v->size)
        return nullptr;
    return offset(v->begin, index, v->element_size);
}

void *vector_insert(vector *v, uint64_t position, uint64_t count, const void *source)
{
    // Tested before the position, so a zero count succeeds even past the end.
    if (count == 0)
        return v->begin != nullptr ? v->begin : &empty_marker;
    if (position > v->size)
        return nullptr;
    // Keeps size + count from wrapping to a small number.
    if (count > UINT64_MAX - v->size)
        return nullptr;
    uint64_t needed = v->size + count;

    uint64_t capacity = v->capacity;
    if (capacity == 0) {
        capacity = count;
    } else if (capacity < needed) {
        // A full vector of 4 goes to 8 for one more element, but to 14 for ten more, since
        // doubling falls short.
        capacity = capacity > UINT64_MAX / 2 ? needed : 2 * capacity;
        if (capacity < needed)
            capacity = needed;
    }

    if (capacity != v->capacity) {
        if (v->element_size != 0 && capacity > SIZE_MAX / v->element_size)
            return nullptr;
        // The result stays in a local until checked: on failure the old block is still allocated
        // and begin must keep it.
        void *storage = vector_realloc(v->begin, static_cast<size_t>(capacity * v->element_size));
        if (storage == nullptr)
            return nullptr;
        v->begin = static_cast<unsigned char *>(storage);
        v->capacity = capacity;
    }

    unsigned char *at = offset(v->begin, position, v->element_size);
    // The ranges can overlap, hence memmove: with size 5, position 2 and count 1, three elements
    // move up one slot.
    std::memmove(offset(at, count, v->element_size), at, (v->size - position) * v->element_size);
    if (source != nullptr)
        std::memcpy(at, source, count * v->element_size);
    v->size += count;
    return at;
}

void *vector_push_back(vector *v, uint64_t count, const void *source)
{
    // Most appends fit the room there is: no growth and nothing to move.
    if (count != 0 && v->begin != nullptr && v->capacity - v->size >= count) {
        unsigned char *at = offset(v->begin, v->size, v->element_size);
        if (source != nullptr)
            std::memcpy(at, source, count * v->element_size);
        v->size += count;
        return at;
    }
    return vector_insert(v, v->size, count, source);
}

int vector_erase(vector *v, uint64_t position, uint64_t count)
{
    // position < size is settled first, so the subtraction cannot wrap.
    if (v->begin == nullptr || position >= v->size || count > v->size - position)
        return 0;
    unsigned char *at = offset(v->begin, position, v->element_size);
    std::memmove(at, offset(at, count, v->element_size), (v->size - position - count) * v->element_size);
    // Capacity stays, leaving the freed slots for later appends.
    v->size -= count;
    return 1;
}

void vector_free(vector *v)
{
    std::free(v->begin);
    // Keeping element_size lets the vector be filled again directly.
    vector_init(v, v->element_size);
}

} // namespace tessel
