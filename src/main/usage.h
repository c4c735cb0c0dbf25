// The texts about the program itself: the usage text, the help and the
// version.
#pragma once

#include <cstdio>

namespace tessel {

struct microcode;

// The names that --microcode takes, one line each with its GBI switch,
// from the list of microcodes.
void print_microcodes(std::FILE *file);

// The usage text: the project's name and version, the build date, the
// command line and a line for each option it has been shown with from
// the start.
void print_usage(std::FILE *file, const microcode &ucode);

// The help: the project's name, version and build date, the synopsis with
// every option, the program's microcode and GBI switch, what each option
// does and the exit statuses.
void print_help(std::FILE *file, const microcode &ucode);

// The program's name and the version.
void print_version(std::FILE *file, const microcode &ucode);

} // namespace tessel
