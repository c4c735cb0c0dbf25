// The number and text writers that every formatter builds on. Each writes
// at the start of the buffer, ends the text with a zero and returns its
// length.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tessel {

// The two hexadecimal digits of every byte, "00" to "FF".
struct hex_pair_table {
    char text[512];
};

extern const hex_pair_table hex_pairs;

// The low `digits` upper-case hexadecimal digits of value, exactly that
// many; with a constant count the copy unrolls.
inline int32_t write_hex_width(char *buf, uint32_t value, int digits)
{
    char *p = buf + digits;
    *p = '\0';
    for (int left = digits; left >= 2; left -= 2) {
        p -= 2;
        std::memcpy(p, hex_pairs.text + 2 * (value & 0xFF), 2);
        value >>= 8;
    }
    if (p != buf)
        *--p = hex_pairs.text[2 * (value & 0xF) + 1];
    return digits;
}

// "0x" and exactly `digits` digits: a field of that many digits' bits never
// needs more, so this is "0x%0*X" of it.
inline int32_t write_0x_width(char *buf, uint32_t value, int digits)
{
    buf[0] = '0';
    buf[1] = 'x';
    return 2 + write_hex_width(buf + 2, value, digits);
}

// Upper-case hexadecimal with at least min_digits digits ("%0*X").
int32_t write_hex(char *buf, uint32_t value, int min_digits);

// "0x" followed by write_hex.
int32_t write_0x(char *buf, uint32_t value, int min_digits);

// The text of 0 to 99 with its zero, and its length: most arguments are
// that small, and write without a branch on their length.
struct small_decimal {
    char text[3];
    uint8_t length;
};

struct small_decimal_table {
    small_decimal entry[100];
};

extern const small_decimal_table small_decimals;

// "%u" and "%i" of the values small_decimals does not hold.
int32_t write_large_udec(char *buf, uint32_t value);
int32_t write_large_dec(char *buf, int32_t value);

// Unsigned ("%u") and signed ("%i") decimal.
inline int32_t write_udec(char *buf, uint32_t value)
{
    if (value >= 100)
        return write_large_udec(buf, value);
    const small_decimal &small = small_decimals.entry[value];
    std::memcpy(buf, small.text, 3);
    return small.length;
}

inline int32_t write_dec(char *buf, int32_t value)
{
    auto bits = static_cast<uint32_t>(value);
    if (bits >= 100)
        return write_large_dec(buf, value);
    const small_decimal &small = small_decimals.entry[bits];
    std::memcpy(buf, small.text, 3);
    return small.length;
}

// A constant text and its length, made from a string literal: the name
// tables hold their names this way, so that writing one is a copy of a
// known size.
struct name_text {
    const char *text;
    int32_t length;

    template <size_t N> constexpr name_text(const char (&literal)[N]) : text(literal), length(N - 1) {}
    // A text of that length followed by its zero, built when compiling.
    constexpr name_text(const char *built, int32_t built_length) : text(built), length(built_length) {}
};

// Copies n bytes, 1 to 32 of them, as two moves of the largest power of
// two that fits, which overlap in the middle: no loop and no call.
inline void copy_short(char *dst, const char *src, size_t n)
{
    if (n >= 16) {
        std::memcpy(dst, src, 16);
        std::memcpy(dst + n - 16, src + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else {
        dst[0] = src[0];
        dst[n / 2] = src[n / 2];
        dst[n - 1] = src[n - 1];
    }
}

// A name, copied with its zero.
inline int32_t write_text(char *buf, name_text name)
{
    auto size = static_cast<size_t>(name.length) + 1;
    if (size > 32)
        std::memcpy(buf, name.text, size);
    else
        copy_short(buf, name.text, size);
    return name.length;
}

// A zero-terminated text, copied; the length of a literal is counted when
// the caller is compiled.
inline int32_t write_text(char *buf, const char *text)
{
    size_t length = std::strlen(text);
    std::memcpy(buf, text, length + 1);
    return static_cast<int32_t>(length);
}

// Copies length bytes of text to p and returns the end; no zero is
// written.
inline char *put_text(char *p, const char *text, size_t length)
{
    std::memcpy(p, text, length);
    return p + length;
}

// Stores the eight bytes of word at p, its low byte first, as one move:
// text laid out in a number, its first character in the low byte.
inline void put_word(char *p, uint64_t word)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &word, 8);
    } else {
        for (int k = 0; k < 8; ++k)
            p[k] = static_cast<char>(word >> 8 * k);
    }
}

// The text of 0 to 9999 as four digits, leading zeros and all, as
// numbers whose low byte is the first digit.
struct four_digit_table {
    uint32_t text[10000];
};

extern const four_digit_table four_digits;

// "%d" of a value from -65535 to 65535 (every 16-bit field, signed or
// not) as one move of eight bytes after the sign's place: the caller
// leaves room for nine from p. No branch depends on the value, so random
// values cost what others do. Returns the end; no zero is written.
inline char *put_short_dec(char *p, int32_t value)
{
    *p = '-';
    p += value < 0;
    uint32_t u = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Five digits, the first in the low byte, less the leading zeros: the
    // zero bytes that xor with '0' leaves at the low end, one digit kept.
    uint32_t high = u / 10000;
    uint64_t word = uint64_t{'0' + high} | uint64_t{four_digits.text[u - 10000 * high]} << 8;
    int zeros = std::countr_zero((word ^ 0x3030303030) | uint64_t{1} << 32) / 8;
    put_word(p, word >> 8 * zeros);
    return p + 5 - zeros;
}

// " 0xXX," of every byte, as words for put_word.
struct byte_item_table {
    uint64_t item[256];
};

extern const byte_item_table byte_items;

// One line of a C byte array, as the model's files and the textures'
// include files write them: four blanks, each byte as 0xXX followed by a
// comma, a blank between two, and a line feed; room for a line of 16 is
// BYTE_LINE_ROOM (each byte is one move of eight). Returns the end; no
// zero is written.
inline constexpr size_t BYTE_LINE_ROOM = 16 * 6 + 8;

inline char *put_byte_line(char *p, const unsigned char *bytes, size_t count)
{
    std::memcpy(p, "   ", 3);
    p += 3;
    for (size_t k = 0; k < count; ++k, p += 6)
        put_word(p, byte_items.item[bytes[k]]);
    *p++ = '\n';
    return p;
}

// A float widened to double, as "%g" prints it.
int32_t write_g(char *buf, float value);

} // namespace tessel
