// The basic formatters and the shared number writers they are built on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/basic_format.h"
#include "core/text.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::fmt_text;

// Each row pairs a formatter with a raw 32-bit argument; the formatter decides how the bits read,
// so 0x3F800000 is 1 as a float and 0x80000000 is -2147483648 as an int.
struct fmt_case {
    arg_fmt fmt;
    uint32_t value;
    const char *text;
};

TEST(basic_format, Texts)
{
    // The narrower hex formatters keep only the low bits and pad to a fixed width: 0x12345 gives
    // 0x2345, 0xABC gives 0x0ABC.
    const fmt_case cases[] = {
        {fmt_hex8, 0x1234, "0x34"},
        {fmt_hex8, 0, "0x00"},
        {fmt_hex16, 0x12345, "0x2345"},
        {fmt_hex16, 0xABC, "0x0ABC"},
        {fmt_hex32, 0, "0x00000000"},
        {fmt_hex32, 0xDEADBEEF, "0xDEADBEEF"},
        {fmt_float, 0x3F800000, "1"},
        {fmt_float, 0x447FC000, "1023"},
        {fmt_float, 0x7F800000, "inf"},
        {fmt_float, 0x3F8CCCCD, "1.1"},
        {fmt_float, 0x33D6BF95, "1e-07"},
        {fmt_float, 0x49742400, "1e+06"},
        {fmt_invalid, 0xFFFFFFFF, "-1 /* INVALID */"},
        {fmt_invalid, 3, "3 /* INVALID */"},
        {fmt_int, 0x80000000, "-2147483648"},
        {fmt_int, 0x7FFFFFFF, "2147483647"},
        {fmt_int, 0, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fmt_text(c.fmt, c.value), c.text) << std::hex << c.value;
}

TEST(basic_format, ReturnedLengthMatchesTheTerminatedText)
{
    char buf[64];
    const disasm_options opts = test::options_of();
    for (arg_fmt fmt : {fmt_hex8, fmt_hex16, fmt_hex32, fmt_float, fmt_invalid, fmt_int}) {
        for (uint32_t value : {0u, 1u, 0x7Fu, 0x8000u, 0x447FC000u, 0xFFFFFFFFu}) {
            int32_t n = fmt(buf, value, opts);
            // std::string(buf) stops at the first NUL, so the returned length must leave the
            // terminator out.
            EXPECT_EQ(std::string(buf).size(), static_cast<size_t>(n));
        }
    }
    // Prefix plus fixed digits: 2 + 2, 2 + 4 and 2 + 8, however large or small the value.
    EXPECT_EQ(fmt_hex8(buf, 0xFFFF, opts), 4);
    EXPECT_EQ(fmt_hex16(buf, 0xFFFFFF, opts), 6);
    EXPECT_EQ(fmt_hex32(buf, 1, opts), 10);
}

TEST(text_writers, DecimalAndHexAcrossDigitCounts)
{
    char buf[32];
    const uint32_t values[] = {0, 9, 10, 99, 100, 12345, 1000000, 4294967295u};
    for (uint32_t v : values) {
        write_udec(buf, v);
        EXPECT_EQ(std::string(buf), std::to_string(v));
    }
    // INT32_MIN has no positive int32_t counterpart, so negating it as signed would overflow.
    write_dec(buf, INT32_MIN);
    EXPECT_EQ(std::string(buf), "-2147483648");
    // The last argument is a minimum digit count: 0x100 keeps its three digits when two are asked
    // for. The buffer still holds the longer decimal text, so a missing terminator would show
    // here.
    write_hex(buf, 0x100, 2);
    EXPECT_EQ(std::string(buf), "100");
    write_hex(buf, 0xF, 4);
    EXPECT_EQ(std::string(buf), "000F");
    write_hex(buf, 0, 1);
    EXPECT_EQ(std::string(buf), "0");
}

// Every value of up to six digits, either sign, where the writers take
// their short paths: the text and its length as printf gives them.
TEST(text_writers, DecimalsOfUpToSixDigitsMatchPrintf)
{
    char buf[32], expected[32];
    for (int32_t v = -1000000; v <= 1000000; ++v) {
        int length = std::snprintf(expected, sizeof expected, "%d", v);
        ASSERT_EQ(write_dec(buf, v), length) << v;
        ASSERT_STREQ(buf, expected) << v;
        if (v >= 0) {
            ASSERT_EQ(write_udec(buf, static_cast<uint32_t>(v)), length) << v;
            ASSERT_STREQ(buf, expected) << v;
        }
    }
}

// Every value of the short writer's range, either sign: the text as printf
// gives it, the end just after it, and nothing written past its room.
TEST(text_writers, ShortDecimalsMatchPrintfWithinTheirRoom)
{
    char buf[16], expected[16];
    for (int32_t v = -65535; v <= 65535; ++v) {
        std::memset(buf, '#', sizeof buf);
        int length = std::snprintf(expected, sizeof expected, "%d", v);
        char *end = put_short_dec(buf, v);
        ASSERT_EQ(end - buf, length) << v;
        ASSERT_EQ(std::string(buf, end), expected) << v;
        ASSERT_EQ(std::string(buf + 9, sizeof buf - 9), std::string(sizeof buf - 9, '#')) << v;
    }
}

// Byte lines of every length a line takes, against printf's text, with
// each byte value in each place; the room holds a full line.
TEST(text_writers, ByteLinesOfZeroToSixteenBytes)
{
    unsigned char bytes[16];
    for (int first = 0; first < 256; ++first) {
        for (int k = 0; k < 16; ++k)
            bytes[k] = static_cast<unsigned char>(first + 17 * k);
        for (size_t count = 0; count <= 16; ++count) {
            std::string expected = "   ";
            for (size_t k = 0; k < count; ++k) {
                char item[8];
                std::snprintf(item, sizeof item, " 0x%02X,", bytes[k]);
                expected += item;
            }
            expected += "\n";
            char line[BYTE_LINE_ROOM + 8];
            std::memset(line, '#', sizeof line);
            char *end = put_byte_line(line, bytes, count);
            ASSERT_EQ(std::string(line, end), expected) << first << " " << count;
            ASSERT_EQ(std::string(line + BYTE_LINE_ROOM, 8), std::string(8, '#'));
        }
    }
}

} // namespace
} // namespace tessel
