// The decoder of the combine command: gsDPSetCombineMode with two preset
// names when both cycles are GBI presets, gsDPSetCombineLERP with the
// sixteen inputs one by one otherwise.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// The raw input fields of both cycles.
void unpack_combine(uint32_t w0, uint32_t w1, cc_cycle &first, cc_cycle &second)
{
    first.a = bits(w0, 23, 20);
    first.b = bits(w1, 31, 28);
    first.c = bits(w0, 19, 15);
    first.d = bits(w1, 17, 15);
    first.aa = bits(w0, 14, 12);
    first.ab = bits(w1, 14, 12);
    first.ac = bits(w0, 11, 9);
    first.ad = bits(w1, 11, 9);

    second.a = bits(w0, 8, 5);
    second.b = bits(w1, 27, 24);
    second.c = bits(w0, 4, 0);
    second.d = bits(w1, 8, 6);
    second.aa = bits(w1, 23, 21);
    second.ab = bits(w1, 5, 3);
    second.ac = bits(w1, 20, 18);
    second.ad = bits(w1, 2, 0);
}

// The formatters of one cycle's inputs, in gsDPSetCombineLERP order.
constexpr arg_fmt input_fmts[8] = {
    fmt_cc_rgb_a,     fmt_cc_rgb_b,     fmt_cc_rgb_c,   fmt_cc_rgb_d,
    fmt_cc_alpha_abd, fmt_cc_alpha_abd, fmt_cc_alpha_c, fmt_cc_alpha_abd,
};

// One cycle's inputs as arguments k to k + 7.
void set_inputs(macro_rec *rec, int k, const cc_cycle &cycle)
{
    const int32_t inputs[8] = {cycle.a, cycle.b, cycle.c, cycle.d, cycle.aa, cycle.ab, cycle.ac, cycle.ad};
    for (int i = 0; i < 8; ++i)
        set_arg(rec, k + i, inputs[i], input_fmts[i]);
}

// The preset rows of both cycles, which must both have been found.
int32_t decode_presets(macro_rec *rec, int32_t first, int32_t second)
{
    start_record(rec, ID_DP_SET_COMBINE_MODE);
    set_arg(rec, 0, first, fmt_cc_preset);
    set_arg(rec, 1, second, fmt_cc_preset);
    return 0;
}

} // namespace

// For a command whose two cycles are presets: the combine decoder gives
// this form for exactly those.
int32_t decode_dp_set_combine_mode(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    cc_cycle first, second;
    unpack_combine(w0, w1, first, second);
    return decode_presets(rec, find_cc_preset(first), find_cc_preset(second));
}

// One cycle without a preset is enough for the sixteen inputs; the other
// cycle's preset is then not shown.
int32_t decode_dp_set_combine_lerp(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    cc_cycle first, second;
    unpack_combine(w0, w1, first, second);
    int32_t first_preset = find_cc_preset(first);
    int32_t second_preset = find_cc_preset(second);
    if (first_preset >= 0 && second_preset >= 0)
        return decode_presets(rec, first_preset, second_preset);

    start_record(rec, ID_DP_SET_COMBINE_LERP);
    set_inputs(rec, 0, first);
    set_inputs(rec, 8, second);
    return 0;
}

} // namespace tessel
