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

bool json_supported() { return true; }

namespace {

constexpr size_t OUTPUT_BUFFER = 1 << 20;
constexpr size_t OUTPUT_BLOCK = 1 << 17;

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

void document_begin(json_stream *doc, const char *mode, const char *program, const disasm_options &listing_opts,
                    const json &opts)
{
    json head = json::object();
    head["mode"] = mode;
    head["program"] = program;
    head["version"] = VERSION;
    head["microcode"] = listing_opts.ucode->name;
    head["options"] = opts;
    // The head's members, without its closing brace: the document goes on.
    doc->value(head);
    doc->reopen();
}

int document_close(const char *program, output *out, int status)
{
    int error = output_close(out);
    if (error == 0)
        return status;
    std::fprintf(stderr, "%s: %s: stdout\n", program, std::strerror(error));
    return -1;
}

namespace {

// The document as it is made, and where it goes once it holds a block.
struct listing_sink {
    json_stream *doc;
    output *out;
};

void flush_block(void *context)
{
    auto *sink = static_cast<listing_sink *>(context);
    std::string_view held = sink->doc->held();
    if (held.size() < OUTPUT_BLOCK)
        return;
    output_append(sink->out, held.data(), held.size());
    sink->doc->take();
}

} // namespace

int write_listing_json(const char *program, const options &opts, const disasm_options &listing_opts,
                       const vector &bytes, std::FILE *file)
{
    listing_style style{listing_opts, nullptr, opts.offsets, opts.raw_words, opts.start_offset, opts.name};
    output out;
    if (!output_open(&out, file, OUTPUT_BUFFER, OUTPUT_BLOCK)) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    // Room for a block and the record that ends it, kept from block to block.
    json_stream doc(OUTPUT_BLOCK + 8 * max_record_length(style));
    listing_sink sink{&doc, &out};
    document_begin(&doc, "listing", program, listing_opts, listing_options(opts, listing_opts));
    doc.raw("\"records\":[");
    passes_outcome passes = write_records(&doc, style, nullptr, bytes, true, flush_block, &sink);
    if (passes.status < 0) {
        // Memory runs out before the first record; the passes stop early
        // only by a fault of their own.
        print_records_error(program, passes.status);
        output_discard(&out);
        return -1;
    }
    listing_result result = listing_result_of(passes, bytes.begin, bytes.size / 8);
    doc.raw(passes.covered != 0 ? "\n],\"status\":" : "],\"status\":");
    doc.number(static_cast<uint32_t>(result.status));
    doc.raw(",\"stopped_at\":");
    doc.value(stopped_at_json(style, result));
    doc.raw("}\n");
    output_append(&out, doc.held().data(), doc.held().size());
    return document_close(program, &out, result.status);
}

} // namespace tessel
