// Tile loads: the seven-command run that copies a rectangle of a larger
// image into texture memory with gsDPLoadTile, folded into
// gsDPLoadTextureTile and its eight relatives.
#include "core/handlers.h"
#include "sequence/texture_load.h"

namespace tessel {

namespace {

constexpr int32_t TILE_RUN = 7;

// The fields in which the load tile and the render tile agree.
constexpr tile_arg SHARED_FIELDS[] = {TILE_LINE,   TILE_TMEM, TILE_CMT,   TILE_MASKT,
                                      TILE_SHIFTT, TILE_CMS,  TILE_MASKS, TILE_SHIFTS};

// The line of both tiles, in 64-bit words, for a tile whose s coordinates
// run from uls to lrs (whole texels; lrs below uls is not rejected).
int32_t expected_line(int32_t uls, int32_t lrs, int32_t siz, tile_load_flags flags)
{
    int32_t j = lrs - uls;
    if (flags.yuv)
        return (j + 8) / 8;
    if (flags.four_bit)
        return ((j + 1) / 2 + 7) / 8;
    int32_t m = siz <= 1 ? 4 << siz : 16;
    return (m * (j + 1) + 63) / 64;
}

// The tests that tell the variants apart, made first so that only the few
// recognisers that can take a run check it in full. They read arguments
// before the ids of their records are checked: for a record of another
// macro the id test that follows fails in any case.
bool fits_variant(const macro_rec *r, tile_load_flags flags)
{
    const macro_rec &image = r[0], &load = r[1], &render = r[5];
    uint32_t siz = render.arg[TILE_SIZ];
    if (flags.four_bit && image.arg[IMAGE_SIZ] != 1)
        return false;
    if (flags.yuv && image.arg[IMAGE_FMT] != 1)
        return false;
    if (flags.four_bit ? siz != 0 : image.arg[IMAGE_SIZ] != load_siz(siz))
        return false;
    return fits_tmem_and_rtile(flags.with_tmem, flags.with_rtile, load.arg[TILE_TMEM], render.arg[TILE_TILE]);
}

// Tests the run at rec for a tile load of the given flags after its first
// two tests; on a match fills args and returns true.
bool is_tile_load(const macro_rec *r, tile_load_flags flags, load_args *args)
{
    const macro_rec &image = r[0], &load = r[1], &copy = r[3], &render = r[5], &size = r[6];
    if (!fits_variant(r, flags))
        return false;
    uint32_t width = flags.four_bit ? 2 * image.arg[IMAGE_WIDTH] : image.arg[IMAGE_WIDTH];
    if (load.id != ID_DP_SET_TILE || load.arg[TILE_FMT] != image.arg[IMAGE_FMT])
        return false;
    if (load.arg[TILE_SIZ] != image.arg[IMAGE_SIZ])
        return false;
    if (load.arg[TILE_TILE] != LOAD_TILE || load.arg[TILE_PALETTE] != 0)
        return false;
    if (r[2].id != ID_DP_LOAD_SYNC || copy.id != ID_DP_LOAD_TILE)
        return false;
    if (copy.arg[RECT_TILE] != LOAD_TILE || copy.arg[RECT_ULS] % 2 != 0)
        return false;
    if (copy.arg[RECT_ULT] % 4 != 0 || copy.arg[RECT_LRS] % 2 != 0 || copy.arg[RECT_LRT] % 4 != 0)
        return false;
    if (r[4].id != ID_DP_PIPE_SYNC || render.id != ID_DP_SET_TILE)
        return false;
    if (render.arg[TILE_FMT] != image.arg[IMAGE_FMT] || !tiles_agree(load, render, SHARED_FIELDS))
        return false;
    uint32_t siz = render.arg[TILE_SIZ], rtile = render.arg[TILE_TILE];
    if (size.id != ID_DP_SET_TILE_SIZE || size.arg[RECT_TILE] != rtile || size.arg[RECT_ULS] % 4 != 0)
        return false;
    if (size.arg[RECT_ULT] % 4 != 0 || size.arg[RECT_LRS] % 4 != 0 || size.arg[RECT_LRT] % 4 != 0)
        return false;

    // The tile's rectangle in whole texels; the load's s coordinates count
    // 8-bit texels of half the width for a 4-bit image.
    int32_t uls = static_cast<int32_t>(size.arg[RECT_ULS]) / 4, ult = static_cast<int32_t>(size.arg[RECT_ULT]) / 4;
    int32_t lrs = static_cast<int32_t>(size.arg[RECT_LRS]) / 4, lrt = static_cast<int32_t>(size.arg[RECT_LRT]) / 4;
    int32_t s_scale = flags.four_bit ? 2 : 4;
    if (static_cast<int32_t>(copy.arg[RECT_ULS]) != s_scale * uls)
        return false;
    if (static_cast<int32_t>(copy.arg[RECT_LRS]) != s_scale * lrs)
        return false;
    if (static_cast<int32_t>(copy.arg[RECT_ULT]) != 4 * ult || static_cast<int32_t>(copy.arg[RECT_LRT]) != 4 * lrt)
        return false;
    if (static_cast<int32_t>(load.arg[TILE_LINE]) != expected_line(uls, lrs, static_cast<int32_t>(siz), flags))
        return false;

    push_load_head(args, image, load, render, flags.with_tmem, flags.with_rtile, flags.four_bit);
    args->push(width);
    args->push(0); // the image height, which no command of the run holds
    args->push(static_cast<uint32_t>(uls));
    args->push(static_cast<uint32_t>(ult));
    args->push(static_cast<uint32_t>(lrs));
    args->push(static_cast<uint32_t>(lrt));
    push_load_tail(args, load, render);
    return true;
}

// The variant tests, which the matcher makes again: most runs fail them,
// and fail here without the cost of the call. Compiled once for each
// load_variant, so that the flags are constants in them.
template <uint32_t Variant> int32_t fold_tile_variant(macro_rec *rec, int32_t n, uint32_t id)
{
    constexpr tile_load_flags flags = tile_load_flags_of(Variant);
    if (!fits_variant(rec, flags))
        return 0;
    return match_tile_load(rec, n, id, flags);
}

template <size_t... V> constexpr std::array<variant_fold, sizeof...(V)> tile_variant_table(std::index_sequence<V...>)
{
    return {fold_tile_variant<V>...};
}

constexpr auto tile_variants = tile_variant_table(std::make_index_sequence<LOAD_VARIANTS>{});

} // namespace

int32_t match_tile_load(macro_rec *rec, int32_t n, uint32_t id, tile_load_flags flags)
{
    // Only the arguments pushed on a match are read: the rest of args is
    // left as it is, which spares clearing it for every run tested.
    load_args args;
    args.count = 0;
    if (!is_tile_load(rec, flags, &args))
        return 0;
    return fold_load(rec, n, TILE_RUN, id, args);
}

// Each tile-load row names its macro and, as its variant, the flags of
// that macro. The two tests that every tile load makes come first.
int32_t fold_tile_load(macro_rec *rec, int32_t n, const macro_def &row)
{
    if (n < TILE_RUN || rec->id != ID_DP_SET_TEXTURE_IMAGE)
        return 0;
    return tile_variants[row.variant % LOAD_VARIANTS](rec, n, row.id);
}

} // namespace tessel
