// The six basic argument formatters, on which the named-value formatters
// build.
#pragma once

#include <cstdint>

#include "core/disasm_options.h"

namespace tessel {

int32_t fmt_hex8(char *buf, uint32_t value, const disasm_options &opts);    // "0x%02X" of the low 8 bits
int32_t fmt_hex16(char *buf, uint32_t value, const disasm_options &opts);   // "0x%04X" of the low 16 bits
int32_t fmt_hex32(char *buf, uint32_t value, const disasm_options &opts);   // "0x%08X"
int32_t fmt_float(char *buf, uint32_t value, const disasm_options &opts);   // "%g" of the single-precision bits
int32_t fmt_invalid(char *buf, uint32_t value, const disasm_options &opts); // "%i /* INVALID */"
int32_t fmt_int(char *buf, uint32_t value, const disasm_options &opts);     // "%i"

} // namespace tessel
