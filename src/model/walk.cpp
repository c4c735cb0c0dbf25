// The walk over the lists, one frame a list on the call path, each frame
// reading its list through the same passes as the plain listing.
#include "model/walk.h"

#include <cstring>

#include "core/macro_ids.h"
#include "core/microcode.h"
#include "core/pass_stream.h"
#include "model/hash_index.h"
#include "model/state.h"

namespace tessel {

namespace {

// A list on the call path: the passes over its commands, the object it
// is, and what to do when it ends.
struct frame {
    pass_stream passes;
    const unsigned char *bytes;
    uint64_t commands; // of its segment from its start
    uint64_t walked;   // commands of the list walked so far
    uint8_t tail;      // the bytes of its segment after its last whole command
    uint32_t object;   // its found_object
    uint32_t list;     // its known_list
    uint32_t visit;    // the visit it makes
    uint32_t last_id;  // the macro of the last record walked
    bool restore;      // the state before it comes back when it ends
    walk_state saved;
};

// Every list start met, with the number of frames of it on the call path.
struct known_list {
    uint32_t address;
    uint32_t on_path;
    uint32_t object;      // its found_object
    uint32_t visits;      // the visits made of it
    uint32_t first_visit; // the first of them, which joins the index of visits with the second
};

// A list walked with one entering state, and the state it left, once it
// ended; the states are kept once each, in the walker's states.
struct visit {
    uint32_t address;
    bool left;
    uint32_t entering;
    uint32_t leaving;
};

struct walker {
    const memory *mem;
    const walk_settings *settings;
    walk_result *result;
    walk_state state;
    vector frames; // frame
    vector lists;  // known_list
    hash_index list_index;
    vector visits; // visit
    hash_index visit_index;
    vector states; // walk_state: each state a visit entered or left with
    hash_index state_index;
    uint32_t last_state;  // the state kept or found last
    bool at_last_state;   // the walker's state is still that one: nothing changed it since
    hash_index use_index; // the uses of data found, each once
    vector unfollowed;    // uint32_t: the addresses in segments not given, each once
    hash_index unfollowed_index;
    bool out_of_memory; // set where a walk step cannot say so itself
    // Per identity, whether a record of it points at something or changes
    // the state: most records do neither, and the walk passes them by.
    bool acts[MACRO_COUNT];
};

// The high bits of the product mixed into the low ones, which pick the
// slot: addresses differ mostly above their low three bits.
uint64_t hash_address(uint32_t address)
{
    uint64_t h = (uint64_t{address} + 1) * 0x9E3779B97F4A7C15u;
    return h ^ (h >> 32);
}

struct visit_key {
    const walker *w;
    uint32_t address;
    uint32_t state;
};

bool is_list(const void *context, uint32_t item)
{
    const auto *key = static_cast<const visit_key *>(context);
    return static_cast<const known_list *>(vector_at(&key->w->lists, item))->address == key->address;
}

bool is_visit(const void *context, uint32_t item)
{
    const auto *key = static_cast<const visit_key *>(context);
    const auto *v = static_cast<const visit *>(vector_at(&key->w->visits, item));
    return v->address == key->address && v->entering == key->state;
}

const walk_state *state_at(const walker *w, uint32_t index)
{
    return static_cast<const walk_state *>(vector_at(&w->states, index));
}

bool is_state(const void *context, uint32_t item)
{
    const auto *w = static_cast<const walker *>(context);
    return same_state(*state_at(w, item), w->state);
}

// The place of the walker's current state among the states kept, added
// when new; -1 when memory ran out.
int64_t find_state(walker *w)
{
    bool found;
    int64_t item = hash_index_find_or_add(&w->state_index, hash_state(w->state), {is_state, w},
                                          static_cast<uint32_t>(w->states.size), &found);
    if (item >= 0 && !found && vector_push_back(&w->states, 1, &w->state) == nullptr)
        return -1;
    return item;
}

// The place of the walker's current state among the states kept, added
// when new; -1 when memory ran out. A list mostly leaves the state it was
// entered with, which the next list is entered with: the state kept last
// is compared first, before the state is hashed.
int64_t keep_state(walker *w)
{
    if (w->at_last_state || (w->states.size != 0 && same_state(*state_at(w, w->last_state), w->state))) {
        w->at_last_state = true;
        return w->last_state;
    }
    int64_t item = find_state(w);
    if (item >= 0) {
        w->last_state = static_cast<uint32_t>(item);
        w->at_last_state = true;
    }
    return item;
}

// Every change of the walker's state goes through here or sets the state
// kept last.
walk_state *changing_state(walker *w)
{
    w->at_last_state = false;
    return &w->state;
}

frame *top(walker *w) { return reinterpret_cast<frame *>(w->frames.begin) + (w->frames.size - 1); }

found_object *object_at(walker *w, uint32_t index)
{
    return static_cast<found_object *>(vector_at(&w->result->objects, index));
}

// The known list at address, entered with its object on first meeting;
// null when memory ran out.
known_list *find_list(walker *w, uint32_t address)
{
    visit_key key{w, address, 0};
    bool found;
    auto item = hash_index_find_or_add(&w->list_index, hash_address(address), {is_list, &key},
                                       static_cast<uint32_t>(w->lists.size), &found);
    if (item < 0)
        return nullptr;
    if (!found) {
        found_object object{address, 0, OBJECT_DL, LIST_ENDED, 0, 0, 0, 0, 0};
        known_list list{address, 0, static_cast<uint32_t>(w->result->objects.size), 0, 0};
        if (vector_push_back(&w->result->objects, 1, &object) == nullptr ||
            vector_push_back(&w->lists, 1, &list) == nullptr)
            return nullptr;
    }
    return static_cast<known_list *>(vector_at(&w->lists, static_cast<uint64_t>(item)));
}

uint64_t hash_visit(uint32_t address, uint32_t entering) { return hash_address(address) ^ hash_address(~entering); }

// The visit of list made with the entering state, or else a new one
// numbered as the next visit, entered in the index; *found tells which.
// Most lists are walked once: the index holds the visits of the lists
// visited more than once. -1 when memory ran out.
int64_t find_visit(walker *w, const known_list &list, uint32_t entering, bool *found)
{
    auto next = static_cast<uint32_t>(w->visits.size);
    if (list.visits == 0) {
        *found = false;
        return next;
    }
    const auto *first = static_cast<const visit *>(vector_at(&w->visits, list.first_visit));
    if (list.visits == 1) {
        *found = first->entering == entering;
        if (*found)
            return list.first_visit;
        visit_key first_key{w, first->address, first->entering};
        bool again;
        if (hash_index_find_or_add(&w->visit_index, hash_visit(first->address, first->entering), {is_visit, &first_key},
                                   list.first_visit, &again) < 0)
            return -1;
    }
    visit_key key{w, list.address, entering};
    return hash_index_find_or_add(&w->visit_index, hash_visit(list.address, entering), {is_visit, &key}, next, found);
}

// The deepest call path walked; a deeper one ends the walk as its bound.
constexpr uint64_t MAX_DEPTH = 1024;

// Enters the list at a location unless it is on the call path or was
// walked with the same state; a list walked before leaves its state.
walk_status enter(walker *w, location at, bool restore)
{
    uint32_t address = canonical(at);
    known_list *list = find_list(w, address);
    if (list == nullptr)
        return WALK_OUT_OF_MEMORY;
    if (list->on_path != 0)
        return WALK_DONE; // a loop
    int64_t state = keep_state(w);
    if (state < 0)
        return WALK_OUT_OF_MEMORY;
    auto entering = static_cast<uint32_t>(state);
    bool found;
    int64_t item = find_visit(w, *list, entering, &found);
    if (item < 0)
        return WALK_OUT_OF_MEMORY;
    if (found) {
        const auto *v = static_cast<const visit *>(vector_at(&w->visits, static_cast<uint64_t>(item)));
        if (v->left && !restore) {
            w->state = *state_at(w, v->leaving);
            w->last_state = v->leaving;
            w->at_last_state = true;
        }
        return WALK_DONE;
    }
    if (w->frames.size >= MAX_DEPTH)
        return WALK_BOUND;
    visit v{address, false, entering, entering};
    if (vector_push_back(&w->visits, 1, &v) == nullptr)
        return WALK_OUT_OF_MEMORY;
    if (list->visits++ == 0)
        list->first_visit = static_cast<uint32_t>(item);
    auto *f = static_cast<frame *>(vector_push_back(&w->frames, 1, nullptr));
    if (f == nullptr)
        return WALK_OUT_OF_MEMORY;
    size_t left;
    f->bytes = bytes_at(*w->mem, at, &left);
    f->commands = left / 8;
    f->tail = static_cast<uint8_t>(left % 8);
    f->walked = 0;
    f->object = list->object;
    f->list = static_cast<uint32_t>(list - static_cast<known_list *>(vector_at(&w->lists, 0)));
    f->visit = static_cast<uint32_t>(item);
    f->last_id = ID_GFX;
    f->restore = restore;
    f->saved = w->state;
    pass_stream_init(&f->passes, w->settings->listing);
    ++list->on_path;
    return WALK_DONE;
}

bool ends_list(uint32_t id) { return id == ID_SP_END_DISPLAY_LIST || id == ID_SP_BRANCH_LIST; }

// Ends the top frame: its list's size and how it ends, and the state it
// leaves, which a walk of the list with the same entering state will take
// again; a list left by a branch leaves none.
walk_status leave(walker *w, bool by_branch)
{
    frame *f = top(w);
    found_object *object = object_at(w, f->object);
    uint64_t size = 8 * f->walked;
    if (!ends_list(f->last_id)) {
        object->end = pass_stream_result(f->passes) != 0 ? LIST_STOPPED : LIST_RAN_OFF;
        // A list that ends before its first record still stands in the
        // file, with what ended it: the command it cannot read, or the
        // bytes its segment ends in; the file's status then says so.
        if (size == 0)
            size = f->commands != 0 ? 8 : f->tail;
    }
    if (size > object->size)
        object->size = static_cast<uint32_t>(size);
    auto *list = static_cast<known_list *>(vector_at(&w->lists, f->list));
    --list->on_path;
    walk_status status = WALK_DONE;
    if (!by_branch) {
        int64_t leaving = keep_state(w);
        auto *v = static_cast<visit *>(vector_at(&w->visits, f->visit));
        v->left = leaving >= 0;
        v->leaving = static_cast<uint32_t>(leaving);
        status = leaving >= 0 ? WALK_DONE : WALK_OUT_OF_MEMORY;
        if (f->restore)
            *changing_state(w) = f->saved;
    }
    vector_erase(&w->frames, w->frames.size - 1, 1);
    return status;
}

struct unfollowed_key {
    const walker *w;
    uint32_t address;
};

bool is_unfollowed(const void *context, uint32_t item)
{
    const auto *key = static_cast<const unfollowed_key *>(context);
    return *static_cast<const uint32_t *>(vector_at(&key->w->unfollowed, item)) == key->address;
}

// Counts an address in a segment not given, once however often the walk
// meets it.
void count_unfollowed(walker *w, uint32_t address)
{
    unfollowed_key key{w, address};
    bool found;
    if (hash_index_find_or_add(&w->unfollowed_index, hash_address(address), {is_unfollowed, &key},
                               static_cast<uint32_t>(w->unfollowed.size), &found) < 0 ||
        (!found && vector_push_back(&w->unfollowed, 1, &address) == nullptr)) {
        w->out_of_memory = true;
        return;
    }
    if (!found)
        ++w->result->not_followed[segment_of(address)];
}

// Counts an address that was not followed, or notes where its top byte
// leads.
bool resolve_use(walker *w, uint32_t address, location *at)
{
    if (!resolve(*w->mem, w->state.segments, address, at)) {
        if (w->state.segments.base[segment_of(address)].segment < 0)
            count_unfollowed(w, address);
        return false;
    }
    address_alias &alias = w->result->aliases[address >> 24];
    if (alias.segment < 0)
        alias = {at->segment, at->offset - offset_of(address)};
    return true;
}

// The palette of a texture of colour indices, as texture memory holds it
// at its load: for 4-bit indices the bank its load names, for 8-bit ones
// all sixteen from bank 0.
void find_palette(const palette_banks &banks, const object_use &use, found_object *object)
{
    bool four_bit = (use.drawn.width != 0 ? use.drawn.siz : use.siz) == 0;
    uint32_t bank = four_bit ? use.palette & (PALETTE_BANKS - 1) : 0;
    if ((banks.known >> bank & 1) == 0)
        return;
    object->palette = banks.address[bank];
    object->palette_colors = four_bit ? 16 : 256;
}

// A use the walk found before tells all that one equal to it would: the
// objects are made from the first of each.
struct use_key {
    const walker *w;
    const found_object *use;
};

bool is_same_use(const void *context, uint32_t item)
{
    const auto *key = static_cast<const use_key *>(context);
    const auto &a = *static_cast<const found_object *>(vector_at(&key->w->result->objects, item));
    const found_object &b = *key->use;
    return a.address == b.address && a.size == b.size && a.kind == b.kind && a.end == b.end && a.fmt == b.fmt &&
           a.siz == b.siz && a.width == b.width && a.height == b.height && a.count == b.count &&
           a.palette == b.palette && a.palette_colors == b.palette_colors && a.texture_lut == b.texture_lut &&
           std::memcmp(&a.drawn, &b.drawn, sizeof a.drawn) == 0;
}

uint64_t hash_use(const found_object &o)
{
    uint64_t h = hash_address(o.address) ^ (uint64_t{o.size} << 8 | o.kind) * 0xBF58476D1CE4E5B9u;
    h ^= (uint64_t{o.fmt} << 40 | uint64_t{o.siz} << 32 | o.count) * 0x94D049BB133111EBu;
    h ^= (uint64_t{o.width} << 32 | o.height) * 0xD6E8FEB86659FD93u;
    h ^= (uint64_t{o.palette} << 32 | o.palette_colors << 2 | o.texture_lut) * 0xBF58476D1CE4E5B9u;
    return h ^ (h >> 31);
}

walk_status add_object(walker *w, const object_use &use, location at)
{
    size_t left;
    bytes_at(*w->mem, at, &left);
    uint32_t size = use.size < left ? use.size : static_cast<uint32_t>(left);
    found_object object{canonical(at), size, use.kind, LIST_ENDED, use.fmt, use.siz, use.width, use.height, use.count};
    object.texture_lut = w->state.texture_lut;
    object.drawn = use.drawn;
    if (use.kind == OBJECT_TEXTURE && (use.drawn.width != 0 ? use.drawn.fmt : use.fmt) == IMAGE_FORMAT_CI)
        find_palette(w->state.palettes, use, &object);
    use_key key{w, &object};
    bool found;
    if (hash_index_find_or_add(&w->use_index, hash_use(object), {is_same_use, &key},
                               static_cast<uint32_t>(w->result->objects.size), &found) < 0 ||
        (!found && vector_push_back(&w->result->objects, 1, &object) == nullptr))
        return WALK_OUT_OF_MEMORY;
    if (use.sets_image)
        changing_state(w)->image = {use.fmt, use.siz, use.width, use.address, 1};
    return WALK_DONE;
}

// A branch: the list ends here and the target takes its place on the
// call path, coming back where it would have; a target on the path is a
// loop, which ends the walk of the list.
walk_status branch(walker *w, location at)
{
    known_list *target = find_list(w, canonical(at));
    if (target == nullptr)
        return WALK_OUT_OF_MEMORY;
    bool loop = target->on_path != 0;
    frame *f = top(w);
    bool restore = f->restore;
    walk_state saved = f->saved;
    leave(w, true); // leaves no state, and so needs no memory
    if (loop)
        return WALK_DONE;
    size_t depth = w->frames.size;
    walk_status status = enter(w, at, restore);
    if (status == WALK_DONE && w->frames.size > depth)
        top(w)->saved = saved;
    return status;
}

// What one record of the top frame's list does: the object it points at,
// the list it walks, the state it changes.
walk_status step(walker *w, const macro_rec &rec)
{
    const microcode &ucode = *w->settings->listing.ucode;
    const object_rule *rule = object_rule_of(ucode, rec.id);
    walk_status status = WALK_DONE;
    object_use use;
    location at;
    if (rule != nullptr && object_use_of(*rule, rec, row_of(ucode, rec.id), w->state, &use) &&
        resolve_use(w, use.address, &at)) {
        if (rule->flow == FLOW_NONE)
            status = add_object(w, use, at);
        else if (rule->flow == FLOW_BRANCH)
            return branch(w, at);
        else
            status = enter(w, at, rule->flow == FLOW_CONDITIONAL);
    }
    if (w->out_of_memory)
        return WALK_OUT_OF_MEMORY;
    if (changes_state(rec.id))
        apply_state_change(*w->mem, rec, changing_state(w));
    return status;
}

// Walks the lists on the call path until none is left.
walk_status run(walker *w)
{
    while (w->frames.size != 0) {
        frame *f = top(w);
        const macro_rec *next = pass_stream_next(&f->passes, f->bytes, f->commands, true);
        if (next == nullptr) {
            if (leave(w, false) != WALK_DONE)
                return WALK_OUT_OF_MEMORY;
            continue;
        }
        if (++w->result->commands > w->settings->max_commands)
            return WALK_BOUND;
        f->walked += static_cast<uint64_t>(next->n_gfx);
        f->last_id = next->id;
        // A record that walks a list may move the frames, and the record
        // with them: it is copied first.
        if (next->id >= MACRO_COUNT || !w->acts[next->id])
            continue;
        macro_rec copy;
        const object_rule *rule = object_rule_of(*w->settings->listing.ucode, next->id);
        if (rule != nullptr && rule->flow != FLOW_NONE)
            next = static_cast<const macro_rec *>(std::memcpy(&copy, next, sizeof copy));
        walk_status status = step(w, *next);
        if (status != WALK_DONE)
            return status;
    }
    return WALK_DONE;
}

void walker_free(walker *w)
{
    vector_free(&w->frames);
    vector_free(&w->lists);
    vector_free(&w->visits);
    hash_index_free(&w->list_index);
    hash_index_free(&w->visit_index);
    vector_free(&w->states);
    hash_index_free(&w->state_index);
    hash_index_free(&w->use_index);
    vector_free(&w->unfollowed);
    hash_index_free(&w->unfollowed_index);
}

} // namespace

void walk_result_init(walk_result *result)
{
    vector_init(&result->objects, sizeof(found_object));
    std::memset(result->not_followed, 0, sizeof result->not_followed);
    for (address_alias &alias : result->aliases)
        alias = {-1, 0};
    result->commands = 0;
    result->failed_entry = 0;
    std::memset(result->segment_sizes, 0, sizeof result->segment_sizes);
}

void walk_result_free(walk_result *result) { vector_free(&result->objects); }

walk_status walk_model(const memory &mem, const uint32_t *entries, uint32_t count, const walk_settings &settings,
                       walk_result *result)
{
    walker w{&mem, &settings, result, {}, {}, {}, {}, {}, {}, {}, {}, 0, false, {}, {}, {}, false, {}};
    for (uint32_t id = 0; id < MACRO_COUNT; ++id)
        w.acts[id] = object_rule_of(*settings.listing.ucode, id) != nullptr || changes_state(id);
    for (int n = 0; n < SEGMENT_COUNT; ++n)
        result->segment_sizes[n] = mem.segments[n].size;
    vector_init(&w.frames, sizeof(frame));
    vector_init(&w.lists, sizeof(known_list));
    vector_init(&w.visits, sizeof(visit));
    vector_init(&w.states, sizeof(walk_state));
    hash_index_init(&w.list_index);
    hash_index_init(&w.visit_index);
    hash_index_init(&w.state_index);
    hash_index_init(&w.use_index);
    vector_init(&w.unfollowed, sizeof(uint32_t));
    hash_index_init(&w.unfollowed_index);
    walk_status status = WALK_DONE;
    for (uint32_t i = 0; i < count && status == WALK_DONE; ++i) {
        walk_state_init(changing_state(&w), mem);
        location at;
        if (!resolve(mem, w.state.segments, entries[i], &at)) {
            result->failed_entry = entries[i];
            status = WALK_ENTRY_OUTSIDE;
            break;
        }
        status = enter(&w, at, false);
        if (status == WALK_DONE)
            status = run(&w);
    }
    walker_free(&w);
    return status;
}

} // namespace tessel
