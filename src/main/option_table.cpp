// The table of options, what each stores, and the synopsis made from it.
#include "main/option_table.h"

#include <cstring>

#include "core/microcode.h"
#include "main/usage.h"

namespace tessel {

namespace {

// The member pointer is a template argument, so each flag gets a function of its own with the
// plain signature that option_row::store wants, and a row needs no extra field to say which flag
// it sets. The parameter goes unused: -d is stored this way too, since its data are the arguments
// after the options and not a parameter.
template <bool options::*Flag> int set_flag(option_scan *scan, const char *)
{
    scan->opts->*Flag = true;
    return 0;
}

// A text option: the last one given wins.
template <const char *options::*Text> int keep_text(option_scan *scan, const char *parameter)
{
    // Only the pointer is stored, so the argument's text must live as long as the options do.
    scan->opts->*Text = parameter;
    return 0;
}

// A number, read once the scan is done: the last one given wins.
template <const char *option_scan::*Number> int keep_number(option_scan *scan, const char *parameter)
{
    // The text goes to the scan and not to the options, unread: with "-n x -n 5" the second
    // pointer replaces the first, and "x" is never looked at as a number.
    scan->*Number = parameter;
    return 0;
}

int add_symbol_file(option_scan *scan, const char *parameter)
{
    // The element appended is the pointer itself, hence the address of parameter; the characters
    // are not copied.
    if (vector_push_back(&scan->opts->symbol_files, 1, &parameter) == nullptr) {
        std::fprintf(stderr, "%s: out of memory\n", scan->program);
        return -1;
    }
    return 0;
}

// Keeps the text of one --segment as given, so a malformed one passes here. load_segments later
// splits it at '=' and '@' and refuses a segment number given twice. It reads the vector as an
// array of const char *, so the element type pushed here must stay the same.
int add_segment(option_scan *scan, const char *parameter)
{
    if (vector_push_back(&scan->opts->segments, 1, &parameter) == nullptr) {
        std::fprintf(stderr, "%s: out of memory\n", scan->program);
        return -1;
    }
    return 0;
}

// Whether text is a number of 32 bits as scan_number reads it, in value:
// the digits after the base prefix, read in 64 bits, must not pass 2^32.
bool parse_address(const char *text, uint32_t *value)
{
    // Read in 64 bits and narrowed only once parse_bounded has accepted it under the bound
    // UINT32_MAX. On failure value is left as it was.
    uint64_t v = 0;
    if (!parse_bounded(text, UINT32_MAX, &v))
        return false;
    *value = static_cast<uint32_t>(v);
    return true;
}

// Unlike a segment, an address is parsed at once, so a bad one is reported while the options are
// scanned. The addresses are kept in the order given, repeats included, as uint32_t, the type
// run_model reads this vector as when it hands the entries to the walk.
int add_follow(option_scan *scan, const char *parameter)
{
    uint32_t address = 0;
    if (!parse_address(parameter, &address)) {
        std::fprintf(stderr, "%s: bad address given for --follow: %s\n", scan->program, parameter);
        return -1;
    }
    if (vector_push_back(&scan->opts->follows, 1, &address) == nullptr) {
        std::fprintf(stderr, "%s: out of memory\n", scan->program);
        return -1;
    }
    return 0;
}

using A = option_argument;
using P = option_place;

} // namespace

// In the order of the usage text and the help.
const option_row OPTION_ROWS[] = {
    {"-x", nullptr, nullptr, A::none, P::optional, set_flag<&options::no_q_macros>, nullptr,
     "do not use fixed-point conversion macros", "fixed-point arguments as plain numbers, not qu016(...)"},
    {"-i", nullptr, nullptr, A::none, P::optional, set_flag<&options::ignore_errors>, nullptr,
     "do not stop at unrecognized or malformed instructions",
     "unrecognized commands as raw (Gfx){...} records, bad\n"
     "fields marked /* INVALID */, and the listing goes on"},
    {"-dc", nullptr, nullptr, A::none, P::optional, set_flag<&options::decimal_colors>, nullptr,
     "use decimal numbers for color components", "color components in decimal, not hexadecimal"},
    {"-p", nullptr, nullptr, A::none, P::optional, set_flag<&options::offsets>, nullptr, "print offsets",
     "a comment with the byte offset of each command"},
    {"-r", nullptr, nullptr, A::none, P::optional, set_flag<&options::raw_words>, nullptr, "print raw data",
     "a comment with the two words of each command; a macro\n"
     "of several commands has one line for each"},
    {"-g", nullptr, "<arg>", A::next, P::optional, keep_text<&options::dynamic>, nullptr,
     "generate dynamic macros with <arg> as the first argument",
     "statements such as gSPVertex(<arg>, ...); without braces"},
    {"-n", nullptr, "<max>", A::next, P::optional, keep_number<&option_scan::n_text>, nullptr,
     "disassemble at most <max> instructions", "read at most <max> commands"},
    {"-a", nullptr, "<offset>", A::next, P::optional, keep_number<&option_scan::a_text>, nullptr,
     "start disassembling at <offset>", "skip <offset> bytes of the input first"},
    {"-f", nullptr, "<file>", A::next, P::input, keep_text<&options::path>, nullptr,
     "disassemble <file>, '-' for stdin",
     "read the commands from <file>, '-' from standard input;\n"
     "a ROM in byte-swapped (.v64) or little-endian (.n64)\n"
     "order is read in big-endian order, and -a counts in it"},
    {"-d", nullptr, "<data>", A::rest, P::input, set_flag<&options::hex_data>, nullptr,
     "disassemble hexadecimal byte codes from the command line",
     "the arguments after the options are the commands, two\n"
     "hexadecimal digits a byte"},
    {"--symbols", nullptr, "<file>", A::next, P::repeated, add_symbol_file, nullptr, nullptr,
     "names for addresses of data from a file of lines\n"
     "NAME = VALUE; (// and /* */ comments; size:N and type:T\n"
     "in a // comment give the size and C type of what NAME\n"
     "names, which decide how an address in it reads: NAME,\n"
     "&NAME, &NAME[i], ((char *)NAME + 0xOFF), ...); may be\n"
     "given more than once"},
    {"--name", nullptr, "<name>", A::next, P::optional, keep_text<&options::name>, nullptr, nullptr,
     "the static listing as Gfx <name>[] = { ... };"},
    {"--microcode", nullptr, "<name>", A::next, P::optional, keep_text<&options::microcode>, nullptr, nullptr,
     "the commands of microcode <name>, not of the program's own;\n"
     "the names, with the GBI switch their listings build with:",
     print_microcodes},
    {"--json", nullptr, nullptr, A::none, P::optional, set_flag<&options::json>, nullptr, nullptr,
     "the listing, or the model, as one JSON document: the\n"
     "program, microcode and options, each record's offset,\n"
     "words, macro, arguments, references and lines, and the\n"
     "status; not with -g"},
    {"--segment", nullptr, "<n>=<file>[@<offset>]", A::next, P::repeated, add_segment, nullptr, nullptr,
     "model mode: segment <n> (0 to 15) is <file> ('-' for\n"
     "standard input) from byte <offset> on; may be given for\n"
     "each segment once"},
    {"--follow", nullptr, "<address>", A::next, P::repeated, add_follow, nullptr, nullptr,
     "model mode: walk the display list at the segmented\n"
     "<address> and every list it reaches, and write one C file\n"
     "of all the lists and data they use; may be given more\n"
     "than once; not with -f, -d, -a, -n or -g"},
    {"--prefix", nullptr, "<name>", A::next, P::optional, keep_text<&options::prefix>, nullptr, nullptr,
     "model mode: names of objects without a symbol begin with\n"
     "<name>_"},
    {"--whole", nullptr, nullptr, A::none, P::optional, set_flag<&options::whole>, nullptr, nullptr,
     "model mode: every byte of each segment that no object\n"
     "holds as an array of its own, so that the file rebuilds\n"
     "the whole segment"},
    {"--textures", nullptr, "<dir>", A::next, P::optional, keep_text<&options::textures>, nullptr, nullptr,
     "model mode: each texture and palette whose format and\n"
     "dimensions the walk knows as a picture <dir>/NAME.FMT.png\n"
     "and its bytes as <dir>/NAME.FMT.inc.c, which the file\n"
     "includes; <dir> is made when missing"},
    {"--help", "-h", nullptr, A::none, P::alone, nullptr, print_help, nullptr,
     "print this help (only as the first argument)"},
    {"--version", nullptr, nullptr, A::none, P::alone, nullptr, print_version, nullptr,
     "print the version (only as the first argument)"},
};

// Counted here because the header declares the array without a bound, where sizeof cannot be
// applied to it. The extern declaration in the header also gives this constant external linkage,
// which a const at namespace scope would otherwise lack.
const size_t OPTION_COUNT = sizeof OPTION_ROWS / sizeof OPTION_ROWS[0];

// Compares the whole text, so "-g5" does not find "-g". The row returned lies in the static table
// and is never to be freed.
const option_row *find_option(const char *text, bool alone)
{
    for (const option_row &row : OPTION_ROWS) {
        // The alias must be tested for null before strcmp, as few rows have one.
        bool named = std::strcmp(text, row.name) == 0 || (row.alias != nullptr && std::strcmp(text, row.alias) == 0);
        // Two truth values are compared: the row must be answered alone exactly when the caller
        // asks for such rows. "--help" with alone false matches by name, but gives true == false,
        // so the search runs on and ends in null.
        if (named && (row.place == option_place::alone) == alone)
            return &row;
    }
    return nullptr;
}

namespace {

void print_name_and_argument(std::FILE *file, const option_row &row, bool all)
{
    std::fputs(row.name, file);
    if (row.argument != nullptr)
        std::fprintf(file, " %s", row.argument);
    // The dots show that more arguments may follow: -d reads "-d <data>..." in the full synopsis
    // and "-d <data>" in the short one.
    if (all && row.takes == option_argument::rest)
        std::fputs("...", file);
}

// The options of one place, each behind its opening text, the first
// behind first; nothing when there are none.
void print_choice(std::FILE *file, bool all, option_place place, const char *first, const char *between,
                  const char *last)
{
    // Besides being the next text to print, before records whether any row was printed, by
    // comparing pointers and not characters. A caller must therefore pass different strings as
    // first and between.
    const char *before = first;
    for (const option_row &row : OPTION_ROWS) {
        // Without all, a row that has no usage line is passed over; print_synopsis applies the
        // same test to the bracketed options.
        if (row.place != place || !(all || row.usage != nullptr))
            continue;
        std::fputs(before, file);
        // The alias is set off by the same separator as a row, so it reads as one more choice: " {
        // -h | --help | --version }".
        if (row.alias != nullptr)
            std::fprintf(file, "%s%s", row.alias, between);
        print_name_and_argument(file, row, all);
        before = between;
    }
    // Still equal to first when no row matched, in which case no closing text is printed for an
    // opening that never was.
    if (before != first)
        std::fputs(last, file);
}

} // namespace

void print_synopsis(std::FILE *file, const char *program, bool all)
{
    std::fprintf(file, "  %s", program);
    for (const option_row &row : OPTION_ROWS) {
        // Only these two places get brackets here. The input options follow them as one choice,
        // wherever their rows stand in the table.
        bool bracketed = row.place == option_place::optional || row.place == option_place::repeated;
        if (!bracketed || !(all || row.usage != nullptr))
            continue;
        std::fputs(" [", file);
        print_name_and_argument(file, row, all);
        std::fputs(row.place == option_place::repeated ? "]..." : "]", file);
    }
    print_choice(file, all, option_place::input, " { ", " | ", " }");
    std::fputc('\n', file);
    if (all) {
        std::fprintf(file, "  %s", program);
        // The line feed is part of the closing text, so this line ends only when the table holds
        // at least one row answered alone.
        print_choice(file, all, option_place::alone, " { ", " | ", " }\n");
    }
}

// Absent parts print as empty strings, so one format serves every row. The result is the full
// length even when the text was cut: "-h, --help" gives 10, and with size 5 text holds "-h, " and
// the result is still 10. A caller must compare it with size before using it as an index into
// text.
int format_option_name(const option_row &row, char *text, size_t size)
{
    return std::snprintf(text, size, "%s%s%s%s%s", row.alias != nullptr ? row.alias : "",
                         row.alias != nullptr ? ", " : "", row.name, row.argument != nullptr ? " " : "",
                         row.argument != nullptr ? row.argument : "");
}

} // namespace tessel
