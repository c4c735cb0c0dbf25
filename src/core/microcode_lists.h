// The lists of rows of every microcode: the rows they share and the changes
// each makes to its parent's table. A new microcode's list is included
// here, beside its line in tessel/microcodes.h.
#pragma once

#include "core/microcode_f3d.h"
#include "core/microcode_f3d_old.h"
#include "core/microcode_f3dex.h"
#include "core/microcode_f3dex2.h"
#include "core/microcode_shared.h"
#include "tessel/microcodes.h"
