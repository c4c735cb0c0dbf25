// Numbers given with -n and -a: base prefixes, wrapping, and rejections
// that leave the output untouched.
#include <gtest/gtest.h>

#include "main/options.h"

namespace tessel {
namespace {

TEST(parse_number, AcceptedTexts)
{
    const struct {
        const char *text;
        int32_t value;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"010", 8},
        {"0b101", 5},
        {"0B11", 3},
        {"0XfF", 255},
        {"0x7FFFFFFF", INT32_MAX},
        {"0x80000000", INT32_MIN},
        {"4294967295", -1},
        {"4294967296", 0}, // 32-bit arithmetic wraps
        {"0xFFFFFFFFF", -1},
        {"00", 0},
    };
    for (const auto &c : cases) {
        int32_t value = 12345;
        EXPECT_EQ(parse_number(c.text, &value), 0) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(parse_number, RejectedTextsLeaveTheOutput)
{
    for (const char *text : {"", "0x", "0b", "09", "0b2", "-1", "+1", "12a", " 1", "1 ", "0x1g", "1.0"}) {
        int32_t value = 12345;
        EXPECT_EQ(parse_number(text, &value), -1) << '"' << text << '"';
        EXPECT_EQ(value, 12345) << text;
    }
}

} // namespace
} // namespace tessel
