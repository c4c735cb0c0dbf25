// The descriptor of the Fast3D microcode and its program tessel.f3d, built
// from its table when compiling.
#include "core/microcode_f3d.h"

#include "core/microcode_build.h"

namespace tessel {

namespace {

constexpr macro_def f3d_rows[] = {
    TESSEL_F3D_ROWS(TESSEL_DECODE_ROW, TESSEL_VARIANT_ROW, TESSEL_FOLD_ROW, TESSEL_LOAD_ROW)};

} // namespace

constexpr microcode microcode_f3d = build_microcode<f3d_rows>("F3D", "tessel.f3d", nullptr);

} // namespace tessel
