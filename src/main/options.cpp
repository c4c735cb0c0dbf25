// Option scanning through the table of options, the checks after it, and
// number parsing with base prefixes; --help and --version as the first
// argument.
#include "main/options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/microcode.h"
#include "core/symbol_types.h"
#include "main/json_document.h"
#include "main/option_table.h"
#include "main/usage.h"

namespace tessel {

namespace {

// Prints the help or the version on standard output; 1, or -1 with the
// diagnostic when it could not be written.
int answer(void (*print)(std::FILE *file, const microcode &ucode), const microcode &ucode)
{
    const char *program = ucode.program;
    errno = 0;
    print(stdout, ucode);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: %s: stdout\n", program, std::strerror(errno != 0 ? errno : EIO));
        return -1;
    }
    return 1;
}

} // namespace

namespace {

// The digits of base from text[k] on: where they end, with the value they
// add to *value. One loop per base, whose multiplication the compiler makes
// a shift where it can.
template <uint32_t base> size_t scan_digits(const char *text, size_t k, size_t length, uint32_t *value)
{
    uint32_t v = *value;
    for (; k < length; ++k) {
        int digit = digit_value(text[k]);
        if (digit < 0 || static_cast<uint32_t>(digit) >= base)
            break;
        v = v * base + static_cast<uint32_t>(digit);
    }
    *value = v;
    return k;
}

} // namespace

size_t scan_number(const char *text, size_t length, uint32_t *out)
{
    uint32_t base = 10;
    size_t first = 0; // the first digit
    if (length >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        first = 2;
    } else if (length >= 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) {
        base = 2;
        first = 2;
    } else if (length >= 2 && text[0] == '0') {
        base = 8;
        first = 1;
    }
    uint32_t value = 0;
    size_t k = base == 16  ? scan_digits<16>(text, first, length, &value)
               : base == 8 ? scan_digits<8>(text, first, length, &value)
               : base == 2 ? scan_digits<2>(text, first, length, &value)
                           : scan_digits<10>(text, first, length, &value);
    // A prefix needs a digit after it, except the 0 of octal, which is
    // the number 0 on its own.
    if (k == first) {
        *out = 0;
        return base == 8 ? 1 : 0;
    }
    *out = value;
    return k;
}

bool parse_bounded(const char *text, uint64_t limit, uint64_t *out)
{
    size_t length = std::strlen(text);
    uint32_t ignored = 0;
    if (length == 0 || scan_number(text, length, &ignored) != length)
        return false;
    uint64_t base = 10;
    size_t k = 0;
    if (length >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X' || text[1] == 'b' || text[1] == 'B')) {
        base = text[1] == 'x' || text[1] == 'X' ? 16 : 2;
        k = 2;
    } else if (text[0] == '0') {
        base = 8;
    }
    uint64_t value = 0;
    for (; k < length && value <= limit; ++k)
        value = value * base + static_cast<uint64_t>(digit_value(text[k]));
    *out = value;
    return value <= limit;
}

int parse_number_span(const char *text, size_t length, int32_t *out)
{
    uint32_t value = 0;
    if (length == 0 || scan_number(text, length, &value) != length)
        return -1;
    *out = static_cast<int32_t>(value);
    return 0;
}

int parse_number(const char *text, int32_t *out) { return parse_number_span(text, std::strlen(text), out); }

namespace {

// Scans the options from argv[1] on; the index of the first argument that
// is none, or -1 after printing the diagnostic.
int scan_options(int argc, char **argv, option_scan *scan)
{
    int i = 1;
    for (; i < argc; ++i) {
        const option_row *row = find_option(argv[i], false);
        if (row == nullptr)
            break;
        const char *parameter = nullptr;
        if (row->takes == option_argument::next) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: option requires a parameter: %s\n", scan->program, argv[i]);
                return -1;
            }
            parameter = argv[++i];
        }
        if (row->store(scan, parameter) != 0)
            return -1;
    }
    return i;
}

// The names of the objects start with the prefix, so it must begin a C
// identifier (a keyword does, as the name goes on after it); an empty one
// is no prefix. 0, or -1 after the diagnostic.
int check_prefix(const char *program, const char *prefix)
{
    size_t length = prefix != nullptr ? std::strlen(prefix) : 0;
    if (length == 0 || is_identifier(prefix, length) || is_keyword(prefix, length))
        return 0;
    std::fprintf(stderr, "%s: bad name for --prefix: %s\n", program, prefix);
    return -1;
}

// The checks of the model mode: the options it cannot take, and the
// segments it needs; 0, or -1 after the diagnostic.
int check_model_options(const option_scan &scan)
{
    const char *program = scan.program;
    const options *opts = scan.opts;
    if (!model_mode(*opts)) {
        const char *alone = opts->segments.size != 0    ? "--segment"
                            : opts->prefix != nullptr   ? "--prefix"
                            : opts->whole               ? "--whole"
                            : opts->textures != nullptr ? "--textures"
                                                        : nullptr;
        if (alone == nullptr)
            return 0;
        std::fprintf(stderr, "%s: %s needs --follow\n", program, alone);
        return -1;
    }
    const char *conflict = opts->path != nullptr      ? "-f"
                           : opts->hex_data           ? "-d"
                           : scan.a_text != nullptr   ? "-a"
                           : scan.n_text != nullptr   ? "-n"
                           : opts->dynamic != nullptr ? "-g"
                           : opts->name != nullptr    ? "--name"
                                                      : nullptr;
    if (conflict != nullptr) {
        std::fprintf(stderr, "%s: --follow cannot be used with %s\n", program, conflict);
        return -1;
    }
    if (opts->segments.size == 0) {
        std::fprintf(stderr, "%s: --follow needs --segment\n", program);
        return -1;
    }
    if (opts->json && opts->textures != nullptr) {
        std::fprintf(stderr, "%s: --json cannot be used with --textures\n", program);
        return -1;
    }
    return check_prefix(program, opts->prefix);
}

// The checks once the scan is done, in order.
int check_options(const option_scan &scan, int argc, char **argv)
{
    const char *program = scan.program;
    options *opts = scan.opts;
    int i = opts->first_data;
    if (check_model_options(scan) != 0)
        return -1;
    if (model_mode(*opts)) {
        if (i < argc) {
            std::fprintf(stderr, "%s: unrecognized option: %s\n", program, argv[i]);
            return -1;
        }
        if (opts->microcode != nullptr && find_microcode(opts->microcode) == nullptr) {
            std::fprintf(stderr, "%s: unknown microcode: %s\n", program, opts->microcode);
            return -1;
        }
        return 0;
    }
    if (i < argc && opts->path != nullptr) {
        std::fprintf(stderr, "%s: unrecognized option: %s\n", program, argv[i]);
        return -1;
    }
    if ((opts->path != nullptr) == opts->hex_data) {
        std::fprintf(stderr, "%s: specify either -f or -d\n", program);
        return -1;
    }
    if (scan.n_text != nullptr && parse_number(scan.n_text, &opts->max_commands) != 0) {
        std::fprintf(stderr, "%s: bad number given for -n: %s\n", program, scan.n_text);
        return -1;
    }
    if (scan.a_text != nullptr && parse_number(scan.a_text, &opts->start_offset) != 0) {
        std::fprintf(stderr, "%s: bad number given for -a: %s\n", program, scan.a_text);
        return -1;
    }
    if (opts->microcode != nullptr && find_microcode(opts->microcode) == nullptr) {
        std::fprintf(stderr, "%s: unknown microcode: %s\n", program, opts->microcode);
        return -1;
    }
    if (opts->name != nullptr && opts->dynamic != nullptr) {
        std::fprintf(stderr, "%s: --name needs the static listing\n", program);
        return -1;
    }
    if (opts->json && opts->dynamic != nullptr) {
        std::fprintf(stderr, "%s: --json cannot be used with -g\n", program);
        return -1;
    }
    return 0;
}

} // namespace

int parse_options(const microcode &ucode, int argc, char **argv, options *opts)
{
    const char *program = ucode.program;
    if (argc < 1) {
        std::fprintf(stderr, "%s: specify either -f or -d\n", program);
        return -1;
    }
    if (argc == 1) {
        print_usage(stderr, ucode);
        return -1;
    }
    // Answered only as the first argument; anywhere else they end the scan
    // as any other argument that is no option.
    if (const option_row *alone = find_option(argv[1], true))
        return answer(alone->answer, ucode);

    option_scan scan{program, opts, nullptr, nullptr};
    int first_data = scan_options(argc, argv, &scan);
    if (first_data < 0)
        return -1;
    opts->first_data = first_data;
    if (check_options(scan, argc, argv) != 0)
        return -1;
    if (opts->json && !json_supported()) {
        std::fprintf(stderr, "%s: --json: this build of tessel has no JSON support\n", program);
        return -1;
    }
    return 0;
}

void options_free(options *opts)
{
    vector_free(&opts->symbol_files);
    vector_free(&opts->segments);
    vector_free(&opts->follows);
}

} // namespace tessel
