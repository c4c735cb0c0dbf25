/* Test-only stand-in for F3DEX's commands beyond those of standin.h that
 * point at data: vertex loads, lists, the look-at pair and a forced
 * matrix. */
#ifndef TESSEL_TEST_STANDIN_F3DEX_H
#define TESSEL_TEST_STANDIN_F3DEX_H

/* clang-format off */

#include "standin.h"

/* Vertex loads: twice the first slot, the count, and the byte length of
 * the vertices, 16 bytes each, minus one. */
#define STANDIN_VTX_W0(n, v0)                                                \
    (STANDIN_F(0x04, 24, 8) | STANDIN_F((v0) * 2, 16, 8) | STANDIN_F(n, 10, 6) | STANDIN_F(16 * (n) - 1, 0, 10))
#define gsSPVertex(v, n, v0) STANDIN_GFX(STANDIN_VTX_W0(n, v0), STANDIN_ADDR(v))
#define gSPVertex(pkt, v, n, v0) STANDIN_SET(pkt, STANDIN_VTX_W0(n, v0), STANDIN_ADDR(v))

#define gsSPDisplayList(dl) STANDIN_GFX(STANDIN_F(0x06, 24, 8), STANDIN_ADDR(dl))
#define gSPDisplayList(pkt, dl) STANDIN_SET(pkt, STANDIN_F(0x06, 24, 8), STANDIN_ADDR(dl))

/* The look-at pair and the four parts of a forced matrix, each 16 bytes
 * from its place in the structure at the address. */
#define STANDIN_MV16(index, adrs, offset)                                    \
    STANDIN_GFX(STANDIN_MOVEMEM16_W0(index), STANDIN_ADDR(adrs) + (offset))
#define STANDIN_MV16_SET(pkt, index, adrs, offset)                           \
    STANDIN_SET(pkt, STANDIN_MOVEMEM16_W0(index), STANDIN_ADDR(adrs) + (offset))
#define gsSPLookAt(la) STANDIN_MV16(G_MV_LOOKATX, la, 0), STANDIN_MV16(G_MV_LOOKATY, la, 16)
#define gSPLookAt(pkt, la)                                                   \
    {                                                                        \
        STANDIN_MV16_SET(pkt, G_MV_LOOKATX, la, 0);                          \
        STANDIN_MV16_SET(pkt, G_MV_LOOKATY, la, 16);                         \
    }
#define gsSPForceMatrix(mptr)                                                \
    STANDIN_MV16(G_MV_MATRIX_1, mptr, 0), STANDIN_MV16(G_MV_MATRIX_2, mptr, 16), \
    STANDIN_MV16(G_MV_MATRIX_3, mptr, 32), STANDIN_MV16(G_MV_MATRIX_4, mptr, 48)
#define gSPForceMatrix(pkt, mptr)                                            \
    {                                                                        \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_1, mptr, 0);                       \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_2, mptr, 16);                      \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_3, mptr, 32);                      \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_4, mptr, 48);                      \
    }

/* clang-format on */

#endif /* TESSEL_TEST_STANDIN_F3DEX_H */
