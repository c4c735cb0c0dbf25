// Table cases of the decoder tests: a command's two words, the text of the
// record it decodes to and the decoder's status; and the record of a
// handler called directly, as the handler of a variant row is.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/macro.h"
#include "support/support.h"

namespace tessel::test {

struct decode_case {
    uint32_t w0;
    uint32_t w1;
    const char *text;
    int32_t status;
};

// Each command through the decoder of its opcode.
template <size_t N> void expect_decodes(const decode_case (&cases)[N])
{
    for (const decode_case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << std::uppercase << c.w0 << " " << c.w1);
        int32_t status = -1;
        macro_rec rec = decode_words(c.w0, c.w1, &status);
        EXPECT_EQ(text_of(rec), c.text);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(rec.n_gfx, 1);
    }
}

// The record that handler makes of a command, from a zeroed record.
inline macro_rec handle_words(decode_fn handler, uint32_t w0, uint32_t w1, int32_t *status = nullptr)
{
    macro_rec rec;
    std::memset(&rec, 0, sizeof rec);
    int32_t s = handler(&rec, w0, w1);
    if (status != nullptr)
        *status = s;
    return rec;
}

} // namespace tessel::test
