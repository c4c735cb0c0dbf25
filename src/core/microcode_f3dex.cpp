// The descriptor of the F3DEX microcode and its program tessel.f3dex, built
// from its table when compiling.
#include "core/microcode_f3dex.h"

#include <cstdint>
#include <iterator>

#include "core/microcode_build.h"

namespace tessel {

namespace {

constexpr macro_def f3dex_rows[] = {
    TESSEL_F3DEX_ROWS(TESSEL_DECODE_ROW, TESSEL_VARIANT_ROW, TESSEL_FOLD_ROW, TESSEL_LOAD_ROW)};

// F3DEX has every identity up to gsSPNoOp, the last of its macros, so that
// each row's identity is its number.
constexpr bool rows_are_numbered_by_identity()
{
    for (uint32_t i = 0; i < std::size(f3dex_rows); ++i)
        if (f3dex_rows[i].id != i)
            return false;
    return f3dex_rows[std::size(f3dex_rows) - 1].id == ID_SP_NO_OP;
}
static_assert(rows_are_numbered_by_identity(), "F3DEX's rows are its identities 0 to 128");

} // namespace

constexpr microcode microcode_f3dex = build_microcode<f3dex_rows>("F3DEX", "tessel.f3dex", "F3DEX_GBI");

} // namespace tessel
