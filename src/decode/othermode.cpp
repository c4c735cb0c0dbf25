// The decoders of the set-othermode-H and set-othermode-L commands, which
// name the bits they change by a shift and a length, and the handlers of the
// single-field forms that those pairs select.
#include "decode/othermode.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// The general row whose command a single-field form sets bits of.
enum othermode_word : uint32_t { OTHERMODE_H = ID_SP_SET_OTHER_MODE_HI, OTHERMODE_L = ID_SP_SET_OTHER_MODE_LO };

// A single-field form: the command and the shift and length that select
// it, its macro and the formatters of its arguments, each of which is the
// whole data word.
struct field_form {
    othermode_word word;
    uint32_t shift;
    uint32_t length;
    uint32_t id;
    arg_fmt fmt[2];
};

// clang-format off
constexpr field_form field_forms[] = {
    {OTHERMODE_H, 4, 2, ID_DP_SET_ALPHA_DITHER, {fmt_alpha_dither}},
    {OTHERMODE_H, 6, 2, ID_DP_SET_COLOR_DITHER, {fmt_color_dither}},
    {OTHERMODE_H, 8, 1, ID_DP_SET_COMBINE_KEY, {fmt_combine_key}},
    {OTHERMODE_H, 9, 3, ID_DP_SET_TEXTURE_CONVERT, {fmt_texture_convert}},
    {OTHERMODE_H, 12, 2, ID_DP_SET_TEXTURE_FILTER, {fmt_texture_filter}},
    {OTHERMODE_H, 14, 2, ID_DP_SET_TEXTURE_LUT, {fmt_texture_lut}},
    {OTHERMODE_H, 16, 1, ID_DP_SET_TEXTURE_LOD, {fmt_texture_lod}},
    {OTHERMODE_H, 17, 2, ID_DP_SET_TEXTURE_DETAIL, {fmt_texture_detail}},
    {OTHERMODE_H, 19, 1, ID_DP_SET_TEXTURE_PERSP, {fmt_texture_persp}},
    {OTHERMODE_H, 20, 2, ID_DP_SET_CYCLE_TYPE, {fmt_cycle_type}},
    {OTHERMODE_H, 23, 1, ID_DP_PIPELINE_MODE, {fmt_pipeline_mode}},
    {OTHERMODE_L, 0, 2, ID_DP_SET_ALPHA_COMPARE, {fmt_alpha_compare}},
    {OTHERMODE_L, 2, 1, ID_DP_SET_DEPTH_SOURCE, {fmt_depth_source}},
    {OTHERMODE_L, 3, 29, ID_DP_SET_RENDER_MODE, {fmt_render_mode_c1, fmt_render_mode_c2}},
};
// clang-format on

// The data word is neither masked nor tested: bits outside the field print
// as well.
int32_t decode_field_form(macro_rec *rec, const field_form &form, uint32_t w1)
{
    start_record(rec, form.id);
    for (int k = 0; k < 2 && form.fmt[k] != nullptr; ++k)
        set_arg(rec, k, w1, form.fmt[k]);
    return 0;
}

// The form of the single-field row id; every such row is in the table.
int32_t decode_field_row(macro_rec *rec, uint32_t id, uint32_t w1)
{
    const field_form *form = field_forms;
    while (form->id != id)
        ++form;
    return decode_field_form(rec, *form, w1);
}

} // namespace

// The command of one of the two words: its single-field form when one has
// its shift and length, otherwise the general form (gsSPSetOtherModeHi or
// Lo), which counts as not recognised.
int32_t decode_othermode_fields(macro_rec *rec, bool high, uint32_t shift, uint32_t length, uint32_t w1)
{
    othermode_word word = high ? OTHERMODE_H : OTHERMODE_L;
    for (const field_form &form : field_forms)
        if (form.word == word && form.shift == shift && form.length == length)
            return decode_field_form(rec, form, w1);

    start_record(rec, word);
    set_arg(rec, 0, shift, high ? fmt_mdsft_hi : fmt_mdsft_lo);
    set_arg(rec, 1, length);
    set_arg(rec, 2, w1, high ? fmt_othermode_hi_all : fmt_othermode_lo_all);
    return 1;
}

// F3DEX keeps the shift and the length themselves in w0.
int32_t decode_sp_set_other_mode_hi(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_othermode_fields(rec, true, bits(w0, 15, 8), bits(w0, 7, 0), w1);
}

int32_t decode_sp_set_other_mode_lo(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_othermode_fields(rec, false, bits(w0, 15, 8), bits(w0, 7, 0), w1);
}

int32_t decode_dp_set_alpha_dither(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_ALPHA_DITHER, w1);
}

int32_t decode_dp_set_color_dither(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_COLOR_DITHER, w1);
}

int32_t decode_dp_set_combine_key(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_COMBINE_KEY, w1);
}

int32_t decode_dp_set_texture_convert(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_TEXTURE_CONVERT, w1);
}

int32_t decode_dp_set_texture_filter(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_TEXTURE_FILTER, w1);
}

int32_t decode_dp_set_texture_lut(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_TEXTURE_LUT, w1);
}

int32_t decode_dp_set_texture_lod(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_TEXTURE_LOD, w1);
}

int32_t decode_dp_set_texture_detail(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_TEXTURE_DETAIL, w1);
}

int32_t decode_dp_set_texture_persp(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_TEXTURE_PERSP, w1);
}

int32_t decode_dp_set_cycle_type(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_CYCLE_TYPE, w1);
}

int32_t decode_dp_pipeline_mode(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_PIPELINE_MODE, w1);
}

int32_t decode_dp_set_alpha_compare(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_ALPHA_COMPARE, w1);
}

int32_t decode_dp_set_depth_source(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_DEPTH_SOURCE, w1);
}

int32_t decode_dp_set_render_mode(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_field_row(rec, ID_DP_SET_RENDER_MODE, w1);
}

} // namespace tessel
