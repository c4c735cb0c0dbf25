// The embedding interface: a buffer through both passes into a list of
// records that keep their options, microcode and names, and the text of
// one record.
#include "tessel/tessel.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/microcode.h"
#include "core/symbol_types.h"
#include "core/symbols.h"
#include "core/vector.h"
#include "main/embed_passes.h"
#include "main/embed_shared.h"
#include "main/listing.h"
#include "main/symbol_file.h"

namespace tessel {

// Adds a holder and returns the same pointer, so a call can stand in an argument list; null passes
// through. Relaxed order is enough because the caller must already have a hold that keeps the
// table alive during the call.
shared_symbols *hold(shared_symbols *s)
{
    if (s != nullptr)
        s->holders.fetch_add(1, std::memory_order_relaxed);
    return s;
}

// Gives up one hold; the holder that brings the count to zero frees the table and the object
// around it. The pointer must not be used by this holder afterwards.
void let_go(shared_symbols *s)
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last holder. The
    // acquire and release order makes what other holders did with the table visible before it is
    // freed.
    if (s == nullptr || s->holders.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    symbol_table_free(&s->table);
    delete s;
}

namespace {

// A new table with one holder, built by build; null when memory ran out or
// build failed.
template <typename Build> shared_symbols *new_table(Build build)
{
    auto *s = new (std::nothrow) shared_symbols;
    if (s == nullptr)
        return nullptr;
    // The hold is counted before the build runs, so that a failed build can be undone by let_go
    // like any other table.
    s->holders.store(1, std::memory_order_relaxed);
    symbol_table_init(&s->table);
    if (!build(&s->table)) {
        let_go(s);
        return nullptr;
    }
    return s;
}

} // namespace

// The kind is used as an index into microcodes; a value outside the table gives null, which
// disassemble reports as bad_microcode.
const microcode *descriptor_of(microcode_kind kind)
{
    auto index = static_cast<int32_t>(kind);
    return index >= 0 && index < microcode_count ? microcodes[index] : nullptr;
}

record_list::~record_list() { release(); }

// Takes the storage and the hold on the names as they are, without counting a new holder; the
// source is left empty, so its destructor frees nothing.
record_list::record_list(record_list &&other) noexcept
    : items_(std::exchange(other.items_, nullptr)), count_(std::exchange(other.count_, 0)),
      symbols_(std::exchange(other.symbols_, nullptr)), words_(std::exchange(other.words_, nullptr))
{
}

record_list &record_list::operator=(record_list &&other) noexcept
{
    if (this != &other) {
        release();
        items_ = std::exchange(other.items_, nullptr);
        count_ = std::exchange(other.count_, 0);
        symbols_ = std::exchange(other.symbols_, nullptr);
        words_ = std::exchange(other.words_, nullptr);
    }
    return *this;
}

// The index is not checked and must be below the size of the list.
const record &record_list::operator[](std::size_t index) const { return items_[index]; }

// Frees the storage, gives up the names and leaves an empty list, so a second call does nothing.
void record_list::release()
{
    std::free(items_);
    items_ = nullptr;
    std::free(words_);
    words_ = nullptr;
    count_ = 0;
    let_go(std::exchange(symbols_, nullptr));
}

// The records live in storage that grows by reallocation.
static_assert(std::is_trivially_copyable_v<record> && std::is_trivially_destructible_v<record>);

namespace {

// Built from single bytes, so neither the host's byte order nor the alignment of p matters: 12 34
// 56 78 gives 0x12345678. Each byte is widened before its shift to keep the top one out of the
// sign bit of an int.
uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Hands the records, grown in place, and a copy of the words of the
// commands they cover to the list; false when memory ran out (the records
// are then freed).
bool keep(vector *records, const unsigned char *bytes, uint64_t covered, record_list *out, shared_symbols *names)
{
    if (records->size == 0) {
        vector_free(records);
        return true;
    }
    // Two 32-bit words for each command: 3 covered commands take 24 bytes and the loop below fills
    // 6 words.
    auto *words = static_cast<uint32_t *>(std::malloc(static_cast<size_t>(8 * covered)));
    if (words == nullptr) {
        vector_free(records);
        return false;
    }
    for (uint64_t k = 0; k < 2 * covered; ++k)
        words[k] = read_be32(bytes + 4 * k);
    // The storage grew by doubling; what it holds beyond the records goes back.
    void *fitted = std::realloc(records->begin, static_cast<size_t>(records->size * sizeof(record)));
    // When realloc fails the old block is still valid, so the records are kept there and the call
    // still succeeds.
    auto *items = static_cast<record *>(fitted != nullptr ? fitted : records->begin);
    // The options in each record point into the names' table, so the list takes a hold of its own
    // that lasts until its release.
    list_access::fill(out, items, records->size, words, hold(names));
    return true;
}

} // namespace

error disassemble(const unsigned char *bytes, std::size_t size, const disassembly_options &options, record_list *out,
                  listing_result *result)
{
    if (out == nullptr || result == nullptr)
        return error::null_argument;
    // Emptied before the remaining checks, so an error leaves no records of an earlier call
    // behind.
    out->release();
    *result = listing_result{};
    // A command is 8 bytes and a remainder is ignored: 20 bytes give 2 commands. Null bytes are
    // accepted when this comes to 0.
    uint64_t commands = size / 8;
    if (bytes == nullptr && commands != 0)
        return error::null_argument;
    const microcode *ucode = descriptor_of(options.microcode);
    if (ucode == nullptr)
        return error::bad_microcode;

    shared_symbols *names = options.symbols != nullptr ? list_access::table(*options.symbols) : nullptr;
    // A table without entries counts as no table, and the list then holds none.
    if (names != nullptr && names->table.count == 0)
        names = nullptr;
    disasm_options opts{ucode, options.ignore_errors, options.use_q_macros, options.decimal_colors,
                        names != nullptr ? &names->table : nullptr};
    return disassemble_with(opts, names, bytes, commands, out, result);
}

// Collects one record for each macro the passes hand over, then moves them into the list. The
// result is filled only on success; on an error it keeps its defaults and the list stays empty.
error disassemble_with(const disasm_options &opts, shared_symbols *names, const unsigned char *bytes, uint64_t commands,
                       record_list *out, listing_result *result)
{
    out->release();
    *result = listing_result{};
    vector records;
    vector_init(&records, sizeof(record));
    uint64_t command = 0;
    passes_outcome passes = run_passes(opts, bytes, commands, [&](const macro_rec &rec) {
        record r{rec, opts, command};
        // Counts commands, not records: macros of 1, 2 and 1 commands get the positions 0, 1 and
        // 3.
        command += static_cast<uint64_t>(rec.n_gfx);
        return vector_push_back(&records, 1, &r) != nullptr;
    });
    uint64_t covered = passes.covered;
    // A negative status drops the records gathered so far; -2 is told apart as an internal error,
    // and the others are reported as lack of memory.
    if (passes.status < 0) {
        vector_free(&records);
        return passes.status == -2 ? error::internal : error::out_of_memory;
    }
    if (!keep(&records, bytes, covered, out, names))
        return error::out_of_memory;
    *result = listing_result_of(passes, bytes, commands);
    return error::none;
}

listing_result listing_result_of(const passes_outcome &passes, const unsigned char *bytes, uint64_t commands)
{
    listing_result result;
    result.status = passes.status;
    uint64_t covered = passes.covered;
    // covered below commands also ensures that the 8 bytes read here lie in the buffer. With 3
    // commands covered the offset is 24, and the words come from bytes 24 and 28.
    if (passes.status == 1 && covered < commands) {
        // Without -i the list ends before the command that breaks it.
        result.stopped = true;
        result.stopped_offset = 8 * covered;
        result.stopped_words[0] = read_be32(bytes + 8 * covered);
        result.stopped_words[1] = read_be32(bytes + 8 * covered + 4);
    }
    return result;
}

// Folds every error into -1; otherwise returns the status of the passes.
int disassemble_buffer(const unsigned char *bytes, std::size_t size, const disassembly_options &options,
                       record_list *out)
{
    listing_result result;
    return disassemble(bytes, size, options, out, &result) == error::none ? result.status : -1;
}

int32_t n_gfx(const record &rec) { return rec.rec.n_gfx; }

symbol_names::symbol_names() = default;

symbol_names::~symbol_names() { let_go(table_); }

symbol_names::symbol_names(symbol_names &&other) noexcept : table_(std::exchange(other.table_, nullptr)) {}

// Swapping hands the former table to other, which gives it up when it is destroyed or loaded anew;
// assigning an object to itself changes nothing.
symbol_names &symbol_names::operator=(symbol_names &&other) noexcept
{
    std::swap(table_, other.table_);
    return *this;
}

// Returns 0 on success, the line number when the reading ends with status 1, and -1 otherwise. The
// old names go first, so after a failure there are none.
long symbol_names::load_file(const char *path)
{
    let_go(std::exchange(table_, nullptr));
    if (path == nullptr)
        return -1;
    symbol_files_result r{-2, 0, 0, 0}; // as when memory ran out before the reading
    // If the table itself cannot be allocated the lambda never runs, and r keeps the -2 that turns
    // into -1 below.
    table_ = new_table([&](symbol_table *t) {
        r = read_symbol_files(t, &path, 1);
        return r.status == 0;
    });
    return r.status == 1 ? static_cast<long>(r.line) : r.status == 0 ? 0 : -1;
}

namespace {

// The number (from 1) of the first entry whose name cannot go into C as it
// stands; 0 when there is none.
std::size_t first_bad_entry(const symbol_names::entry *entries, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::string &name = entries[i].name;
        // The size is checked because set narrows it to 32 bits.
        if (name.size() > UINT32_MAX || !is_identifier(name.data(), name.size()))
            return i + 1;
    }
    return 0;
}

} // namespace

// Returns 0 on success, the number of the first bad entry, or -1 for null entries or a failed
// build. The old names are gone in each case.
long symbol_names::set(const entry *entries, std::size_t count)
{
    let_go(std::exchange(table_, nullptr));
    if (entries == nullptr && count != 0)
        return -1;
    if (std::size_t bad = first_bad_entry(entries, count); bad != 0)
        return bad <= LONG_MAX ? static_cast<long>(bad) : LONG_MAX;
    // These entries borrow the characters of the caller's strings, so nothing may change the
    // strings before the build is done.
    std::vector<symbol_entry> plain;
    plain.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const entry &e = entries[i];
        plain.push_back({e.name.data(), static_cast<uint32_t>(e.name.size()), e.address, e.size,
                         type_code(e.type.data(), e.type.size())});
    }
    table_ = new_table([&](symbol_table *t) { return symbol_table_build(t, plain.data(), plain.size()) == 0; });
    return table_ != nullptr ? 0 : -1;
}

std::size_t symbol_names::size() const { return table_ != nullptr ? table_->table.count : 0; }

// Renders into a string of the greatest length the options allow, then cuts it at the end that
// render_macro returns.
std::string render_static(const record &rec)
{
    std::string text(max_macro_text(rec.options) + 1, '\0');
    char *end = render_macro(rec.options, rec.rec, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

// A null first argument is treated as an empty one.
std::string render_dynamic(const record &rec, const char *first_arg)
{
    if (first_arg == nullptr)
        first_arg = "";
    // The dynamic form adds the first argument and at most "*(" and ") = " to the
    // static text.
    std::string text(max_macro_text(rec.options) + std::strlen(first_arg) + 6, '\0');
    char *end = render_macro_dynamic(rec.options, rec.rec, first_arg, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    // The buffer was sized for the longest macro, so the unused room is offered back.
    text.shrink_to_fit();
    return text;
}

} // namespace tessel
