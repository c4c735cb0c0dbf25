// F3DEX2's DMA form of the matrix, movemem and pop-matrix commands: a
// length in units of 8 bytes less one, an offset in units of 8 bytes and
// an index in w0; bits 18 to 16 belong to no field.
#pragma once

#include <cstdint>

#include "decode/fields.h"

namespace tessel {

constexpr uint32_t dma_length(uint32_t w0) { return (bits(w0, 23, 19) + 1) * 8; }
constexpr uint32_t dma_offset(uint32_t w0) { return bits(w0, 15, 8) * 8; }
constexpr uint32_t dma_index(uint32_t w0) { return bits(w0, 7, 0); }

} // namespace tessel
