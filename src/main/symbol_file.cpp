// Reading symbol files: each file is mapped into memory or read whole, its
// lines are taken apart in one pass (most in one go, the others in full),
// and the symbols of all files build one table.
#include "main/symbol_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/symbol_types.h"
#include "main/options.h"

namespace tessel {

namespace {

// The classes of the characters of a symbol line.
enum : unsigned char { BLANK = 1, NAME_START = 2, NAME = 4 };

constexpr std::array<unsigned char, 256> make_classes()
{
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\r', '\f', '\v'})
        classes[c] = BLANK;
    for (int c = 0; c < 256; ++c) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (letter)
            classes[c] = NAME_START | NAME;
        else if (c >= '0' && c <= '9')
            classes[c] = NAME;
    }
    return classes;
}
constexpr std::array<unsigned char, 256> CLASSES = make_classes();

bool is(unsigned char character_class, char c)
{
    return (CLASSES[static_cast<unsigned char>(c)] & character_class) != 0;
}
bool is_blank(char c) { return is(BLANK, c); }

const char *skip_blanks(const char *p, const char *end)
{
    while (p != end && is_blank(*p))
        ++p;
    return p;
}

// A number in the syntax of -a and -n, length characters of text.
bool read_number(const char *text, size_t length, uint32_t *value)
{
    int32_t parsed = 0;
    if (parse_number_span(text, length, &parsed) != 0)
        return false;
    *value = static_cast<uint32_t>(parsed);
    return true;
}

// The attributes of a // comment, blank-separated key:value words in any
// order: size:N, the symbol's size (0 without one), and type:T, its type
// (none without one or with an empty T; a T that references do not know
// makes an array of unknown elements). Of several, the first counts; other
// keys are no concern of the symbols. False when N is not a number.
bool read_attributes(const char *comment, size_t length, symbol_entry *e)
{
    constexpr size_t KEY = 4; // "size" and "type"
    e->size = 0;
    e->type = TYPE_NONE;
    bool sized = false, typed = false;
    const char *end = comment + length;
    for (const char *p = comment; p != end; ++p) {
        p = static_cast<const char *>(std::memchr(p, ':', static_cast<size_t>(end - p)));
        if (p == nullptr)
            break;
        const char *key = p - KEY;
        if (p - comment < static_cast<ptrdiff_t>(KEY) || (key > comment && !is_blank(key[-1])))
            continue;
        const char *value = p + 1, *value_end = value;
        while (value_end != end && !is_blank(*value_end))
            ++value_end;
        auto value_length = static_cast<size_t>(value_end - value);
        if (!sized && std::memcmp(key, "size", KEY) == 0) {
            sized = true;
            if (!read_number(value, value_length, &e->size))
                return false;
        } else if (!typed && std::memcmp(key, "type", KEY) == 0) {
            typed = true;
            e->type = type_code(value, value_length);
        }
    }
    return true;
}

// What the quick reading of a line found.
enum quick_result {
    QUICK_ENTRY,   // a symbol
    QUICK_NOTHING, // a blank line, or one with only a // comment
    QUICK_NO,      // a line for the full reading
};

// A // comment at p to the end of its line, with the attributes in it read
// when e is not null; false when p is not at one or an attribute is bad.
bool comment_to_end(const char *p, const char *end, symbol_entry *e, const char **next)
{
    if (end - p < 2 || p[0] != '/' || p[1] != '/')
        return false;
    const auto *newline = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char *stop = newline != nullptr ? newline : end;
    if (e != nullptr && !read_attributes(p + 2, static_cast<size_t>(stop - p - 2), e))
        return false;
    *next = newline != nullptr ? newline + 1 : end;
    return true;
}

// Reads in one go a line of the form most symbol files have throughout:
// "NAME = VALUE;" with blanks anywhere between and a // comment after, or
// a line that is blank but for a // comment. *next is where the next line
// begins. Everything else, /* */ comments and faults among it, is left to
// the full reading.
quick_result quick_line(const char *p, const char *end, symbol_entry *e, const char **next)
{
    p = skip_blanks(p, end);
    if (p == end || *p == '\n') {
        *next = p == end ? end : p + 1;
        return QUICK_NOTHING;
    }
    if (!is(NAME_START, *p))
        return comment_to_end(p, end, nullptr, next) ? QUICK_NOTHING : QUICK_NO;
    const char *name = p;
    while (++p != end && is(NAME, *p)) {
    }
    // A name too long for an entry is left to the full reading, which
    // finds the line too long.
    if (static_cast<size_t>(p - name) > UINT32_MAX)
        return QUICK_NO;
    *e = {name, static_cast<uint32_t>(p - name), 0, 0};
    if (is_keyword(name, e->name_length))
        return QUICK_NO;
    p = skip_blanks(p, end);
    if (p == end || *p != '=')
        return QUICK_NO;
    p = skip_blanks(p + 1, end);
    // A number followed by anything but a blank or the semicolon is none.
    size_t digits = scan_number(p, static_cast<size_t>(end - p), &e->address);
    if (digits == 0)
        return QUICK_NO;
    p = skip_blanks(p + digits, end);
    if (p == end || *p != ';')
        return QUICK_NO;
    p = skip_blanks(p + 1, end);
    if (p == end || *p == '\n') {
        *next = p == end ? end : p + 1;
        return QUICK_ENTRY;
    }
    return comment_to_end(p, end, e, next) ? QUICK_ENTRY : QUICK_NO;
}

// A line's text once comments are taken out: its characters that count,
// copied into buffer, and the text of its // comment.
struct line_text {
    const char *code;
    size_t length;
    const char *comment;
    size_t comment_length;
    bool too_long;
    const char *first; // the first character of the code that is no blank, in the file
    char buffer[4096];
};

// Takes "NAME = VALUE;" apart, the line's text with its comments taken
// out, by the same reading as the quick one; false when the text is not of
// that form.
bool read_assignment(const line_text &line, const char *name_in_file, symbol_entry *e)
{
    const char *next = nullptr;
    if (quick_line(line.code, line.code + line.length, e, &next) != QUICK_ENTRY)
        return false;
    e->name = name_in_file;
    return read_attributes(line.comment, line.comment_length, e);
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

// Gathers the line at r->at with its comments taken out.
void gather_line(reader *r, line_text *line)
{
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
}

// Reads the line at r->at in full: 0 with *e a symbol, 2 for a line with
// none, 1 for a line not of the form.
int full_line(reader *r, line_text *line, symbol_entry *e)
{
    gather_line(r, line);
    const char *end = line->code + line->length;
    line->code = skip_blanks(line->code, end);
    line->length = static_cast<size_t>(end - line->code);
    while (line->length > 0 && is_blank(line->code[line->length - 1]))
        --line->length;
    if (line->length == 0 && !line->too_long)
        return 2;
    return !line->too_long && read_assignment(*line, line->first, e) ? 0 : 1;
}

// Symbols on their way to the vector, a block at a time.
struct entry_batch {
    vector *entries;
    size_t count = 0;
    symbol_entry held[256];

    bool flush()
    {
        bool ok = count == 0 || vector_push_back(entries, count, held) != nullptr;
        count = 0;
        return ok;
    }
    bool add(const symbol_entry &e)
    {
        held[count++] = e;
        return count < std::size(held) || flush();
    }
};

} // namespace

int parse_symbols(const char *text, size_t length, vector *entries, size_t *bad_line)
{
    reader r{text, length, 0, false, 1, 0};
    line_text line;
    entry_batch batch{entries, 0, {}};
    for (size_t number = 1; r.at < r.length; r.line = ++number) {
        symbol_entry e{};
        const char *next = nullptr;
        quick_result quick = r.in_block ? QUICK_NO : quick_line(text + r.at, text + length, &e, &next);
        int full = 2;
        if (quick != QUICK_NO)
            r.at = static_cast<size_t>(next - text);
        else
            full = full_line(&r, &line, &e);
        if (full == 1) {
            *bad_line = number;
            return batch.flush() ? 1 : -1;
        }
        if ((quick == QUICK_ENTRY || full == 0) && !batch.add(e))
            return -1;
    }
    if (!batch.flush())
        return -1;
    // A comment that never ends is an error where it begins.
    if (r.in_block) {
        *bad_line = r.block_line;
        return 1;
    }
    return 0;
}

namespace {

// The text of one symbol file: a regular file mapped into memory, where
// its pages come from the system's cache without being copied or faulted
// in one by one; anything else read whole.
struct file_text {
    const char *begin;
    size_t length;
    void *mapped; // the mapping, null when the file was read
    vector read;  // the bytes read, when it was
};

void file_text_free(file_text *f)
{
    if (f->mapped != nullptr)
        munmap(f->mapped, f->length);
    vector_free(&f->read);
}

bool map_file(file_text *f, int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<uint64_t>(status.st_size) > SIZE_MAX)
        return false;
    auto length = static_cast<size_t>(status.st_size);
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;
#endif
    void *mapped = mmap(nullptr, length, PROT_READ, flags, fd, 0);
    if (mapped == MAP_FAILED)
        return false;
    *f = {static_cast<const char *>(mapped), length, mapped, f->read};
    return true;
}

// Reads what is left of the file a block at a time; 0, or an errno, or -1
// when memory ran out.
int read_file(file_text *f, int fd)
{
    constexpr size_t BLOCK = 65536;
    for (;;) {
        uint64_t start = f->read.size;
        auto *room = static_cast<char *>(vector_push_back(&f->read, BLOCK, nullptr));
        if (room == nullptr)
            return -1;
        ssize_t got = read(fd, room, BLOCK);
        size_t kept = got > 0 ? static_cast<size_t>(got) : 0;
        vector_erase(&f->read, start + kept, BLOCK - kept);
        if (got < 0 && errno != EINTR)
            return errno != 0 ? errno : EIO;
        if (got == 0)
            break;
    }
    f->begin = reinterpret_cast<const char *>(f->read.begin);
    f->length = f->read.size;
    return 0;
}

// The text of the file at path; 0, or -1 with the error in result.
int open_text(file_text *f, const char *path, symbol_files_result *result)
{
    *f = {nullptr, 0, nullptr, {}};
    vector_init(&f->read, 1);
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *result = {-1, result->file, 0, errno};
        return -1;
    }
    errno = 0;
    int error = map_file(f, fd) ? 0 : read_file(f, fd);
    close(fd);
    if (error != 0)
        *result = {error < 0 ? -2 : -1, result->file, 0, error < 0 ? 0 : error};
    return error != 0 ? -1 : 0;
}

} // namespace

void symbol_files_init(symbol_files *f)
{
    vector_init(&f->texts, sizeof(file_text));
    vector_init(&f->entries, sizeof(symbol_entry));
}

void symbol_files_free(symbol_files *f)
{
    auto *text = reinterpret_cast<file_text *>(f->texts.begin);
    for (uint64_t i = 0; i < f->texts.size; ++i)
        file_text_free(&text[i]);
    vector_free(&f->texts);
    vector_free(&f->entries);
}

symbol_files_result read_symbol_entries(symbol_files *f, const char *const *paths, size_t count)
{
    symbol_files_result result{0, 0, 0, 0};
    // Every file is found before any is read.
    for (size_t i = 0; result.status == 0 && i < count; ++i) {
        result.file = i;
        auto *text = static_cast<file_text *>(vector_push_back(&f->texts, 1, nullptr));
        if (text == nullptr)
            result = {-2, i, 0, 0};
        else
            open_text(text, paths[i], &result);
    }
    auto *text = reinterpret_cast<file_text *>(f->texts.begin);
    for (size_t i = 0; result.status == 0 && i < count; ++i) {
        size_t bad_line = 0;
        int status = parse_symbols(text[i].begin, text[i].length, &f->entries, &bad_line);
        if (status != 0)
            result = {status > 0 ? 1 : -2, i, bad_line, 0};
    }
    return result;
}

symbol_files_result read_symbol_files(symbol_table *t, const char *const *paths, size_t count)
{
    symbol_files f;
    symbol_files_init(&f);
    symbol_files_result result = read_symbol_entries(&f, paths, count);
    if (result.status == 0 &&
        symbol_table_build(t, reinterpret_cast<const symbol_entry *>(f.entries.begin), f.entries.size) != 0)
        result = {-2, 0, 0, 0};
    symbol_files_free(&f);
    return result;
}

namespace {

// Prints the diagnostic of a failed reading; -1, or 0 when it did not fail.
int report(const symbol_files_result &r, const char *const *paths, const char *program)
{
    if (r.status == 1)
        std::fprintf(stderr, "%s: %s:%zu: bad symbol line\n", program, paths[r.file], r.line);
    else if (r.status == -1)
        std::fprintf(stderr, "%s: %s: %s\n", program, std::strerror(r.error), paths[r.file]);
    else if (r.status == -2)
        std::fprintf(stderr, "%s: out of memory\n", program);
    return r.status == 0 ? 0 : -1;
}

} // namespace

int load_symbol_files(symbol_table *t, const char *const *paths, size_t count, const char *program)
{
    return report(read_symbol_files(t, paths, count), paths, program);
}

int load_symbol_entries(symbol_files *f, const char *const *paths, size_t count, const char *program)
{
    return report(read_symbol_entries(f, paths, count), paths, program);
}

} // namespace tessel
