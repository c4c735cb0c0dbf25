// Decoders of the RSP geometry commands: vertex loads and modification,
// the vertex-range cull, triangles, quadrangles and lines.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

// The low ten bits hold the size of the loaded vertices, 16 bytes each,
// minus one; no count of 0 can match them.
int32_t decode_sp_vertex(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t count = bits(w0, 15, 10);
    start_record(rec, ID_SP_VERTEX);
    set_arg(rec, 0, w1, fmt_address);
    int32_t bad = set_checked_arg(rec, 1, count, bits(w0, 9, 0) == 16 * count - 1);
    bad |= set_vertex_arg(rec, 2, bits(w0, 23, 16));
    return bad;
}

int32_t decode_sp_modify_vertex(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP_MODIFY_VERTEX);
    int32_t bad = set_vertex_arg(rec, 0, bits(w0, 15, 0));
    set_arg(rec, 1, bits(w0, 23, 16), fmt_mwo_point);
    set_arg(rec, 2, w1, fmt_hex32);
    return bad;
}

int32_t decode_sp_cull_display_list(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP_CULL_DISPLAY_LIST);
    int32_t bad = set_vertex_arg(rec, 0, bits(w0, 15, 0));
    bad |= set_vertex_arg(rec, 1, bits(w1, 15, 0));
    return bad;
}

int32_t decode_sp1_triangle(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP1_TRIANGLE);
    return set_triangle_args(rec, 0, w1);
}

// Two triangles that share their first and last edge vertices as a
// quadrangle expands to (a = d and c = e) print as that quadrangle.
int32_t decode_sp2_triangles(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (bits(w0, 23, 16) == bits(w1, 23, 16) && bits(w0, 7, 0) == bits(w1, 15, 8))
        return decode_sp1_quadrangle(rec, w0, w1);
    start_record(rec, ID_SP2_TRIANGLES);
    int32_t bad = set_triangle_args(rec, 0, w0);
    return bad | set_triangle_args(rec, 4, w1);
}

// The quadrangle (v0, v1, v2, v3) is the triangles (v0, v1, v2) and
// (v0, v2, v3): a vertex that appears twice is marked when its two fields
// disagree.
int32_t decode_sp1_quadrangle(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t a = bits(w0, 23, 16), b = bits(w0, 15, 8), c = bits(w0, 7, 0);
    uint32_t d = bits(w1, 23, 16), e = bits(w1, 15, 8), f = bits(w1, 7, 0);
    auto same_vertex = [](uint32_t x, uint32_t y) { return (x & 1) == 0 && (y & 1) == 0 && x >> 1 == y >> 1; };
    start_record(rec, ID_SP1_QUADRANGLE);
    int32_t bad = set_checked_arg(rec, 0, a >> 1, same_vertex(a, d));
    bad |= set_vertex_arg(rec, 1, b);
    bad |= set_checked_arg(rec, 2, e >> 1, same_vertex(c, e));
    bad |= set_vertex_arg(rec, 3, f);
    set_arg(rec, 4, 0);
    return bad;
}

// A line of width 0 is the plain one-pixel line.
int32_t decode_sp_line_w3d(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t width = bits(w1, 7, 0);
    if (width == 0)
        return decode_sp_line_3d(rec, w0, w1);
    start_record(rec, ID_SP_LINE_W3D);
    int32_t bad = set_vertex_arg(rec, 0, bits(w1, 23, 16));
    bad |= set_vertex_arg(rec, 1, bits(w1, 15, 8));
    set_arg(rec, 2, width);
    set_arg(rec, 3, 0);
    return bad;
}

int32_t decode_sp_line_3d(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_LINE_3D);
    int32_t bad = set_vertex_arg(rec, 0, bits(w1, 23, 16));
    bad |= set_vertex_arg(rec, 1, bits(w1, 15, 8));
    set_arg(rec, 2, 0);
    return bad;
}

} // namespace tessel
