// The handlers that the microcode tables name, declared from the tables'
// own lines: every decoder of a DECODE or VARIANT row, every recogniser of
// a FOLD or LOAD row, of the shared rows and of every microcode's changes.
// They are declared here, in the core, and defined by the decoders and
// recognisers in the folders above. A handler that several lines name is
// declared once for each, which is the same declaration.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "core/microcode_lists.h"

namespace tessel {

#define TESSEL_DECLARE_DECODE(id, opcode, n_args, decoder) int32_t decoder(macro_rec *rec, uint32_t w0, uint32_t w1);
#define TESSEL_DECLARE_VARIANT TESSEL_DECLARE_DECODE
#define TESSEL_DECLARE_FOLD(id, opcode, n_args, fold, ...)                                                             \
    int32_t fold(macro_rec *rec, int32_t n, const macro_def &row);
#define TESSEL_DECLARE_LOAD TESSEL_DECLARE_FOLD
#define TESSEL_DECLARE_ROW(kind, ...) TESSEL_DECLARE_##kind(__VA_ARGS__)
#define TESSEL_DECLARE_REMOVED(id)
#define TESSEL_DECLARE_DELTA(name, parent, delta, ...)                                                                 \
    delta(TESSEL_DECLARE_ROW, TESSEL_DECLARE_ROW, TESSEL_DECLARE_REMOVED)

TESSEL_SHARED_ROWS(TESSEL_DECLARE_ROW)
TESSEL_MICROCODES(TESSEL_DECLARE_DELTA)

#undef TESSEL_DECLARE_DECODE
#undef TESSEL_DECLARE_VARIANT
#undef TESSEL_DECLARE_FOLD
#undef TESSEL_DECLARE_LOAD
#undef TESSEL_DECLARE_ROW
#undef TESSEL_DECLARE_REMOVED
#undef TESSEL_DECLARE_DELTA

} // namespace tessel
