// Records as data for the JSON documents.
#include <cstring>

#include "core/macro_ids.h"
#include "core/microcode.h"
#include "core/passes.h"
#include "core/text.h"
#include "main/json_parts.h"

namespace tessel {

namespace {

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t offset_of_command(const listing_style &style, uint64_t command)
{
    return static_cast<uint32_t>(style.start_offset) + 8u * static_cast<uint32_t>(command);
}

json command_words(const unsigned char *bytes, uint64_t command)
{
    const unsigned char *p = bytes + 8 * command;
    return json::array({read_be32(p), read_be32(p + 4)});
}

} // namespace

int listing_records_make(const disasm_options &opts, const vector &bytes, listing_records *out)
{
    vector_init(&out->commands, sizeof(uint64_t));
    uint64_t count = bytes.size / 8;
    int32_t status = disassemble(opts, &out->recs, bytes.begin, static_cast<int32_t>(count));
    out->count = out->recs.size;
    out->status = status;
    if (status < 0)
        return -1;
    uint64_t command = 0;
    const auto *recs = reinterpret_cast<const macro_rec *>(out->recs.begin);
    for (uint64_t i = 0; i < out->count; ++i) {
        if (vector_push_back(&out->commands, 1, &command) == nullptr)
            return -1;
        command += static_cast<uint64_t>(static_cast<int64_t>(recs[i].n_gfx));
    }
    return 0;
}

void listing_records_free(listing_records *records)
{
    vector_free(&records->recs);
    vector_free(&records->commands);
}

json record_json(const listing_style &style, const listing_records &records, uint64_t i, const unsigned char *bytes,
                 std::string *buffer)
{
    const macro_rec &rec = reinterpret_cast<const macro_rec *>(records.recs.begin)[i];
    uint64_t command = reinterpret_cast<const uint64_t *>(records.commands.begin)[i];
    json r = json::object();
    r["offset"] = offset_of_command(style, command);
    json words = json::array();
    for (int32_t k = 0; k < rec.n_gfx; ++k)
        words.push_back(command_words(bytes, command + static_cast<uint64_t>(k)));
    r["words"] = words;
    r["id"] = rec.id;
    r["macro"] = macro_names[rec.id];
    json args = json::array();
    char text[MAX_MACRO_TEXT];
    int32_t n_args = style.opts.ucode->index.n_args[rec.id];
    for (int32_t k = 0; k < n_args; ++k) {
        int32_t n = rec.fmt[k] != nullptr ? rec.fmt[k](text, rec.arg[k], style.opts)
                                          : static_cast<int32_t>(write_dec(text, static_cast<int32_t>(rec.arg[k])));
        std::string t(text, static_cast<size_t>(n));
        args.push_back(json{{"value", rec.arg[k]}, {"text", t}, {"marked", t.find("/* INVALID */") != t.npos}});
    }
    r["args"] = args;
    r["references"] = json::array();
    render_macro(style.opts, rec, text);
    r["text"] = text;
    r["lines"] = listing_lines(style, command, rec, bytes, buffer);
    return r;
}

json stopped_at_json(const listing_style &style, const listing_records &records, const vector &bytes)
{
    if (records.status != 1)
        return nullptr;
    uint64_t command = 0;
    if (records.count != 0) {
        const macro_rec &last = reinterpret_cast<const macro_rec *>(records.recs.begin)[records.count - 1];
        command = reinterpret_cast<const uint64_t *>(records.commands.begin)[records.count - 1] +
                  static_cast<uint64_t>(static_cast<int64_t>(last.n_gfx));
    }
    if (command >= bytes.size / 8)
        return nullptr;
    return json{{"offset", offset_of_command(style, command)}, {"words", command_words(bytes.begin, command)}};
}

} // namespace tessel
