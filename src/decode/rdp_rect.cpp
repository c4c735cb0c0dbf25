// Decoders of the RDP rectangle commands: fill and texture rectangles and
// the scissor box. Their corners are pairs of 10.2 fixed-point numbers in
// bits 23 to 12 and 11 to 0 of a word.
#include "core/arg_slots.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// The fraction bits of the corners in either word of a scissor command.
constexpr uint32_t CORNER_FRACTION_BITS = 0x00003003;

// The corner in word w as arguments k and k + 1, whole 10.2 numbers.
void set_corner(macro_rec *rec, int k, uint32_t w)
{
    set_arg(rec, k, bits(w, 23, 12), fmt_qu102);
    set_arg(rec, k + 1, bits(w, 11, 0), fmt_qu102);
}

// The same corner in whole pixels: the fraction bits are dropped.
void set_pixel_corner(macro_rec *rec, int k, uint32_t w)
{
    set_arg(rec, k, bits(w, 23, 14));
    set_arg(rec, k + 1, bits(w, 11, 2));
}

// Only the first command of a texture rectangle: the half commands after
// it are decoded on their own.
int32_t decode_texture_rectangle(macro_rec *rec, uint32_t id, uint32_t w0, uint32_t w1)
{
    start_record(rec, id);
    set_corner(rec, TEX_RECT_ULX, w1);
    set_corner(rec, TEX_RECT_LRX, w0);
    set_arg(rec, TEX_RECT_TILE, bits(w1, 26, 24), fmt_tile);
    return 0;
}

uint32_t scissor_mode(uint32_t w1) { return bits(w1, 25, 24); }

} // namespace

int32_t decode_dp_fill_rectangle(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_FILL_RECTANGLE);
    set_pixel_corner(rec, 0, w1);
    set_pixel_corner(rec, 2, w0);
    return 0;
}

int32_t decode_tex_rect(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_texture_rectangle(rec, ID_TEX_RECT, w0, w1);
}

int32_t decode_tex_rect_flip(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_texture_rectangle(rec, ID_TEX_RECT_FLIP, w0, w1);
}

int32_t decode_dp_set_scissor(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_SET_SCISSOR);
    set_arg(rec, 0, scissor_mode(w1), fmt_scissor_mode);
    set_pixel_corner(rec, 1, w0);
    set_pixel_corner(rec, 3, w1);
    return 0;
}

// A box on whole pixels takes the integer form.
int32_t decode_dp_set_scissor_frac(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (((w0 | w1) & CORNER_FRACTION_BITS) == 0)
        return decode_dp_set_scissor(rec, w0, w1);
    start_record(rec, ID_DP_SET_SCISSOR_FRAC);
    set_arg(rec, 0, scissor_mode(w1), fmt_scissor_mode);
    set_corner(rec, 1, w0);
    set_corner(rec, 3, w1);
    return 0;
}

} // namespace tessel
