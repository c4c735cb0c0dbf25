// Hand-made number formatting: a nibble table for hexadecimal and a
// two-digit table for decimals, shared by every formatter.
#include "core/text.h"

#include <cstdio>
#include <cstring>

namespace tessel {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

constexpr char digit_pairs[] = "00010203040506070809"
                               "10111213141516171819"
                               "20212223242526272829"
                               "30313233343536373839"
                               "40414243444546474849"
                               "50515253545556575859"
                               "60616263646566676869"
                               "70717273747576777879"
                               "80818283848586878889"
                               "90919293949596979899";

} // namespace

int32_t write_hex(char *buf, uint32_t value, int min_digits)
{
    int digits = 1;
    while (digits < 8 && (value >> (4 * digits)) != 0)
        ++digits;
    if (digits < min_digits)
        digits = min_digits;
    for (int i = digits - 1; i >= 0; --i) {
        buf[i] = hex_digits[value & 0xF];
        value >>= 4;
    }
    buf[digits] = '\0';
    return digits;
}

int32_t write_0x(char *buf, uint32_t value, int min_digits)
{
    buf[0] = '0';
    buf[1] = 'x';
    return 2 + write_hex(buf + 2, value, min_digits);
}

int32_t write_udec(char *buf, uint32_t value)
{
    char tmp[10];
    int n = 0;
    while (value >= 100) {
        uint32_t pair = value % 100;
        value /= 100;
        tmp[n++] = digit_pairs[2 * pair + 1];
        tmp[n++] = digit_pairs[2 * pair];
    }
    if (value >= 10) {
        tmp[n++] = digit_pairs[2 * value + 1];
        tmp[n++] = digit_pairs[2 * value];
    } else {
        tmp[n++] = static_cast<char>('0' + value);
    }
    for (int i = 0; i < n; ++i)
        buf[i] = tmp[n - 1 - i];
    buf[n] = '\0';
    return n;
}

int32_t write_dec(char *buf, int32_t value)
{
    if (value >= 0)
        return write_udec(buf, static_cast<uint32_t>(value));
    buf[0] = '-';
    return 1 + write_udec(buf + 1, 0u - static_cast<uint32_t>(value));
}

int32_t write_text(char *buf, const char *text)
{
    size_t len = std::strlen(text);
    std::memcpy(buf, text, len + 1);
    return static_cast<int32_t>(len);
}

int32_t write_g(char *buf, float value)
{
    // Large enough for any double in "%g" form ("-1.17549e-38", "-inf").
    return std::snprintf(buf, 16, "%g", static_cast<double>(value));
}

} // namespace tessel
