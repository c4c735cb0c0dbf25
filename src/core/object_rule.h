// Which commands point at which objects, as data beside the macro rows of
// each microcode: for a macro, the kind of object at its address, the
// argument that holds the address, whether a walk goes on into it, and
// the rule its size follows with that rule's amounts. The model mode reads
// the rules; the sizes they name are worked out there, from the record's
// arguments and the walk's state.
//
// The lines of a list of rules:
//   RULE(identity, kind, flow, address, size, amount, argument)
// identity the name of core/macro_ids.h without its ID_; kind and flow the
// names below without OBJECT_ and FLOW_; address the argument that holds
// the address, or IMAGE for the texture image set before the command; size
// the name below without SIZE_; amount and argument as that size rule
// reads them.
#pragma once

#include <cstdint>

#include "core/macro_ids.h"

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
    OBJECT_AMBIENT,
    OBJECT_KIND_COUNT,
};

// The KIND of the names made for objects, by object_kind.
inline constexpr const char *OBJECT_KIND_NAMES[OBJECT_KIND_COUNT] = {
    "dl", "vertex", "mtx", "viewport", "lights", "light", "lookat", "texture", "palette", "ambient"};

// What a walk does with a list at the address.
enum object_flow : uint8_t {
    FLOW_NONE,        // data: nothing to walk
    FLOW_CALL,        // walk the list and come back with its state
    FLOW_BRANCH,      // walk the list and do not come back
    FLOW_CONDITIONAL, // walk the list as a branch, then go on with the state before it
};

// How an object's size follows from the command and the state before it.
enum object_size : uint8_t {
    SIZE_LIST,        // a list: found when it is walked
    SIZE_BYTES,       // amount bytes; argument, when not 0, is which half of a look-at (LOOK_AT_*_HALF)
    SIZE_ARRAY,       // amount bytes for each of the count in argument
    SIZE_LIGHTS,      // the ambient part and amount directional lights
    SIZE_LIGHT,       // one light, or the ambient part when the number in argument follows the last light
    SIZE_IMAGE_BLOCK, // the texels of the image that a block load reads
    SIZE_IMAGE_TILE,  // the image to the end of the last row that a tile load reads
    SIZE_IMAGE_TLUT,  // the colours of the image that a palette load reads
    SIZE_BLOCK_LOAD,  // a folded block load: its width × height texels
    SIZE_TILE_LOAD,   // a folded tile load: its image to the end of the last row read
    SIZE_PALETTE,     // a folded palette load: amount colours, or the count in argument when amount is 0
    SIZE_RULE_COUNT,
};

// The address argument of a command that reads the texture image set
// before it.
inline constexpr int8_t ADDRESS_IMAGE = -1;

// The halves of a look-at, each 16 bytes: X at its address, Y 16 bytes on.
inline constexpr int8_t LOOK_AT_X_HALF = 1;
inline constexpr int8_t LOOK_AT_Y_HALF = 2;

struct object_rule {
    uint32_t id = 0; // the macro
    object_kind kind = OBJECT_DL;
    object_flow flow = FLOW_NONE;
    int8_t address = 0;
    object_size size = SIZE_LIST;
    uint32_t amount = 0;
    int8_t argument = 0;
};

#define TESSEL_OBJECT_ADDRESS_IMAGE ::tessel::ADDRESS_IMAGE
#define TESSEL_OBJECT_ADDRESS(slot) TESSEL_OBJECT_ADDRESS_##slot
#define TESSEL_OBJECT_ADDRESS_0 0
#define TESSEL_OBJECT_ADDRESS_1 1
#define TESSEL_OBJECT_ADDRESS_2 2
// The rule of a line; LIST(TESSEL_OBJECT_RULE) is the initialiser of an
// array of object_rule.
#define TESSEL_OBJECT_RULE(id, kind, flow, address, size, amount, argument)                                            \
    ::tessel::object_rule{::tessel::ID_##id,                                                                           \
                          ::tessel::OBJECT_##kind,                                                                     \
                          ::tessel::FLOW_##flow,                                                                       \
                          TESSEL_OBJECT_ADDRESS(address),                                                              \
                          ::tessel::SIZE_##size,                                                                       \
                          amount,                                                                                      \
                          argument},

} // namespace tessel
