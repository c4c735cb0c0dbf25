// Hand-made number formatting: a table of digit pairs for hexadecimal and
// one for decimals, shared by every formatter.
#include "core/text.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace tessel {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

// The two hexadecimal digits of every byte, "00" to "FF".
struct hex_pair_table {
    char text[512];
};

constexpr hex_pair_table build_hex_pairs()
{
    hex_pair_table table{};
    for (int byte = 0; byte < 256; ++byte) {
        table.text[2 * byte] = hex_digits[byte >> 4];
        table.text[2 * byte + 1] = hex_digits[byte & 0xF];
    }
    return table;
}

constexpr hex_pair_table hex_pairs = build_hex_pairs();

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

// The text of 0 to 99 with its terminating zero, and its length: the
// numbers most arguments have, written without a branch on their length.
struct small_decimal_table {
    char text[100][3];
    int32_t length[100];
};

constexpr small_decimal_table build_small_decimals()
{
    small_decimal_table table{};
    for (int value = 0; value < 100; ++value) {
        int n = 0;
        if (value >= 10)
            table.text[value][n++] = static_cast<char>('0' + value / 10);
        table.text[value][n++] = static_cast<char>('0' + value % 10);
        table.length[value] = n;
    }
    return table;
}

constexpr small_decimal_table small_decimals = build_small_decimals();

// "%u" of value.
inline int32_t write_decimal(char *buf, uint32_t value)
{
    if (value < 100) {
        std::memcpy(buf, small_decimals.text[value], 3);
        return small_decimals.length[value];
    }
    int digits = 3;
    for (uint32_t bound = 1000; digits < 10 && value >= bound; bound *= 10)
        ++digits;
    char *p = buf + digits;
    *p = '\0';
    while (value >= 100) {
        p -= 2;
        std::memcpy(p, digit_pairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        p -= 2;
        std::memcpy(p, digit_pairs + 2 * value, 2);
    } else {
        *--p = static_cast<char>('0' + value);
    }
    return digits;
}

constexpr uint64_t power(uint64_t base, int exponent)
{
    uint64_t result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}

int decimal_length(uint64_t value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Six significant decimal digits and the decimal exponent of the first.
struct six_digits {
    char digit[6];
    int exponent;
};

// The exact value m / 2^s (s at most 16, so m * 5^s fits 64 bits) rounded
// to six significant digits, ties to even, as printf rounds it.
six_digits round_to_six_digits(uint64_t m, int s)
{
    uint64_t exact = m * power(5, s); // the value times 10^s
    int digits = decimal_length(exact);
    six_digits six{};
    six.exponent = exact == 0 ? 0 : digits - 1 - s;
    uint64_t significant = exact * power(10, digits < 6 ? 6 - digits : 0);
    if (digits > 6) {
        uint64_t unit = power(10, digits - 6);
        significant = exact / unit;
        uint64_t rest = exact % unit;
        if (rest > unit / 2 || (rest == unit / 2 && (significant & 1) != 0))
            ++significant;
        if (significant == 1000000) {
            significant = 100000;
            ++six.exponent;
        }
    }
    for (int i = 5; i >= 0; --i) {
        six.digit[i] = static_cast<char>('0' + significant % 10);
        significant /= 10;
    }
    return six;
}

// The layout of "%g": fixed point for exponents from -4 to 5, otherwise
// one digit, the rest and the exponent of at least two digits; trailing
// zeros of the fraction and a point without a fraction left out.
char *write_g_layout(char *p, const six_digits &six)
{
    const char *d = six.digit;
    int last = 5; // the last digit that is not a trailing zero
    while (last > 0 && d[last] == '0')
        --last;
    int exponent = six.exponent;
    if (exponent < -4 || exponent >= 6) {
        *p++ = d[0];
        if (last > 0)
            *p++ = '.';
        for (int i = 1; i <= last; ++i)
            *p++ = d[i];
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *p++ = '0';
        return p + write_decimal(p, static_cast<uint32_t>(magnitude));
    }
    if (exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            *p++ = '0';
        for (int i = 0; i <= last; ++i)
            *p++ = d[i];
        return p;
    }
    for (int i = 0; i <= exponent; ++i)
        *p++ = d[i];
    if (last > exponent)
        *p++ = '.';
    for (int i = exponent + 1; i <= last; ++i)
        *p++ = d[i];
    return p;
}

// "%g" of a float whose value is a multiple of 2^-16 below 2^24 in
// magnitude, which every fixed-point argument is; false, with nothing
// written, for other values. Checked against printf over all 2^32 bit
// patterns.
bool write_short_fraction_g(char *buf, float value, int32_t *length)
{
    uint32_t bits = std::bit_cast<uint32_t>(value);
    uint32_t biased = (bits >> 23) & 0xFF;
    uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF || (biased == 0 && fraction != 0))
        return false; // infinities, NaNs and subnormals
    uint64_t m = biased == 0 ? 0 : fraction | 0x800000;
    int s = biased == 0 ? 0 : 150 - static_cast<int>(biased); // value = m / 2^s
    while (s > 0 && (m & 1) == 0) {
        m >>= 1;
        --s;
    }
    if (s < 0 || s > 16)
        return false;
    char *p = buf;
    if ((bits >> 31) != 0)
        *p++ = '-';
    p = write_g_layout(p, round_to_six_digits(m, s));
    *p = '\0';
    *length = static_cast<int32_t>(p - buf);
    return true;
}

} // namespace

int32_t write_hex(char *buf, uint32_t value, int min_digits)
{
    int digits = (std::bit_width(value) + 3) / 4;
    if (digits < min_digits)
        digits = min_digits;
    if (digits == 0)
        digits = 1;
    char *p = buf + digits;
    *p = '\0';
    for (int left = digits; left >= 2; left -= 2) {
        p -= 2;
        std::memcpy(p, hex_pairs.text + 2 * (value & 0xFF), 2);
        value >>= 8;
    }
    if (p != buf)
        *--p = hex_digits[value & 0xF];
    return digits;
}

int32_t write_0x(char *buf, uint32_t value, int min_digits)
{
    buf[0] = '0';
    buf[1] = 'x';
    return 2 + write_hex(buf + 2, value, min_digits);
}

int32_t write_udec(char *buf, uint32_t value) { return write_decimal(buf, value); }

int32_t write_dec(char *buf, int32_t value)
{
    if (value >= 0)
        return write_decimal(buf, static_cast<uint32_t>(value));
    buf[0] = '-';
    return 1 + write_decimal(buf + 1, 0u - static_cast<uint32_t>(value));
}

int32_t write_text(char *buf, const char *text)
{
    // Names are short: a plain copy, without a call into the library.
    char *p = buf;
    while ((*p = *text) != '\0') {
        ++p;
        ++text;
    }
    return static_cast<int32_t>(p - buf);
}

int32_t write_g(char *buf, float value)
{
    int32_t length;
    if (write_short_fraction_g(buf, value, &length))
        return length;
    // Large enough for any double in "%g" form ("-1.17549e-38", "-inf").
    return std::snprintf(buf, 16, "%g", static_cast<double>(value));
}

} // namespace tessel
