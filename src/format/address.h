// Addresses of data by name: the symbol at an address, or the symbol of
// known size that holds it with the offset into it, or the number.
#pragma once

#include <cstdint>

#include "core/symbols.h"

namespace tessel {

// The most an address text adds to the longest symbol name.
inline constexpr uint32_t ADDRESS_TEXT_BEYOND_NAME = 32;

// NAME, ((char *)NAME + 0xOFF), or 0x%08X without symbols or a symbol
// that fits; returns the length.
int32_t write_address(char *buf, uint32_t address, const symbol_table *symbols);

// The lights structure of the light-setup macros, which take the structure
// itself: NAME at its exact address, otherwise (*(Lightsn*)0x%08X).
int32_t write_lights(char *buf, uint32_t address, const symbol_table *symbols);

} // namespace tessel
