// Decoders of F3DEX2's moveword command, which holds its index in
// w0[23:16] and its offset in w0[15:0]: fog, perspective normalisation,
// segments and the light count have their own macros; every other index
// and offset, the matrix elements included, prints as the general form.
#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/moveword.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

uint32_t mw_index(uint32_t w0) { return bits(w0, 23, 16); }
uint32_t mw_offset(uint32_t w0) { return bits(w0, 15, 0); }

// The moveword forms with a macro of their own, in the order they are
// tried. The fog and perspective forms read only w1, as in F3DEX.
constexpr moveword_form moveword_forms[] = {
    {MW_FOG, true, decode_sp_fog_position},
    {MW_PERSPNORM, true, decode_sp_persp_normalize},
    {MW_SEGMENT, false, decode_sp_segment_f3dex2},
    {MW_NUMLIGHT, true, decode_sp_num_lights_f3dex2},
};

constexpr moveword_layout f3dex2_layout = {moveword_forms, sizeof moveword_forms / sizeof moveword_forms[0],
                                           fmt_mw_index_f3dex2, fmt_mw_offset_f3dex2};

// The light count is stored as 24 bytes per directional light.
constexpr uint32_t LIGHT_SIZE = 24;

} // namespace

int32_t decode_move_wd_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_moveword_fields(rec, w0, w1, mw_index(w0), mw_offset(w0), f3dex2_layout);
}

int32_t decode_sp_segment_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_segment_at(rec, mw_offset(w0), w1);
}

// At least one light; no light count builds 0.
int32_t decode_sp_num_lights_f3dex2(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_NUM_LIGHTS);
    return set_checked_arg(rec, WORD_VALUE, w1 / LIGHT_SIZE, w1 % LIGHT_SIZE == 0 && w1 >= LIGHT_SIZE);
}

} // namespace tessel
