// Decoders of the moveword command: fog, perspective normalisation,
// segments, the light count and matrix elements have their own macros;
// every other index and offset prints as the general form.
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

uint32_t mw_index(uint32_t w0) { return bits(w0, 7, 0); }
uint32_t mw_offset(uint32_t w0) { return bits(w0, 23, 8); }

// The moveword forms with a macro of their own, in the order they are
// tried.
constexpr moveword_form moveword_forms[] = {
    {MW_FOG, true, decode_sp_fog_position},      {MW_PERSPNORM, true, decode_sp_persp_normalize},
    {MW_SEGMENT, false, decode_sp_segment},      {MW_NUMLIGHT, true, decode_sp_num_lights},
    {MW_MATRIX, false, decode_sp_insert_matrix},
};

constexpr moveword_layout f3dex_layout = {moveword_forms, sizeof moveword_forms / sizeof moveword_forms[0],
                                          fmt_mw_index, fmt_mw_offset};

// Fog positions run from 0 to 1000.
bool is_fog_position(int64_t position) { return position >= 0 && position <= 1000; }

// The light count is stored as 0x80000000 plus 32 bytes per light, the
// ambient light included; at least one light besides it.
constexpr uint32_t NUMLIGHT_BASE = 0x80000000;
constexpr uint32_t LIGHT_SIZE = 32;

} // namespace

int32_t decode_moveword_fields(macro_rec *rec, uint32_t w0, uint32_t w1, uint32_t index, uint32_t offset,
                               const moveword_layout &layout)
{
    for (const moveword_form *form = layout.forms; form != layout.forms + layout.form_count; ++form) {
        if (form->index == index && (!form->offset_zero || offset == 0))
            return form->decode(rec, w0, w1);
    }
    // The general form prints the offset by what the index addresses.
    arg_fmt offset_format = index == MW_CLIP       ? fmt_mwo_clip
                            : index == MW_LIGHTCOL ? layout.light_color_offset_format
                                                   : fmt_hex16;
    start_record(rec, ID_MOVE_WD);
    set_arg(rec, MOVE_WD_INDEX, index, layout.index_format);
    set_arg(rec, MOVE_WD_OFFSET, offset, offset_format);
    set_arg(rec, MOVE_WD_DATA, w1, fmt_hex32);
    return 0;
}

int32_t decode_move_wd(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_moveword_fields(rec, w0, w1, mw_index(w0), mw_offset(w0), f3dex_layout);
}

int32_t decode_sp_fog_factor(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_FOG_FACTOR);
    set_arg(rec, 0, static_cast<uint32_t>(sign_extend(bits(w1, 31, 16), 16)));
    set_arg(rec, 1, static_cast<uint32_t>(sign_extend(bits(w1, 15, 0), 16)));
    return 0;
}

// The fog multiplier fm and offset fo turned back into the near and far
// positions they stand for; factors whose positions fall outside 0 to
// 1000 stay factors. fo times 128000 / fm can need 33 bits.
int32_t decode_sp_fog_position(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    int64_t fm = sign_extend(bits(w1, 31, 16), 16);
    int64_t fo = sign_extend(bits(w1, 15, 0), 16);
    if (fm == 0)
        return decode_sp_fog_factor(rec, w0, w1);
    int64_t range = 128000 / fm;
    int64_t b = fo * range;
    int64_t shift = b > 0 ? (b + 255) / 256 : b < 0 ? (b - 255) / 256 : 0;
    int64_t min = 500 - shift;
    int64_t max = min + range;
    if (!is_fog_position(min) || !is_fog_position(max))
        return decode_sp_fog_factor(rec, w0, w1);
    start_record(rec, ID_SP_FOG_POSITION);
    set_arg(rec, 0, static_cast<uint32_t>(min));
    set_arg(rec, 1, static_cast<uint32_t>(max));
    return 0;
}

int32_t decode_sp_persp_normalize(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_PERSP_NORMALIZE);
    set_arg(rec, 0, bits(w1, 15, 0), fmt_qu016);
    return 0;
}

int32_t decode_sp_segment(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_segment_at(rec, mw_offset(w0), w1);
}

// The offset is four times the segment number, 0 to 15.
int32_t decode_segment_at(macro_rec *rec, uint32_t offset, uint32_t w1)
{
    start_record(rec, ID_SP_SEGMENT);
    int32_t bad = set_checked_arg(rec, 0, offset >> 2, offset % 4 == 0 && offset <= 60, fmt_hex8);
    set_arg(rec, 1, w1, fmt_hex32);
    return bad;
}

int32_t decode_sp_num_lights(macro_rec *rec, uint32_t, uint32_t w1)
{
    uint32_t count = ((w1 - NUMLIGHT_BASE) / LIGHT_SIZE) - 1;
    bool ok = w1 >= NUMLIGHT_BASE + 2 * LIGHT_SIZE && w1 % LIGHT_SIZE == 0;
    start_record(rec, ID_SP_NUM_LIGHTS);
    return set_checked_arg(rec, WORD_VALUE, count, ok);
}

int32_t decode_sp_insert_matrix(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP_INSERT_MATRIX);
    set_arg(rec, 0, mw_offset(w0), fmt_mwo_matrix);
    set_arg(rec, 1, w1, fmt_hex32);
    return 0;
}

} // namespace tessel
