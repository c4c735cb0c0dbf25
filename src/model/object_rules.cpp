// The rules of the objects that commands point at, one row a macro.
#include "model/object_rules.h"

#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/macro_ids.h"
#include "sequence/texture_load.h"

namespace tessel {

namespace {

constexpr uint32_t COLOR_BYTES = 2; // a palette entry

// The byte count of a texture that may be too large for 32 bits, which
// then takes the largest size; the object is cut at its segment's end.
uint32_t clamp_size(uint64_t size) { return size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size); }

// A sized object at the address in slot 0.
template <uint32_t Size> bool fixed(const macro_rec &rec, const macro_def &, const walk_state &, object_use *use)
{
    *use = {rec.arg[0], Size, 0, 0, 0, 0, 0, false};
    return true;
}

// A list at the address in slot 0; its size is found when it is walked.
bool list(const macro_rec &rec, const macro_def &, const walk_state &, object_use *use)
{
    *use = {rec.arg[0], 0, 0, 0, 0, 0, 0, false};
    return true;
}

// gsSPVertex(v, n, v0): n vertices.
bool vertices(const macro_rec &rec, const macro_def &, const walk_state &, object_use *use)
{
    *use = {rec.arg[0], VERTEX_BYTES * rec.arg[1], 0, 0, 0, 0, 0, false};
    return true;
}

// gsSPSetLightsN(L): the ambient part and N lights; N follows from the
// identity, the seven macros being consecutive.
bool lights(const macro_rec &rec, const macro_def &, const walk_state &, object_use *use)
{
    uint32_t count = rec.id - ID_SP_SET_LIGHTS1 + 1;
    *use = {rec.arg[0], AMBIENT_BYTES + LIGHT_BYTES * count, 0, 0, 0, 0, count, false};
    return true;
}

// gsSPLight(l, n): one light.
bool light(const macro_rec &rec, const macro_def &, const walk_state &, object_use *use)
{
    *use = {rec.arg[LIGHT_ADDRESS], LIGHT_BYTES, 0, 0, 0, 0, 0, false};
    return true;
}

// The tile that draws the texels a block load puts into texture memory:
// the first other tile at the load tile's place whose size is set; null
// for none.
const tile_descriptor *drawing_tile(const walk_state &state, uint32_t load_tile)
{
    const tile_descriptor &load = state.tiles[load_tile & 7];
    for (uint32_t t = 0; t < TILE_COUNT; ++t) {
        const tile_descriptor &tile = state.tiles[t];
        bool sized = (tile.lrs != 0 || tile.lrt != 0) && tile.lrs >= tile.uls && tile.lrt >= tile.ult;
        if (t != (load_tile & 7) && tile.tmem == load.tmem && sized)
            return &tile;
    }
    return nullptr;
}

// gsDPLoadBlock after gsDPSetTextureImage: the texels from the image's
// start to the last one the load reads, at the image's texel size.
bool block_of_image(const macro_rec &rec, const macro_def &, const walk_state &state, object_use *use)
{
    const texture_image &image = state.image;
    if (image.set == 0)
        return false;
    uint64_t texels = uint64_t{rec.arg[RECT_LRS]} + 1;
    *use = {image.address, clamp_size(texel_bytes(texels, image.siz)), image.fmt, image.siz, 0, 0, 0, false};
    use->palette = state.tiles[rec.arg[RECT_TILE] & 7].palette;
    if (const tile_descriptor *tile = drawing_tile(state, rec.arg[RECT_TILE])) {
        use->drawn = {tile->fmt, tile->siz, ((tile->lrs - tile->uls) >> 2) + 1, ((tile->lrt - tile->ult) >> 2) + 1};
        use->palette = tile->palette;
    }
    return true;
}

// gsDPLoadTile after gsDPSetTextureImage: the image from its start to the
// end of the last row the tile reads.
bool tile_of_image(const macro_rec &rec, const macro_def &, const walk_state &state, object_use *use)
{
    const texture_image &image = state.image;
    if (image.set == 0)
        return false;
    uint64_t rows = uint64_t{rec.arg[RECT_LRT]} / 4;
    uint64_t texels = rows * image.width + rec.arg[RECT_LRS] / 4 + 1;
    *use = {image.address,
            clamp_size(texel_bytes(texels, image.siz)),
            image.fmt,
            image.siz,
            image.width,
            uint32_t(rows + 1),
            0,
            false};
    use->palette = state.tiles[rec.arg[RECT_TILE] & 7].palette;
    return true;
}

// gsDPLoadTLUTCmd(tile, count) after gsDPSetTextureImage: count + 1
// colours from the image's start.
bool palette_of_image(const macro_rec &rec, const macro_def &, const walk_state &state, object_use *use)
{
    if (state.image.set == 0)
        return false;
    uint32_t colors = rec.arg[TLUT_COUNT] + 1;
    *use = {state.image.address, COLOR_BYTES * colors, state.image.fmt, state.image.siz, colors, 1, 0, false};
    return true;
}

// The slot after the leading arguments of a folded load (timg, then tmem,
// rtile, fmt and siz as the macro has them), and its texel size.
int load_head(const macro_rec &rec, uint32_t variant, uint32_t *siz)
{
    bool four_bit = (variant & LOAD_4B) != 0;
    int head = 1 + (has_tmem(variant) ? 1 : 0) + ((variant & LOAD_MULTI) != 0 ? 1 : 0);
    *siz = four_bit ? 0 : rec.arg[head + 1];
    return head + (four_bit ? 1 : 2);
}

// A folded block load: width × height texels.
bool block_load(const macro_rec &rec, const macro_def &row, const walk_state &, object_use *use)
{
    uint32_t siz;
    int at = load_head(rec, row.variant, &siz);
    uint32_t fmt = rec.arg[at - ((row.variant & LOAD_4B) != 0 ? 1 : 2)];
    uint64_t texels = uint64_t{rec.arg[at]} * rec.arg[at + 1];
    *use = {rec.arg[0], clamp_size(texel_bytes(texels, siz)), fmt, siz, rec.arg[at], rec.arg[at + 1], 0, true};
    use->palette = rec.arg[at + 2];
    return true;
}

// A folded tile load (timg, ..., width, height, uls, ult, lrs, lrt, ...):
// the image to the end of its last row read.
bool tile_load(const macro_rec &rec, const macro_def &row, const walk_state &, object_use *use)
{
    uint32_t siz;
    int at = load_head(rec, row.variant, &siz);
    uint32_t fmt = rec.arg[at - ((row.variant & LOAD_4B) != 0 ? 1 : 2)];
    uint64_t width = rec.arg[at], lrs = rec.arg[at + 4], lrt = rec.arg[at + 5];
    uint64_t texels = lrt * width + lrs + 1;
    *use = {rec.arg[0], clamp_size(texel_bytes(texels, siz)), fmt, siz, rec.arg[at], uint32_t(lrt + 1), 0, true};
    use->palette = rec.arg[at + 6];
    return true;
}

// gsDPLoadTLUT_pal16(pal, dram), gsDPLoadTLUT_pal256(dram) and
// gsDPLoadTLUT(count, tmem, dram): the colours at the last argument.
template <int Slot, uint32_t Colors>
bool palette(const macro_rec &rec, const macro_def &, const walk_state &, object_use *use)
{
    uint32_t colors = Colors != 0 ? Colors : rec.arg[0];
    *use = {rec.arg[Slot], COLOR_BYTES * colors, 0, 2, colors, 1, 0, true};
    return true;
}

using K = object_kind;
using F = object_flow;

#define BLOCK_LOAD(id)                                                                                                 \
    {                                                                                                                  \
        ID_##id, K::OBJECT_TEXTURE, F::FLOW_NONE, block_load                                                           \
    }
#define TILE_LOAD(id)                                                                                                  \
    {                                                                                                                  \
        ID_##id, K::OBJECT_TEXTURE, F::FLOW_NONE, tile_load                                                            \
    }

constexpr object_rule OBJECT_RULES[] = {
    {ID_SP_DISPLAY_LIST, K::OBJECT_DL, F::FLOW_CALL, list},
    {ID_SP_BRANCH_LIST, K::OBJECT_DL, F::FLOW_BRANCH, list},
    {ID_SP_BRANCH_LESS_Z, K::OBJECT_DL, F::FLOW_CONDITIONAL, list},
    {ID_SP_BRANCH_LESS_ZRG, K::OBJECT_DL, F::FLOW_CONDITIONAL, list},
    {ID_SP_VERTEX, K::OBJECT_VERTEX, F::FLOW_NONE, vertices},
    {ID_SP_MATRIX, K::OBJECT_MTX, F::FLOW_NONE, fixed<MATRIX_BYTES>},
    {ID_SP_FORCE_MATRIX, K::OBJECT_MTX, F::FLOW_NONE, fixed<MATRIX_BYTES>},
    {ID_SP_VIEWPORT, K::OBJECT_VIEWPORT, F::FLOW_NONE, fixed<VIEWPORT_BYTES>},
    {ID_SP_SET_LIGHTS1, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_SET_LIGHTS2, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_SET_LIGHTS3, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_SET_LIGHTS4, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_SET_LIGHTS5, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_SET_LIGHTS6, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_SET_LIGHTS7, K::OBJECT_LIGHTS, F::FLOW_NONE, lights},
    {ID_SP_LIGHT, K::OBJECT_LIGHT, F::FLOW_NONE, light},
    {ID_SP_LOOK_AT, K::OBJECT_LOOKAT, F::FLOW_NONE, fixed<LOOK_AT_BYTES>},
    {ID_SP_LOOK_AT_X, K::OBJECT_LOOKAT, F::FLOW_NONE, fixed<LOOK_AT_BYTES / 2>},
    {ID_SP_LOOK_AT_Y, K::OBJECT_LOOKAT, F::FLOW_NONE, fixed<LOOK_AT_BYTES / 2>},
    {ID_DP_LOAD_BLOCK, K::OBJECT_TEXTURE, F::FLOW_NONE, block_of_image},
    {ID_DP_LOAD_TILE, K::OBJECT_TEXTURE, F::FLOW_NONE, tile_of_image},
    {ID_DP_LOAD_TLUT_CMD, K::OBJECT_PALETTE, F::FLOW_NONE, palette_of_image},
    {ID_DP_LOAD_TLUT_PAL16, K::OBJECT_PALETTE, F::FLOW_NONE, palette<1, 16>},
    {ID_DP_LOAD_TLUT_PAL256, K::OBJECT_PALETTE, F::FLOW_NONE, palette<0, 256>},
    {ID_DP_LOAD_TLUT, K::OBJECT_PALETTE, F::FLOW_NONE, palette<2, 0>},
    BLOCK_LOAD(DP_LOAD_MULTI_BLOCK_YUV_S),
    BLOCK_LOAD(DP_LOAD_MULTI_BLOCK_YUV),
    BLOCK_LOAD(DP_LOAD_MULTI_BLOCK_4B_S),
    BLOCK_LOAD(DP_LOAD_MULTI_BLOCK_4B),
    BLOCK_LOAD(DP_LOAD_MULTI_BLOCK_S),
    BLOCK_LOAD(DP_LOAD_MULTI_BLOCK),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_YUV_S_WITH_TMEM),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_YUV_WITH_TMEM),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_4B_S_WITH_TMEM),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_4B_WITH_TMEM),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_S_WITH_TMEM),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_WITH_TMEM),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_YUV_S),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_YUV),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_4B_S),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_4B),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK_S),
    BLOCK_LOAD(DP_LOAD_TEXTURE_BLOCK),
    TILE_LOAD(DP_LOAD_MULTI_TILE_YUV),
    TILE_LOAD(DP_LOAD_MULTI_TILE_4B),
    TILE_LOAD(DP_LOAD_MULTI_TILE),
    TILE_LOAD(DP_LOAD_TEXTURE_TILE_YUV_WITH_TMEM),
    TILE_LOAD(DP_LOAD_TEXTURE_TILE_4B_WITH_TMEM),
    TILE_LOAD(DP_LOAD_TEXTURE_TILE_WITH_TMEM),
    TILE_LOAD(DP_LOAD_TEXTURE_TILE_YUV),
    TILE_LOAD(DP_LOAD_TEXTURE_TILE_4B),
    TILE_LOAD(DP_LOAD_TEXTURE_TILE),
};

#undef BLOCK_LOAD
#undef TILE_LOAD

static_assert(ID_SP_SET_LIGHTS7 - ID_SP_SET_LIGHTS1 == 6, "the seven light setups are consecutive");

struct rule_index {
    const object_rule *of[MACRO_COUNT];
};

constexpr rule_index make_rule_index()
{
    rule_index index{};
    for (const object_rule &row : OBJECT_RULES)
        index.of[row.id] = &row;
    return index;
}

constexpr rule_index RULES = make_rule_index();

} // namespace

const object_rule *object_rule_of(uint32_t id) { return id < MACRO_COUNT ? RULES.of[id] : nullptr; }

} // namespace tessel
