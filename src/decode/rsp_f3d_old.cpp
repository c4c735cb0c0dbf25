// Decoders of the old Fast3D: the continuation half-word of a texture
// rectangle, the command of opcode 0xB4 that is the perspective scale or
// a first half-word, and the moveword command, whose perspective index is
// no macro of its own.
#include <cstdint>

#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/moveword.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// The forms of Fast3D's moveword but the perspective scale.
constexpr moveword_form moveword_forms[] = {
    {MW_FOG, true, decode_sp_fog_position},          {MW_SEGMENT, false, decode_sp_segment},
    {MW_NUMLIGHT, true, decode_sp_num_lights},       {MW_MATRIX, false, decode_sp_insert_matrix},
    {MW_POINTS, false, decode_sp_modify_vertex_f3d},
};

constexpr moveword_layout f3d_old_layout = {moveword_forms, sizeof moveword_forms / sizeof moveword_forms[0],
                                            fmt_mw_index, fmt_mw_offset};

// The largest scale of gsSPPerspNormalize, which is an unsigned 0.16
// number.
constexpr uint32_t MAX_PERSP_SCALE = 0xFFFF;

} // namespace

int32_t decode_dp_half_cont(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_DP_HALF_CONT);
    set_arg(rec, WORD_VALUE, w1, fmt_hex32);
    return 0;
}

// A word that a scale can be is gsSPPerspNormalize; any other is the first
// half-word.
int32_t decode_dp_half1_f3d_old(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (w1 <= MAX_PERSP_SCALE)
        return decode_sp_persp_normalize(rec, w0, w1);
    return decode_dp_half1(rec, w0, w1);
}

int32_t decode_move_wd_f3d_old(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_moveword_fields(rec, w0, w1, bits(w0, 7, 0), bits(w0, 23, 8), f3d_old_layout);
}

} // namespace tessel
