// The texts about the program itself: the usage text, the help and the
// version.
#pragma once

#include <cstdio>

namespace tessel {

// The usage text: the project's name and version, the build date, the
// command line and a line for each option.
void print_usage(std::FILE *file, const char *program);

// The names that --microcode takes, one line each with its GBI switch,
// from the list of microcodes.
void print_microcodes(std::FILE *file);

// The usage text, then what each option does and the exit statuses.
void print_help(std::FILE *file, const char *program);

// The program's name and the version.
void print_version(std::FILE *file, const char *program);

} // namespace tessel
