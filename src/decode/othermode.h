// The set-othermode commands by their decoded shift and length, which
// every microcode stores in its own way: the single-field form that the
// pair selects, or the general form.
#pragma once

#include <cstdint>

#include "core/macro.h"

namespace tessel {

// The othermode-H command when high, else othermode-L, setting length bits
// from shift with the data word w1; 0 for a single-field form, 1 for the
// general form, which counts as not recognised.
int32_t decode_othermode_fields(macro_rec *rec, bool high, uint32_t shift, uint32_t length, uint32_t w1);

} // namespace tessel
