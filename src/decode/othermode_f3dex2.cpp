// Decoders of F3DEX2's set-othermode commands, which hold 32 - shift -
// length and length - 1 in place of the shift and the length.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/othermode.h"

namespace tessel {

namespace {

// The shift is signed: a command whose two fields add up to more than 31
// names a negative one.
int32_t decode_othermode_f3dex2(macro_rec *rec, bool high, uint32_t w0, uint32_t w1)
{
    uint32_t s = bits(w0, 15, 8);
    uint32_t t = bits(w0, 7, 0);
    uint32_t shift = static_cast<uint32_t>(31 - static_cast<int32_t>(s) - static_cast<int32_t>(t));
    return decode_othermode_fields(rec, high, shift, t + 1, w1);
}

} // namespace

int32_t decode_sp_set_other_mode_hi_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_othermode_f3dex2(rec, true, w0, w1);
}

int32_t decode_sp_set_other_mode_lo_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_othermode_f3dex2(rec, false, w0, w1);
}

} // namespace tessel
