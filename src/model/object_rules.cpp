// The sizes of the objects that commands point at, one function for each
// size rule of the descriptors.
#include "model/object_rules.h"

#include "core/arg_slots.h"
#include "core/gbi.h"
#include "sequence/texture_load.h"

namespace tessel {

namespace {

constexpr uint32_t COLOR_BYTES = 2; // a palette entry

// The byte count of a texture that may be too large for 32 bits, which
// then takes the largest size; the object is cut at its segment's end.
uint32_t clamp_size(uint64_t size) { return size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size); }

// What a size function reads: the rule, the record and its row, the state.
struct size_input {
    const object_rule &rule;
    const macro_rec &rec;
    const macro_def &row;
    const walk_state &state;
};

// A list: its size is found when it is walked.
bool list(const size_input &, object_use *) { return true; }

// amount bytes; a look-at half keeps which half it is.
bool bytes(const size_input &in, object_use *use)
{
    use->size = in.rule.amount;
    use->count = in.rule.argument > 0 ? static_cast<uint32_t>(in.rule.argument) : 0;
    return true;
}

// gsSPVertex(v, n, v0): n vertices of amount bytes.
bool array(const size_input &in, object_use *use)
{
    use->size = clamp_size(uint64_t{in.rule.amount} * in.rec.arg[in.rule.argument]);
    return true;
}

// gsSPSetLightsN(L): the ambient part and N lights.
bool lights(const size_input &in, object_use *use)
{
    use->size = AMBIENT_BYTES + LIGHT_BYTES * in.rule.amount;
    use->count = in.rule.amount;
    return true;
}

// gsSPLight(l, n): light n, or the ambient part when n follows the last
// light that the state knows of.
bool light(const size_input &in, object_use *use)
{
    bool ambient = in.state.lights != 0 && in.rec.arg[in.rule.argument] == in.state.lights;
    use->kind = ambient ? OBJECT_AMBIENT : OBJECT_LIGHT;
    use->size = ambient ? AMBIENT_BYTES : LIGHT_BYTES;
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
bool image_block(const size_input &in, object_use *use)
{
    uint64_t texels = uint64_t{in.rec.arg[RECT_LRS]} + 1;
    use->size = clamp_size(texel_bytes(texels, in.state.image.siz));
    use->palette = in.state.tiles[in.rec.arg[RECT_TILE] & 7].palette;
    if (const tile_descriptor *tile = drawing_tile(in.state, in.rec.arg[RECT_TILE])) {
        use->drawn = {tile->fmt, tile->siz, ((tile->lrs - tile->uls) >> 2) + 1, ((tile->lrt - tile->ult) >> 2) + 1};
        use->palette = tile->palette;
    }
    return true;
}

// gsDPLoadTile after gsDPSetTextureImage: the image from its start to the
// end of the last row the tile reads.
bool image_tile(const size_input &in, object_use *use)
{
    uint64_t rows = uint64_t{in.rec.arg[RECT_LRT]} / 4;
    uint64_t texels = rows * in.state.image.width + in.rec.arg[RECT_LRS] / 4 + 1;
    use->size = clamp_size(texel_bytes(texels, in.state.image.siz));
    use->width = in.state.image.width;
    use->height = static_cast<uint32_t>(rows + 1);
    use->palette = in.state.tiles[in.rec.arg[RECT_TILE] & 7].palette;
    return true;
}

// gsDPLoadTLUTCmd(tile, count) after gsDPSetTextureImage: count + 1
// colours from the image's start.
bool image_tlut(const size_input &in, object_use *use)
{
    uint32_t colors = in.rec.arg[TLUT_COUNT] + 1;
    use->size = COLOR_BYTES * colors;
    use->width = colors;
    use->height = 1;
    return true;
}

// The slot after the leading arguments of a folded load (timg, then tmem,
// rtile, fmt and siz as the macro has them), and its format and texel
// size.
int load_head(const size_input &in, object_use *use)
{
    bool four_bit = (in.row.variant & LOAD_4B) != 0;
    int head = 1 + (has_tmem(in.row.variant) ? 1 : 0) + ((in.row.variant & LOAD_MULTI) != 0 ? 1 : 0);
    use->fmt = in.rec.arg[head];
    use->siz = four_bit ? 0 : in.rec.arg[head + 1];
    use->sets_image = true;
    return head + (four_bit ? 1 : 2);
}

// A folded block load: width × height texels.
bool block_load(const size_input &in, object_use *use)
{
    int at = load_head(in, use);
    uint64_t texels = uint64_t{in.rec.arg[at]} * in.rec.arg[at + 1];
    use->size = clamp_size(texel_bytes(texels, use->siz));
    use->width = in.rec.arg[at];
    use->height = in.rec.arg[at + 1];
    use->palette = in.rec.arg[at + 2];
    return true;
}

// A folded tile load (timg, ..., width, height, uls, ult, lrs, lrt, ...):
// the image to the end of its last row read.
bool tile_load(const size_input &in, object_use *use)
{
    int at = load_head(in, use);
    uint64_t width = in.rec.arg[at], lrs = in.rec.arg[at + 4], lrt = in.rec.arg[at + 5];
    use->size = clamp_size(texel_bytes(lrt * width + lrs + 1, use->siz));
    use->width = in.rec.arg[at];
    use->height = static_cast<uint32_t>(lrt + 1);
    use->palette = in.rec.arg[at + 6];
    return true;
}

// gsDPLoadTLUT_pal16(pal, dram), gsDPLoadTLUT_pal256(dram) and
// gsDPLoadTLUT(count, tmem, dram): amount colours, or the count argument's.
bool palette(const size_input &in, object_use *use)
{
    uint32_t colors = in.rule.amount != 0 ? in.rule.amount : in.rec.arg[in.rule.argument];
    use->size = COLOR_BYTES * colors;
    use->siz = 2;
    use->width = colors;
    use->height = 1;
    use->sets_image = true;
    return true;
}

using size_fn = bool (*)(const size_input &in, object_use *use);

// The size functions, by object_size.
constexpr size_fn SIZE_FUNCTIONS[SIZE_RULE_COUNT] = {
    list, bytes, array, lights, light, image_block, image_tile, image_tlut, block_load, tile_load, palette,
};

} // namespace

bool object_use_of(const object_rule &rule, const macro_rec &rec, const macro_def &row, const walk_state &state,
                   object_use *use)
{
    *use = {rule.kind, 0, 0, 0, 0, 0, 0, 0, false};
    if (rule.address == ADDRESS_IMAGE) {
        if (state.image.set == 0)
            return false;
        use->address = state.image.address;
        use->fmt = state.image.fmt;
        use->siz = state.image.siz;
    } else {
        use->address = rec.arg[rule.address];
    }
    return SIZE_FUNCTIONS[rule.size]({rule, rec, row, state}, use);
}

} // namespace tessel
