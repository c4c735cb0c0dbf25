// The options of the command line, one row each: the name, the argument
// it shows, how it is scanned, what it stores, and its texts in the usage
// text and the help. The scanner, the usage text, the help and its
// synopsis are all made from this table.
#pragma once

#include <cstddef>
#include <cstdio>

#include "main/options.h"

namespace tessel {

struct microcode;

// What the scanner keeps while it reads the options: the options, and the
// numbers of -n and -a as given, which are read once the scan is done.
struct option_scan {
    const char *program;
    options *opts;
    const char *n_text;
    const char *a_text;
};

// What an option takes from the command line.
enum class option_argument {
    none, // nothing: a flag
    next, // the next argument, whatever it looks like
    rest, // nothing of its own: the arguments after the options are its data
};

// Where the option stands in the synopsis.
enum class option_place {
    optional, // [-g <arg>]
    repeated, // [--symbols <file>]..., each one counts
    input,    // { -f <file> | -d <data> }: exactly one of them is given
    alone,    // answered only as the first argument, on a line of its own
};

struct option_row {
    const char *name;     // as it is written, such as "-g"
    const char *alias;    // another name for it, or null
    const char *argument; // the argument it shows, such as "<arg>", or null
    option_argument takes;
    option_place place;
    // Stores a scanned option with its parameter (null when it takes
    // none); 0, or -1 after printing the diagnostic. Null for the options
    // answered alone.
    int (*store)(option_scan *scan, const char *parameter);
    // Prints the answer of an option answered alone.
    void (*answer)(std::FILE *file, const microcode &ucode);
    const char *usage; // its line in the usage text, or null when it has none
    const char *help;  // what it does, in the help; lines apart by '\n'
    // Prints what follows its text in the help, or null for nothing.
    void (*help_more)(std::FILE *file) = nullptr;
};

extern const option_row OPTION_ROWS[];
extern const size_t OPTION_COUNT;

// The row whose name or alias is text, among the options answered alone
// or among the others, or null.
const option_row *find_option(const char *text, bool alone);

// The synopsis, each line indented by two blanks and begun with the
// program's name: with all set, every option of the table, those answered
// alone on a second line; else only the options of the usage text, as its
// line 4.
void print_synopsis(std::FILE *file, const char *program, bool all);

// The name of the option with its argument as the usage text and the help
// show it, such as "-g <arg>" or "-h, --help", in text of size
// characters; its length, cut to fit as snprintf cuts.
int format_option_name(const option_row &row, char *text, size_t size);

} // namespace tessel
