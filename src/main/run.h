// The whole program run: options, loading, both passes, the listing.
#pragma once

namespace tessel {

// Returns the exit status: 0, 1, or -1 (seen by the shell as 255).
int run(int argc, char **argv);

} // namespace tessel
