// The texts about the program itself: the usage text, the help and the
// version.
#pragma once

#include <cstdio>

namespace tessel {

// The usage text: the program's name and version, the build date, the
// command line and a line for each option.
void print_usage(std::FILE *file);

// The usage text, then what each option does and the exit statuses.
void print_help(std::FILE *file);

// "tessel.f3dex" and the version.
void print_version(std::FILE *file);

} // namespace tessel
