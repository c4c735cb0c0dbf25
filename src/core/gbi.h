// The constants of the display-list protocol that the decoders and the
// recognisers read: the moveword indices, the movemem indices of each
// microcode and the screen's depth range.
#pragma once

#include <cstdint>

namespace tessel {

// Moveword indices (G_MW_*), the same in every microcode. Index 12 is the
// vertex modification of Fast3D (G_MW_POINTS) and the forced matrix of
// F3DEX2 (G_MW_FORCEMTX).
inline constexpr uint32_t MW_MATRIX = 0;
inline constexpr uint32_t MW_NUMLIGHT = 2;
inline constexpr uint32_t MW_CLIP = 4;
inline constexpr uint32_t MW_SEGMENT = 6;
inline constexpr uint32_t MW_FOG = 8;
inline constexpr uint32_t MW_LIGHTCOL = 10;
inline constexpr uint32_t MW_POINTS = 12;
inline constexpr uint32_t MW_FORCEMTX = 12;
inline constexpr uint32_t MW_PERSPNORM = 14;

// Movemem indices (G_MV_*) of Fast3D and F3DEX: the viewport, the look-at
// directions, the eight lights two apart, and the four parts of a forced
// matrix.
inline constexpr uint32_t MV_VIEWPORT = 0x80;
inline constexpr uint32_t MV_LOOKATY = 0x82;
inline constexpr uint32_t MV_LOOKATX = 0x84;
inline constexpr uint32_t MV_L0 = 0x86; // light 1; each further light two higher
inline constexpr uint32_t MV_L7 = 0x94; // light 8
inline constexpr uint32_t MV_MATRIX_1 = 0x9E;
inline constexpr uint32_t MV_MATRIX_2 = 0x98;
inline constexpr uint32_t MV_MATRIX_3 = 0x9A;
inline constexpr uint32_t MV_MATRIX_4 = 0x9C;

// The loads of a viewport, a look-at direction or a light are 16 bytes.
inline constexpr uint32_t MV_SIZE = 16;

// Movemem indices of F3DEX2, whose loads are DMA commands.
inline constexpr uint32_t MV_MMTX_F3DEX2 = 2;
inline constexpr uint32_t MV_VIEWPORT_F3DEX2 = 8;
inline constexpr uint32_t MV_LIGHT_F3DEX2 = 10;
inline constexpr uint32_t MV_MATRIX_F3DEX2 = 14;

// The screen's depth range, G_MAXZ: the default of a depth branch.
inline constexpr uint32_t DEPTH_MIN = 0;
inline constexpr uint32_t DEPTH_MAX = 1023;

// The sizes of the structures that commands point at, in memory: a vertex,
// a matrix, a viewport, a look-at (two directions), and a lights
// structure, its ambient part then each directional light.
inline constexpr uint32_t VERTEX_BYTES = 16;
inline constexpr uint32_t MATRIX_BYTES = 64;
inline constexpr uint32_t VIEWPORT_BYTES = 16;
inline constexpr uint32_t LOOK_AT_BYTES = 32;
inline constexpr uint32_t AMBIENT_BYTES = 8;
inline constexpr uint32_t LIGHT_BYTES = 16;

} // namespace tessel
