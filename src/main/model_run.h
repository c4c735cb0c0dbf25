// The model mode of the programs: the segments loaded, the walk from the
// entries, the objects and the C file on standard output.
#pragma once

#include "core/disasm_options.h"
#include "main/options.h"
#include "main/run.h"

namespace tessel {

// Returns the exit status as run_with does: 0, 1 when a list runs off its
// segment or stops before a command it cannot read, -1 for an error, which
// leaves standard output empty. user_symbols holds the symbol_entry of the
// symbol files, which name the addresses that no object holds.
int run_model(const char *program, const options &opts, const disasm_options &listing_opts, const vector &user_symbols,
              const run_settings &settings);

} // namespace tessel
