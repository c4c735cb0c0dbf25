// The descriptor of the F3DEX2 microcode and its program tessel.f3dex2, built
// from its table when compiling.
#include "core/microcode_f3dex2.h"

#include "core/microcode_build.h"

namespace tessel {

namespace {

constexpr macro_def f3dex2_rows[] = {
    TESSEL_F3DEX2_ROWS(TESSEL_DECODE_ROW, TESSEL_VARIANT_ROW, TESSEL_FOLD_ROW, TESSEL_LOAD_ROW)};

} // namespace

constexpr microcode microcode_f3dex2 = build_microcode<f3dex2_rows>("F3DEX2", "tessel.f3dex2", "F3DEX_GBI_2");

} // namespace tessel
