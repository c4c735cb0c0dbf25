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
// keys in the order given (a radix sort, twelve bits a pass; a pass whose
// digit all keys share moves nothing); scratch is room for count pairs.
// Returns the sorted array: pairs or scratch.
keyed *sort_by_key(keyed *pairs, keyed *scratch, size_t count, int key_bits)
{
    constexpr int DIGIT = 12;
    constexpr size_t BUCKETS = size_t{1} << DIGIT;
    for (int shift = 0; shift < key_bits && count != 0; shift += DIGIT) {
        uint32_t starts[BUCKETS] = {};
        for (size_t i = 0; i < count; ++i)
            ++starts[(pairs[i].key >> shift) & (BUCKETS - 1)];
        if (starts[(pairs[0].key >> shift) & (BUCKETS - 1)] == count)
            continue;
        uint32_t at = 0;
        for (uint32_t &start : starts) {
            uint32_t n = start;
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
    if (lights == lights_end)
        return count;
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

// The name of the symbol at the object's address or at an address that
// reaches it through a segment; false when there is none.
bool symbol_name_of(const walk_result &walk, const naming &names, const model_object &o, const char **name,
                    uint32_t *length)
{
    if (names.symbols == nullptr)
        return false;
    symbol_shape shape;
    if (symbol_name_at(*names.symbols, o.address, name, length, &shape))
        return true;
    int segment = segment_of(o.address);
    uint32_t offset = offset_of(o.address);
    for (uint32_t top = 0; top < 256; ++top) {
        const address_alias &alias = walk.aliases[top];
        if (alias.segment == segment && offset >= alias.offset && offset - alias.offset <= 0x00FFFFFF &&
            symbol_name_at(*names.symbols, top << 24 | (offset - alias.offset), name, length, &shape))
            return true;
    }
    return false;
}

// The most a made name takes beyond its prefix, its zero included:
// _seg15_viewport_AAAAAAAA.
constexpr size_t MADE_NAME_ROOM = 32;

// Writes PREFIX_segN_KIND_AAAAAAAA, without a zero, at p; returns its end.
char *write_made_name(char *p, const char *prefix, size_t prefix_length, const model_object &o)
{
    std::memcpy(p, prefix, prefix_length);
    p += prefix_length;
    if (prefix_length != 0)
        *p++ = '_';
    std::memcpy(p, "seg", 3);
    p += 3;
    p += write_udec(p, static_cast<uint32_t>(segment_of(o.address)));
    *p++ = '_';
    p += write_text(p, OBJECT_KIND_NAMES[o.kind]);
    *p++ = '_';
    return p + write_hex_width(p, o.address, 8);
}

// Appends the object's name with a zero after it: the symbol at its
// address or at an address that reaches it through a segment, else
// PREFIX_segN_KIND_AAAAAAAA.
bool add_name(const walk_result &walk, const naming &names, model_object *o, vector *out)
{
    const char *name = nullptr;
    uint32_t length = 0;
    bool named = symbol_name_of(walk, names, *o, &name, &length);
    const char *prefix = names.prefix != nullptr ? names.prefix : "";
    size_t prefix_length = named ? 0 : std::strlen(prefix);
    uint64_t room = named ? uint64_t{length} + 1 : prefix_length + MADE_NAME_ROOM;
    uint64_t before = out->size;
    auto *p = static_cast<char *>(vector_push_back(out, room, nullptr));
    if (p == nullptr)
        return false;
    char *end = named ? static_cast<char *>(std::memcpy(p, name, length)) + length
                      : write_made_name(p, prefix, prefix_length, *o);
    *end = '\0';
    o->name = static_cast<uint32_t>(before);
    o->name_length = static_cast<uint32_t>(end - p);
    out->size = before + o->name_length + 1;
    return true;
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

// Tells the listener of the objects of a settled cluster that were left
// out (those of no size), each with the object of kept that holds its
// bytes, named in names.
void tell_left_out(const walk_result &walk, const naming &names, overlap_listener listener, const model_object *cluster,
                   size_t count, const model_object *kept, size_t kept_count, const vector &kept_names)
{
    for (size_t k = 0; k < count; ++k) {
        if (cluster[k].size != 0)
            continue;
        model_object later = cluster[k];
        later.size = 1;
        const model_object *first = overlapped(kept, kept_count, later);
        vector scratch;
        vector_init(&scratch, 1);
        if (first != nullptr && add_name(walk, names, &later, &scratch) && listener.overlaps != nullptr)
            listener.overlaps(listener.context, reinterpret_cast<const char *>(scratch.begin) + later.name,
                              reinterpret_cast<const char *>(kept_names.begin) + first->name);
        vector_free(&scratch);
    }
}

// The end of the cluster of objects that overlap which begins at
// objects[i].
size_t cluster_end(const model_object *objects, size_t count, size_t i)
{
    size_t j = i + 1;
    uint64_t reach = end_of(objects[i]);
    for (; j < count && objects[j].address < reach; ++j)
        reach = std::max(reach, end_of(objects[j]));
    return j;
}

// Settles a cluster of count objects into kept, which is room for them,
// names those kept in names and tells the listener of those left out.
// Returns how many are kept, or SIZE_MAX when memory ran out.
size_t settle_named(const walk_result &walk, const naming &names, overlap_listener listener, model_object *cluster,
                    size_t count, model_object *kept, vector *out_names)
{
    bool dropped = false;
    size_t n = settle_cluster(cluster, count, kept, &dropped);
    for (size_t k = 0; k < n; ++k)
        if (!add_name(walk, names, &kept[k], out_names))
            return SIZE_MAX;
    if (dropped)
        tell_left_out(walk, names, listener, cluster, count, kept, n, *out_names);
    return n;
}

// The count objects, sorted by address, then as found, settled in place:
// each cluster of objects that overlap is settled by the order found, the
// objects left out are named to the listener, and the objects kept are
// named in names. Returns the count kept, or SIZE_MAX when memory ran out.
size_t settle_kinds(const walk_result &walk, const naming &names, overlap_listener listener, model_object *objects,
                    size_t count, vector *out_names)
{
    model_object *kept = nullptr; // room for a cluster, made when one is met
    size_t n = 0;
    for (size_t i = 0, j; i < count && n != SIZE_MAX; i = j) {
        j = cluster_end(objects, count, i);
        if (j - i == 1) {
            n = add_name(walk, names, &objects[i], out_names) ? n : SIZE_MAX;
            if (n != SIZE_MAX)
                objects[n++] = objects[i];
            continue;
        }
        if (kept == nullptr)
            kept = static_cast<model_object *>(std::malloc(count * sizeof *kept));
        size_t settled =
            kept == nullptr ? SIZE_MAX : settle_named(walk, names, listener, objects + i, j - i, kept, out_names);
        if (settled != SIZE_MAX)
            std::memcpy(objects + n, kept, settled * sizeof *kept);
        n = settled == SIZE_MAX ? SIZE_MAX : n + settled;
    }
    std::free(kept);
    return n;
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
        // The sort key of the next use tells its kind and its address.
        if (use.kind == OBJECT_DL && i + 1 < count && (sorted[i + 1].key >> 32) == OBJECT_DL)
            cut_list(&use, static_cast<uint32_t>(sorted[i + 1].key));
        if (use.kind == OBJECT_LOOKAT)
            join_look_at_halves(walk, names, sorted, i, count, &use);
        n = merge_use(objects, n, use);
    }
    std::free(pairs);
    return n;
}

// The start of each run of one kind in the objects, which are in the
// order of kind; returns the count of runs. Each kind makes one run.
size_t kind_runs(const model_object *objects, size_t count, size_t (&starts)[OBJECT_KIND_COUNT + 1])
{
    size_t runs = 0;
    for (size_t i = 0; i < count; ++i)
        if (i == 0 || objects[i].kind != objects[i - 1].kind)
            starts[runs++] = i;
    starts[runs] = count;
    return runs;
}

uint64_t address_key(const model_object &o) { return uint64_t{o.address} << 32 | o.first_found; }

// The objects, by kind, then address, copied to sorted by address, then
// as found: a merge of the runs of each kind.
void merge_kinds(const model_object *objects, size_t count, model_object *sorted)
{
    size_t at[OBJECT_KIND_COUNT + 1];
    size_t runs = kind_runs(objects, count, at);
    uint64_t keys[OBJECT_KIND_COUNT]; // of the next object of each run; the most once it is done
    for (size_t r = 0; r < runs; ++r)
        keys[r] = address_key(objects[at[r]]);
    size_t ends[OBJECT_KIND_COUNT];
    std::copy(at + 1, at + runs + 1, ends);
    for (size_t k = 0; k < count; ++k) {
        size_t least = 0;
        for (size_t r = 1; r < runs; ++r)
            least = keys[r] < keys[least] ? r : least;
        sorted[k] = objects[at[least]++];
        keys[least] = at[least] != ends[least] ? address_key(objects[at[least]]) : UINT64_MAX;
    }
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
    if (walk.objects.size > UINT32_MAX)
        return -1;
    auto *uses = static_cast<model_object *>(std::malloc(walk.objects.size * sizeof(model_object) + 1));
    size_t count = uses != nullptr ? merged_uses(walk, names, uses) : SIZE_MAX;
    // Room for the objects, which are at most those merged, made in
    // address order and then settled in place.
    uint64_t before = out->objects.size;
    auto *objects =
        count != SIZE_MAX ? static_cast<model_object *>(vector_push_back(&out->objects, count, nullptr)) : nullptr;
    if (objects != nullptr) {
        count = drop_held_lights(uses, count);
        merge_kinds(uses, count, objects);
    }
    std::free(uses);
    size_t kept = objects != nullptr ? settle_kinds(walk, names, listener, objects, count, &out->names) : SIZE_MAX;
    out->objects.size = before + (kept != SIZE_MAX ? kept : 0);
    if (kept == SIZE_MAX)
        return -1;
    mark_ia16_palettes(out);
    return 0;
}

const model_object *object_holding(const model_objects &m, uint32_t address)
{
    const model_object *begin = objects_begin(m), *end = begin + m.objects.size;
    const model_object *after =
        std::upper_bound(begin, end, address, [](uint32_t a, const model_object &o) { return a < o.address; });
    return after != begin && address < end_of(after[-1]) ? after - 1 : nullptr;
}

} // namespace tessel
