// Field extraction for the decoders: bits(w, hi, lo) is the unsigned value
// of bits hi down to lo of a command word, sign_extend reads a field of
// that many bits as a two's-complement number.
#pragma once

#include <cstdint>

namespace tessel {

constexpr uint32_t bits(uint32_t w, int hi, int lo) { return (w >> lo) & (0xFFFFFFFFu >> (31 - (hi - lo))); }

constexpr int32_t sign_extend(uint32_t field, int width)
{
    uint32_t sign = uint32_t{1} << (width - 1);
    uint32_t low = field & (sign | (sign - 1));
    return static_cast<int32_t>((low ^ sign) - sign);
}

} // namespace tessel
