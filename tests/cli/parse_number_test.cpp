// Numbers given with -n and -a: base prefixes, wrapping, and rejections
// that leave the output untouched; the number at the start of a longer
// text, as symbol lines are read.
#include <gtest/gtest.h>

#include <string>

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

// A text is a number when the number at its start takes all of it.
TEST(parse_number, TheNumberAtTheStartOfATextAndItsLength)
{
    const struct {
        std::string text;
        size_t length;
        uint32_t value;
    } cases[] = {
        {"0x1F;", 4, 31},      {"0;", 1, 0},   {"0 ", 1, 0},  {"017 ", 3, 15}, {"09", 1, 0},
        {"0b1012", 5, 5},      {"12a", 2, 12}, {"0x;", 0, 0}, {"0b", 0, 0},    {"", 0, 0},
        {"x1", 0, 0},          {"-1", 0, 0},   {"7", 1, 7},   {"0", 1, 0},     {std::string("1\0", 2), 1, 1},
        {"4294967296", 10, 0},
    };
    for (const auto &c : cases) {
        uint32_t value = 12345;
        EXPECT_EQ(scan_number(c.text.data(), c.text.size(), &value), c.length) << c.text;
        if (c.length != 0) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        int32_t whole = 0;
        EXPECT_EQ(parse_number_span(c.text.data(), c.text.size(), &whole),
                  c.length == c.text.size() && c.length != 0 ? 0 : -1)
            << c.text;
    }
}

} // namespace
} // namespace tessel
