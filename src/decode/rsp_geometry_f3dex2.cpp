// Decoders of F3DEX2's geometry commands: the vertex load, which holds the
// slot after the last vertex, and the triangles and lines, whose vertex
// fields moved into w0. The quadrangle, the cull and the vertex
// modification decode as in F3DEX.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

// The first slot is the end slot less the count; a count of 0 is a load
// of nothing and well formed.
int32_t decode_sp_vertex_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t count = bits(w0, 19, 12);
    uint32_t end = bits(w0, 7, 1);
    start_record(rec, ID_SP_VERTEX);
    set_arg(rec, 0, w1, fmt_address);
    set_arg(rec, 1, count);
    return set_checked_arg(rec, 2, end - count, end >= count);
}

int32_t decode_sp1_triangle_f3dex2(macro_rec *rec, uint32_t w0, uint32_t)
{
    start_record(rec, ID_SP1_TRIANGLE);
    return set_triangle_args(rec, 0, w0);
}

// Never a quadrangle: that has an opcode of its own.
int32_t decode_sp2_triangles_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP2_TRIANGLES);
    int32_t bad = set_triangle_args(rec, 0, w0);
    return bad | set_triangle_args(rec, 4, w1);
}

// F3DEX2 holds a line's fields in w0 where F3DEX holds them in w1, at the
// same bits, and neither reads the other word: the F3DEX decoders serve
// with the words exchanged. The flag swaps the two vertices and is always
// 0; a width of 0 is the plain one-pixel line.
int32_t decode_sp_line_w3d_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1) { return decode_sp_line_w3d(rec, w1, w0); }

int32_t decode_sp_line_3d_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1) { return decode_sp_line_3d(rec, w1, w0); }

} // namespace tessel
