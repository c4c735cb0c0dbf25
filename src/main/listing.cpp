// Rendering records as macro text and printing the listing: "{", one line
// per record, "}" in the static form, statements in the dynamic form.
#include "main/listing.h"

#include <cstring>

#include "core/macro_table.h"
#include "core/text.h"

namespace tessel {

namespace {

char *append(char *p, const char *text)
{
    size_t len = std::strlen(text);
    std::memcpy(p, text, len);
    return p + len;
}

// The arguments, each preceded by ", " except the first when leading_comma
// is false.
char *render_args(const macro_rec &rec, char *p, bool leading_comma)
{
    int32_t n_args = macro_table[rec.id].n_args;
    for (int32_t k = 0; k < n_args; ++k) {
        if (k > 0 || leading_comma) {
            *p++ = ',';
            *p++ = ' ';
        }
        if (rec.fmt[k] != nullptr)
            p += rec.fmt[k](p, rec.arg[k]);
        else
            p += write_dec(p, static_cast<int32_t>(rec.arg[k]));
    }
    return p;
}

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

} // namespace

char *render_macro(const macro_rec &rec, char *buf)
{
    const macro_def &row = macro_table[rec.id];
    char *p = buf;
    if (rec.id != ID_GFX) {
        p = append(p, row.name);
        *p++ = '(';
    } else {
        p = append(p, "(Gfx){");
    }
    p = render_args(rec, p, false);
    *p++ = rec.id != ID_GFX ? ')' : '}';
    *p = '\0';
    return p;
}

char *render_macro_dynamic(const macro_rec &rec, const char *first_arg, char *buf)
{
    const macro_def &row = macro_table[rec.id];
    char *p = buf;
    if (rec.id == ID_GFX) {
        p = append(p, first_arg);
        p = append(p, " = (Gfx){");
        p = render_args(rec, p, false);
        *p++ = '}';
        *p = '\0';
        return p;
    }
    // Every other name begins with "gs" or "_gs": drop the "s".
    const char *name = row.name;
    if (name[0] == '_') {
        *p++ = '_';
        ++name;
    }
    *p++ = 'g';
    p = append(p, name + 2);
    *p++ = '(';
    p = append(p, first_arg);
    p = render_args(rec, p, true);
    *p++ = ')';
    *p = '\0';
    return p;
}

size_t max_line_length(const listing_style &style)
{
    size_t first_arg = style.dynamic != nullptr ? std::strlen(style.dynamic) : 0;
    return MAX_MACRO_TEXT + first_arg + 64;
}

void print_listing(output *out, const vector &records, const vector &bytes, const listing_style &style)
{
    bool dynamic = style.dynamic != nullptr;
    const char *indent = dynamic ? "" : "    ";
    const char *end = dynamic ? ";\n" : ",\n";
    size_t line = max_line_length(style);

    if (!dynamic)
        output_commit(out, append(output_reserve(out, 2), "{\n"));

    int64_t d = 0; // the first command the record stands for
    for (uint64_t i = 0; i < records.size; ++i) {
        const auto &rec = *static_cast<const macro_rec *>(vector_at(&records, i));
        int32_t lines = !style.offsets && !style.raw_words ? 1 : style.raw_words ? rec.n_gfx : 1;
        for (int32_t j = 0; j < lines; ++j) {
            char *p = append(output_reserve(out, line), indent);
            if (style.offsets || style.raw_words) {
                p = append(p, "/*");
                if (style.offsets) {
                    uint32_t at = static_cast<uint32_t>(style.start_offset) + 8u * static_cast<uint32_t>(d + j);
                    *p++ = ' ';
                    p += write_hex(p, at, 8);
                    *p++ = ':';
                }
                if (style.raw_words) {
                    const unsigned char *command = bytes.begin + 8 * (d + j);
                    *p++ = ' ';
                    p += write_hex(p, read_be32(command), 8);
                    *p++ = ' ';
                    p += write_hex(p, read_be32(command + 4), 8);
                }
                p = append(p, j == 0 ? " */ " : " */\n");
            }
            if (j == 0) {
                p = dynamic ? render_macro_dynamic(rec, style.dynamic, p) : render_macro(rec, p);
                p = append(p, end);
            }
            output_commit(out, p);
        }
        d += rec.n_gfx;
    }

    if (!dynamic)
        output_commit(out, append(output_reserve(out, 2), "}\n"));
}

} // namespace tessel
