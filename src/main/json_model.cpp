// The JSON document of a model: its head, one object a line in address
// order (each list with its records, listed as the model's file lists
// them), then the status.
#include <cstdio>
#include <new>

#include "main/json_document.h"
#include "main/json_parts.h"
#include "main/model_file.h"
#include "model/object_rules.h"

namespace tessel {

namespace {

constexpr size_t OUTPUT_BUFFER = 1 << 20;
constexpr size_t OUTPUT_BLOCK = 1 << 17;

// How a list ends, by list_end.
constexpr const char *LIST_END_NAMES[] = {"ended", "ran_off", "stopped"};

json model_options(const options &opts, const disasm_options &listing_opts)
{
    json o = output_options(opts, listing_opts);
    json segments = json::array();
    auto *texts = static_cast<const char *const *>(static_cast<void *>(opts.segments.begin));
    for (uint64_t i = 0; i < opts.segments.size; ++i)
        segments.push_back(texts[i]);
    o["segments"] = segments;
    json follows = json::array();
    auto *entries = static_cast<const uint32_t *>(static_cast<void *>(opts.follows.begin));
    for (uint64_t i = 0; i < opts.follows.size; ++i)
        follows.push_back(entries[i]);
    o["follow"] = follows;
    o["prefix"] = text_or_null(opts.prefix);
    o["whole"] = opts.whole;
    return o;
}

// The records of a list, listed as the file lists it: its offset in its
// segment first, the references of the file in place of addresses. The
// status of write_records.
int32_t write_list_records(json_stream *doc, const model_file &file, const symbol_table &references,
                           const shared_symbols *names, const model_object &o)
{
    listing_style style = file.style;
    style.opts.symbols = &references;
    style.start_offset = static_cast<int32_t>(offset_of(o.address));
    const segment_bytes &s = file.mem->segments[segment_of(o.address)];
    vector bytes{1, o.size, o.size, const_cast<unsigned char *>(s.bytes + offset_of(o.address))};
    return write_records(doc, style, names, bytes, false, nullptr, nullptr).status;
}

// One object on a line of its own; the status of its list's records, 0
// for an object that is no list.
int32_t write_object(json_stream *doc, const model_file &file, const symbol_table &references,
                     const shared_symbols *names, const model_object &o)
{
    json item = json::object();
    item["kind"] = o.kind < OBJECT_KIND_COUNT ? OBJECT_KIND_NAMES[o.kind] : "";
    item["address"] = o.address;
    item["size"] = o.size;
    item["name"] = object_name(*file.objects, o);
    char type[16];
    object_type(file, o, type);
    item["type"] = type;
    if ((o.kind == OBJECT_TEXTURE || o.kind == OBJECT_PALETTE) && o.width != 0 && o.height != 0) {
        // As the load's G_IM_FMT_ and G_IM_SIZ_ values give them.
        item["image"] = json{{"fmt", o.fmt}, {"siz", o.siz}, {"width", o.width}, {"height", o.height}};
    }
    if (o.kind == OBJECT_DL)
        item["end"] = LIST_END_NAMES[o.end];
    doc->value(item);
    if (o.kind != OBJECT_DL)
        return 0;
    doc->reopen();
    doc->raw("\"records\":[");
    int32_t status = write_list_records(doc, file, references, names, o);
    doc->raw("]}");
    return status;
}

} // namespace

int write_model_json(const char *program, const options &opts, const model_file &file, const symbol_table &references,
                     std::FILE *stream)
{
    // What each object is, for the kinds of the references into it; the
    // names themselves are the references of the file.
    shared_symbols *names = new (std::nothrow) shared_symbols;
    if (names == nullptr) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    names->holders.store(1, std::memory_order_relaxed);
    symbol_table_init(&names->table);
    const model_object *objects = objects_begin(*file.objects);
    uint64_t count = file.objects->objects.size;
    for (uint64_t i = 0; i < count; ++i)
        names->objects.push_back({objects[i].address, objects[i].size, reference_of_object(objects[i].kind)});

    // Made whole before any of it is written, so that a failure writes
    // nothing.
    json_stream doc(OUTPUT_BLOCK);
    document_begin(&doc, "model", program, file.style.opts, model_options(opts, file.style.opts));
    doc.raw("\"objects\":[");
    int status = 0;
    int32_t records = 0;
    for (uint64_t i = 0; i < count && records >= 0; ++i) {
        doc.raw(i == 0 ? "\n" : ",\n");
        records = write_object(&doc, file, references, names, objects[i]);
        if (objects[i].kind == OBJECT_DL && objects[i].end != LIST_ENDED)
            status = 1;
    }
    let_go(names);
    if (records < 0) {
        print_records_error(program, records);
        return -1;
    }
    output out;
    if (!output_open(&out, stream, OUTPUT_BUFFER, OUTPUT_BLOCK)) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    doc.raw(count != 0 ? "\n],\"status\":" : "],\"status\":");
    doc.number(static_cast<uint32_t>(status));
    doc.raw("}\n");
    output_append(&out, doc.held().data(), doc.held().size());
    return document_close(program, &out, status);
}

} // namespace tessel
