// Decoder of the depth-conditional branch: the vertex to test and the
// depth value, turned back into the zval of a perspective projection with
// near plane 1 and far plane 1023.
#include <bit>
#include <limits>

#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

constexpr float BZ_NEAR = 1.0f;
constexpr float BZ_FAR = static_cast<float>(DEPTH_MAX);
constexpr uint32_t BZ_PERSP = 0;

// The screen depth range, 1023 times 65536.
constexpr float DEPTH_SCALE = static_cast<float>(DEPTH_MAX) * 65536.0f;

// The inverse of the command's depth, each step in single precision:
// 1 / (1 - depth / 67043328). A depth of exactly the scale is infinite.
float zval_of(uint32_t w1)
{
    float depth = static_cast<float>(static_cast<int32_t>(w1));
    float ratio = depth / DEPTH_SCALE;
    float rest = 1.0f - ratio;
    if (rest == 0.0f)
        return std::numeric_limits<float>::infinity();
    return 1.0f / rest;
}

} // namespace

// w0[23:12] holds five times the vertex index, w0[11:0] twice it; both
// must agree. A first field that is no multiple of five, with a second
// that is right, leaves no argument to mark: the command keeps its raw
// form rather than read as a clean branch of other bytes.
int32_t decode_branch_z(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t five_times = bits(w0, 23, 12);
    uint32_t vtx = bits(w0, 11, 0) >> 1;
    if (five_times % 5 != 0 && (w0 & 1) == 0 && vtx == five_times / 5)
        return decode_raw(rec, w0, w1);
    start_record(rec, ID_BRANCH_Z);
    int32_t bad = set_checked_arg(rec, BRANCH_Z_VTX, vtx, (w0 & 1) == 0 && vtx == five_times / 5);
    set_arg(rec, BRANCH_Z_ZVAL, std::bit_cast<uint32_t>(zval_of(w1)), fmt_float);
    set_arg(rec, BRANCH_Z_NEAR, std::bit_cast<uint32_t>(BZ_NEAR), fmt_float);
    set_arg(rec, BRANCH_Z_FAR, std::bit_cast<uint32_t>(BZ_FAR), fmt_float);
    set_arg(rec, BRANCH_Z_FLAG, BZ_PERSP, fmt_bz_proj);
    set_arg(rec, BRANCH_Z_ZMIN, DEPTH_MIN);
    set_arg(rec, BRANCH_Z_ZMAX, DEPTH_MAX);
    return bad;
}

} // namespace tessel
