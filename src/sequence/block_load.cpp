// Block loads: the seven-command run that copies a whole texture into
// texture memory with gsDPLoadBlock, folded into gsDPLoadTextureBlock and
// its seventeen relatives.
#include "core/handlers.h"
#include "sequence/texture_load.h"

namespace tessel {

namespace {

constexpr int32_t BLOCK_RUN = 7;

// The fields in which the load tile and the render tile agree.
constexpr tile_arg SHARED_FIELDS[] = {TILE_TMEM, TILE_CMT, TILE_MASKT, TILE_SHIFTT, TILE_CMS, TILE_MASKS, TILE_SHIFTS};

int32_t bits_per_texel(int32_t siz) { return 4 << siz; }

// The last texel that gsDPLoadBlock loads for a texture of w by h texels,
// counted in 16-bit units for 4-bit and 8-bit textures.
int32_t expected_lrs(int32_t w, int32_t h, int32_t siz)
{
    int32_t b = bits_per_texel(siz);
    int32_t d = siz <= 1 ? 16 : b;
    return ((w * h + 1) * b - 1) / d - 1;
}

// The step of gsDPLoadBlock's line counter: 2048 over the number of
// 64-bit words in one texture line.
int32_t expected_dxt(int32_t w, int32_t siz, bool swapped)
{
    if (swapped)
        return 0;
    int32_t line_bits = w * bits_per_texel(siz);
    if (line_bits <= 64)
        return 2048;
    int32_t q = line_bits / 64;
    return (q + 2047) / q;
}

// The line of the render tile, in 64-bit words.
int32_t expected_line(int32_t w, int32_t siz, bool yuv)
{
    if (yuv)
        return (w + 7) / 8;
    int32_t e = siz >= 2 ? 16 : bits_per_texel(siz);
    return (w * e + 63) / 64;
}

// The tests that tell the variants apart, made first so that only the few
// recognisers that can take a run check it in full. They read arguments
// before the ids of their records are checked: for a record of another
// macro the id test that follows fails in any case.
bool fits_variant(const macro_rec *r, block_load_flags flags)
{
    const macro_rec &image = r[0], &load = r[1], &block = r[3], &render = r[5];
    if (flags.yuv && image.arg[IMAGE_FMT] != 1)
        return false;
    if (flags.four_bit && render.arg[TILE_SIZ] != 0)
        return false;
    if (!fits_tmem_and_rtile(flags.with_tmem, flags.with_rtile, load.arg[TILE_TMEM], render.arg[TILE_TILE]))
        return false;
    // The S variants load with dxt 0, the others never do.
    return flags.swapped == (block.arg[RECT_DXT] == 0);
}

// Tests the run at rec for a block load of the given flags after its first
// three tests; on a match fills args and returns true.
bool is_block_load(const macro_rec *r, block_load_flags flags, load_args *args)
{
    const macro_rec &image = r[0], &load = r[1], &block = r[3], &render = r[5], &size = r[6];
    if (!fits_variant(r, flags))
        return false;
    if (load.id != ID_DP_SET_TILE || load.arg[TILE_FMT] != image.arg[IMAGE_FMT])
        return false;
    if (load.arg[TILE_SIZ] != image.arg[IMAGE_SIZ] || load.arg[TILE_LINE] != 0)
        return false;
    if (load.arg[TILE_TILE] != LOAD_TILE || load.arg[TILE_PALETTE] != 0)
        return false;
    if (r[2].id != ID_DP_LOAD_SYNC || block.id != ID_DP_LOAD_BLOCK)
        return false;
    if (block.arg[RECT_TILE] != LOAD_TILE || block.arg[RECT_ULS] != 0 || block.arg[RECT_ULT] != 0)
        return false;
    if (r[4].id != ID_DP_PIPE_SYNC || render.id != ID_DP_SET_TILE)
        return false;
    uint32_t siz = render.arg[TILE_SIZ];
    if (render.arg[TILE_FMT] != image.arg[IMAGE_FMT] || image.arg[IMAGE_SIZ] != load_siz(siz))
        return false;
    if (!tiles_agree(load, render, SHARED_FIELDS))
        return false;
    uint32_t rtile = render.arg[TILE_TILE];
    if (size.id != ID_DP_SET_TILE_SIZE || size.arg[RECT_TILE] != rtile || size.arg[RECT_ULS] != 0)
        return false;
    if (size.arg[RECT_ULT] != 0 || size.arg[RECT_LRS] % 4 != 0 || size.arg[RECT_LRT] % 4 != 0)
        return false;

    int32_t w = static_cast<int32_t>(size.arg[RECT_LRS]) / 4 + 1;
    int32_t h = static_cast<int32_t>(size.arg[RECT_LRT]) / 4 + 1;
    int32_t s = static_cast<int32_t>(siz);
    if (static_cast<int32_t>(block.arg[RECT_LRS]) != expected_lrs(w, h, s))
        return false;
    if (static_cast<int32_t>(block.arg[RECT_DXT]) != expected_dxt(w, s, flags.swapped))
        return false;
    if (static_cast<int32_t>(render.arg[TILE_LINE]) != expected_line(w, s, flags.yuv))
        return false;

    push_load_head(args, image, load, render, flags.with_tmem, flags.with_rtile, flags.four_bit);
    args->push(static_cast<uint32_t>(w));
    args->push(static_cast<uint32_t>(h));
    push_load_tail(args, load, render);
    return true;
}

// The variant tests, which the matcher makes again: most runs fail them,
// and fail here without the cost of the call. Compiled once for each
// load_variant, so that the flags are constants in them.
template <uint32_t Variant> int32_t fold_block_variant(macro_rec *rec, int32_t n, uint32_t id)
{
    constexpr block_load_flags flags = block_load_flags_of(Variant);
    if (!fits_variant(rec, flags))
        return 0;
    return match_block_load(rec, n, id, flags);
}

template <size_t... V> constexpr std::array<variant_fold, sizeof...(V)> block_variant_table(std::index_sequence<V...>)
{
    return {fold_block_variant<V>...};
}

constexpr auto block_variants = block_variant_table(std::make_index_sequence<LOAD_VARIANTS>{});

} // namespace

int32_t match_block_load(macro_rec *rec, int32_t n, uint32_t id, block_load_flags flags)
{
    // Only the arguments pushed on a match are read: the rest of args is
    // left as it is, which spares clearing it for every run tested.
    load_args args;
    args.count = 0;
    if (!is_block_load(rec, flags, &args))
        return 0;
    return fold_load(rec, n, BLOCK_RUN, id, args);
}

// Each block-load row names its macro and, as its variant, the flags of
// that macro. The three tests that every block load makes come first.
int32_t fold_block_load(macro_rec *rec, int32_t n, const macro_def &row)
{
    if (n < BLOCK_RUN || rec->id != ID_DP_SET_TEXTURE_IMAGE || rec->arg[IMAGE_WIDTH] != 1)
        return 0;
    return block_variants[row.variant % LOAD_VARIANTS](rec, n, row.id);
}

} // namespace tessel
