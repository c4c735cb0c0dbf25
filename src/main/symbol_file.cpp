// Reading symbol files: each file is read whole, its lines are taken apart
// in one pass, and the symbols of all files build one table.
#include "main/symbol_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/options.h"

namespace tessel {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool starts_name(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool in_name(char c) { return starts_name(c) || (c >= '0' && c <= '9'); }

// A line's text once comments are taken out: the characters that count
// (the line itself in the file when it has no /* */ comment, otherwise a
// copy in buffer), and the text of its // comment.
struct line_text {
    const char *code;
    size_t length;
    const char *comment;
    size_t comment_length;
    bool too_long;
    const char *first; // the first character of the code that is no blank, in the file
    char buffer[4096];
};

// A number in the syntax of -a and -n, length characters of text.
bool read_number(const char *text, size_t length, uint32_t *value)
{
    char digits[64];
    int32_t parsed = 0;
    if (length == 0 || length >= sizeof digits)
        return false;
    std::memcpy(digits, text, length);
    digits[length] = '\0';
    if (parse_number(digits, &parsed) != 0)
        return false;
    *value = static_cast<uint32_t>(parsed);
    return true;
}

// The size:N attribute of a // comment: 0 without one, false when N is
// not a number.
bool read_size(const char *comment, size_t length, uint32_t *size)
{
    *size = 0;
    const char *end = comment + length;
    for (const char *p = comment; p != nullptr && p < end; ++p) {
        p = static_cast<const char *>(memmem(p, static_cast<size_t>(end - p), "size:", 5));
        if (p == nullptr)
            break;
        if (p > comment && !is_blank(p[-1]))
            continue;
        const char *value = p + 5, *value_end = value;
        while (value_end < end && !is_blank(*value_end))
            ++value_end;
        return read_number(value, static_cast<size_t>(value_end - value), size);
    }
    return true;
}

// Takes "NAME = VALUE;" apart; false when the text is not of that form.
bool read_assignment(const line_text &line, const char *name_in_file, symbol_entry *e)
{
    const char *p = line.code, *end = line.code + line.length;
    if (p == end || !starts_name(*p))
        return false;
    const char *name = p;
    while (p != end && in_name(*p))
        ++p;
    e->name = name_in_file;
    e->name_length = static_cast<size_t>(p - name);
    while (p != end && is_blank(*p))
        ++p;
    if (p == end || *p++ != '=')
        return false;
    while (p != end && is_blank(*p))
        ++p;
    const char *value = p;
    while (p != end && !is_blank(*p) && *p != ';')
        ++p;
    if (!read_number(value, static_cast<size_t>(p - value), &e->address))
        return false;
    while (p != end && is_blank(*p))
        ++p;
    if (p == end || *p++ != ';')
        return false;
    while (p != end && is_blank(*p))
        ++p;
    return p == end && read_size(line.comment, line.comment_length, &e->size);
}

// The state of a file's reading: where it is, and whether a /* */
// comment is open.
struct reader {
    const char *text;
    size_t length;
    size_t at;
    bool in_block;
    size_t line;       // the number of the line being read
    size_t block_line; // where the open /* */ comment began
};

// A line without a /* */ comment, taken as it stands in the file: most
// lines of a symbol file. False when the line needs the slow path.
bool plain_line(const reader &r, line_text *line)
{
    const char *start = r.text + r.at;
    size_t rest = r.length - r.at;
    const char *newline = static_cast<const char *>(std::memchr(start, '\n', rest));
    size_t length = newline != nullptr ? static_cast<size_t>(newline - start) : rest;
    const char *slash = static_cast<const char *>(std::memchr(start, '/', length));
    if (r.in_block || (slash != nullptr && slash + 1 < start + length && slash[1] == '*'))
        return false;
    bool comment = slash != nullptr && slash + 1 < start + length && slash[1] == '/';
    if (slash != nullptr && !comment)
        return false;
    line->code = start;
    line->length = comment ? static_cast<size_t>(slash - start) : length;
    line->comment = comment ? slash + 2 : nullptr;
    line->comment_length = comment ? static_cast<size_t>(start + length - slash - 2) : 0;
    line->too_long = false;
    line->first = nullptr;
    for (const char *c = start; c < start + line->length && line->first == nullptr; ++c)
        if (!is_blank(*c))
            line->first = c;
    return true;
}

// Gathers the next line of the file with its comments taken out. False at
// the end.
bool next_line(reader *r, line_text *line)
{
    if (r->at >= r->length)
        return false;
    if (plain_line(*r, line)) {
        size_t end = line->comment != nullptr ? static_cast<size_t>(line->comment - r->text) + line->comment_length
                                              : r->at + line->length;
        r->at = end + 1; // the newline
        return true;
    }
    line->code = line->buffer;
    line->length = 0;
    line->comment = nullptr;
    line->comment_length = 0;
    line->too_long = false;
    line->first = nullptr;
    while (r->at < r->length && r->text[r->at] != '\n') {
        const char *c = r->text + r->at;
        size_t rest = r->length - r->at;
        if (r->in_block) {
            r->in_block = !(rest >= 2 && c[0] == '*' && c[1] == '/');
            r->at += r->in_block ? 1 : 2;
        } else if (rest >= 2 && c[0] == '/' && c[1] == '*') {
            r->in_block = true;
            r->block_line = r->line;
            r->at += 2;
            // A comment stands between tokens as a blank.
            if (line->length < sizeof line->buffer)
                line->buffer[line->length++] = ' ';
        } else if (rest >= 2 && c[0] == '/' && c[1] == '/') {
            line->comment = c + 2;
            while (r->at < r->length && r->text[r->at] != '\n')
                ++r->at;
            line->comment_length = static_cast<size_t>(r->text + r->at - line->comment);
        } else {
            if (line->first == nullptr && !is_blank(*c))
                line->first = c;
            if (line->length < sizeof line->buffer)
                line->buffer[line->length++] = *c;
            else
                line->too_long = true;
            ++r->at;
        }
    }
    ++r->at; // the newline
    return true;
}

} // namespace

int parse_symbols(const char *text, size_t length, vector *entries, size_t *bad_line)
{
    reader r{text, length, 0, false, 1, 0};
    line_text line;
    for (size_t number = 1; next_line(&r, &line); r.line = ++number) {
        while (line.length > 0 && is_blank(line.code[0])) {
            ++line.code;
            --line.length;
        }
        while (line.length > 0 && is_blank(line.code[line.length - 1]))
            --line.length;
        if (line.length == 0 && !line.too_long)
            continue;
        symbol_entry e{};
        if (line.too_long || !read_assignment(line, line.first, &e)) {
            *bad_line = number;
            return 1;
        }
        if (vector_push_back(entries, 1, &e) == nullptr)
            return -1;
    }
    // A comment that never ends is an error where it begins.
    if (r.in_block) {
        *bad_line = r.block_line;
        return 1;
    }
    return 0;
}

namespace {

// Appends the whole file to text; 0, or -1 with the error in result.
int read_whole_file(vector *text, const char *path, symbol_files_result *result)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        *result = {-1, result->file, 0, errno};
        return -1;
    }
    char block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        if (vector_push_back(text, got, block) == nullptr) {
            std::fclose(file);
            *result = {-2, result->file, 0, 0};
            return -1;
        }
    int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) {
        *result = {-1, result->file, 0, error};
        return -1;
    }
    return 0;
}

// The symbols of every file, their names in text, which holds the files
// one after the other, ending at ends.
symbol_files_result parse_files(const vector &text, const size_t *ends, size_t count, vector *entries)
{
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t bad_line = 0;
        const char *begin = reinterpret_cast<const char *>(text.begin) + start;
        int status = parse_symbols(begin, ends[i] - start, entries, &bad_line);
        if (status != 0)
            return {status > 0 ? 1 : -2, i, bad_line, 0};
        start = ends[i];
    }
    return {0, 0, 0, 0};
}

} // namespace

symbol_files_result read_symbol_files(symbol_table *t, const char *const *paths, size_t count)
{
    vector text, ends, entries;
    vector_init(&text, 1);
    vector_init(&ends, sizeof(size_t));
    vector_init(&entries, sizeof(symbol_entry));
    symbol_files_result result{0, 0, 0, 0};
    for (size_t i = 0; result.status == 0 && i < count; ++i) {
        result.file = i;
        if (read_whole_file(&text, paths[i], &result) != 0)
            break;
        size_t end = text.size;
        if (vector_push_back(&ends, 1, &end) == nullptr)
            result = {-2, i, 0, 0};
    }
    if (result.status == 0)
        result = parse_files(text, reinterpret_cast<const size_t *>(ends.begin), count, &entries);
    if (result.status == 0 &&
        symbol_table_build(t, reinterpret_cast<const symbol_entry *>(entries.begin), entries.size) != 0)
        result = {-2, 0, 0, 0};
    vector_free(&text);
    vector_free(&ends);
    vector_free(&entries);
    return result;
}

int load_symbol_files(symbol_table *t, const char *const *paths, size_t count, const char *program)
{
    symbol_files_result r = read_symbol_files(t, paths, count);
    if (r.status == 1)
        std::fprintf(stderr, "%s: %s:%zu: bad symbol line\n", program, paths[r.file], r.line);
    else if (r.status == -1)
        std::fprintf(stderr, "%s: %s: %s\n", program, std::strerror(r.error), paths[r.file]);
    else if (r.status == -2)
        std::fprintf(stderr, "%s: out of memory\n", program);
    return r.status == 0 ? 0 : -1;
}

} // namespace tessel
