// Option scanning in a fixed order, the checks after it, and number
// parsing with base prefixes; --help and --version as the first argument.
#include "main/options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/microcode.h"
#include "main/usage.h"

namespace tessel {

namespace {

// Prints the help or the version on standard output; 1, or -1 with the
// diagnostic when it could not be written.
int answer(void (*print)(std::FILE *file, const char *program), const char *program)
{
    errno = 0;
    print(stdout, program);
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

int parse_number_span(const char *text, size_t length, int32_t *out)
{
    uint32_t value = 0;
    if (length == 0 || scan_number(text, length, &value) != length)
        return -1;
    *out = static_cast<int32_t>(value);
    return 0;
}

int parse_number(const char *text, int32_t *out) { return parse_number_span(text, std::strlen(text), out); }

int parse_options(const char *program, int argc, char **argv, options *opts)
{
    if (argc < 1) {
        std::fprintf(stderr, "%s: specify either -f or -d\n", program);
        return -1;
    }
    if (argc == 1) {
        print_usage(stderr, program);
        return -1;
    }
    // Asked for only as the first argument; anywhere else they are
    // arguments like any other.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        return answer(print_help, program);
    if (std::strcmp(argv[1], "--version") == 0)
        return answer(print_version, program);

    const char *symbol_file = nullptr; // the parameter of this --symbols
    const char *n_text = nullptr;
    const char *a_text = nullptr;
    int i = 1;
    for (; i < argc; ++i) {
        const char *arg = argv[i];
        const char **parameter = nullptr;
        if (std::strcmp(arg, "-x") == 0)
            opts->no_q_macros = true;
        else if (std::strcmp(arg, "-i") == 0)
            opts->ignore_errors = true;
        else if (std::strcmp(arg, "-dc") == 0)
            opts->decimal_colors = true;
        else if (std::strcmp(arg, "-p") == 0)
            opts->offsets = true;
        else if (std::strcmp(arg, "-r") == 0)
            opts->raw_words = true;
        else if (std::strcmp(arg, "-g") == 0)
            parameter = &opts->dynamic;
        else if (std::strcmp(arg, "-n") == 0)
            parameter = &n_text;
        else if (std::strcmp(arg, "-a") == 0)
            parameter = &a_text;
        else if (std::strcmp(arg, "-f") == 0)
            parameter = &opts->path;
        else if (std::strcmp(arg, "-d") == 0)
            opts->hex_data = true;
        else if (std::strcmp(arg, "--symbols") == 0)
            parameter = &symbol_file;
        else if (std::strcmp(arg, "--name") == 0)
            parameter = &opts->name;
        else if (std::strcmp(arg, "--microcode") == 0)
            parameter = &opts->microcode;
        else
            break;

        if (parameter != nullptr) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: option requires a parameter: %s\n", program, arg);
                return -1;
            }
            *parameter = argv[++i];
        }
        if (symbol_file != nullptr && vector_push_back(&opts->symbol_files, 1, &symbol_file) == nullptr) {
            std::fprintf(stderr, "%s: out of memory\n", program);
            return -1;
        }
        symbol_file = nullptr;
    }
    opts->first_data = i;

    if (i < argc && opts->path != nullptr) {
        std::fprintf(stderr, "%s: unrecognized option: %s\n", program, argv[i]);
        return -1;
    }
    if ((opts->path != nullptr) == opts->hex_data) {
        std::fprintf(stderr, "%s: specify either -f or -d\n", program);
        return -1;
    }
    if (n_text != nullptr && parse_number(n_text, &opts->max_commands) != 0) {
        std::fprintf(stderr, "%s: bad number given for -n: %s\n", program, n_text);
        return -1;
    }
    if (a_text != nullptr && parse_number(a_text, &opts->start_offset) != 0) {
        std::fprintf(stderr, "%s: bad number given for -a: %s\n", program, a_text);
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
    return 0;
}

void options_free(options *opts) { vector_free(&opts->symbol_files); }

} // namespace tessel
