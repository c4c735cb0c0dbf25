// The usage text, the help that follows it with --help, and the version.
#include "main/usage.h"

#include "main/options.h"
#include "main/version.h"

namespace tessel {

namespace {

// What each option does, beyond its line in the usage text, and the exit
// statuses; the descriptions start in the 17th column as there.
const char HELP_TEXT[] = "\n"
                         "Lists display-list commands (8 bytes each, two big-endian words) as the\n"
                         "GBI macros of the program's microcode that rebuild them: the body of a\n"
                         "Gfx initializer in braces, or with -g one statement per macro.\n"
                         "\n"
                         "  -x            fixed-point arguments as plain numbers, not qu016(...)\n"
                         "  -i            unrecognized commands as raw (Gfx){...} records, bad\n"
                         "                fields marked /* INVALID */, and the listing goes on\n"
                         "  -dc           color components in decimal, not hexadecimal\n"
                         "  -p            a comment with the byte offset of each command\n"
                         "  -r            a comment with the two words of each command; a macro\n"
                         "                of several commands has one line for each\n"
                         "  -g <arg>      statements such as gSPVertex(<arg>, ...); without braces\n"
                         "  -n <max>      read at most <max> commands\n"
                         "  -a <offset>   skip <offset> bytes of the input first\n"
                         "  -f <file>     read the commands from <file>, '-' from standard input;\n"
                         "                a ROM in byte-swapped (.v64) or little-endian (.n64)\n"
                         "                order is read in big-endian order, and -a counts in it\n"
                         "  -d <data>     the arguments after the options are the commands, two\n"
                         "                hexadecimal digits a byte\n"
                         "  --symbols <file>\n"
                         "                names for addresses of data from a file of lines\n"
                         "                NAME = VALUE; (// and /* */ comments; size:N and type:T\n"
                         "                in a // comment give the size and C type of what NAME\n"
                         "                names, which decide how an address in it reads: NAME,\n"
                         "                &NAME, &NAME[i], ((char *)NAME + 0xOFF), ...); may be\n"
                         "                given more than once\n"
                         "  --name <name> the static listing as Gfx <name>[] = { ... };\n"
                         "  -h, --help    print this help (only as the first argument)\n"
                         "  --version     print the version (only as the first argument)\n"
                         "Numbers may be decimal, octal (010), hexadecimal (0x1F) or binary (0b101).\n"
                         "\n"
                         "exit status:\n"
                         "  0    the listing is complete: it reached the end of the input or of the\n"
                         "       display list, or -i was given\n"
                         "  1    the listing stopped at an unrecognized or malformed command\n"
                         "  255  a usage or input error, out of memory, or the listing could not be\n"
                         "       written\n";

} // namespace

// One call writes the heading, the command line and the short option list to the caller's stream.
// Nothing is returned, so a failed write shows only in the state of that stream. The text is also
// the first part of the help, so a change here appears in both.
void print_usage(std::FILE *file, const char *program)
{
    // The four conversions are filled in order: the short version, the time, the date, then the
    // program's name; a literal percent sign in this text would have to be doubled. __TIME__ and
    // __DATE__ are fixed when this source is compiled, so rebuilding only other sources leaves the
    // printed build date as it was. Descriptions line up after 16 characters: "  -a <offset>"
    // takes 13 and three spaces follow. --symbols, --name, --help and --version have no line here;
    // they are described in HELP_TEXT alone.
    std::fprintf(file,
                 "tessel-%s: display list disassembler\n"
                 "build date: %s, %s\n"
                 "usage:\n"
                 "  %s [-x] [-i] [-dc] [-p] [-r] [-g <arg>] [-n <max>] [-a <offset>] { -f <file> | -d <data> }\n"
                 "options:\n"
                 "  -x            do not use fixed-point conversion macros\n"
                 "  -i            do not stop at unrecognized or malformed instructions\n"
                 "  -dc           use decimal numbers for color components\n"
                 "  -p            print offsets\n"
                 "  -r            print raw data\n"
                 "  -g <arg>      generate dynamic macros with <arg> as the first argument\n"
                 "  -n <max>      disassemble at most <max> instructions\n"
                 "  -a <offset>   start disassembling at <offset>\n"
                 "  -f <file>     disassemble <file>, '-' for stdin\n"
                 "  -d <data>     disassemble hexadecimal byte codes from the command line\n",
                 SHORT_VERSION, __TIME__, __DATE__, program);
}

// Builds the help from two pieces, so the short option lines are kept in one place and HELP_TEXT
// only adds to them.
void print_help(std::FILE *file, const char *program)
{
    // Has to come first, as HELP_TEXT opens with the newline that separates it from the option
    // list and carries no heading or command line of its own.
    print_usage(file, program);
    // fputs copies the text unformatted and adds no newline, so HELP_TEXT supplies its own last
    // one. It holds no program name to fill in, which is why program goes to print_usage alone.
    std::fputs(HELP_TEXT, file);
}

// Prints the name and the version on one line, with VERSION here where the usage heading has
// SHORT_VERSION. The name comes from the caller, so the line follows whatever name is passed in.
void print_version(std::FILE *file, const char *program) { std::fprintf(file, "%s %s\n", program, VERSION); }

} // namespace tessel
