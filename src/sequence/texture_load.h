// Texture and palette loads: the argument layouts of the records a load is
// made of, the shared matchers of block and tile loads, and the helpers
// that the palette, block and tile recognisers have in common.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/macro.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "sequence/fold.h"

namespace tessel {

// Argument slots of a gsDPSetTextureImage record.
enum image_arg : int { IMAGE_FMT, IMAGE_SIZ, IMAGE_WIDTH, IMAGE_ADDRESS };

// Argument slots of a gsDPSetTile record.
enum tile_arg : int {
    TILE_FMT,
    TILE_SIZ,
    TILE_LINE,
    TILE_TMEM,
    TILE_TILE,
    TILE_PALETTE,
    TILE_CMT,
    TILE_MASKT,
    TILE_SHIFTT,
    TILE_CMS,
    TILE_MASKS,
    TILE_SHIFTS,
};

// Argument slots of gsDPSetTileSize, gsDPLoadTile and gsDPLoadBlock
// records; in gsDPLoadBlock the last one is dxt.
enum rect_arg : int { RECT_TILE, RECT_ULS, RECT_ULT, RECT_LRS, RECT_LRT, RECT_DXT = RECT_LRT };

// Argument slots of a gsDPLoadTLUTCmd record.
enum tlut_arg : int { TLUT_TILE, TLUT_COUNT };

// The tile descriptor every load goes through.
inline constexpr uint32_t LOAD_TILE = 7;

// What the macro of a block load has or is.
struct block_load_flags {
    bool swapped;    // loads with dxt 0 (the S variants)
    bool with_tmem;  // has a tmem argument
    bool with_rtile; // has a render-tile argument
    bool yuv;        // YUV variant
    bool four_bit;   // 4-bit variant, without a siz argument
};

// What the macro of a tile load has or is.
struct tile_load_flags {
    bool with_tmem;
    bool with_rtile;
    bool yuv;
    bool four_bit; // the image is loaded as 8-bit texels of half the width
};

// The load_variant values: every combination of its flags.
inline constexpr uint32_t LOAD_VARIANTS = 32;

// A recogniser compiled for one load_variant, given the macro it folds.
using variant_fold = int32_t (*)(macro_rec *rec, int32_t n, uint32_t id);

// The flags of the load_variant of a texture-load row.
constexpr bool has_tmem(uint32_t variant) { return (variant & (LOAD_TMEM | LOAD_MULTI)) != 0; }

constexpr block_load_flags block_load_flags_of(uint32_t variant)
{
    return {(variant & LOAD_S) != 0, has_tmem(variant), (variant & LOAD_MULTI) != 0, (variant & LOAD_YUV) != 0,
            (variant & LOAD_4B) != 0};
}

constexpr tile_load_flags tile_load_flags_of(uint32_t variant)
{
    return {has_tmem(variant), (variant & LOAD_MULTI) != 0, (variant & LOAD_YUV) != 0, (variant & LOAD_4B) != 0};
}

// Folds the seven records at rec (n to the end of the list, at least 7, rec
// a gsDPSetTextureImage of width 1) into block-load macro id when they are
// its expansion; returns 6, or 0 with the list untouched.
int32_t match_block_load(macro_rec *rec, int32_t n, uint32_t id, block_load_flags flags);

// Folds the seven records at rec (n to the end of the list, at least 7, rec
// a gsDPSetTextureImage) into tile-load macro id when they are its
// expansion; returns 6, or 0 with the list untouched.
int32_t match_tile_load(macro_rec *rec, int32_t n, uint32_t id, tile_load_flags flags);

// The arguments of a folded load, gathered while the run is still intact.
struct load_args {
    uint32_t value[MAX_ARGS];
    arg_fmt fmt[MAX_ARGS];
    int count;

    void push(uint32_t v, arg_fmt f = nullptr)
    {
        value[count] = v;
        fmt[count] = f;
        ++count;
    }
};

// Rewrites the run of `length` records at rec as macro id with args.
inline int32_t fold_load(macro_rec *rec, int32_t n, int32_t length, uint32_t id, const load_args &args)
{
    int32_t absorbed = fold_run(rec, n, length, id);
    for (int slot = 0; slot < args.count; ++slot)
        set_arg(rec, slot, args.value[slot], args.fmt[slot]);
    return absorbed;
}

// The size a texture of render size siz is loaded with: 4-bit and 8-bit
// textures go through texture memory as 16-bit texels.
constexpr uint32_t load_siz(uint32_t siz) { return std::max(siz, uint32_t{2}); }

// Chooses the family of a load by its tmem and render tile, so that each
// combination prints with the shortest macro that can express it.
constexpr bool fits_tmem_and_rtile(bool with_tmem, bool with_rtile, uint32_t tmem, uint32_t rtile)
{
    return (with_rtile && tmem == 0 && rtile != 0) || (with_tmem == (tmem != 0) && with_rtile == (rtile != 0));
}

// True when two tile descriptors agree in each of the given fields.
template <int N> bool tiles_agree(const macro_rec &a, const macro_rec &b, const tile_arg (&fields)[N])
{
    for (tile_arg field : fields) {
        if (a.arg[field] != b.arg[field])
            return false;
    }
    return true;
}

// The leading arguments of a block or tile load: timg, then tmem, rtile,
// fmt and siz as the macro has them.
inline void push_load_head(load_args *args, const macro_rec &image, const macro_rec &load, const macro_rec &render,
                           bool with_tmem, bool with_rtile, bool four_bit)
{
    args->push(image.arg[IMAGE_ADDRESS], fmt_address);
    if (with_tmem)
        args->push(load.arg[TILE_TMEM], fmt_hex16);
    if (with_rtile)
        args->push(render.arg[TILE_TILE], fmt_tile);
    args->push(image.arg[IMAGE_FMT], fmt_im_fmt);
    if (!four_bit)
        args->push(render.arg[TILE_SIZ], fmt_im_siz);
}

// The trailing arguments of a block or tile load: the palette and the
// clamp, mask and shift of both axes.
inline void push_load_tail(load_args *args, const macro_rec &load, const macro_rec &render)
{
    args->push(render.arg[TILE_PALETTE]);
    args->push(load.arg[TILE_CMS], fmt_cm);
    args->push(load.arg[TILE_CMT], fmt_cm);
    args->push(load.arg[TILE_MASKS], fmt_tx_mask);
    args->push(load.arg[TILE_MASKT], fmt_tx_mask);
    args->push(load.arg[TILE_SHIFTS], fmt_tx_shift);
    args->push(load.arg[TILE_SHIFTT], fmt_tx_shift);
}

} // namespace tessel
