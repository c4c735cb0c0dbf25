/* Test-only stand-in for the Fast3D commands that a model's lists hold
 * beside those of the Fast3D stand-ins: branches and the RDP commands of
 * raw texture loads. */
#ifndef TESSEL_TEST_STANDIN_MODEL_F3D_H
#define TESSEL_TEST_STANDIN_MODEL_F3D_H

#include "standin_f3d.h"
#include "standin_model_rdp.h"

/* clang-format off */
#define gsSPBranchList(dl) STANDIN_GFX(STANDIN_F(0x06, 24, 8) | STANDIN_F(1, 16, 8), STANDIN_ADDR(dl))
/* clang-format on */

#endif
