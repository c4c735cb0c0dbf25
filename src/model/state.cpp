// The walk's state, and the one table of the commands that change it.
#include "model/state.h"

#include <cstring>

#include "core/macro_ids.h"
#include "sequence/texture_load.h"

namespace tessel {

namespace {

bool set_texture_image(const memory &, const macro_rec &rec, walk_state *state)
{
    state->image = {rec.arg[IMAGE_FMT], rec.arg[IMAGE_SIZ], rec.arg[IMAGE_WIDTH], rec.arg[IMAGE_ADDRESS], 1};
    return true;
}

bool set_tile(const memory &, const macro_rec &rec, walk_state *state)
{
    tile_descriptor &tile = state->tiles[rec.arg[TILE_TILE] & 7];
    tile.fmt = rec.arg[TILE_FMT];
    tile.siz = rec.arg[TILE_SIZ];
    tile.line = rec.arg[TILE_LINE];
    tile.tmem = rec.arg[TILE_TMEM];
    tile.palette = rec.arg[TILE_PALETTE];
    return true;
}

bool set_tile_size(const memory &, const macro_rec &rec, walk_state *state)
{
    tile_descriptor &tile = state->tiles[rec.arg[RECT_TILE] & 7];
    tile.uls = rec.arg[RECT_ULS];
    tile.ult = rec.arg[RECT_ULT];
    tile.lrs = rec.arg[RECT_LRS];
    tile.lrt = rec.arg[RECT_LRT];
    return true;
}

bool set_geometry_mode(const memory &, const macro_rec &rec, walk_state *state)
{
    state->geometry_mode |= rec.arg[0];
    return true;
}

bool clear_geometry_mode(const memory &, const macro_rec &rec, walk_state *state)
{
    state->geometry_mode &= ~rec.arg[0];
    return true;
}

// gsSPGeometryMode(clear, set).
bool change_geometry_mode(const memory &, const macro_rec &rec, walk_state *state)
{
    state->geometry_mode = (state->geometry_mode & ~rec.arg[0]) | rec.arg[1];
    return true;
}

bool load_geometry_mode(const memory &, const macro_rec &rec, walk_state *state)
{
    state->geometry_mode = rec.arg[0];
    return true;
}

// The othermode-hi bits of the TEXTLUT field.
constexpr uint32_t TEXTURE_LUT_SHIFT = 14;

uint32_t texture_lut_of(uint32_t othermode_hi) { return (othermode_hi >> TEXTURE_LUT_SHIFT) & 3; }

// gsDPSetTextureLUT(type): the data word is not masked, as the RSP takes it.
bool set_texture_lut(const memory &, const macro_rec &rec, walk_state *state)
{
    state->texture_lut = texture_lut_of(rec.arg[0]);
    return true;
}

// gsSPSetOtherModeHi(shift, length, data): the bits of the field that the
// mask covers, and the data word's bits, as the RSP merges them.
bool set_other_mode_hi(const memory &, const macro_rec &rec, walk_state *state)
{
    uint64_t shift = rec.arg[0], length = rec.arg[1];
    uint64_t mask = shift >= 32 ? 0 : (((uint64_t{1} << (length < 32 ? length : 32)) - 1) << shift) & UINT32_MAX;
    uint32_t word = state->texture_lut << TEXTURE_LUT_SHIFT;
    state->texture_lut = texture_lut_of((word & ~static_cast<uint32_t>(mask)) | rec.arg[2]);
    return true;
}

// gsDPSetOtherMode(hi, lo): the whole high word.
bool set_other_mode(const memory &, const macro_rec &rec, walk_state *state)
{
    state->texture_lut = texture_lut_of(rec.arg[0]);
    return true;
}

// The upper half of texture memory, where the palettes are, in its words:
// a colour a word, from colour 0 of bank 0.
constexpr uint32_t PALETTE_TMEM = 256;

// A palette load of count colours at texture memory word tmem from the
// segmented address: each bank whose first colour it fills now holds the
// colours from there. A load from outside the memory leaves the banks.
void load_palette(const memory &mem, walk_state *state, uint32_t tmem, uint32_t count, uint32_t address)
{
    location at;
    if (tmem < PALETTE_TMEM || !resolve(mem, state->segments, address, &at))
        return;
    uint64_t first = tmem - PALETTE_TMEM, end = first + count;
    for (uint64_t slot = (first + 15) / 16 * 16; slot < end && slot < 16 * PALETTE_BANKS; slot += 16) {
        uint64_t colour = canonical(at) + 2 * (slot - first);
        if (colour > UINT32_MAX)
            break;
        state->palettes.address[slot / 16] = static_cast<uint32_t>(colour);
        state->palettes.known |= 1u << (slot / 16);
    }
}

// gsDPLoadTLUTCmd(tile, count): count + 1 colours from the texture image
// to the tile's place in texture memory.
bool load_palette_of_image(const memory &mem, const macro_rec &rec, walk_state *state)
{
    if (state->image.set != 0)
        load_palette(mem, state, state->tiles[rec.arg[TLUT_TILE] & 7].tmem, rec.arg[TLUT_COUNT] + 1,
                     state->image.address);
    return true;
}

// gsDPLoadTLUT_pal16(pal, dram): sixteen colours to bank pal.
bool load_palette16(const memory &mem, const macro_rec &rec, walk_state *state)
{
    load_palette(mem, state, PALETTE_TMEM + 16 * (rec.arg[0] & 15), 16, rec.arg[1]);
    return true;
}

// gsDPLoadTLUT_pal256(dram): every bank.
bool load_palette256(const memory &mem, const macro_rec &rec, walk_state *state)
{
    load_palette(mem, state, PALETTE_TMEM, 256, rec.arg[0]);
    return true;
}

// gsDPLoadTLUT(count, tmem, dram).
bool load_palette_at(const memory &mem, const macro_rec &rec, walk_state *state)
{
    load_palette(mem, state, rec.arg[1], rec.arg[0], rec.arg[2]);
    return true;
}

// gsSPNumLights(n): the ambient part follows the n lights.
bool set_light_count(const memory &, const macro_rec &rec, walk_state *state)
{
    state->lights = rec.arg[0] + 1;
    return true;
}

// gsSPSetLightsN(L) sets up N lights, the seven macros being consecutive.
bool set_lights(const memory &, const macro_rec &rec, walk_state *state)
{
    state->lights = rec.id - ID_SP_SET_LIGHTS1 + 2;
    return true;
}

// gsSPSegment(number, base).
bool set_segment(const memory &mem, const macro_rec &rec, walk_state *state)
{
    return map_segment(mem, &state->segments, rec.arg[0], rec.arg[1]);
}

using change_fn = bool (*)(const memory &mem, const macro_rec &rec, walk_state *state);

struct state_change {
    uint32_t id;
    change_fn change;
};

// The commands that change the state, one row each. The folded texture
// loads leave the state as their last commands do, which no size read
// after them depends on: a load always sets its own image first.
constexpr state_change STATE_CHANGES[] = {
    {ID_DP_SET_TEXTURE_IMAGE, set_texture_image},
    {ID_DP_SET_TILE, set_tile},
    {ID_DP_SET_TILE_SIZE, set_tile_size},
    {ID_SP_SET_GEOMETRY_MODE, set_geometry_mode},
    {ID_SP_CLEAR_GEOMETRY_MODE, clear_geometry_mode},
    {ID_SP_GEOMETRY_MODE, change_geometry_mode},
    {ID_SP_LOAD_GEOMETRY_MODE, load_geometry_mode},
    {ID_SP_NUM_LIGHTS, set_light_count},
    {ID_SP_SET_LIGHTS1, set_lights},
    {ID_SP_SET_LIGHTS2, set_lights},
    {ID_SP_SET_LIGHTS3, set_lights},
    {ID_SP_SET_LIGHTS4, set_lights},
    {ID_SP_SET_LIGHTS5, set_lights},
    {ID_SP_SET_LIGHTS6, set_lights},
    {ID_SP_SET_LIGHTS7, set_lights},
    {ID_SP_SEGMENT, set_segment},
    {ID_DP_SET_TEXTURE_LUT, set_texture_lut},
    {ID_SP_SET_OTHER_MODE_HI, set_other_mode_hi},
    {ID_DP_SET_OTHER_MODE, set_other_mode},
    {ID_DP_LOAD_TLUT_CMD, load_palette_of_image},
    {ID_DP_LOAD_TLUT_PAL16, load_palette16},
    {ID_DP_LOAD_TLUT_PAL256, load_palette256},
    {ID_DP_LOAD_TLUT, load_palette_at},
};

static_assert(ID_SP_SET_LIGHTS7 - ID_SP_SET_LIGHTS1 == 6, "the seven light setups are consecutive");

struct change_index {
    change_fn of[MACRO_COUNT];
};

constexpr change_index make_change_index()
{
    change_index index{};
    for (const state_change &row : STATE_CHANGES)
        index.of[row.id] = row.change;
    return index;
}

constexpr change_index CHANGES = make_change_index();

} // namespace

void walk_state_init(walk_state *state, const memory &mem)
{
    std::memset(state, 0, sizeof *state);
    segment_table_init(&state->segments, mem);
}

bool same_state(const walk_state &a, const walk_state &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

uint64_t hash_state(const walk_state &state)
{
    // Four lanes of multiply and shift over the state's pairs of words, so
    // that the products overlap, then one mix of the lanes.
    const auto *bytes = reinterpret_cast<const unsigned char *>(&state);
    uint64_t a = 0x9E3779B97F4A7C15u, b = 0xBF58476D1CE4E5B9u, c = 0x94D049BB133111EBu, d = 0xCBF29CE484222325u;
    auto mix = [](uint64_t h, uint64_t word) {
        h = (h ^ word) * 0x100000001B3u;
        return h ^ (h >> 29);
    };
    uint64_t words[4];
    size_t at = 0;
    for (; at + 32 <= sizeof state; at += 32) {
        std::memcpy(words, bytes + at, 32);
        a = mix(a, words[0]);
        b = mix(b, words[1]);
        c = mix(c, words[2]);
        d = mix(d, words[3]);
    }
    // The last words, filled up with zeros.
    std::memset(words, 0, sizeof words);
    std::memcpy(words, bytes + at, sizeof state - at);
    a = mix(a, words[0]);
    b = mix(b, words[1]);
    c = mix(c, words[2]);
    d = mix(d, words[3]);
    uint64_t h = a ^ (b * 3) ^ (c * 5) ^ (d * 7);
    return h ^ (h >> 31);
}

bool changes_state(uint32_t id) { return id < MACRO_COUNT && CHANGES.of[id] != nullptr; }

bool apply_state_change(const memory &mem, const macro_rec &rec, walk_state *state)
{
    change_fn change = rec.id < MACRO_COUNT ? CHANGES.of[rec.id] : nullptr;
    return change == nullptr || change(mem, rec, state);
}

} // namespace tessel
