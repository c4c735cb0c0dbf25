// The six basic argument formatters, on which the named-value formatters
// build.
#pragma once

#include <cstdint>

namespace tessel {

int32_t fmt_hex8(char *buf, uint32_t value);    // "0x%02X" of the low 8 bits
int32_t fmt_hex16(char *buf, uint32_t value);   // "0x%04X" of the low 16 bits
int32_t fmt_hex32(char *buf, uint32_t value);   // "0x%08X"
int32_t fmt_float(char *buf, uint32_t value);   // "%g" of the single-precision bits
int32_t fmt_invalid(char *buf, uint32_t value); // "%i /* INVALID */"
int32_t fmt_int(char *buf, uint32_t value);     // "%i"

} // namespace tessel
