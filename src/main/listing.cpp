// Rendering records as macro text and printing the listing: "{", one line
// per record, "}" in the static form, statements in the dynamic form.
#include "main/listing.h"

#include <cstring>
#include <initializer_list>

#include "core/macro_ids.h"
#include "core/microcode.h"
#include "core/text.h"
#include "format/address.h"

namespace tessel {

namespace {

// The text before a record's arguments, padded so that it copies as one
// block.
struct macro_head {
    char text[32];
    uint32_t length;
};

struct macro_heads {
    macro_head static_form[MACRO_COUNT];  // "gsSPVertex(", "(Gfx){"
    macro_head dynamic_form[MACRO_COUNT]; // "gSPVertex(", "_gDPLoadTextureBlock("
};

macro_head make_head(const char *prefix, const char *name, const char *suffix)
{
    macro_head head{};
    for (const char *part : {prefix, name, suffix})
        for (const char *c = part; *c != '\0'; ++c)
            head.text[head.length++] = *c;
    return head;
}

// The names are those of the identities, the same in every microcode.
macro_heads build_heads()
{
    macro_heads heads{};
    heads.static_form[ID_GFX] = make_head("(", macro_names[ID_GFX], "){");
    for (uint32_t id = 1; id < MACRO_COUNT; ++id) {
        // Every name but that of Gfx begins with "gs" or "_gs": drop the
        // "s" in the dynamic form.
        const char *name = macro_names[id];
        bool underscore = name[0] == '_';
        heads.static_form[id] = make_head("", name, "(");
        heads.dynamic_form[id] = make_head(underscore ? "_g" : "g", name + (underscore ? 3 : 2), "(");
    }
    return heads;
}

// Built when the program starts, from the names of the identities.
const macro_heads heads_table = build_heads();

const macro_heads &heads() { return heads_table; }

char *append(char *p, const macro_head &head)
{
    std::memcpy(p, head.text, sizeof head.text);
    return p + head.length;
}

char *append(char *p, const char *text, size_t length)
{
    std::memcpy(p, text, length);
    return p + length;
}

// ", " and the text of 0 to 99 as one block of four bytes, of which the
// first three or all four belong to the text: most arguments are small
// decimals, and print as one copy.
struct separated_decimal_table {
    char text[100][4];
};

constexpr separated_decimal_table build_separated_decimals()
{
    separated_decimal_table table{};
    for (int value = 0; value < 100; ++value) {
        char *text = table.text[value];
        text[0] = ',';
        text[1] = ' ';
        text[2] = static_cast<char>(value < 10 ? '0' + value : '0' + value / 10);
        text[3] = static_cast<char>(value < 10 ? '\0' : '0' + value % 10);
    }
    return table;
}

constexpr separated_decimal_table separated_decimals = build_separated_decimals();

// One argument with its formatter (none: "%i").
char *render_arg(const disasm_options &opts, const macro_rec &rec, int32_t k, char *p)
{
    if (rec.fmt[k] != nullptr)
        return p + rec.fmt[k](p, rec.arg[k], opts);
    return p + write_dec(p, static_cast<int32_t>(rec.arg[k]));
}

// One argument preceded by ", ".
char *render_separated_arg(const disasm_options &opts, const macro_rec &rec, int32_t k, char *p)
{
    uint32_t value = rec.arg[k];
    if (rec.fmt[k] == nullptr && value < 100) {
        std::memcpy(p, separated_decimals.text[value], 4);
        return p + (value < 10 ? 3 : 4);
    }
    *p++ = ',';
    *p++ = ' ';
    return render_arg(opts, rec, k, p);
}

// The arguments, as many as the row of the record's identity in the
// microcode prints, each preceded by ", " except the first when
// leading_comma is false. It and render_static are compiled into their
// callers, so that a plain line is one call.
[[gnu::always_inline]] inline char *render_args(const disasm_options &opts, const macro_rec &rec, char *p,
                                                bool leading_comma)
{
    int32_t n_args = opts.ucode->index.n_args[rec.id];
    int32_t k = 0;
    if (!leading_comma && n_args > 0)
        p = render_arg(opts, rec, k++, p);
    for (; k < n_args; ++k)
        p = render_separated_arg(opts, rec, k, p);
    return p;
}

// The dynamic text with the style's -g text, of first_arg_length, as the
// first argument.
char *render_dynamic(const listing_style &style, const macro_rec &rec, size_t first_arg_length, char *p)
{
    if (rec.id == ID_GFX) {
        // *(glistp++) = (Gfx){...}: the command stored where the -g text
        // points, as the dynamic macros store theirs.
        p = append(p, "*(", 2);
        p = append(p, style.dynamic, first_arg_length);
        p = append(p, ") = ", 4);
        p = append(p, heads().static_form[ID_GFX]);
        p = render_args(style.opts, rec, p, false);
        *p++ = '}';
    } else {
        p = append(p, heads().dynamic_form[rec.id]);
        p = append(p, style.dynamic, first_arg_length);
        p = render_args(style.opts, rec, p, true);
        *p++ = ')';
    }
    *p = '\0';
    return p;
}

// The static text of a record, without the terminating zero.
[[gnu::always_inline]] inline char *render_static(const disasm_options &opts, const macro_rec &rec, char *p)
{
    p = append(p, heads().static_form[rec.id]);
    p = render_args(opts, rec, p, false);
    *p++ = rec.id != ID_GFX ? ')' : '}';
    return p;
}

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The text of a record and the end of its line.
char *render_line_text(const listing_style &style, size_t first_arg, const macro_rec &rec, char *p)
{
    if (style.dynamic != nullptr) {
        p = render_dynamic(style, rec, first_arg, p);
        return append(p, ";\n", 2);
    }
    return append(render_static(style.opts, rec, p), ",\n", 2);
}

// The lines of one record with offset or raw-word comments: its text on
// the first, with -r one comment line for each further command. Out of
// line, so that plain lines do not pay for its setup.
[[gnu::noinline]] char *render_commented(const listing_style &style, size_t first_arg, uint64_t command,
                                         const macro_rec &rec, const unsigned char *bytes, char *p)
{
    bool dynamic = style.dynamic != nullptr;
    int32_t lines = style.raw_words ? rec.n_gfx : 1;
    int64_t d = static_cast<int64_t>(command);
    for (int32_t j = 0; j < lines; ++j) {
        p = dynamic ? append(p, "/*", 2) : append(p, "    /*", 6);
        if (style.offsets) {
            uint32_t at = static_cast<uint32_t>(style.start_offset) + 8u * static_cast<uint32_t>(d + j);
            *p++ = ' ';
            p += write_hex(p, at, 8);
            *p++ = ':';
        }
        if (style.raw_words) {
            const unsigned char *words = bytes + 8 * (d + j);
            *p++ = ' ';
            p += write_hex(p, read_be32(words), 8);
            *p++ = ' ';
            p += write_hex(p, read_be32(words + 4), 8);
        }
        if (j == 0)
            p = render_line_text(style, first_arg, rec, append(p, " */ ", 4));
        else
            p = append(p, " */\n", 4);
    }
    return p;
}

} // namespace

char *render_record(const listing_style &style, size_t first_arg, uint64_t command, const macro_rec &rec,
                    const unsigned char *bytes, char *p)
{
    if (style.offsets || style.raw_words)
        return render_commented(style, first_arg, command, rec, bytes, p);
    if (style.dynamic == nullptr)
        p = append(p, "    ", 4);
    return render_line_text(style, first_arg, rec, p);
}

char *render_macro(const disasm_options &opts, const macro_rec &rec, char *buf)
{
    char *p = render_static(opts, rec, buf);
    *p = '\0';
    return p;
}

char *render_argument(const disasm_options &opts, const macro_rec &rec, int32_t k, char *buf)
{
    char *p = render_arg(opts, rec, k, buf);
    *p = '\0';
    return p;
}

char *render_macro_dynamic(const disasm_options &opts, const macro_rec &rec, const char *first_arg, char *buf)
{
    listing_style style{opts, first_arg, false, false, 0};
    return render_dynamic(style, rec, std::strlen(first_arg), buf);
}

size_t max_macro_text(const disasm_options &opts)
{
    size_t names = opts.symbols != nullptr ? 2 * (size_t{opts.symbols->longest_name} + ADDRESS_TEXT_BEYOND_NAME) : 0;
    return MAX_MACRO_TEXT + names;
}

size_t max_line_length(const listing_style &style)
{
    size_t first_arg = style.dynamic != nullptr ? std::strlen(style.dynamic) : 0;
    return max_macro_text(style.opts) + first_arg + 64;
}

size_t max_record_length(const listing_style &style)
{
    return max_line_length(style) * (style.raw_words ? SEQUENCE_WINDOW : 1);
}

void listing_begin(listing *l, output *out, const listing_style &style)
{
    l->style = style;
    l->out = out;
    l->room = max_record_length(style);
    l->first_arg = style.dynamic != nullptr ? std::strlen(style.dynamic) : 0;
    l->command = 0;
    l->stalled = false;
    pass_stream_init(&l->passes, style.opts);
    if (style.dynamic != nullptr)
        return;
    // Held like every line until the input is complete; the output has room
    // for the array's name beside the lines.
    out->holding = true;
    if (style.name == nullptr) {
        output_append(out, "{\n", 2);
        return;
    }
    output_append(out, "Gfx ", 4);
    output_append(out, style.name, std::strlen(style.name));
    output_append(out, "[] = {\n", 7);
}

void listing_advance(listing *l, const vector &bytes, bool complete)
{
    // Until the input is complete the text stays in the buffer, and a
    // record is listed only while the buffer has room for the longest: its
    // text and, with -r, a comment line for each command of the longest run.
    l->out->holding = !complete;
    uint64_t available = bytes.size / 8;
    while (complete || output_room(l->out) >= l->room) {
        const macro_rec *rec = pass_stream_next(&l->passes, bytes.begin, available, complete);
        if (rec == nullptr) {
            l->stalled = pass_stream_why(l->passes, complete) == STREAM_STALLED;
            return;
        }
        char *p = output_reserve(l->out, l->room);
        output_commit(l->out, render_record(l->style, l->first_arg, l->command, *rec, bytes.begin, p));
        l->command += static_cast<uint64_t>(static_cast<int64_t>(rec->n_gfx));
    }
}

int32_t listing_end(listing *l)
{
    if (l->style.dynamic == nullptr && l->style.name != nullptr)
        output_commit(l->out, append(output_reserve(l->out, 3), "};\n", 3));
    else if (l->style.dynamic == nullptr)
        output_commit(l->out, append(output_reserve(l->out, 2), "}\n", 2));
    return l->stalled ? -1 : pass_stream_result(l->passes);
}

} // namespace tessel
