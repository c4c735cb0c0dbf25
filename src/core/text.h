// The number and text writers that every formatter builds on. Each writes
// at the start of the buffer, ends the text with a zero and returns its
// length.
#pragma once

#include <cstdint>

namespace tessel {

// Upper-case hexadecimal with at least min_digits digits ("%0*X").
int32_t write_hex(char *buf, uint32_t value, int min_digits);

// "0x" followed by write_hex.
int32_t write_0x(char *buf, uint32_t value, int min_digits);

// Unsigned ("%u") and signed ("%i") decimal.
int32_t write_udec(char *buf, uint32_t value);
int32_t write_dec(char *buf, int32_t value);

// A zero-terminated text, copied.
int32_t write_text(char *buf, const char *text);

// A float widened to double, as "%g" prints it.
int32_t write_g(char *buf, float value);

} // namespace tessel
