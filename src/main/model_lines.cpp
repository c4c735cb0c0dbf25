// The data lines of the model file, each a run of fixed moves: numbers of
// the 16-bit fields as one move of eight bytes, and the constant text
// around them copied in blocks.
#include "main/model_lines.h"

#include <cstring>

#include "core/text.h"

namespace tessel {

namespace {

int32_t s16(const unsigned char *p) { return static_cast<int16_t>(p[0] << 8 | p[1]); }
int32_t u16(const unsigned char *p) { return p[0] << 8 | p[1]; }

// "}, {0xRR, 0xGG, 0xBB, 0xAA}}},\n" with the colour's digits at 6, 12, 18
// and 24: 31 characters, copied as 32.
constexpr char VERTEX_TAIL[33] = "}, {0x00, 0x00, 0x00, 0x00}}},\n";

} // namespace

char *put_vertex_line(char *p, const unsigned char *b)
{
    p = put_text(p, "    {{{", 7);
    p = put_text(put_short_dec(p, s16(b)), ", ", 2);
    p = put_text(put_short_dec(p, s16(b + 2)), ", ", 2);
    p = put_text(put_short_dec(p, s16(b + 4)), "}, ", 3);
    p = put_text(put_short_dec(p, u16(b + 6)), ", {", 3);
    p = put_text(put_short_dec(p, s16(b + 8)), ", ", 2);
    p = put_short_dec(p, s16(b + 10));
    std::memcpy(p, VERTEX_TAIL, 32);
    for (int k = 0; k < 4; ++k)
        std::memcpy(p + 6 + 6 * k, hex_pairs.text + 2 * b[12 + k], 2);
    return p + 31;
}

char *put_vertex_lines(char *p, const unsigned char *b, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i, b += 16)
        p = put_vertex_line(p, b);
    return p;
}

} // namespace tessel
