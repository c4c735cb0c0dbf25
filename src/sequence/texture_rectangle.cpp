// Texture rectangles: a gsTexRect or gsTexRectFlip command followed by the
// two half-words that carry its texture coordinates and slopes fold into
// gsSPTextureRectangle or gsSPTextureRectangleFlip. The half-words are
// gsDPHalf1 and gsDPHalf2, or in the old Fast3D gsDPHalf2 and
// gsDPHalfCont.
#include "core/arg_slots.h"
#include "core/handlers.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "sequence/fold.h"

namespace tessel {

namespace {

// A 16-bit two's-complement field, sign-extended to 32 bits.
uint32_t s16(uint32_t field) { return static_cast<uint32_t>(int32_t{static_cast<int16_t>(field & 0xFFFF)}); }

// The identities of a run's three records and of the macro it folds into.
struct rectangle_run {
    uint32_t rect_id;
    uint32_t coords_id;
    uint32_t slopes_id;
    uint32_t macro_id;
};

constexpr rectangle_run rectangle = {ID_TEX_RECT, ID_DP_HALF1, ID_DP_HALF2, ID_SP_TEXTURE_RECTANGLE};
constexpr rectangle_run rectangle_flip = {ID_TEX_RECT_FLIP, ID_DP_HALF1, ID_DP_HALF2, ID_SP_TEXTURE_RECTANGLE_FLIP};
constexpr rectangle_run old_rectangle = {ID_TEX_RECT, ID_DP_HALF2, ID_DP_HALF_CONT, ID_SP_TEXTURE_RECTANGLE};
constexpr rectangle_run old_rectangle_flip = {ID_TEX_RECT_FLIP, ID_DP_HALF2, ID_DP_HALF_CONT,
                                              ID_SP_TEXTURE_RECTANGLE_FLIP};

int32_t fold_texture_rectangle(macro_rec *rec, int32_t n, const rectangle_run &run)
{
    if (n < 3 || rec[0].id != run.rect_id || rec[1].id != run.coords_id || rec[2].id != run.slopes_id)
        return 0;
    uint32_t corners[4] = {rec[0].arg[TEX_RECT_ULX], rec[0].arg[TEX_RECT_ULY], rec[0].arg[TEX_RECT_LRX],
                           rec[0].arg[TEX_RECT_LRY]};
    uint32_t coords = rec[1].arg[WORD_VALUE];
    uint32_t slopes = rec[2].arg[WORD_VALUE];

    int32_t absorbed = fold_run(rec, n, 3, run.macro_id, keep_slot(TEX_RECT_TILE));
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
    return fold_texture_rectangle(rec, n, rectangle);
}

int32_t fold_sp_texture_rectangle_flip(macro_rec *rec, int32_t n, const macro_def &)
{
    return fold_texture_rectangle(rec, n, rectangle_flip);
}

int32_t fold_sp_texture_rectangle_f3d_old(macro_rec *rec, int32_t n, const macro_def &)
{
    return fold_texture_rectangle(rec, n, old_rectangle);
}

int32_t fold_sp_texture_rectangle_flip_f3d_old(macro_rec *rec, int32_t n, const macro_def &)
{
    return fold_texture_rectangle(rec, n, old_rectangle_flip);
}

} // namespace tessel
