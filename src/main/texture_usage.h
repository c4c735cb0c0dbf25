// The texts of tessel.texture about itself: the usage text, the help and
// the version.
#pragma once

#include <cstdio>

namespace tessel {

inline constexpr const char *TEXTURE_PROGRAM = "tessel.texture";

// The project's name and version, the build date, the command lines and a
// line for each option.
void print_texture_usage(std::FILE *file);

// The heading, the command lines, what the program does, each option, the
// conversions and the exit statuses.
void print_texture_help(std::FILE *file);

void print_texture_version(std::FILE *file);

} // namespace tessel
