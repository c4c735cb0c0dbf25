// A gsDPHalf1 command and the command it feeds: with gsBranchZ it folds
// into gsSPBranchLessZ (the default depth range) or gsSPBranchLessZrg,
// with gsLoadUcode into gsSPLoadUcode (2 KiB of data) or gsSPLoadUcodeEx.
#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "sequence/fold.h"

namespace tessel {

namespace {

constexpr uint32_t DEFAULT_UCODE_DATA_SIZE = 2048;

bool is_branch_z_pair(const macro_rec *rec, int32_t n)
{
    return n >= 2 && rec[0].id == ID_DP_HALF1 && rec[1].id == ID_BRANCH_Z;
}

bool is_load_ucode_pair(const macro_rec *rec, int32_t n)
{
    return n >= 2 && rec[0].id == ID_DP_HALF1 && rec[1].id == ID_LOAD_UCODE;
}

// The display list stays in slot 0, now an address; the branch arguments
// follow it, and with_range adds the depth range.
int32_t fold_branch_less_z(macro_rec *rec, int32_t n, uint32_t macro_id, bool with_range)
{
    macro_rec branch = rec[1];
    int32_t absorbed = fold_run(rec, n, 2, macro_id, keep_slot(0));
    rec->fmt[0] = fmt_address;
    set_arg(rec, 1, branch.arg[BRANCH_Z_VTX]);
    set_arg(rec, 2, branch.arg[BRANCH_Z_ZVAL], fmt_float);
    set_arg(rec, 3, branch.arg[BRANCH_Z_NEAR], fmt_float);
    set_arg(rec, 4, branch.arg[BRANCH_Z_FAR], fmt_float);
    set_arg(rec, 5, branch.arg[BRANCH_Z_FLAG], fmt_bz_proj);
    if (with_range) {
        set_arg(rec, 6, branch.arg[BRANCH_Z_ZMIN]);
        set_arg(rec, 7, branch.arg[BRANCH_Z_ZMAX]);
    }
    return absorbed;
}

// The text address comes first, the data address of gsDPHalf1 second, and
// with_size adds the data size.
int32_t fold_load_ucode(macro_rec *rec, int32_t n, uint32_t macro_id, bool with_size)
{
    uint32_t data = rec[0].arg[WORD_VALUE];
    uint32_t text = rec[1].arg[LOAD_UCODE_TEXT];
    uint32_t size = rec[1].arg[LOAD_UCODE_DATA_SIZE];
    int32_t absorbed = fold_run(rec, n, 2, macro_id);
    set_arg(rec, 0, text, fmt_address);
    set_arg(rec, 1, data, fmt_address);
    if (with_size)
        set_arg(rec, 2, size, fmt_hex16);
    return absorbed;
}

} // namespace

int32_t fold_sp_branch_less_z(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_branch_z_pair(rec, n) || rec[1].arg[BRANCH_Z_ZMIN] != DEPTH_MIN || rec[1].arg[BRANCH_Z_ZMAX] != DEPTH_MAX)
        return 0;
    return fold_branch_less_z(rec, n, ID_SP_BRANCH_LESS_Z, false);
}

int32_t fold_sp_branch_less_zrg(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_branch_z_pair(rec, n))
        return 0;
    return fold_branch_less_z(rec, n, ID_SP_BRANCH_LESS_ZRG, true);
}

int32_t fold_sp_load_ucode(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_load_ucode_pair(rec, n) || rec[1].arg[LOAD_UCODE_DATA_SIZE] != DEFAULT_UCODE_DATA_SIZE)
        return 0;
    return fold_load_ucode(rec, n, ID_SP_LOAD_UCODE, false);
}

int32_t fold_sp_load_ucode_ex(macro_rec *rec, int32_t n, const macro_def &)
{
    if (!is_load_ucode_pair(rec, n))
        return 0;
    return fold_load_ucode(rec, n, ID_SP_LOAD_UCODE_EX, true);
}

} // namespace tessel
