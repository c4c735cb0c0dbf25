// Colors and fixed-point fields, in each combination of the -x and -dc
// options.
#include <gtest/gtest.h>

#include <cstdint>

#include "format/format.h"
#include "format_cases.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::expect_text;
using test::options_of;

// One fixed-point value: its text with the conversion macros and with -x.
struct q_case {
    arg_fmt fmt;
    uint32_t value;
    const char *q_text;
    const char *hex_text;
};

const q_case q_cases[] = {
    {fmt_qu016, 0x0001, "qu016(1.52588e-05)", "0x0001"},
    {fmt_qu016, 0x0800, "qu016(0.03125)", "0x0800"},
    {fmt_qu016, 0x8000, "qu016(0.5)", "0x8000"},
    {fmt_qu016, 0xFFFF, "qu016(0.999985)", "0xFFFF"},
    {fmt_qu016, 0x10000, "qu016(1)", "0x10000"},
    {fmt_qs48, 0x080, "qs48(0.5)", "0x0080"},
    {fmt_qs48, 0x7FF, "qs48(7.99609)", "0x07FF"},
    {fmt_qs48, 0xFFFFF800, "qs48(-8)", "-0x0800"},
    {fmt_qs48, 0xFFFFFFFF, "qs48(-0.00390625)", "-0x0001"},
    {fmt_qs510, 0x0400, "qs510(1)", "0x0400"},
    {fmt_qs510, 0x0155, "qs510(0.333008)", "0x0155"},
    {fmt_qs510, 0x7FFF, "qs510(31.999)", "0x7FFF"},
    {fmt_qs510, 0xFFFF8000, "qs510(-32)", "-0x8000"},
    {fmt_qs510, 0xFFFFFFFF, "qs510(-0.000976562)", "-0x0001"}, // tie at the seventh digit, to even
    {fmt_qs105, 0x0020, "qs105(1)", "0x0020"},
    {fmt_qs105, 0x014D, "qs105(10.4062)", "0x014D"}, // 10.40625, tie to even
    {fmt_qs105, 0x7FFF, "qs105(1023.97)", "0x7FFF"},
    {fmt_qs105, 0xFFFFFFE0, "qs105(-1)", "-0x0020"},
    {fmt_qu102, 0x001, "qu102(0.25)", "0x0001"},
    {fmt_qu102, 0x3FF, "qu102(255.75)", "0x03FF"},
    {fmt_qu102, 0x4FC, "qu102(319)", "0x04FC"},
    {fmt_qu102, 0xFFF, "qu102(1023.75)", "0x0FFF"},
    {fmt_qu08, 0x01, "qu08(0.00390625)", "0x01"},
    {fmt_qu08, 0x80, "qu08(0.5)", "0x80"},
    {fmt_qu08, 0xFF, "qu08(0.996094)", "0xFF"},
    // Hexadecimal widths are minimums and values are not masked.
    {fmt_qu08, 0x100, "qu08(1)", "0x100"},
    // The unsigned formats never print a minus sign; the conversion is in
    // single precision, where 4294967295 becomes 2^32.
    {fmt_qu102, 0xFFFFFFFF, "qu102(1.07374e+09)", "0xFFFFFFFF"},
    {fmt_qu016, 0xFFFFFFFF, "qu016(65536)", "0xFFFFFFFF"},
    {fmt_qu08, 0xFFFFFFFF, "qu08(1.67772e+07)", "0xFFFFFFFF"},
    // The most negative signed value still negates.
    {fmt_qs48, 0x80000000, "qs48(-8.38861e+06)", "-0x80000000"},
};

const arg_fmt q_formatters[] = {fmt_qu016, fmt_qs48, fmt_qs510, fmt_qs105, fmt_qu102, fmt_qu08};

TEST(fixed_point, WithConversionMacros)
{
    for (const q_case &c : q_cases)
        expect_text(c.fmt, c.value, c.q_text, options_of());
}

TEST(fixed_point, HexadecimalWithoutConversionMacros)
{
    for (const q_case &c : q_cases)
        expect_text(c.fmt, c.value, c.hex_text, options_of(false, false, false));
}

TEST(fixed_point, DecimalColorsDoNotChangeFixedPoint)
{
    for (const q_case &c : q_cases)
        expect_text(c.fmt, c.value, c.q_text, options_of(false, true, true));
    for (const q_case &c : q_cases)
        expect_text(c.fmt, c.value, c.hex_text, options_of(false, false, true));
}

TEST(fixed_point, ZeroIsPlainInEveryStyle)
{
    for (bool q_macros : {true, false}) {
        for (arg_fmt fmt : q_formatters)
            expect_text(fmt, 0, "0", options_of(false, q_macros, false));
    }
}

// Colors read -dc only: -x leaves them alone.
TEST(color, HexadecimalOfTheLowByteOrDecimalWithDc)
{
    struct color_case {
        uint32_t value;
        const char *hex_text;
        const char *decimal_text;
    };
    const color_case cases[] = {
        {0x7F, "0x7F", "127"}, {0x00, "0x00", "0"},    {0xFF, "0xFF", "255"},
        {0x05, "0x05", "5"},   {0x1AB, "0xAB", "427"}, // masked in hexadecimal only
    };
    for (bool q_macros : {true, false}) {
        for (const color_case &c : cases) {
            expect_text(fmt_color, c.value, c.hex_text, options_of(false, q_macros, false));
            expect_text(fmt_color, c.value, c.decimal_text, options_of(false, q_macros, true));
        }
    }
}

} // namespace
} // namespace tessel
