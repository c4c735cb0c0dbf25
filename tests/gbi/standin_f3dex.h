/* Test-only stand-in for F3DEX's commands beyond those of standin.h that
 * point at data: vertex loads and lists. */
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

/* clang-format on */

#endif /* TESSEL_TEST_STANDIN_F3DEX_H */
