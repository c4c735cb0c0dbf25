// Listing a long stretch of input on several threads. The stretch is cut
// into chunks, and each chunk is listed by passes of its own that start
// at its first command as if the list began there. Where a fold of the
// chunk before runs over into it, its first records may differ from the
// listing of the whole; so the texts are joined only at a command where
// both chunks begin a record, and from such a command on the two agree
// exactly. The listing is byte for byte that of one pass over the whole.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

struct listing;

struct thread_settings {
    uint32_t threads;      // helper threads beside the caller; 0 lists on the caller alone
    uint64_t chunk;        // commands in a chunk
    uint64_t overlap;      // commands a chunk's passes may read past its end, to meet the next
    uint64_t warm_up;      // commands listed on the caller alone first: most lists end sooner
    uint64_t min_commands; // the shortest stretch of complete input worth the threads
    uint64_t min_held;     // the same while the input is still arriving
    size_t text_budget;    // the text a chunk gathers before it leaves the rest to the caller
};

// The settings for this machine: a helper thread for each further
// processor the process may run on, up to seven.
thread_settings default_thread_settings();

// Whether the next records of the listing, with `available` commands
// loaded, are listed on threads.
bool listing_threads_apply(const listing &l, uint64_t available);

// The command from which the listing, while the input arrives, lists only
// on threads: it waits for a stretch long enough for them.
uint64_t listing_threads_held_stop(const listing &l);

// Lists records from l->command on as listing_advance does, on threads,
// while records can be listed: until the list ends, the commands run out
// before the list is complete, the held output has no room, or a stretch
// of at most 256 chunks is listed. Afterwards the listing goes on from
// its next record as before.
void listing_on_threads(listing *l, const unsigned char *bytes, uint64_t available, bool complete);

} // namespace tessel
