// Palette loads: the six-command run that copies a palette into the upper
// half of texture memory, folded into gsDPLoadTLUT_pal16,
// gsDPLoadTLUT_pal256 or the general gsDPLoadTLUT.
#include "core/handlers.h"
#include "sequence/texture_load.h"

namespace tessel {

namespace {

constexpr int32_t TLUT_RUN = 6;

// The first palette entry of texture memory.
constexpr uint32_t TLUT_BASE = 256;

using value_test = bool (*)(uint32_t value);

bool any_value(uint32_t) { return true; }
bool pal16_tmem(uint32_t tmem) { return tmem >= TLUT_BASE && tmem % 16 == 0; }
bool pal256_tmem(uint32_t tmem) { return tmem == TLUT_BASE; }
bool pal16_count(uint32_t count) { return count == 15; }
bool pal256_count(uint32_t count) { return count == 255; }

// True when the n records at r are a palette load whose tmem and entry
// count (less one) pass the given tests.
bool is_tlut_load(const macro_rec *r, int32_t n, value_test tmem_ok, value_test count_ok)
{
    if (n < TLUT_RUN || r[0].id != ID_DP_SET_TEXTURE_IMAGE)
        return false;
    const macro_rec &image = r[0], &tile = r[2], &load = r[4];
    if (image.arg[IMAGE_FMT] != 0 || image.arg[IMAGE_SIZ] != 2)
        return false;
    if (image.arg[IMAGE_WIDTH] != 1 || r[1].id != ID_DP_TILE_SYNC || tile.id != ID_DP_SET_TILE)
        return false;
    if (tile.arg[TILE_FMT] != 0 || tile.arg[TILE_SIZ] != 0)
        return false;
    if (tile.arg[TILE_LINE] != 0 || !tmem_ok(tile.arg[TILE_TMEM]))
        return false;
    if (tile.arg[TILE_TILE] != LOAD_TILE || tile.arg[TILE_PALETTE] != 0)
        return false;
    if (tile.arg[TILE_CMT] != 0 || tile.arg[TILE_MASKT] != 0)
        return false;
    if (tile.arg[TILE_SHIFTT] != 0 || tile.arg[TILE_CMS] != 0)
        return false;
    if (tile.arg[TILE_MASKS] != 0 || tile.arg[TILE_SHIFTS] != 0)
        return false;
    if (r[3].id != ID_DP_LOAD_SYNC || load.id != ID_DP_LOAD_TLUT_CMD)
        return false;
    if (load.arg[TLUT_TILE] != LOAD_TILE || !count_ok(load.arg[TLUT_COUNT]))
        return false;
    return r[5].id == ID_DP_PIPE_SYNC;
}

} // namespace

int32_t fold_dp_load_tlut_pal16(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_tlut_load(rec, n, pal16_tmem, pal16_count))
        return 0;
    load_args args{};
    args.push((rec[2].arg[TILE_TMEM] - TLUT_BASE) / 16);
    args.push(rec[0].arg[IMAGE_ADDRESS], fmt_address);
    return fold_load(rec, n, TLUT_RUN, ID_DP_LOAD_TLUT_PAL16, args);
}

int32_t fold_dp_load_tlut_pal256(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_tlut_load(rec, n, pal256_tmem, pal256_count))
        return 0;
    load_args args{};
    args.push(rec[0].arg[IMAGE_ADDRESS], fmt_address);
    return fold_load(rec, n, TLUT_RUN, ID_DP_LOAD_TLUT_PAL256, args);
}

int32_t fold_dp_load_tlut(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_tlut_load(rec, n, any_value, any_value))
        return 0;
    load_args args{};
    args.push(rec[4].arg[TLUT_COUNT] + 1);
    args.push(rec[2].arg[TILE_TMEM], fmt_hex16);
    args.push(rec[0].arg[IMAGE_ADDRESS], fmt_address);
    return fold_load(rec, n, TLUT_RUN, ID_DP_LOAD_TLUT, args);
}

} // namespace tessel
