// The model mode of the embedding interface, over the same walk, objects
// and file as the programs' --follow.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/microcode.h"
#include "main/embed_shared.h"
#include "main/model_file.h"
#include "main/output.h"
#include "model/objects.h"
#include "model/walk.h"
#include "tessel/model.h"

namespace tessel {

// Everything one successful build leaves behind, held by a model through one pointer that stays
// null until then. The walk fills walk, objects are made from it, references and names come from
// the objects, and render and records later read the lot. The segments' bytes are borrowed: mem
// keeps only pointers and sizes, so the caller's buffers must outlive the model.
struct model::state {
    memory mem;
    walk_result walk;
    model_objects objects;
    symbol_table references;
    symbol_names names; // the references, for the records of lists
    model_options options;
    disasm_options listing;
    std::vector<std::uint32_t> entries;
};

namespace {

// Needs the three init calls of build to have run, since it frees what they set up. Null is
// accepted, so a model that was never built can be destroyed.
void free_state(model::state *s)
{
    if (s == nullptr)
        return;
    walk_result_free(&s->walk);
    model_objects_free(&s->objects);
    symbol_table_free(&s->references);
    delete s;
}

// The result points into s rather than copying it, so it is usable only while s lives and its
// entries are not resized.
model_file file_of(const model::state &s)
{
    listing_style style{s.listing, nullptr, s.options.offsets, s.options.raw_words, 0};
    return {"tessel",   &s.mem,           &s.walk,
            &s.objects, s.entries.data(), static_cast<uint32_t>(s.entries.size()),
            style,      s.options.prefix, s.options.whole};
}

// Whatever is not named here becomes out_of_memory, WALK_DONE included, so callers rule out
// success first.
model_status walk_status_of(walk_status status)
{
    return status == WALK_BOUND           ? model_status::bound
           : status == WALK_ENTRY_OUTSIDE ? model_status::entry_outside
                                          : model_status::out_of_memory;
}

} // namespace

model::model() = default;

model::~model() { free_state(state_); }

// Works on a private state and stores it in state_ only as the last step. The former contents go
// first, so a failed build leaves the model empty rather than as it was.
model_status model::build(const model_segment *segments, std::size_t count, const std::uint32_t *entries,
                          std::size_t entry_count, const model_options &options)
{
    free_state(state_);
    state_ = nullptr;
    objects_.clear();
    const microcode *ucode = descriptor_of(options.listing.microcode);
    auto *s = new (std::nothrow) state;
    if (s == nullptr || ucode == nullptr || (entries == nullptr && entry_count != 0) ||
        (segments == nullptr && count != 0)) {
        // With several faults at once the first test wins: an unknown microcode is reported even
        // if a pointer is null too.
        model_status refused = s == nullptr       ? model_status::out_of_memory
                               : ucode == nullptr ? model_status::bad_microcode
                                                  : model_status::null_argument;
        // A plain delete, because the parts that free_state releases are not initialised yet.
        delete s;
        return refused;
    }
    walk_result_init(&s->walk);
    model_objects_init(&s->objects);
    symbol_table_init(&s->references);
    s->options = options;
    const symbol_table *user = options.listing.symbols != nullptr && options.listing.symbols->table_ != nullptr
                                   ? &options.listing.symbols->table_->table
                                   : nullptr;
    s->listing = {ucode, options.listing.ignore_errors, options.listing.use_q_macros, options.listing.decimal_colors,
                  user};
    for (std::size_t i = 0; i < count; ++i) {
        const model_segment &seg = segments[i];
        // The given flag catches duplicates: if two segments both have number 6, the second finds
        // it set and the build ends with bad_segment.
        if (seg.number < 0 || seg.number >= SEGMENT_COUNT || s->mem.segments[seg.number].given) {
            free_state(s);
            return model_status::bad_segment;
        }
        s->mem.segments[seg.number] = {seg.bytes, seg.size, true};
    }
    s->entries.assign(entries, entries + entry_count);
    walk_status walked = walk_model(s->mem, s->entries.data(), static_cast<uint32_t>(entry_count),
                                    walk_settings{s->listing, options.max_commands}, &s->walk);
    if (walked != WALK_DONE) {
        free_state(s);
        return walk_status_of(walked);
    }
    // Taken before the objects exist, yet good for object_type below, as it holds a pointer to
    // s->objects.
    model_file file = file_of(*s);
    // The order matters: build_references reads the objects through the file, and || skips it when
    // make_objects fails.
    if (make_objects(s->walk, naming{user, options.prefix}, {nullptr, nullptr}, &s->objects) != 0 ||
        build_references(file_of(*s), nullptr, &s->references) != 0) {
        free_state(s);
        return model_status::out_of_memory;
    }
    std::vector<symbol_names::entry> names;
    std::vector<object_span> spans;
    for (uint64_t i = 0; i < s->objects.objects.size; ++i) {
        const model_object &o = objects_begin(s->objects)[i];
        // Pushed in the order of s->objects, so that one index serves both arrays; records relies
        // on this.
        objects_.push_back({o.kind < OBJECT_KIND_COUNT ? OBJECT_KIND_NAMES[o.kind] : "", o.address, o.size,
                            object_name(s->objects, o)});
        char type[16];
        object_type(file, o, type);
        names.push_back({objects_.back().name, o.address, o.size, type});
        spans.push_back({o.address, o.size, reference_of_object(o.kind)});
    }
    if (s->names.set(names.data(), names.size()) != 0) {
        free_state(s);
        // The loop above has already filled objects_, which would otherwise list objects with no
        // state behind them.
        objects_.clear();
        return model_status::out_of_memory;
    }
    // Comes after set, because set_objects does nothing while the names have no table. The spans
    // must be in address order, since kind_of searches them by bisection.
    list_access::set_objects(&s->names, std::move(spans));
    state_ = s;
    return model_status::done;
}

int model::list_records(std::size_t index, record_list *out) const
{
    // The details of the result are dropped; every error becomes -1.
    listing_result result;
    return records(index, out, &result) == error::none ? result.status : -1;
}

error model::records(std::size_t index, record_list *out, listing_result *result) const
{
    if (out == nullptr || result == nullptr)
        return error::null_argument;
    // The tests run left to right, so the object is read only once the state and the index are
    // known to be good. An object that is no list counts as a bad index.
    if (state_ == nullptr || index >= objects_.size() || objects_begin(state_->objects)[index].kind != OBJECT_DL) {
        out->release();
        return error::bad_index;
    }
    const model_object &o = objects_begin(state_->objects)[index];
    disassembly_options options = state_->options.listing;
    // The model's own names replace the caller's symbols, in a copy of the options, so the stored
    // ones stay as given.
    options.symbols = &state_->names;
    const segment_bytes &seg = state_->mem.segments[segment_of(o.address)];
    // A list that stops holds the commands before the one it cannot read;
    // that command is read too, so that the result says where it stopped.
    std::size_t size = o.size;
    // Only a whole command is added. In a segment of 0x40 bytes, a stopped list at offset 0x10
    // with size 0x28 leaves 8 bytes, so size becomes 0x30; with 4 left it would stay 0x28.
    if (o.end == LIST_STOPPED && seg.size - offset_of(o.address) - size >= 8)
        size += 8;
    return disassemble(seg.bytes + offset_of(o.address), size, options, out, result);
}

error error_of(model_status status)
{
    switch (status) {
    case model_status::done:
        return error::none;
    case model_status::bad_segment:
        return error::bad_segment;
    case model_status::entry_outside:
        return error::entry_outside;
    case model_status::bound:
        return error::bound;
    case model_status::null_argument:
        return error::null_argument;
    case model_status::bad_microcode:
        return error::bad_microcode;
    case model_status::out_of_memory:
        // Shares the return after the switch, which also answers for a value outside the
        // enumeration.
        break;
    }
    return error::out_of_memory;
}

int model::render(std::string *file) const
{
    if (state_ == nullptr || file == nullptr)
        return -1;
    char *text = nullptr;
    size_t length = 0;
    std::FILE *stream = open_memstream(&text, &length);
    if (stream == nullptr)
        return -1;
    // Room for the longest line and a name, as long as a symbol's may be,
    // as the programs' file has.
    model_file model = file_of(*state_);
    size_t room = max_record_length(model.style) + state_->references.longest_name + 64;
    output out;
    int status = -1;
    // The buffer is at least 1 MiB: a room of 5000 still gives 1048576. If opening fails, status
    // stays -1 and the stream is still closed below.
    if (output_open(&out, stream, room > (1 << 20) ? room : (1 << 20), 1 << 16)) {
        status = write_model_file(model, state_->references, &out);
        if (output_close(&out) != 0)
            status = -1;
    }
    // Closing flushes the stream and settles text and length, so they are read only after this.
    if (std::fclose(stream) != 0)
        status = -1;
    // On failure the caller's string keeps its old contents.
    if (status >= 0)
        file->assign(text, length);
    // The buffer of open_memstream belongs to the caller, so it is freed whether or not it was
    // copied.
    std::free(text);
    return status;
}

} // namespace tessel
