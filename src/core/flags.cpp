// The option flags and their defaults.
#include "core/flags.h"

namespace tessel {

bool ignore_errors = false;
bool use_q_macros = true;
bool decimal_colors = false;

} // namespace tessel
