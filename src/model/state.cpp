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
    {ID_SP_SEGMENT, set_segment},
};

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
