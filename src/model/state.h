// What the walk carries from a list into the lists it calls and back: the
// texture image, the eight tile descriptors and their sizes, the geometry
// mode, the number of lights and the segment table. A list entered again with a state equal to
// one it was walked with is not walked again.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "model/memory.h"

namespace tessel {

// The image format of colour indices (G_IM_FMT_CI).
inline constexpr uint32_t IMAGE_FORMAT_CI = 2;

struct texture_image {
    uint32_t fmt;
    uint32_t siz;
    uint32_t width;
    uint32_t address;
    uint32_t set; // 1 once a texture image was set
};

struct tile_descriptor {
    uint32_t fmt;
    uint32_t siz;
    uint32_t line;
    uint32_t tmem;
    uint32_t palette;
    uint32_t uls;
    uint32_t ult;
    uint32_t lrs;
    uint32_t lrt;
};

inline constexpr int TILE_COUNT = 8;

// The palettes in texture memory: sixteen banks of sixteen colours, the
// upper half of it. Each bank known holds the colours from a canonical
// address on (see model/memory.h).
inline constexpr int PALETTE_BANKS = 16;

struct palette_banks {
    uint32_t address[PALETTE_BANKS]; // the address of the bank's first colour
    uint32_t known;                  // a bit per bank that a load filled
};

// Plain words only and no padding, so that states compare and hash as
// bytes.
struct walk_state {
    texture_image image;
    tile_descriptor tiles[TILE_COUNT];
    uint32_t geometry_mode;
    uint32_t texture_lut; // the othermode's TEXTLUT field: 0 none, 2 RGBA16, 3 IA16
    palette_banks palettes;
    // The number of the ambient part in gsSPLight, one past the last
    // directional light set up; 0 while the lights are not known.
    uint32_t lights;
    segment_table segments;
};

// The state at an entry: nothing set, each given segment onto its bytes.
void walk_state_init(walk_state *state, const memory &mem);

bool same_state(const walk_state &a, const walk_state &b);
uint64_t hash_state(const walk_state &state);

// Whether a record of the identity may change the state: whether the
// table has a row for it.
bool changes_state(uint32_t id);

// Changes state as the command of rec does; the rows of its table say
// which commands change it. Returns false for a gsSPSegment whose base
// lies outside the memory, which leaves the state unchanged.
bool apply_state_change(const memory &mem, const macro_rec &rec, walk_state *state);

} // namespace tessel
