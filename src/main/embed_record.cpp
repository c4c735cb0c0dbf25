// Records as data: a record's offset, words, macro, arguments and the
// addresses it references, from the same formatters and text as the
// listing; the names of the errors and of the reference kinds, and the
// version.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/basic_format.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "main/embed_shared.h"
#include "main/listing.h"
#include "main/version.h"
#include "model/object_rules.h"

namespace tessel {

namespace {

using R = reference_kind;

// The formatters that print an address of data, and what the address
// points at where neither the macro nor a model says more.
struct address_formatter {
    arg_fmt fmt;
    reference_kind kind;
};

constexpr address_formatter ADDRESS_FORMATTERS[] = {
    {fmt_address, R::other},
    {fmt_structure_address, R::other},
    {fmt_light_address, R::lights},
    {fmt_lights_ptr, R::lights},
};

// What the addresses of the macros that make no object of a model point at.
struct macro_reference {
    uint32_t id;
    reference_kind kind;
};

constexpr macro_reference MACRO_REFERENCES[] = {
    {ID_DP_SET_TEXTURE_IMAGE, R::texture},
    {ID_LOAD_UCODE, R::microcode},
    {ID_SP_LOAD_UCODE, R::microcode},
    {ID_SP_LOAD_UCODE_EX, R::microcode},
};

// The reference kind of each object kind of a model.
constexpr reference_kind OBJECT_REFERENCES[OBJECT_KIND_COUNT] = {
    R::list, R::vertices, R::matrix, R::viewport, R::lights, R::lights, R::lookat, R::texture, R::palette, R::lights,
};

constexpr const char *REFERENCE_KIND_NAMES[] = {"list",   "vertices", "texture", "palette",   "lights",
                                                "matrix", "viewport", "lookat",  "microcode", "other"};

constexpr const char *ERROR_TEXTS[] = {
    "no error",
    "out of memory",
    "a pointer the call needs is null",
    "unknown microcode",
    "index past the end or of no list",
    "bad segment: outside 0 to 15, or given twice",
    "an entry lies outside every segment given",
    "the walk went past its bound of commands or a nesting of 1024 lists",
    "internal error: the listing stopped before the end of the list",
    "bad name: not a C identifier, or given with the dynamic form",
};

const address_formatter *address_formatter_of(arg_fmt fmt)
{
    for (const address_formatter &f : ADDRESS_FORMATTERS)
        if (f.fmt == fmt)
            return &f;
    return nullptr;
}

// What an address of the macro points at: the kind of object the model
// holds there, or the kind the macro's object rule makes, or the kind the
// macro's own row gives, or that of the formatter.
reference_kind kind_of(const shared_symbols *names, const microcode &ucode, uint32_t id, uint32_t address,
                       const address_formatter &f)
{
    if (names != nullptr && !names->objects.empty()) {
        const std::vector<object_span> &objects = names->objects;
        auto after = std::upper_bound(objects.begin(), objects.end(), address,
                                      [](uint32_t a, const object_span &o) { return a < o.address; });
        if (after != objects.begin()) {
            const object_span &o = *(after - 1);
            if (address - o.address < o.size || address == o.address)
                return o.kind;
        }
    }
    if (const object_rule *rule = object_rule_of(ucode, id); rule != nullptr)
        return reference_of_object(rule->kind);
    for (const macro_reference &m : MACRO_REFERENCES)
        if (m.id == id)
            return m.kind;
    return f.kind;
}

void describe_args(const record &r, const shared_symbols *names, record_info *out)
{
    const macro_rec &rec = r.rec;
    int32_t n_args = r.options.ucode->index.n_args[rec.id];
    std::string text(max_macro_text(r.options) + 1, '\0');
    out->args.clear();
    out->references.clear();
    for (int32_t k = 0; k < n_args; ++k) {
        char *end = render_argument(r.options, rec, k, text.data());
        out->args.push_back({rec.arg[k], std::string(text.data(), end), rec.fmt[k] == fmt_invalid});
        if (reference_kind kind; argument_reference(names, r.options, rec, k, &kind))
            out->references.push_back({rec.arg[k], kind});
    }
}

} // namespace

bool argument_reference(const shared_symbols *names, const disasm_options &opts, const macro_rec &rec, int32_t k,
                        reference_kind *kind)
{
    const address_formatter *f = address_formatter_of(rec.fmt[k]);
    if (f != nullptr)
        *kind = kind_of(names, *opts.ucode, rec.id, rec.arg[k], *f);
    return f != nullptr;
}

reference_kind reference_of_object(uint8_t kind)
{
    return kind < OBJECT_KIND_COUNT ? OBJECT_REFERENCES[kind] : R::other;
}

error describe(const record_list &list, std::size_t index, record_info *out)
{
    if (out == nullptr)
        return error::null_argument;
    if (index >= list.size())
        return error::bad_index;
    const record &r = list_access::items(list)[index];
    const std::uint32_t *words = list_access::words(list) + 2 * r.command;
    out->offset = 8 * r.command;
    out->words.assign(words, words + 2 * static_cast<std::size_t>(r.rec.n_gfx));
    out->macro_id = r.rec.id;
    out->macro = macro_names[r.rec.id];
    describe_args(r, list_access::symbols(list), out);
    out->text = render_static(list[index]);
    return error::none;
}

const char *version() { return VERSION; }

const char *error_text(error e)
{
    auto index = static_cast<std::size_t>(e);
    return index < std::size(ERROR_TEXTS) ? ERROR_TEXTS[index] : "";
}

const char *reference_kind_name(reference_kind kind)
{
    auto index = static_cast<std::size_t>(kind);
    return index < std::size(REFERENCE_KIND_NAMES) ? REFERENCE_KIND_NAMES[index] : "";
}

} // namespace tessel
