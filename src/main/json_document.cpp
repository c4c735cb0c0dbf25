// The JSON document of a listing: its head (program, microcode, options),
// one record a line, then the status and the command the listing stopped
// at. Written as it is made, so that a long listing needs no document in
// memory.
#include "main/json_document.h"

#include <cstring>
#include <string>

#include "core/microcode.h"
#include "main/json_parts.h"
#include "main/listing.h"
#include "main/output.h"
#include "main/version.h"

namespace tessel {

namespace {

constexpr size_t OUTPUT_BUFFER = 1 << 20;
constexpr size_t OUTPUT_BLOCK = 1 << 17;

// The text of a value on one line. A text that is not UTF-8, such as a
// path of other bytes, has each bad byte replaced by U+FFFD: a document is
// always JSON.
std::string text_of(const json &value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

json listing_options(const options &opts, const disasm_options &listing_opts)
{
    json o = output_options(opts, listing_opts);
    o["start_offset"] = opts.start_offset;
    o["max_commands"] = opts.max_commands >= 0 ? json(opts.max_commands) : json(nullptr);
    o["file"] = text_or_null(opts.path);
    o["name"] = text_or_null(opts.name);
    return o;
}

} // namespace

json output_options(const options &opts, const disasm_options &listing_opts)
{
    json o = json::object();
    o["ignore_errors"] = listing_opts.ignore_errors;
    o["q_macros"] = listing_opts.use_q_macros;
    o["decimal_colors"] = listing_opts.decimal_colors;
    o["offsets"] = opts.offsets;
    o["raw_words"] = opts.raw_words;
    json symbols = json::array();
    auto *paths = static_cast<const char *const *>(static_cast<void *>(opts.symbol_files.begin));
    for (uint64_t i = 0; i < opts.symbol_files.size; ++i)
        symbols.push_back(paths[i]);
    o["symbols"] = symbols;
    return o;
}

void document_begin(std::string *doc, const char *mode, const char *program, const disasm_options &listing_opts,
                    const json &opts)
{
    json head = json::object();
    head["mode"] = mode;
    head["program"] = program;
    head["version"] = VERSION;
    head["microcode"] = listing_opts.ucode->name;
    head["options"] = opts;
    // The head's members, without its closing brace: the document goes on.
    *doc += text_of(head);
    doc->back() = ',';
}

void document_member(std::string *doc, const char *key, const json &value, bool last)
{
    *doc += text_of(key);
    *doc += ':';
    *doc += text_of(value);
    *doc += last ? "}\n" : ",";
}

void document_item(std::string *doc, const json &item, bool first)
{
    *doc += first ? "\n" : ",\n";
    *doc += text_of(item);
}

int document_close(const char *program, output *out, int status)
{
    int error = output_close(out);
    if (error == 0)
        return status;
    std::fprintf(stderr, "%s: %s: stdout\n", program, std::strerror(error));
    return -1;
}

int write_listing_json(const char *program, const options &opts, const disasm_options &listing_opts,
                       const vector &bytes, std::FILE *file)
{
    listing_style style{listing_opts, nullptr, opts.offsets, opts.raw_words, opts.start_offset, opts.name};
    listing_records records;
    if (error e = listing_records_make(listing_opts, nullptr, bytes, &records); e != error::none) {
        print_records_error(program, e);
        return -1;
    }
    output out;
    if (!output_open(&out, file, OUTPUT_BUFFER, OUTPUT_BLOCK)) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    std::string doc;
    document_begin(&doc, "listing", program, listing_opts, listing_options(opts, listing_opts));
    doc += "\"records\":[";
    record_info info;
    std::string buffer;
    std::size_t count = records.list.size();
    for (std::size_t i = 0; i < count; ++i) {
        document_item(&doc, record_json(style, records, i, bytes.begin, &info, &buffer), i == 0);
        if (doc.size() >= OUTPUT_BLOCK) {
            output_append(&out, doc.data(), doc.size());
            doc.clear();
        }
    }
    doc += count != 0 ? "\n]," : "],";
    document_member(&doc, "status", records.result.status, false);
    document_member(&doc, "stopped_at", stopped_at_json(style, records.result), true);
    output_append(&out, doc.data(), doc.size());
    return document_close(program, &out, records.result.status);
}

} // namespace tessel
