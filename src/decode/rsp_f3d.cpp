// Decoders of the commands that Fast3D encodes in its own way: the vertex
// load, one triangle, lines, the vertex-range cull, the moveword command
// with its vertex modification, and the geometry mode without a clipping
// bit. Fast3D stores a triangle's or line's vertices times ten and the
// cull's vertices times forty.
#include <cstdint>

#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// The size of one vertex in bytes, and a vertex's distance in the fields
// of the cull command and of the vertex modification.
constexpr uint32_t VERTEX_SIZE = 16;
constexpr uint32_t VERTEX_STRIDE = 40;

// The vertex buffer has 16 slots.
constexpr uint32_t LAST_SLOT = 15;

// A field that holds ten times a vertex index: the index, marked unless a
// multiple of ten. Indices above 15 are accepted.
int32_t set_vertex10_arg(macro_rec *rec, int k, uint32_t field)
{
    return set_checked_arg(rec, k, field / 10, field % 10 == 0);
}

// A cull field, forty times a vertex slot.
bool is_cull_field(uint32_t field) { return field % VERTEX_STRIDE == 0 && field / VERTEX_STRIDE <= LAST_SLOT; }

// The two vertices of a line, from slot 0 on; the flag goes in slot k.
int32_t set_line_args(macro_rec *rec, uint32_t w1, int k)
{
    int32_t bad = set_vertex10_arg(rec, 0, bits(w1, 23, 16));
    bad |= set_vertex10_arg(rec, 1, bits(w1, 15, 8));
    set_arg(rec, k, bits(w1, 31, 24));
    return bad;
}

} // namespace

// Count minus one and first slot share a byte; the low half holds the
// byte length of the vertices, which must match the count.
int32_t decode_sp_vertex_f3d(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t count = bits(w0, 23, 20) + 1;
    start_record(rec, ID_SP_VERTEX);
    set_arg(rec, 0, w1, fmt_address);
    int32_t bad = set_checked_arg(rec, 1, count, bits(w0, 15, 0) == VERTEX_SIZE * count);
    set_arg(rec, 2, bits(w0, 19, 16));
    return bad;
}

// The flag is the top byte of w1; w0 below the opcode is padding.
int32_t decode_sp1_triangle_f3d(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP1_TRIANGLE);
    int32_t bad = set_vertex10_arg(rec, 0, bits(w1, 23, 16));
    bad |= set_vertex10_arg(rec, 1, bits(w1, 15, 8));
    bad |= set_vertex10_arg(rec, 2, bits(w1, 7, 0));
    set_arg(rec, 3, bits(w1, 31, 24));
    return bad;
}

// The command stores the first slot and the last slot plus one, each
// masked to four bits: a field of 0 is the last slot 15.
int32_t decode_sp_cull_display_list_f3d(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t first = bits(w0, 15, 0), last = bits(w1, 15, 0);
    start_record(rec, ID_SP_CULL_DISPLAY_LIST);
    int32_t bad = set_checked_arg(rec, 0, first / VERTEX_STRIDE, is_cull_field(first));
    bad |= set_checked_arg(rec, 1, (last / VERTEX_STRIDE + LAST_SLOT) & LAST_SLOT, is_cull_field(last));
    return bad;
}

// A line of width 0 is the plain one-pixel line.
int32_t decode_sp_line_w3d_f3d(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t width = bits(w1, 7, 0);
    if (width == 0)
        return decode_sp_line_3d_f3d(rec, w0, w1);
    start_record(rec, ID_SP_LINE_W3D);
    int32_t bad = set_line_args(rec, w1, 3);
    set_arg(rec, 2, width);
    return bad;
}

int32_t decode_sp_line_3d_f3d(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_LINE_3D);
    return set_line_args(rec, w1, 2);
}

// Index 12 modifies a vertex; every other index reads as in F3DEX.
int32_t decode_move_wd_f3d(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (bits(w0, 7, 0) == MW_POINTS)
        return decode_sp_modify_vertex_f3d(rec, w0, w1);
    return decode_move_wd(rec, w0, w1);
}

// The offset is forty times the vertex plus the offset within it, which
// is always taken below 40.
int32_t decode_sp_modify_vertex_f3d(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t offset = bits(w0, 23, 8);
    start_record(rec, ID_SP_MODIFY_VERTEX);
    set_arg(rec, 0, offset / VERTEX_STRIDE);
    set_arg(rec, 1, offset % VERTEX_STRIDE, fmt_mwo_point);
    set_arg(rec, 2, w1, fmt_hex32);
    return 0;
}

int32_t decode_sp_set_geometry_mode_f3d(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_SET_GEOMETRY_MODE);
    set_arg(rec, 0, w1, fmt_geometry_mode_f3d);
    return 0;
}

int32_t decode_sp_clear_geometry_mode_f3d(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_CLEAR_GEOMETRY_MODE);
    set_arg(rec, 0, w1, fmt_geometry_mode_f3d);
    return 0;
}

} // namespace tessel
