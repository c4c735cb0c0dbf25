// Decoders of the RDP state commands: the syncs and no-ops, the one-word
// operands, the blend, environment, fog and primitive colors, keying, color
// conversion, primitive depth and the whole other-mode word.
#include "core/arg_slots.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

int32_t decode_no_args(macro_rec *rec, uint32_t id)
{
    start_record(rec, id);
    return 0;
}

// A command whose one argument is its second word.
int32_t decode_word(macro_rec *rec, uint32_t id, uint32_t w1, arg_fmt fmt = fmt_hex32)
{
    start_record(rec, id);
    set_arg(rec, WORD_VALUE, w1, fmt);
    return 0;
}

// The r, g, b and a bytes of w1 as arguments k to k + 3.
void set_color(macro_rec *rec, int k, uint32_t w1)
{
    set_arg(rec, k, bits(w1, 31, 24), fmt_color);
    set_arg(rec, k + 1, bits(w1, 23, 16), fmt_color);
    set_arg(rec, k + 2, bits(w1, 15, 8), fmt_color);
    set_arg(rec, k + 3, bits(w1, 7, 0), fmt_color);
}

int32_t decode_color(macro_rec *rec, uint32_t id, uint32_t w1)
{
    start_record(rec, id);
    set_color(rec, 0, w1);
    return 0;
}

// Key widths are signed 4.8 numbers in 12-bit fields.
uint32_t key_width(uint32_t field) { return sign_extend(field, 12); }

// Conversion coefficients are signed 9-bit fields.
void set_coefficient(macro_rec *rec, int k, uint32_t field) { set_arg(rec, k, sign_extend(field, 9), fmt_cv_coeff); }

} // namespace

int32_t decode_dp_full_sync(macro_rec *rec, uint32_t, uint32_t) { return decode_no_args(rec, ID_DP_FULL_SYNC); }
int32_t decode_dp_load_sync(macro_rec *rec, uint32_t, uint32_t) { return decode_no_args(rec, ID_DP_LOAD_SYNC); }
int32_t decode_dp_tile_sync(macro_rec *rec, uint32_t, uint32_t) { return decode_no_args(rec, ID_DP_TILE_SYNC); }
int32_t decode_dp_pipe_sync(macro_rec *rec, uint32_t, uint32_t) { return decode_no_args(rec, ID_DP_PIPE_SYNC); }
int32_t decode_dp_no_op(macro_rec *rec, uint32_t, uint32_t) { return decode_no_args(rec, ID_DP_NO_OP); }

// A zero tag is the plain no-op.
int32_t decode_dp_no_op_tag(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (w1 == 0)
        return decode_dp_no_op(rec, w0, w1);
    return decode_word(rec, ID_DP_NO_OP_TAG, w1);
}

int32_t decode_dp_set_fill_color(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_word(rec, ID_DP_SET_FILL_COLOR, w1);
}

int32_t decode_dp_set_depth_image(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_word(rec, ID_DP_SET_DEPTH_IMAGE, w1, fmt_address);
}

int32_t decode_dp_half1(macro_rec *rec, uint32_t, uint32_t w1) { return decode_word(rec, ID_DP_HALF1, w1); }
int32_t decode_dp_half2(macro_rec *rec, uint32_t, uint32_t w1) { return decode_word(rec, ID_DP_HALF2, w1); }

int32_t decode_dp_set_blend_color(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_color(rec, ID_DP_SET_BLEND_COLOR, w1);
}

int32_t decode_dp_set_env_color(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_color(rec, ID_DP_SET_ENV_COLOR, w1);
}
int32_t decode_dp_set_fog_color(macro_rec *rec, uint32_t, uint32_t w1)
{
    return decode_color(rec, ID_DP_SET_FOG_COLOR, w1);
}

// The minimum level and the level-of-detail fraction, then the color.
int32_t decode_dp_set_prim_color(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_SET_PRIM_COLOR);
    set_arg(rec, 0, bits(w0, 15, 8), fmt_qu08);
    set_arg(rec, 1, bits(w0, 7, 0), fmt_qu08);
    set_color(rec, 2, w1);
    return 0;
}

// Center, scale and width of green, then of blue.
int32_t decode_dp_set_key_gb(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_SET_KEY_GB);
    set_arg(rec, 0, bits(w1, 31, 24), fmt_color);
    set_arg(rec, 1, bits(w1, 23, 16), fmt_color);
    set_arg(rec, 2, key_width(bits(w0, 23, 12)), fmt_qs48);
    set_arg(rec, 3, bits(w1, 15, 8), fmt_color);
    set_arg(rec, 4, bits(w1, 7, 0), fmt_color);
    set_arg(rec, 5, key_width(bits(w0, 11, 0)), fmt_qs48);
    return 0;
}

int32_t decode_dp_set_key_r(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_DP_SET_KEY_R);
    set_arg(rec, 0, bits(w1, 15, 8), fmt_color);
    set_arg(rec, 1, bits(w1, 7, 0), fmt_color);
    set_arg(rec, 2, key_width(bits(w1, 27, 16)), fmt_qs48);
    return 0;
}

// k2 straddles the words: its four high bits end w0, its five low bits
// begin w1.
int32_t decode_dp_set_convert(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_SET_CONVERT);
    set_coefficient(rec, 0, bits(w0, 21, 13));
    set_coefficient(rec, 1, bits(w0, 12, 4));
    set_coefficient(rec, 2, bits(w0, 3, 0) << 5 | bits(w1, 31, 27));
    set_coefficient(rec, 3, bits(w1, 26, 18));
    set_coefficient(rec, 4, bits(w1, 17, 9));
    set_coefficient(rec, 5, bits(w1, 8, 0));
    return 0;
}

int32_t decode_dp_set_prim_depth(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_DP_SET_PRIM_DEPTH);
    set_arg(rec, 0, sign_extend(bits(w1, 31, 16), 16));
    set_arg(rec, 1, sign_extend(bits(w1, 15, 0), 16));
    return 0;
}

// The high other-mode word is w0 below the opcode, the low word is w1.
int32_t decode_dp_set_other_mode(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_SET_OTHER_MODE);
    set_arg(rec, 0, bits(w0, 23, 0), fmt_othermode_hi_all);
    set_arg(rec, 1, w1, fmt_othermode_lo_all);
    return 0;
}

} // namespace tessel
