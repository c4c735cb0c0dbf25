// From the uses the walk found to the objects of the file.
#include "model/objects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/gbi.h"
#include "core/text.h"

namespace tessel {

namespace {

uint64_t end_of(const model_object &o) { return uint64_t{o.address} + o.size; }

bool by_address(const model_object &a, const model_object &b)
{
    return a.address != b.address ? a.address < b.address : a.first_found < b.first_found;
}

// A sort key and the place of what it sorts.
struct keyed {
    uint64_t key;
    uint32_t place;
};

// Sorts count pairs by the low key_bits bits of their keys, pairs of equal
// keys in the order given (a radix sort, eleven bits a pass); scratch is
// room for count pairs. Returns the sorted array: pairs or scratch.
keyed *sort_by_key(keyed *pairs, keyed *scratch, size_t count, int key_bits)
{
    constexpr int DIGIT = 11;
    constexpr size_t BUCKETS = size_t{1} << DIGIT;
    for (int shift = 0; shift < key_bits; shift += DIGIT) {
        size_t starts[BUCKETS] = {};
        for (size_t i = 0; i < count; ++i)
            ++starts[(pairs[i].key >> shift) & (BUCKETS - 1)];
        size_t at = 0;
        for (size_t &start : starts) {
            size_t n = start;
            start = at;
            at += n;
        }
        for (size_t i = 0; i < count; ++i)
            scratch[starts[(pairs[i].key >> shift) & (BUCKETS - 1)]++] = pairs[i];
        keyed *sorted = scratch;
        scratch = pairs;
        pairs = sorted;
    }
    return pairs;
}

bool by_found(const model_object &a, const model_object &b) { return a.first_found < b.first_found; }

model_object from_found(const found_object &f, uint32_t order)
{
    model_object o{f.address, f.size, f.kind, f.end, f.fmt, f.siz, f.width, f.height, f.count, order, 0, 0};
    o.palette = f.palette;
    o.palette_colors = f.palette_colors;
    o.texture_lut = f.texture_lut;
    o.drawn = f.drawn;
    return o;
}

// A list ends at the start of the next one, which goes on with the
// commands after it and tells how they end; the lists lie at distinct
// addresses.
void cut_list(model_object *list, uint32_t next)
{
    if (end_of(*list) > next) {
        list->size = next - list->address;
        list->end = LIST_ENDED;
    }
}

// Adds a use, in the order of kind then address, to the objects made so
// far: one that overlaps the last of its kind merges into it, and the
// first found of a merged object tells what it is. Returns the count of
// objects.
size_t merge_use(model_object *objects, size_t count, const model_object &use)
{
    if (use.size == 0)
        return count;
    if (count != 0 && objects[count - 1].kind == use.kind && use.address < end_of(objects[count - 1])) {
        model_object &into = objects[count - 1];
        uint64_t end = std::max(end_of(into), end_of(use));
        uint32_t texture_lut = std::max(into.texture_lut, use.texture_lut);
        if (use.first_found < into.first_found) {
            uint32_t address = into.address;
            into = use;
            into.address = address;
        }
        into.size = static_cast<uint32_t>(end - into.address);
        into.texture_lut = texture_lut;
        if (into.palette_colors == 0) {
            into.palette = use.palette;
            into.palette_colors = use.palette_colors;
        }
        if (into.drawn.width == 0)
            into.drawn = use.drawn;
        return count;
    }
    objects[count] = use;
    return count + 1;
}

// Whether [address, end) lies inside one of the sorted, disjoint ranges.
bool inside_any(const model_object *ranges, size_t count, const model_object &o)
{
    const model_object *after = std::upper_bound(ranges, ranges + count, o.address,
                                                 [](uint32_t a, const model_object &r) { return a < r.address; });
    return after != ranges && end_of(o) <= end_of(after[-1]);
}

// Leaves out the lights and ambient parts that lie inside a lights
// object; uses are sorted by kind, then address. Returns the count left.
size_t drop_held_lights(model_object *uses, size_t count)
{
    model_object *lights = std::find_if(uses, uses + count, [](auto &o) { return o.kind == OBJECT_LIGHTS; });
    const model_object *lights_end =
        std::find_if(lights, uses + count, [](auto &o) { return o.kind != OBJECT_LIGHTS; });
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        bool part = uses[i].kind == OBJECT_LIGHT || uses[i].kind == OBJECT_AMBIENT;
        if (!part || !inside_any(lights, static_cast<size_t>(lights_end - lights), uses[i]))
            uses[kept++] = uses[i];
    }
    return kept;
}

// A symbol at a use's address sets its size: the size it was given, else
// the size of a structure type it has; cut at the end of its segment. A
// lights structure at a light's or an ambient part's address makes the
// use a lights object.
void sized_by_symbol(const naming &names, const walk_result &walk, model_object *use)
{
    if (names.symbols == nullptr)
        return;
    uint32_t size = 0;
    const symbol *s = symbol_holding(*names.symbols, use->address);
    const char *name;
    uint32_t length;
    symbol_shape shape;
    bool typed = symbol_name_at(*names.symbols, use->address, &name, &length, &shape) && shape.form == FORM_STRUCTURE;
    if (s != nullptr && s->address == use->address)
        size = s->size;
    else if (typed)
        size = shape.element;
    if (size == 0)
        return;
    if (typed && shape.lights != 0 && (use->kind == OBJECT_LIGHT || use->kind == OBJECT_AMBIENT)) {
        use->kind = OBJECT_LIGHTS;
        use->count = shape.lights;
    }
    uint64_t left = walk.segment_sizes[segment_of(use->address)] - offset_of(use->address);
    use->size = size < left ? size : static_cast<uint32_t>(left);
}

// Appends the object's name: the symbol at its address or at an address
// that reaches it through a segment, else PREFIX_segN_KIND_AAAAAAAA.
bool add_name(const walk_result &walk, const naming &names, model_object *o, vector *out)
{
    const char *name = nullptr;
    uint32_t length = 0;
    symbol_shape shape;
    bool named = names.symbols != nullptr && symbol_name_at(*names.symbols, o->address, &name, &length, &shape);
    int segment = segment_of(o->address);
    for (uint32_t top = 0; !named && names.symbols != nullptr && top < 256; ++top) {
        const address_alias &alias = walk.aliases[top];
        uint32_t offset = offset_of(o->address);
        if (alias.segment == segment && offset >= alias.offset && offset - alias.offset <= 0x00FFFFFF)
            named = symbol_name_at(*names.symbols, top << 24 | (offset - alias.offset), &name, &length, &shape);
    }
    o->name = static_cast<uint32_t>(out->size);
    uint64_t before = out->size;
    if (named) {
        if (vector_push_back(out, length, name) == nullptr)
            return false;
    } else {
        const char *prefix = names.prefix != nullptr ? names.prefix : "";
        size_t prefix_length = std::strlen(prefix);
        char rest[48];
        char *p = rest;
        if (prefix_length != 0)
            *p++ = '_';
        p = std::strcpy(p, "seg") + 3;
        p += write_udec(p, static_cast<uint32_t>(segment));
        *p++ = '_';
        p += write_text(p, OBJECT_KIND_NAMES[o->kind]);
        *p++ = '_';
        p += write_hex_width(p, o->address, 8);
        if (vector_push_back(out, prefix_length, prefix) == nullptr ||
            vector_push_back(out, static_cast<uint64_t>(p - rest), rest) == nullptr)
            return false;
    }
    o->name_length = static_cast<uint32_t>(out->size - before);
    return vector_push_back(out, 1, "") != nullptr;
}

// Within one cluster of overlapping objects, sorted by address: in the
// order found, an object that overlaps one kept before it is left out.
// kept is room for count objects; returns how many are kept, by address.
size_t settle_cluster(model_object *cluster, size_t count, model_object *kept, bool *dropped_any)
{
    std::sort(cluster, cluster + count, by_found);
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        const model_object &o = cluster[i];
        model_object *at = std::lower_bound(kept, kept + n, o, by_address);
        bool clash = (at != kept + n && at->address < end_of(o)) || (at != kept && end_of(at[-1]) > o.address);
        if (clash) {
            cluster[i].size = 0; // marks it left out
            *dropped_any = true;
            continue;
        }
        std::memmove(at + 1, at, static_cast<size_t>(kept + n - at) * sizeof *at);
        *at = o;
        ++n;
    }
    return n;
}

// The object of kept that overlaps o.
const model_object *overlapped(const model_object *kept, size_t count, const model_object &o)
{
    for (size_t i = 0; i < count; ++i)
        if (kept[i].address < end_of(o) && end_of(kept[i]) > o.address)
            return &kept[i];
    return nullptr;
}

} // namespace

void model_objects_init(model_objects *m)
{
    vector_init(&m->objects, sizeof(model_object));
    vector_init(&m->names, 1);
}

void model_objects_free(model_objects *m)
{
    vector_free(&m->objects);
    vector_free(&m->names);
}

namespace {

// The objects of every kind, merged, sorted by address and overlapping
// no other: each cluster of objects that overlap is settled by the order
// found, and the objects left out are named to the listener.
int settle_kinds(const walk_result &walk, const naming &names, overlap_listener listener, model_object *uses,
                 size_t count, model_objects *out)
{
    auto *kept = static_cast<model_object *>(std::malloc(count * sizeof(model_object) + 1));
    if (kept == nullptr)
        return -1;
    int status = 0;
    for (size_t i = 0; i < count && status == 0;) {
        size_t j = i + 1;
        uint64_t reach = end_of(uses[i]);
        for (; j < count && uses[j].address < reach; ++j)
            reach = std::max(reach, end_of(uses[j]));
        bool dropped = false;
        size_t n = j - i == 1 ? (kept[0] = uses[i], 1) : settle_cluster(uses + i, j - i, kept, &dropped);
        for (size_t k = 0; k < n && status == 0; ++k)
            if (!add_name(walk, names, &kept[k], &out->names) ||
                vector_push_back(&out->objects, 1, &kept[k]) == nullptr)
                status = -1;
        for (size_t k = i; k < j && dropped && status == 0; ++k) {
            if (uses[k].size != 0)
                continue;
            model_object later = uses[k];
            later.size = 1;
            const model_object *first = overlapped(kept, n, later);
            vector scratch;
            vector_init(&scratch, 1);
            if (first != nullptr && add_name(walk, names, &later, &scratch) && listener.overlaps != nullptr)
                listener.overlaps(listener.context, reinterpret_cast<const char *>(scratch.begin) + later.name,
                                  object_name(*out, *(objects_begin(*out) + (out->objects.size - n) + (first - kept))));
            vector_free(&scratch);
        }
        i = j;
    }
    std::free(kept);
    return status;
}

// The uses of the walk in the order of kind, then address, then as found,
// each list cut at the next and each use merged into the last of its kind
// that it overlaps; objects is room for every use. Returns the count of
// objects, or SIZE_MAX when memory ran out.
// A use as the objects are made of it: sized by a symbol at its address.
model_object sized_use(const walk_result &walk, const naming &names, uint32_t at)
{
    model_object use = from_found(reinterpret_cast<const found_object *>(walk.objects.begin)[at], at);
    sized_by_symbol(names, walk, &use);
    return use;
}

// The kind a use sorts by: a symbol makes a light or an ambient part at
// its address a lights object.
uint64_t kind_key(const walk_result &walk, const naming &names, uint32_t at)
{
    const found_object &f = reinterpret_cast<const found_object *>(walk.objects.begin)[at];
    bool may_change = names.symbols != nullptr && (f.kind == OBJECT_LIGHT || f.kind == OBJECT_AMBIENT);
    return may_change ? sized_use(walk, names, at).kind : f.kind;
}

// A look-at's X half at A and a Y half at A + 16 make one look-at: the X
// half reaches to the Y half's end, and the two then merge. The uses
// after the i-th of the sorted are looked at while they lie no further.
void join_look_at_halves(const walk_result &walk, const naming &names, const keyed *sorted, size_t i, size_t count,
                         model_object *x)
{
    if (x->count != LOOK_AT_X_HALF || x->size != LOOK_AT_BYTES / 2)
        return;
    for (size_t j = i + 1; j < count && (sorted[j].key >> 32) == OBJECT_LOOKAT; ++j) {
        model_object y = sized_use(walk, names, sorted[j].place);
        if (y.address > end_of(*x))
            return;
        if (y.count == LOOK_AT_Y_HALF && y.address == end_of(*x) && y.size != 0) {
            x->size = static_cast<uint32_t>(end_of(y) - x->address);
            return;
        }
    }
}

// The uses of the walk in the order of kind, then address, then as found,
// each list cut at the next, look-at halves joined, and each use merged
// into the last of its kind that it overlaps; objects is room for every
// use. Returns the count of objects, or SIZE_MAX when memory ran out.
size_t merged_uses(const walk_result &walk, const naming &names, model_object *objects)
{
    size_t count = walk.objects.size;
    const auto *found = reinterpret_cast<const found_object *>(walk.objects.begin);
    auto *pairs = static_cast<keyed *>(std::malloc(2 * count * sizeof(keyed) + 1));
    if (pairs == nullptr)
        return SIZE_MAX;
    for (size_t i = 0; i < count; ++i)
        pairs[i] = {kind_key(walk, names, static_cast<uint32_t>(i)) << 32 | found[i].address, static_cast<uint32_t>(i)};
    static_assert(OBJECT_KIND_COUNT <= 16);
    const keyed *sorted = sort_by_key(pairs, pairs + count, count, 36);
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        model_object use = sized_use(walk, names, sorted[i].place);
        if (use.kind == OBJECT_DL && i + 1 < count && found[sorted[i + 1].place].kind == OBJECT_DL)
            cut_list(&use, found[sorted[i + 1].place].address);
        if (use.kind == OBJECT_LOOKAT)
            join_look_at_halves(walk, names, sorted, i, count, &use);
        n = merge_use(objects, n, use);
    }
    std::free(pairs);
    return n;
}

// The objects sorted by address, then as found, into a new array; null
// when memory ran out.
model_object *by_address_of(const model_object *objects, size_t count)
{
    auto *pairs = static_cast<keyed *>(std::malloc(2 * count * sizeof(keyed) + 1));
    auto *sorted = static_cast<model_object *>(std::malloc(count * sizeof(model_object) + 1));
    if (pairs != nullptr && sorted != nullptr) {
        for (size_t i = 0; i < count; ++i)
            pairs[i] = {uint64_t{objects[i].address} << 32 | objects[i].first_found, static_cast<uint32_t>(i)};
        const keyed *order = sort_by_key(pairs, pairs + count, count, 64);
        for (size_t i = 0; i < count; ++i)
            sorted[i] = objects[order[i].place];
    } else {
        std::free(sorted);
        sorted = nullptr;
    }
    std::free(pairs);
    return sorted;
}

} // namespace

namespace {

// A palette that a texture of colour indices used under the TLUT mode
// IA16 holds IA16 colours, whatever the mode at its own load.
void mark_ia16_palettes(model_objects *out)
{
    auto *objects = reinterpret_cast<model_object *>(out->objects.begin);
    for (uint64_t i = 0; i < out->objects.size; ++i) {
        const model_object &o = objects[i];
        if (o.kind != OBJECT_TEXTURE || o.palette_colors == 0 || o.texture_lut != 3)
            continue;
        auto *palette = const_cast<model_object *>(object_holding(*out, o.palette));
        if (palette != nullptr && palette->kind == OBJECT_PALETTE)
            palette->texture_lut = 3;
    }
}

} // namespace

int make_objects(const walk_result &walk, const naming &names, overlap_listener listener, model_objects *out)
{
    auto *uses = static_cast<model_object *>(std::malloc(walk.objects.size * sizeof(model_object) + 1));
    size_t kept = uses != nullptr ? merged_uses(walk, names, uses) : SIZE_MAX;
    model_object *sorted = nullptr;
    if (kept != SIZE_MAX) {
        kept = drop_held_lights(uses, kept);
        sorted = by_address_of(uses, kept);
    }
    std::free(uses);
    if (sorted == nullptr)
        return -1;
    // Room for the objects, which are at most those kept.
    int status = vector_push_back(&out->objects, kept, nullptr) != nullptr ? 0 : -1;
    out->objects.size -= status == 0 ? kept : 0;
    if (status == 0)
        status = settle_kinds(walk, names, listener, sorted, kept, out);
    std::free(sorted);
    if (status == 0)
        mark_ia16_palettes(out);
    return status;
}

const model_object *object_holding(const model_objects &m, uint32_t address)
{
    const model_object *begin = objects_begin(m), *end = begin + m.objects.size;
    const model_object *after =
        std::upper_bound(begin, end, address, [](uint32_t a, const model_object &o) { return a < o.address; });
    return after != begin && address < end_of(after[-1]) ? after - 1 : nullptr;
}

} // namespace tessel
