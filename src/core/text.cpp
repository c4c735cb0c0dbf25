// Hand-made number formatting: a table of digit pairs for hexadecimal, and
// tables of digit pairs, small numbers and powers for decimals, shared by
// every formatter.
#include "core/text.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace tessel {

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

constexpr hex_pair_table build_hex_pairs()
{
    hex_pair_table table{};
    for (int byte = 0; byte < 256; ++byte) {
        table.text[2 * byte] = hex_digits[byte >> 4];
        table.text[2 * byte + 1] = hex_digits[byte & 0xF];
    }
    return table;
}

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

constexpr small_decimal_table build_small_decimals()
{
    small_decimal_table table{};
    for (int value = 0; value < 100; ++value) {
        small_decimal &small = table.entry[value];
        int n = 0;
        if (value >= 10)
            small.text[n++] = static_cast<char>('0' + value / 10);
        small.text[n++] = static_cast<char>('0' + value % 10);
        small.length = static_cast<uint8_t>(n);
    }
    return table;
}

constexpr four_digit_table build_four_digits()
{
    four_digit_table table{};
    for (uint32_t value = 0; value < 10000; ++value)
        for (uint32_t k = 0, rest = value; k < 4; ++k, rest /= 10)
            table.text[value] |= ('0' + rest % 10) << 8 * (3 - k);
    return table;
}

constexpr byte_item_table build_byte_items()
{
    byte_item_table table{};
    for (int byte = 0; byte < 256; ++byte) {
        const char text[6] = {' ', '0', 'x', hex_digits[byte >> 4], hex_digits[byte & 0xF], ','};
        for (int k = 0; k < 6; ++k)
            table.item[byte] |= uint64_t{static_cast<unsigned char>(text[k])} << 8 * k;
    }
    return table;
}

// The powers of ten that fit 64 bits, and those of five up to 5^16.
struct power_tables {
    uint64_t ten[20];
    uint64_t five[17];
};

constexpr power_tables build_powers()
{
    power_tables powers{};
    uint64_t p = 1;
    for (uint64_t &ten : powers.ten) {
        ten = p;
        p *= 10;
    }
    p = 1;
    for (uint64_t &five : powers.five) {
        five = p;
        p *= 5;
    }
    return powers;
}

constexpr power_tables powers = build_powers();

// The number of decimal digits of value, from its number of bits: times
// 1233 / 4096, a little above log10(2), they give the number of digits or
// one less, and one comparison tells which.
int decimal_length(uint64_t value)
{
    if (value == 0)
        return 1;
    int estimate = (std::bit_width(value) * 1233) >> 12;
    return estimate + (value >= powers.ten[estimate] ? 1 : 0);
}

// "%u" of value. Values of three to five digits, which the fields of 16
// bits mostly are, write as pairs without counting their digits first.
int32_t write_decimal(char *buf, uint32_t value)
{
    if (value >= 100 && value < 100000) {
        uint32_t high = value / 100, low = value % 100;
        char *p = buf;
        if (high >= 100) {
            *p++ = static_cast<char>('0' + high / 100);
            high %= 100;
            std::memcpy(p, digit_pairs + 2 * high, 2);
            p += 2;
        } else if (high >= 10) {
            std::memcpy(p, digit_pairs + 2 * high, 2);
            p += 2;
        } else {
            *p++ = static_cast<char>('0' + high);
        }
        std::memcpy(p, digit_pairs + 2 * low, 2);
        p[2] = '\0';
        return static_cast<int32_t>(p + 2 - buf);
    }
    int digits = decimal_length(value);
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

// Six significant decimal digits and the decimal exponent of the first.
struct six_digits {
    char digit[12]; // six, then zeros, so that the layout copies blocks of a fixed size
    int exponent;
};

// The exact value m / 2^s (s at most 16, so m * 5^s fits 64 bits) rounded
// to six significant digits, ties to even, as printf rounds it.
six_digits round_to_six_digits(uint64_t m, int s)
{
    uint64_t exact = m * powers.five[s]; // the value times 10^s
    int digits = decimal_length(exact);
    six_digits six{};
    six.exponent = exact == 0 ? 0 : digits - 1 - s;
    uint64_t significant = exact * powers.ten[digits < 6 ? 6 - digits : 0];
    if (digits > 6) {
        uint64_t unit = powers.ten[digits - 6];
        significant = exact / unit;
        uint64_t rest = exact % unit;
        if (rest > unit / 2 || (rest == unit / 2 && (significant & 1) != 0))
            ++significant;
        if (significant == 1000000) {
            significant = 100000;
            ++six.exponent;
        }
    }
    // Six digits fit 32 bits, whose divisions are cheaper.
    auto digits_left = static_cast<uint32_t>(significant);
    for (int i = 4; i >= 0; i -= 2) {
        std::memcpy(six.digit + i, digit_pairs + 2 * (digits_left % 100), 2);
        digits_left /= 100;
    }
    return six;
}

// The layout of "%g": fixed point for exponents from -4 to 5, otherwise
// one digit, the rest and the exponent of at least two digits; trailing
// zeros of the fraction and a point without a fraction left out. The text
// is laid out in blocks of a fixed size, then its length copied to p.
char *write_g_layout(char *p, const six_digits &six)
{
    const char *d = six.digit;
    int last = 5; // the last digit that is not a trailing zero
    while (last > 0 && d[last] == '0')
        --last;
    int exponent = six.exponent;
    char text[32];
    int n;
    if (exponent < -4 || exponent >= 6) {
        text[0] = d[0];
        text[1] = '.';
        std::memcpy(text + 2, d + 1, 5);
        n = last > 0 ? last + 2 : 1;
        text[n++] = 'e';
        text[n++] = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            text[n++] = '0';
        n += write_decimal(text + n, static_cast<uint32_t>(magnitude));
    } else if (exponent < 0) {
        std::memcpy(text, "0.0000", 6);
        n = 1 - exponent; // "0." and the zeros after the point
        std::memcpy(text + n, d, 6);
        n += last + 1;
    } else {
        std::memcpy(text, d, 6);
        text[exponent + 1] = '.';
        std::memcpy(text + exponent + 2, d + exponent + 1, 5);
        n = last > exponent ? last + 2 : exponent + 1;
    }
    copy_short(p, text, static_cast<size_t>(n));
    return p + n;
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
    if (s > 0) {
        // Trailing zero bits of m cancel powers of two.
        int cancelled = std::min(std::countr_zero(m), s);
        m >>= cancelled;
        s -= cancelled;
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

constexpr hex_pair_table hex_pairs = build_hex_pairs();
constexpr small_decimal_table small_decimals = build_small_decimals();
constexpr four_digit_table four_digits = build_four_digits();
constexpr byte_item_table byte_items = build_byte_items();

// Aligned to a cache line: its digit loop, run for every word that -p and
// -r print, then never straddles a fetch block, wherever the linker puts
// it.
[[gnu::aligned(64)]] int32_t write_hex(char *buf, uint32_t value, int min_digits)
{
    int digits = (std::bit_width(value) + 3) / 4;
    if (digits < min_digits)
        digits = min_digits;
    if (digits == 0)
        digits = 1;
    return write_hex_width(buf, value, digits);
}

int32_t write_0x(char *buf, uint32_t value, int min_digits)
{
    buf[0] = '0';
    buf[1] = 'x';
    return 2 + write_hex(buf + 2, value, min_digits);
}

int32_t write_large_udec(char *buf, uint32_t value) { return write_decimal(buf, value); }

int32_t write_large_dec(char *buf, int32_t value)
{
    if (value >= 0)
        return write_decimal(buf, static_cast<uint32_t>(value));
    buf[0] = '-';
    return 1 + write_decimal(buf + 1, 0u - static_cast<uint32_t>(value));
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
