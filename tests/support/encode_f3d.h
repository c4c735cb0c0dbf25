// Encoders of the commands that Fast3D encodes in its own way, each from
// its macro's arguments: vertex loads with their byte length, triangles and
// lines with their vertices times ten and the flag in the top byte, the
// cull with its vertices times forty, and the vertex modification as a
// moveword command. Every other command is encoded as in encode.h.
#pragma once

#include <cstdint>

#include "encode.h"

namespace tessel::encode::f3d {

// count vertices from 1 to 16, loaded into slots from first on.
constexpr command vertex(uint32_t address, uint32_t count, uint32_t first)
{
    return {op(0x04) | ((count - 1) & 15) << 20 | (first & 15) << 16 | (16 * count & 0xFFFF), address};
}

constexpr command triangle(uint32_t v0, uint32_t v1, uint32_t v2, uint32_t flag = 0)
{
    return {op(0xBF), flag << 24 | (v0 * 10) << 16 | (v1 * 10) << 8 | v2 * 10};
}

// gsSP2Triangles, which Fast3D has as two one-triangle commands.
inline command_list triangles(uint32_t v00, uint32_t v01, uint32_t v02, uint32_t flag0, uint32_t v10, uint32_t v11,
                              uint32_t v12, uint32_t flag1)
{
    return {triangle(v00, v01, v02, flag0), triangle(v10, v11, v12, flag1)};
}

// A width of 0 is gsSPLine3D, any other gsSPLineW3D.
constexpr command line(uint32_t v0, uint32_t v1, uint32_t width, uint32_t flag = 0)
{
    return {op(0xB5), flag << 24 | (v0 * 10) << 16 | (v1 * 10) << 8 | width};
}

// The last vertex is stored plus one, in four bits.
constexpr command cull_display_list(uint32_t first, uint32_t last)
{
    return {op(0xBE) | (first & 15) * 40, ((last + 1) & 15) * 40};
}

// The moveword of G_MW_POINTS at 40 bytes a vertex.
constexpr command modify_vertex(uint32_t vtx, uint32_t where, uint32_t value)
{
    return move_word(12, vtx * 40 + where, value);
}

} // namespace tessel::encode::f3d
