// The lines of the model file's data objects, written straight into the
// output's room: one vertex a line.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

// The room one vertex line takes, the moves of eight bytes past its end
// included: "    {{{x, y, z}, flag, {s, t}, {0xRR, 0xGG, 0xBB, 0xAA}}},"
// is at most 85 characters and a line feed.
inline constexpr size_t VERTEX_LINE_ROOM = 96;

// The vertex of 16 bytes at b as its line, with its line feed: the
// position and texture coordinates as signed 16-bit decimals, the flag as
// an unsigned one, the colour's bytes in hexadecimal. Returns the end; no
// zero is written.
char *put_vertex_line(char *p, const unsigned char *b);

// The lines of count vertices from b, in room of count times
// VERTEX_LINE_ROOM. Returns the end.
char *put_vertex_lines(char *p, const unsigned char *b, uint32_t count);

} // namespace tessel
