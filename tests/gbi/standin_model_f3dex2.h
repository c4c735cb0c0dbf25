/* Test-only stand-in for the commands that an F3DEX2 model's lists hold
 * beside those of the F3DEX2 stand-ins: the RDP commands of raw texture
 * loads. */
#ifndef TESSEL_TEST_STANDIN_MODEL_F3DEX2_H
#define TESSEL_TEST_STANDIN_MODEL_F3DEX2_H

#include "standin_f3dex2.h"
#include "standin_model_rdp.h"

#endif
