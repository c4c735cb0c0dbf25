// Folding a run of records into its first record: the records after the
// run move up behind it, and its argument slots are cleared for the macro.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/macro.h"

namespace tessel {

// The keep mask of fold_run with the bit of one argument slot set.
constexpr uint32_t keep_slot(int slot) { return uint32_t{1} << slot; }

// Rewrites the run of `count` records at rec (n records to the end of the
// list) as one record of macro id standing for `count` commands: the
// records after the run move up behind rec, and every argument and
// formatter slot of rec whose bit is clear in keep is cleared. Read the
// run before calling: the records after rec are overwritten. Returns the
// number of records absorbed, count - 1.
inline int32_t fold_run(macro_rec *rec, int32_t n, int32_t count, uint32_t id, uint32_t keep = 0)
{
    // The passes give a recogniser no more than its run: nothing moves.
    if (n > count)
        std::memmove(rec + 1, rec + count, sizeof(macro_rec) * static_cast<size_t>(n - count));
    macro_rec folded{};
    folded.id = id;
    folded.n_gfx = count;
    for (uint32_t slots = keep; slots != 0; slots &= slots - 1) {
        int slot = std::countr_zero(slots);
        folded.arg[slot] = rec->arg[slot];
        folded.fmt[slot] = rec->fmt[slot];
    }
    *rec = folded;
    return count - 1;
}

} // namespace tessel
