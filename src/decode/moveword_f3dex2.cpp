// Decoders of F3DEX2's moveword command, which holds its index in
// w0[23:16] and its offset in w0[15:0]: fog, perspective normalisation,
// segments and the light count have their own macros; every other index
// and offset, the matrix elements included, prints as the general form.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

constexpr uint32_t MW_NUMLIGHT = 2;
constexpr uint32_t MW_CLIP = 4;
constexpr uint32_t MW_SEGMENT = 6;
constexpr uint32_t MW_FOG = 8;
constexpr uint32_t MW_LIGHTCOL = 10;
constexpr uint32_t MW_PERSPNORM = 14;

uint32_t mw_index(uint32_t w0) { return bits(w0, 23, 16); }
uint32_t mw_offset(uint32_t w0) { return bits(w0, 15, 0); }

// The moveword forms with a macro of their own, in the order they are
// tried; a form that needs offset 0 leaves any other offset to the
// general form. The fog and perspective forms read only w1, as in F3DEX.
struct moveword_form {
    uint32_t index;
    bool offset_zero;
    decode_fn decode;
};

constexpr moveword_form moveword_forms[] = {
    {MW_FOG, true, decode_sp_fog_position},
    {MW_PERSPNORM, true, decode_sp_persp_normalize},
    {MW_SEGMENT, false, decode_sp_segment_f3dex2},
    {MW_NUMLIGHT, true, decode_sp_num_lights_f3dex2},
};

arg_fmt offset_format(uint32_t index)
{
    if (index == MW_CLIP)
        return fmt_mwo_clip;
    if (index == MW_LIGHTCOL)
        return fmt_mw_offset_f3dex2;
    return fmt_hex16;
}

// The light count is stored as 24 bytes per directional light.
constexpr uint32_t LIGHT_SIZE = 24;

} // namespace

int32_t decode_move_wd_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t index = mw_index(w0);
    uint32_t offset = mw_offset(w0);
    for (const moveword_form &form : moveword_forms) {
        if (form.index == index && (!form.offset_zero || offset == 0))
            return form.decode(rec, w0, w1);
    }
    start_record(rec, ID_MOVE_WD);
    set_arg(rec, 0, index, fmt_mw_index_f3dex2);
    set_arg(rec, 1, offset, offset_format(index));
    set_arg(rec, 2, w1, fmt_hex32);
    return 0;
}

// The offset is four times the segment number, 0 to 15.
int32_t decode_sp_segment_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t offset = mw_offset(w0);
    start_record(rec, ID_SP_SEGMENT);
    int32_t bad = set_checked_arg(rec, 0, offset >> 2, offset % 4 == 0 && offset <= 60, fmt_hex8);
    set_arg(rec, 1, w1, fmt_hex32);
    return bad;
}

// At least one light; no light count builds 0.
int32_t decode_sp_num_lights_f3dex2(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_NUM_LIGHTS);
    return set_checked_arg(rec, 0, w1 / LIGHT_SIZE, w1 % LIGHT_SIZE == 0 && w1 >= LIGHT_SIZE);
}

} // namespace tessel
