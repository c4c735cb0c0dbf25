// Both passes over a whole buffer for the embedding interface, every
// record handed to a sink: as many commands as the buffer holds, with
// nothing cut off at any count.
#pragma once

#include <cstdint>
#include <new>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/pass_stream.h"
#include "tessel/tessel.h"

namespace tessel {

// What run_passes found.
struct passes_outcome {
    int32_t status;   // 0 or 1 as the passes end; -1 when the sink refused a record
                      // or memory ran out, -2 when the passes stalled
    uint64_t covered; // the commands of the records handed over
};

// Hands each record of the list in the first `commands` commands of bytes
// to sink, which returns false when it cannot keep it (the passes then
// stop).
template <typename Sink>
passes_outcome run_passes(const disasm_options &opts, const unsigned char *bytes, uint64_t commands, Sink &&sink)
{
    auto *s = new (std::nothrow) pass_stream;
    if (s == nullptr)
        return {-1, 0};
    pass_stream_init(s, opts);
    passes_outcome outcome{0, 0};
    while (const macro_rec *rec = pass_stream_next(s, bytes, commands, true)) {
        if (!sink(*rec)) {
            outcome.status = -1;
            break;
        }
        outcome.covered += static_cast<uint64_t>(rec->n_gfx);
    }
    if (outcome.status == 0)
        outcome.status = pass_stream_why(*s, true) == STREAM_ENDED ? pass_stream_result(*s) : -2;
    delete s;
    return outcome;
}

// What the passes over the first `commands` commands of bytes tell of the
// whole list, once they ended with a status of 0 or 1.
listing_result listing_result_of(const passes_outcome &passes, const unsigned char *bytes, uint64_t commands);

} // namespace tessel
