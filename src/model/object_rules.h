// Which commands make which objects: for each macro that points at data,
// the kind of object at its address, where the address is, how big the
// object is, and whether the walk goes on into it. The rows are data, one
// a macro, read by identity; a microcode makes an object only with the
// macros its own table has.
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "model/state.h"

namespace tessel {

enum object_kind : uint8_t {
    OBJECT_DL,
    OBJECT_VERTEX,
    OBJECT_MTX,
    OBJECT_VIEWPORT,
    OBJECT_LIGHTS,
    OBJECT_LIGHT,
    OBJECT_LOOKAT,
    OBJECT_TEXTURE,
    OBJECT_PALETTE,
    OBJECT_KIND_COUNT,
};

// The KIND of the names made for objects, by object_kind.
inline constexpr const char *OBJECT_KIND_NAMES[OBJECT_KIND_COUNT] = {"dl",    "vertex", "mtx",     "viewport", "lights",
                                                                     "light", "lookat", "texture", "palette"};

// What the walk does with a list at the address.
enum object_flow : uint8_t {
    FLOW_NONE,        // data: nothing to walk
    FLOW_CALL,        // walk the list and come back with its state
    FLOW_BRANCH,      // walk the list and do not come back
    FLOW_CONDITIONAL, // walk the list as a branch, then go on with the state before it
};

// A texture's format, texel size and dimensions.
struct texture_shape {
    uint32_t fmt, siz, width, height;
};

// What a command tells of the object at its address: the address as the
// command has it, the size in bytes, and for textures and palettes the
// format, texel size and dimensions where they are known (0 otherwise).
struct object_use {
    uint32_t address;
    uint32_t size;
    uint32_t fmt;
    uint32_t siz;
    uint32_t width;
    uint32_t height;
    uint32_t count;       // the lights of a lights object
    bool sets_image;      // a folded load, which leaves its image as the texture image
    uint32_t palette = 0; // the palette bank a texture's load names
    // Of a raw block load, which knows no dimensions: the tile that draws
    // from where it loads, as the state holds it (width 0 for none).
    texture_shape drawn = {};
};

// Fills use from rec and the state before it; false when the command
// points at nothing (a load with no texture image set).
using object_use_fn = bool (*)(const macro_rec &rec, const macro_def &row, const walk_state &state, object_use *use);

struct object_rule {
    uint32_t id; // the macro
    object_kind kind;
    object_flow flow;
    object_use_fn use;
};

// The rule of a macro identity, or null for a macro that points at no
// object.
const object_rule *object_rule_of(uint32_t id);

// The bytes of count texels of texel size siz (0 for 4 bits to 3 for 32),
// rounded up to whole bytes.
constexpr uint64_t texel_bytes(uint64_t count, uint32_t siz) { return (count * (4u << (siz & 3)) + 7) / 8; }

} // namespace tessel
