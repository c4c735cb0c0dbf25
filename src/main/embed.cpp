// The embedding interface: a buffer through both passes into a list of
// records that keep their options and microcode, and the text of one
// record.
#include "tessel/tessel.h"

#include <climits>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/microcode.h"
#include "core/passes.h"
#include "core/symbols.h"
#include "core/vector.h"
#include "main/listing.h"
#include "main/symbol_file.h"

namespace tessel {

struct record {
    macro_rec rec;
    disasm_options options;
};

namespace {

// The descriptor of a microcode_kind, null for a value outside it. The
// kinds and the descriptors come from one list in one order.
const microcode *descriptor_of(microcode_kind kind)
{
    auto index = static_cast<int32_t>(kind);
    return index >= 0 && index < microcode_count ? microcodes[index] : nullptr;
}

} // namespace

record_list::~record_list() { release(); }

record_list::record_list(record_list &&other) noexcept
    : items_(std::exchange(other.items_, nullptr)), count_(std::exchange(other.count_, 0))
{
}

record_list &record_list::operator=(record_list &&other) noexcept
{
    if (this != &other) {
        release();
        items_ = std::exchange(other.items_, nullptr);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

const record &record_list::operator[](std::size_t index) const { return items_[index]; }

void record_list::release()
{
    delete[] items_;
    items_ = nullptr;
    count_ = 0;
}

int disassemble_buffer(const unsigned char *bytes, std::size_t size, const disassembly_options &options,
                       record_list *out)
{
    if (out == nullptr)
        return -1;
    out->release();
    std::size_t commands = size / 8;
    if (bytes == nullptr && commands != 0)
        return -1;
    if (commands > INT32_MAX)
        commands = INT32_MAX;
    const microcode *ucode = descriptor_of(options.microcode);
    if (ucode == nullptr)
        return -1;

    const symbol_table *symbols = options.symbols != nullptr ? options.symbols->table_ : nullptr;
    disasm_options opts{ucode, options.ignore_errors, options.use_q_macros, options.decimal_colors,
                        symbols != nullptr && symbols->count != 0 ? symbols : nullptr};
    vector records;
    int status = disassemble(opts, &records, bytes, static_cast<int32_t>(commands));

    if (records.size != 0) {
        out->items_ = new (std::nothrow) record[records.size];
        if (out->items_ == nullptr) {
            vector_free(&records);
            return -1;
        }
        const auto *recs = reinterpret_cast<const macro_rec *>(records.begin);
        for (uint64_t i = 0; i < records.size; ++i)
            out->items_[i] = record{recs[i], opts};
        out->count_ = records.size;
    }
    vector_free(&records);
    return status;
}

int32_t n_gfx(const record &rec) { return rec.rec.n_gfx; }

symbol_names::symbol_names() : table_(new (std::nothrow) symbol_table)
{
    if (table_ != nullptr)
        symbol_table_init(table_);
}

symbol_names::~symbol_names()
{
    if (table_ != nullptr)
        symbol_table_free(table_);
    delete table_;
}

symbol_names::symbol_names(symbol_names &&other) noexcept : table_(std::exchange(other.table_, nullptr)) {}

symbol_names &symbol_names::operator=(symbol_names &&other) noexcept
{
    std::swap(table_, other.table_);
    return *this;
}

long symbol_names::load_file(const char *path)
{
    if (table_ == nullptr || path == nullptr)
        return -1;
    symbol_files_result r = read_symbol_files(table_, &path, 1);
    if (r.status != 0)
        symbol_table_free(table_);
    return r.status == 1 ? static_cast<long>(r.line) : r.status == 0 ? 0 : -1;
}

int symbol_names::set(const entry *entries, std::size_t count)
{
    if (table_ == nullptr || (entries == nullptr && count != 0))
        return -1;
    std::vector<symbol_entry> plain;
    plain.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        plain.push_back({entries[i].name.data(), entries[i].name.size(), entries[i].address, entries[i].size});
    return symbol_table_build(table_, plain.data(), plain.size());
}

std::size_t symbol_names::size() const { return table_ != nullptr ? table_->count : 0; }

std::string render_static(const record &rec)
{
    std::string text(max_macro_text(rec.options) + 1, '\0');
    char *end = render_macro(rec.options, rec.rec, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::string render_dynamic(const record &rec, const char *first_arg)
{
    if (first_arg == nullptr)
        first_arg = "";
    // The dynamic form adds the first argument and at most "*(" and ") = " to the
    // static text.
    std::string text(max_macro_text(rec.options) + std::strlen(first_arg) + 6, '\0');
    char *end = render_macro_dynamic(rec.options, rec.rec, first_arg, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    text.shrink_to_fit();
    return text;
}

} // namespace tessel
