// Addresses of data by name: the symbol at an address, or the symbol of
// known size that holds it with the offset into it, written as a reference
// that compiles for what the symbol names; or the number.
#pragma once

#include <cstdint>

#include "core/symbols.h"

namespace tessel {

// The most an address text adds to the longest symbol name:
// (*(Lightsn*)((char *)&NAME + 0xFFFFFFFF)).
inline constexpr uint32_t ADDRESS_TEXT_BEYOND_NAME = 40;

// What an argument takes at its address, which decides how a symbol
// without a type is read there.
enum address_kind : uint8_t {
    ADDRESS_DATA,      // lists, vertices, textures and anything else: an array
    ADDRESS_STRUCTURE, // a matrix, a viewport or a look-at
    ADDRESS_LIGHT,     // one light of a lights structure, or its ambient part
    ADDRESS_LIGHTS,    // the lights structure itself, as the light-setup macros take it
};

// The reference to address as an argument of that kind, or the number
// without symbols or a symbol that fits: 0x%08X, or (*(Lightsn*)0x%08X)
// for the lights structure. Returns the length.
int32_t write_reference(char *buf, uint32_t address, const symbol_table *symbols, address_kind kind);

// A reference to data: NAME, &NAME[i], ((char *)NAME + 0xOFF), ...
inline int32_t write_address(char *buf, uint32_t address, const symbol_table *symbols)
{
    return write_reference(buf, address, symbols, ADDRESS_DATA);
}

// The lights structure of the light-setup macros, which take the structure
// itself.
inline int32_t write_lights(char *buf, uint32_t address, const symbol_table *symbols)
{
    return write_reference(buf, address, symbols, ADDRESS_LIGHTS);
}

} // namespace tessel
