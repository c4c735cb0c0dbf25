// Decoders of the RDP texture commands: the color and texture image
// addresses, the tile descriptor and its size, and the texture and palette
// loads.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

int32_t decode_image(macro_rec *rec, uint32_t id, uint32_t w0, uint32_t w1)
{
    start_record(rec, id);
    set_arg(rec, 0, bits(w0, 23, 21), fmt_im_fmt);
    set_arg(rec, 1, bits(w0, 20, 19), fmt_im_siz);
    // The command holds the width minus one.
    set_arg(rec, 2, bits(w0, 11, 0) + 1);
    set_arg(rec, 3, w1, fmt_address);
    return 0;
}

// The tile, then the upper-left corner from w0 and the lower-right one from
// w1, each coordinate printed with coord.
int32_t decode_tile_area(macro_rec *rec, uint32_t id, arg_fmt coord, uint32_t w0, uint32_t w1)
{
    start_record(rec, id);
    set_arg(rec, 0, bits(w1, 26, 24), fmt_tile);
    set_arg(rec, 1, bits(w0, 23, 12), coord);
    set_arg(rec, 2, bits(w0, 11, 0), coord);
    set_arg(rec, 3, bits(w1, 23, 12), coord);
    set_arg(rec, 4, bits(w1, 11, 0), coord);
    return 0;
}

} // namespace

int32_t decode_dp_set_color_image(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_image(rec, ID_DP_SET_COLOR_IMAGE, w0, w1);
}

int32_t decode_dp_set_texture_image(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_image(rec, ID_DP_SET_TEXTURE_IMAGE, w0, w1);
}

int32_t decode_dp_set_tile(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_DP_SET_TILE);
    set_arg(rec, 0, bits(w0, 23, 21), fmt_im_fmt);
    set_arg(rec, 1, bits(w0, 20, 19), fmt_im_siz);
    set_arg(rec, 2, bits(w0, 17, 9));
    set_arg(rec, 3, bits(w0, 8, 0), fmt_hex16);
    set_arg(rec, 4, bits(w1, 26, 24), fmt_tile);
    set_arg(rec, 5, bits(w1, 23, 20));
    set_arg(rec, 6, bits(w1, 19, 18), fmt_cm);
    set_arg(rec, 7, bits(w1, 17, 14), fmt_tx_mask);
    set_arg(rec, 8, bits(w1, 13, 10), fmt_tx_shift);
    set_arg(rec, 9, bits(w1, 9, 8), fmt_cm);
    set_arg(rec, 10, bits(w1, 7, 4), fmt_tx_mask);
    set_arg(rec, 11, bits(w1, 3, 0), fmt_tx_shift);
    return 0;
}

// The corners of tile sizes and tile loads are 10.2 fixed-point numbers.
int32_t decode_dp_set_tile_size(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_tile_area(rec, ID_DP_SET_TILE_SIZE, fmt_qu102, w0, w1);
}

int32_t decode_dp_load_tile(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_tile_area(rec, ID_DP_LOAD_TILE, fmt_qu102, w0, w1);
}

// A block load's lower-right corner is the last texel and the line step.
int32_t decode_dp_load_block(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    return decode_tile_area(rec, ID_DP_LOAD_BLOCK, nullptr, w0, w1);
}

// The count is the number of palette entries minus one, as the command
// holds it.
int32_t decode_dp_load_tlut_cmd(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_DP_LOAD_TLUT_CMD);
    set_arg(rec, 0, bits(w1, 26, 24), fmt_tile);
    set_arg(rec, 1, bits(w1, 23, 14));
    return 0;
}

} // namespace tessel
