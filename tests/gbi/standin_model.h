/* Test-only stand-in for the F3DEX commands that a model's lists hold
 * beside those of the F3DEX stand-ins: branches, triangles and the texture
 * image and block load of raw texture loads. */
#ifndef TESSEL_TEST_STANDIN_MODEL_H
#define TESSEL_TEST_STANDIN_MODEL_H

#include "standin_f3dex.h"

/* clang-format off */
#define gsSPBranchList(dl) STANDIN_GFX(STANDIN_F(0x06, 24, 8) | STANDIN_F(1, 16, 8), STANDIN_ADDR(dl))
#define gsSP1Triangle(v0, v1, v2, flag)                                      \
    STANDIN_GFX(STANDIN_F(0xBF, 24, 8), STANDIN_F((v0) * 2, 16, 8) |         \
                STANDIN_F((v1) * 2, 8, 8) | STANDIN_F((v2) * 2, 0, 8))
#define gsDPSetTextureImage(fmt, siz, width, img)                            \
    STANDIN_GFX(STANDIN_F(0xFD, 24, 8) | STANDIN_F(fmt, 21, 3) |             \
                STANDIN_F(siz, 19, 2) | STANDIN_F((width) - 1, 0, 12), STANDIN_ADDR(img))
#define gsDPLoadBlock(tile, uls, ult, lrs, dxt)                              \
    STANDIN_GFX(STANDIN_F(0xF3, 24, 8) | STANDIN_F(uls, 12, 12) | STANDIN_F(ult, 0, 12), \
                STANDIN_F(tile, 24, 3) | STANDIN_F(lrs, 12, 12) | STANDIN_F(dxt, 0, 12))
/* clang-format on */

#endif
