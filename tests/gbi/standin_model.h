/* Test-only stand-in for the F3DEX commands that a model's lists hold
 * beside those of the F3DEX stand-ins: branches, triangles, the segment
 * command and the RDP commands of raw texture loads. */
#ifndef TESSEL_TEST_STANDIN_MODEL_H
#define TESSEL_TEST_STANDIN_MODEL_H

#include "standin_f3dex.h"
#include "standin_model_rdp.h"

/* clang-format off */
#define gsSPBranchList(dl) STANDIN_GFX(STANDIN_F(0x06, 24, 8) | STANDIN_F(1, 16, 8), STANDIN_ADDR(dl))
#define gsSP1Triangle(v0, v1, v2, flag)                                      \
    STANDIN_GFX(STANDIN_F(0xBF, 24, 8), STANDIN_F((v0) * 2, 16, 8) |         \
                STANDIN_F((v1) * 2, 8, 8) | STANDIN_F((v2) * 2, 0, 8))
#define gsSPSegment(seg, base) gsMoveWd(G_MW_SEGMENT, (seg) * 4, base)
/* clang-format on */

#endif
