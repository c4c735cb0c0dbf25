// A table of formatter cases (formatter, value, expected text) and the check
// that runs it: the text, the returned length and the terminating zero.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/macro.h"
#include "main/listing.h"
#include "support/support.h"

namespace tessel::test {

struct fmt_case {
    arg_fmt fmt;
    uint32_t value;
    const char *text;
};

// Checks one call; the buffer starts filled so that a missing terminator
// shows.
inline void expect_text(arg_fmt fmt, uint32_t value, const char *text, const disasm_options &opts = options_of())
{
    char buf[MAX_MACRO_TEXT];
    std::memset(buf, 'X', sizeof buf);
    int32_t n = fmt(buf, value, opts);
    ASSERT_GE(n, 0);
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n)), text) << "value 0x" << std::hex << value;
    EXPECT_EQ(static_cast<size_t>(n), std::strlen(text)) << "value 0x" << std::hex << value;
    EXPECT_EQ(buf[n], '\0') << "value 0x" << std::hex << value;
}

template <size_t N> void expect_texts(const fmt_case (&cases)[N])
{
    for (const fmt_case &c : cases)
        expect_text(c.fmt, c.value, c.text);
}

} // namespace tessel::test
