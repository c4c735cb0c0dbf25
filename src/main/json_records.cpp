// Records as data for the JSON documents: what the embedding interface
// tells of each record, with the lines the listing prints for it, written
// out as the passes make each record, with no value of the library's made
// for it.
#include <cstdio>
#include <cstring>

#include "core/macro_ids.h"
#include "format/format.h"
#include "main/json_parts.h"

namespace tessel {

namespace {

uint32_t offset_in_input(const listing_style &style, uint64_t offset)
{
    return static_cast<uint32_t>(style.start_offset) + static_cast<uint32_t>(offset);
}

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// What every record of one list is written with; room holds the text and
// the lines of the longest record.
struct record_writer {
    json_stream *out;
    const listing_style &style;
    const shared_symbols *names;
    const unsigned char *bytes;
    char *room;
};

// "words": w0, w1 of every command the record covers.
void write_words(json_stream *out, const unsigned char *bytes, uint64_t command, int32_t n_gfx)
{
    out->raw(",\"words\":[");
    for (int32_t j = 0; j < n_gfx; ++j) {
        const unsigned char *words = bytes + 8 * (command + static_cast<uint64_t>(j));
        out->raw(j == 0 ? "[" : ",[");
        out->number(read_be32(words));
        out->raw(",");
        out->number(read_be32(words + 4));
        out->raw("]");
    }
    out->raw("]");
}

// "args", then "references": the addresses of data among them.
void write_args(const record_writer &w, const macro_rec &rec)
{
    const disasm_options &opts = w.style.opts;
    int32_t n_args = opts.ucode->index.n_args[rec.id];
    w.out->raw(",\"args\":[");
    for (int32_t k = 0; k < n_args; ++k) {
        w.out->raw(k == 0 ? "{\"value\":" : ",{\"value\":");
        w.out->number(rec.arg[k]);
        w.out->raw(",\"text\":");
        w.out->text({w.room, render_argument(opts, rec, k, w.room)});
        w.out->raw(rec.fmt[k] == fmt_invalid ? ",\"marked\":true}" : ",\"marked\":false}");
    }
    w.out->raw("],\"references\":[");
    bool first = true;
    for (int32_t k = 0; k < n_args; ++k) {
        reference_kind kind;
        if (!argument_reference(w.names, opts, rec, k, &kind))
            continue;
        w.out->raw(first ? "{\"address\":" : ",{\"address\":");
        w.out->number(rec.arg[k]);
        w.out->raw(",\"kind\":");
        w.out->text(reference_kind_name(kind));
        w.out->raw("}");
        first = false;
    }
    w.out->raw("]");
}

// The first line: its comment, the record's text and ",". The text, which
// the stream holds from mark at to mark end, is not escaped again.
void write_first_line(const record_writer &w, std::string_view line, std::string_view text, std::size_t at,
                      std::size_t end)
{
    if (line.size() > text.size() && line.back() == ',') {
        std::size_t before = line.size() - 1 - text.size();
        if (line.substr(before, text.size()) == text &&
            w.out->text_around(line.substr(0, before), at, end, line.substr(line.size() - 1)))
            return;
    }
    w.out->text(line);
}

// "text", then "lines": the lines that the listing prints for the record,
// each without its newline.
void write_text_and_lines(const record_writer &w, uint64_t command, const macro_rec &rec)
{
    std::string_view text(w.room, static_cast<size_t>(render_macro(w.style.opts, rec, w.room) - w.room));
    w.out->raw(",\"text\":");
    std::size_t at = w.out->mark();
    w.out->text(text);
    std::size_t text_end = w.out->mark();
    char *lines = w.room + text.size() + 1;
    char *end = render_record(w.style, 0, command, rec, w.bytes, lines);
    w.out->raw(",\"lines\":[");
    for (char *line = lines; line < end;) {
        char *newline = static_cast<char *>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
        std::string_view text_of_line(line, static_cast<size_t>(newline - line));
        if (line == lines) {
            write_first_line(w, text_of_line, text, at, text_end);
        } else {
            w.out->raw(",");
            w.out->text(text_of_line);
        }
        line = newline + 1;
    }
    w.out->raw("]");
}

void write_record(const record_writer &w, uint64_t command, const macro_rec &rec)
{
    json_stream *out = w.out;
    out->raw("{\"offset\":");
    out->number(offset_in_input(w.style, 8 * command));
    write_words(out, w.bytes, command, rec.n_gfx);
    out->raw(",\"id\":");
    out->number(rec.id);
    out->raw(",\"macro\":");
    out->text(macro_names[rec.id]);
    write_args(w, rec);
    write_text_and_lines(w, command, rec);
    out->raw("}");
}

} // namespace

passes_outcome write_records(json_stream *out, const listing_style &style, const shared_symbols *names,
                             const vector &bytes, bool own_lines, void (*flush)(void *context), void *context)
{
    // The lines of a record after its text.
    std::string room(max_macro_text(style.opts) + 1 + max_record_length(style), '\0');
    record_writer w{out, style, names, bytes.begin, room.data()};
    const char *first = own_lines ? "\n" : "";
    const char *next = own_lines ? ",\n" : ",";
    uint64_t command = 0;
    return run_passes(style.opts, bytes.begin, bytes.size / 8, [&](const macro_rec &rec) {
        out->raw(command == 0 ? first : next);
        write_record(w, command, rec);
        command += static_cast<uint64_t>(rec.n_gfx);
        if (flush != nullptr)
            flush(context);
        return true;
    });
}

json stopped_at_json(const listing_style &style, const listing_result &result)
{
    if (!result.stopped)
        return nullptr;
    return json{{"offset", offset_in_input(style, result.stopped_offset)},
                {"words", json::array({result.stopped_words[0], result.stopped_words[1]})}};
}

void print_records_error(const char *program, int32_t status)
{
    if (status == -2)
        std::fprintf(stderr, "%s: internal error: the listing stopped before the end of the list\n", program);
    else
        std::fprintf(stderr, "%s: out of memory\n", program);
}

} // namespace tessel
