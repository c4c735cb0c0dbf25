// The handlers that the microcode tables name, declared from the tables'
// own lines: every decoder of a DECODE or VARIANT line, every recogniser of
// a FOLD or LOAD line. They are declared here, in the core, and defined by
// the decoders and recognisers in the folders above. A handler that several
// tables name is declared once for each, which is the same declaration.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "core/microcode_f3d.h"
#include "core/microcode_f3dex.h"
#include "core/microcode_f3dex2.h"

namespace tessel {

#define TESSEL_DECLARE_DECODER(id, opcode, n_args, decoder) int32_t decoder(macro_rec *rec, uint32_t w0, uint32_t w1);
#define TESSEL_DECLARE_FOLD(id, opcode, n_args, fold, ...)                                                             \
    int32_t fold(macro_rec *rec, int32_t n, const macro_def &row);

TESSEL_F3D_ROWS(TESSEL_DECLARE_DECODER, TESSEL_DECLARE_DECODER, TESSEL_DECLARE_FOLD, TESSEL_DECLARE_FOLD)
TESSEL_F3DEX_ROWS(TESSEL_DECLARE_DECODER, TESSEL_DECLARE_DECODER, TESSEL_DECLARE_FOLD, TESSEL_DECLARE_FOLD)
TESSEL_F3DEX2_ROWS(TESSEL_DECLARE_DECODER, TESSEL_DECLARE_DECODER, TESSEL_DECLARE_FOLD, TESSEL_DECLARE_FOLD)

#undef TESSEL_DECLARE_DECODER
#undef TESSEL_DECLARE_FOLD

} // namespace tessel
