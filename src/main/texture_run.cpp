#include "main/texture_run.h"

namespace tessel {

int run_texture_program(int, char **) { return 255; }

} // namespace tessel
