// The usage text, the help, and the version; the lines about options come
// from the table of options.
#include "main/usage.h"

#include "core/microcode.h"
#include "main/option_table.h"
#include "main/version.h"

namespace tessel {

namespace {

// Option texts start in the 17th column: two blanks, then the option with
// its argument in a field of 14 characters.
constexpr int OPTION_FIELD = 14;

void print_heading(std::FILE *file)
{
    std::fprintf(file,
                 "tessel-%s: display list disassembler\n"
                 "build date: %s, %s\n",
                 SHORT_VERSION, BUILD_TIME, BUILD_DATE);
}

void print_help_synopsis(std::FILE *file, const microcode &ucode)
{
    std::fputs("usage:\n", file);
    print_synopsis(file, ucode.program, true);
}

void print_help_microcode(std::FILE *file, const microcode &ucode)
{
    std::fprintf(file, "\n%s lists display lists of the %s microcode, as the GBI macros that\n", ucode.program,
                 ucode.description);
    if (ucode.gbi_switch[0] != '\0')
        std::fprintf(file, "the platform's header gives with %s defined.\n", ucode.gbi_switch);
    else
        std::fputs("the platform's header gives with neither F3DEX_GBI nor F3DEX_GBI_2 defined.\n", file);
    std::fputs("Each command is 8 bytes, two big-endian words. The listing is the body of a\n"
               "Gfx initializer in braces, or with -g one statement per macro.\n",
               file);
}

// The longest option name with its argument, such as "--symbols <file>".
constexpr size_t OPTION_NAME_ROOM = 64;

// One option: its name in the field, and its text, whose later lines
// start in the same column. A name too long for the field has its text
// on the next line.
void print_help_option(std::FILE *file, const option_row &row)
{
    char name[OPTION_NAME_ROOM];
    int width = format_option_name(row, name, sizeof name);
    if (width >= OPTION_FIELD)
        std::fprintf(file, "  %s\n%*s", name, OPTION_FIELD + 2, "");
    else
        std::fprintf(file, "  %-*s", OPTION_FIELD, name);
    for (const char *c = row.help; *c != '\0'; ++c) {
        std::fputc(*c, file);
        if (*c == '\n')
            std::fprintf(file, "%*s", OPTION_FIELD + 2, "");
    }
    std::fputc('\n', file);
    if (row.help_more != nullptr)
        row.help_more(file);
}

void print_help_options(std::FILE *file, const microcode &)
{
    std::fputs("\noptions:\n", file);
    for (size_t i = 0; i < OPTION_COUNT; ++i)
        print_help_option(file, OPTION_ROWS[i]);
    std::fputs("Numbers may be decimal, octal (010), hexadecimal (0x1F) or binary (0b101).\n", file);
}

void print_help_status(std::FILE *file, const microcode &)
{
    std::fputs("\n"
               "exit status:\n"
               "  0    the listing is complete: it reached the end of the input or of the\n"
               "       display list, or -i was given\n"
               "  1    the listing stopped at an unrecognized or malformed command (often\n"
               "       the input is for another microcode: try its program or --microcode)\n"
               "  255  a usage or input error, out of memory, or the listing could not be\n"
               "       written\n",
               file);
}

// The sections of the help, in order.
void (*const HELP_SECTIONS[])(std::FILE *file, const microcode &ucode) = {
    print_help_synopsis,
    print_help_microcode,
    print_help_options,
    print_help_status,
};

} // namespace

void print_microcodes(std::FILE *file)
{
    for (int32_t i = 0; i < microcode_count; ++i) {
        const microcode &m = *microcodes[i];
        if (m.gbi_switch[0] == '\0')
            std::fprintf(file, "                  %-8s %s, without a switch\n", m.name, m.description);
        else
            std::fprintf(file, "                  %-8s %s, %s\n", m.name, m.description, m.gbi_switch);
    }
}

void print_usage(std::FILE *file, const microcode &ucode)
{
    print_heading(file);
    std::fputs("usage:\n", file);
    print_synopsis(file, ucode.program, false);
    std::fputs("options:\n", file);
    char name[OPTION_NAME_ROOM];
    for (size_t i = 0; i < OPTION_COUNT; ++i) {
        const option_row &row = OPTION_ROWS[i];
        if (row.usage == nullptr)
            continue;
        format_option_name(row, name, sizeof name);
        std::fprintf(file, "  %-*s%s\n", OPTION_FIELD, name, row.usage);
    }
}

void print_help(std::FILE *file, const microcode &ucode)
{
    print_heading(file);
    for (auto *section : HELP_SECTIONS)
        section(file, ucode);
}

void print_version(std::FILE *file, const microcode &ucode) { std::fprintf(file, "%s %s\n", ucode.program, VERSION); }

} // namespace tessel
