// Texture rectangles: a gsTexRect or gsTexRectFlip command followed by the
// gsDPHalf1 and gsDPHalf2 commands that carry its texture coordinates and
// slopes fold into gsSPTextureRectangle or gsSPTextureRectangleFlip.
#include "core/handlers.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "sequence/fold.h"

namespace tessel {

namespace {

constexpr int TILE_SLOT = 4;

// A 16-bit two's-complement field, sign-extended to 32 bits.
uint32_t s16(uint32_t field) { return static_cast<uint32_t>(int32_t{static_cast<int16_t>(field & 0xFFFF)}); }

int32_t fold_texture_rectangle(macro_rec *rec, int32_t n, uint32_t rect_id, uint32_t macro_id)
{
    if (n < 3 || rec[0].id != rect_id || rec[1].id != ID_DP_HALF1 || rec[2].id != ID_DP_HALF2)
        return 0;
    uint32_t corners[4] = {rec[0].arg[0], rec[0].arg[1], rec[0].arg[2], rec[0].arg[3]};
    uint32_t coords = rec[1].arg[0];
    uint32_t slopes = rec[2].arg[0];

    int32_t absorbed = fold_run(rec, n, 3, macro_id, keep_slot(TILE_SLOT));
    for (int slot = 0; slot < 4; ++slot)
        set_arg(rec, slot, corners[slot], fmt_qu102);
    set_arg(rec, 5, s16(coords >> 16), fmt_qs105);
    set_arg(rec, 6, s16(coords), fmt_qs105);
    set_arg(rec, 7, s16(slopes >> 16), fmt_qs510);
    set_arg(rec, 8, s16(slopes), fmt_qs510);
    return absorbed;
}

} // namespace

int32_t fold_sp_texture_rectangle(macro_rec *rec, int32_t n, const macro_def &)
{
    return fold_texture_rectangle(rec, n, ID_TEX_RECT, ID_SP_TEXTURE_RECTANGLE);
}

int32_t fold_sp_texture_rectangle_flip(macro_rec *rec, int32_t n, const macro_def &)
{
    return fold_texture_rectangle(rec, n, ID_TEX_RECT_FLIP, ID_SP_TEXTURE_RECTANGLE_FLIP);
}

} // namespace tessel
