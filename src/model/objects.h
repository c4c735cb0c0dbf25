// The objects of a model: the uses the walk found, made into one object
// for each range of bytes, named, and ordered by address.
#pragma once

#include <cstdint>

#include "core/symbols.h"
#include "core/vector.h"
#include "model/walk.h"

namespace tessel {

struct model_object {
    uint32_t address; // canonical (see model/memory.h)
    uint32_t size;
    object_kind kind;
    list_end end;
    uint32_t fmt, siz, width, height, count; // as the first use found tells
    uint32_t first_found;                    // the first use's place in the walk's order
    uint32_t name;                           // the offset of its name in the names
    uint32_t name_length;
    uint32_t palette = 0, palette_colors = 0; // of a texture of colour indices, as the first use that knows it tells
    uint32_t texture_lut = 0;                 // the largest that a use saw: IA16 (3) when any did
    texture_shape drawn = {};                 // as the first use that knows it tells
};

struct model_objects {
    vector objects; // model_object, by address
    vector names;   // char: the names, each ending with a zero
};

// How the objects are named: the symbols of --symbols (null for none) and
// the --prefix text (null for none).
struct naming {
    const symbol_table *symbols;
    const char *prefix;
};

// Told of an object that overlaps one of another kind found before it:
// its name, and the name of the object that keeps the bytes.
struct overlap_listener {
    void (*overlaps)(void *context, const char *later, const char *first);
    void *context;
};

void model_objects_init(model_objects *m);
void model_objects_free(model_objects *m);

// Makes the objects from the uses of a walk: the uses of one kind whose
// ranges overlap are one object; a list ends at the start of the next
// list; a light inside a lights object is part of it; an object that
// overlaps one of another kind found before it is left out, and the
// listener hears of it. Uses of no bytes make no object. 0, or -1 when
// memory ran out.
int make_objects(const walk_result &walk, const naming &names, overlap_listener listener, model_objects *out);

inline const model_object *objects_begin(const model_objects &m)
{
    return reinterpret_cast<const model_object *>(m.objects.begin);
}

inline const char *object_name(const model_objects &m, const model_object &o)
{
    return reinterpret_cast<const char *>(m.names.begin) + o.name;
}

// The object that holds the canonical address, or null.
const model_object *object_holding(const model_objects &m, uint32_t address);

} // namespace tessel
