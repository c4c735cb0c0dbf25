// Records as data for the JSON documents: what the embedding interface
// tells of each record, with the lines the listing prints for it.
#include <cstdio>
#include <cstring>

#include "main/json_parts.h"

namespace tessel {

namespace {

uint32_t offset_in_input(const listing_style &style, uint64_t offset)
{
    return static_cast<uint32_t>(style.start_offset) + static_cast<uint32_t>(offset);
}

} // namespace

json listing_lines(const listing_style &style, uint64_t command, const macro_rec &rec, const unsigned char *bytes,
                   std::string *buffer)
{
    buffer->resize(max_record_length(style));
    char *begin = buffer->data();
    char *end = render_record(style, 0, command, rec, bytes, begin);
    json lines = json::array();
    for (char *line = begin; line < end;) {
        char *newline = static_cast<char *>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
        lines.push_back(std::string(line, static_cast<size_t>(newline - line)));
        line = newline + 1;
    }
    return lines;
}

error listing_records_make(const disasm_options &opts, shared_symbols *names, const vector &bytes, listing_records *out)
{
    return disassemble_with(opts, names, bytes.begin, bytes.size / 8, &out->list, &out->result);
}

json record_json(const listing_style &style, const listing_records &records, std::size_t i, const unsigned char *bytes,
                 record_info *info, std::string *buffer)
{
    describe(records.list, i, info);
    json r = json::object();
    r["offset"] = offset_in_input(style, info->offset);
    json words = json::array();
    for (std::size_t k = 0; k + 1 < info->words.size(); k += 2)
        words.push_back(json::array({info->words[k], info->words[k + 1]}));
    r["words"] = words;
    r["id"] = info->macro_id;
    r["macro"] = info->macro;
    json args = json::array();
    for (const argument_info &a : info->args)
        args.push_back(json{{"value", a.value}, {"text", a.text}, {"marked", a.marked}});
    r["args"] = args;
    json references = json::array();
    for (const reference_info &ref : info->references)
        references.push_back(json{{"address", ref.address}, {"kind", reference_kind_name(ref.kind)}});
    r["references"] = references;
    r["text"] = info->text;
    const record &rec = list_access::items(records.list)[i];
    r["lines"] = listing_lines(style, rec.command, rec.rec, bytes, buffer);
    return r;
}

json stopped_at_json(const listing_style &style, const listing_result &result)
{
    if (!result.stopped)
        return nullptr;
    return json{{"offset", offset_in_input(style, result.stopped_offset)},
                {"words", json::array({result.stopped_words[0], result.stopped_words[1]})}};
}

void print_records_error(const char *program, error e)
{
    if (e == error::internal)
        std::fprintf(stderr, "%s: internal error: the listing stopped before the end of the list\n", program);
    else
        std::fprintf(stderr, "%s: out of memory\n", program);
}

} // namespace tessel
