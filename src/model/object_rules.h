// What a command tells of the object it points at, read by the rule of
// its macro in the microcode's descriptor (see core/object_rule.h): one
// size function for each size rule, which reads the record's arguments
// and the walk's state.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "core/object_rule.h"
#include "model/state.h"

namespace tessel {

// A texture's format, texel size and dimensions.
struct texture_shape {
    uint32_t fmt, siz, width, height;
};

// What a command tells of the object at its address: the address as the
// command has it, the size in bytes, and for textures and palettes the
// format, texel size and dimensions where they are known (0 otherwise).
struct object_use {
    object_kind kind;
    uint32_t address;
    uint32_t size;
    uint32_t fmt;
    uint32_t siz;
    uint32_t width;
    uint32_t height;
    uint32_t count;       // the lights of a lights object; the half of a look-at (LOOK_AT_*_HALF)
    bool sets_image;      // a folded load, which leaves its image as the texture image
    uint32_t palette = 0; // the palette bank a texture's load names
    // Of a raw block load, which knows no dimensions: the tile that draws
    // from where it loads, as the state holds it (width 0 for none).
    texture_shape drawn = {};
};

// Fills use from rec, the row of its macro and the state before it, by
// the rule of its macro (a light at the ambient part's number is an
// ambient part, of its own kind); false when the command points at nothing (a load
// with no texture image set).
bool object_use_of(const object_rule &rule, const macro_rec &rec, const macro_def &row, const walk_state &state,
                   object_use *use);

// The bytes of count texels of texel size siz (0 for 4 bits to 3 for 32),
// rounded up to whole bytes.
constexpr uint64_t texel_bytes(uint64_t count, uint32_t siz) { return (count * (4u << (siz & 3)) + 7) / 8; }

} // namespace tessel
