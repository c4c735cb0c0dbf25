// Runs of movemem and moveword commands that set the transform and clip
// state: four matrix rows loaded one after the other fold into
// gsSPForceMatrix (in F3DEX2 one load of the whole matrix and the moveword
// that forces it), four clip-ratio movewords into gsSPClipRatio.
#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "sequence/fold.h"

namespace tessel {

namespace {

// The movemem index of each of the four 16-byte parts of a forced matrix.
constexpr uint32_t matrix_part_index[4] = {MV_MATRIX_1, MV_MATRIX_2, MV_MATRIX_3, MV_MATRIX_4};
constexpr uint32_t MATRIX_PART_LENGTH = 16;

// The clip-ratio offsets: negative x and y, then positive x and y.
constexpr uint32_t clip_offset[4] = {4, 12, 20, 28};

bool is_clip_word(const macro_rec &rec, int part)
{
    return rec.id == ID_MOVE_WD && rec.arg[MOVE_WD_INDEX] == MW_CLIP && rec.arg[MOVE_WD_OFFSET] == clip_offset[part];
}

} // namespace

int32_t fold_sp_force_matrix(macro_rec *rec, int32_t n, const macro_def &)
{
    if (n < 4)
        return 0;
    uint32_t base = rec[0].arg[MOVE_MEM_ADDRESS];
    for (uint32_t k = 0; k < 4; ++k) {
        const macro_rec &part = rec[k];
        if (part.id != ID_MOVE_MEM || part.arg[MOVE_MEM_LENGTH] != MATRIX_PART_LENGTH ||
            part.arg[MOVE_MEM_ADDRESS] != base + MATRIX_PART_LENGTH * k)
            return 0;
    }
    for (int k = 0; k < 4; ++k) {
        if (rec[k].arg[MOVE_MEM_INDEX] != matrix_part_index[k])
            return 0;
    }
    int32_t absorbed = fold_run(rec, n, 4, ID_SP_FORCE_MATRIX);
    set_arg(rec, 0, base, fmt_structure_address);
    return absorbed;
}

namespace {

// F3DEX2 loads the whole matrix through G_MV_MATRIX and forces it with a
// moveword of G_MW_FORCEMTX.
constexpr uint32_t MATRIX_LENGTH = 64;
constexpr uint32_t FORCEMTX_DATA = 0x00010000;

} // namespace

int32_t fold_sp_force_matrix_f3dex2(macro_rec *rec, int32_t n, const macro_def &)
{
    if (n < 2)
        return 0;
    const macro_rec &load = rec[0];
    if (load.id != ID_MOVE_MEM || load.arg[MOVE_MEM2_LENGTH] != MATRIX_LENGTH ||
        load.arg[MOVE_MEM2_INDEX] != MV_MATRIX_F3DEX2 || load.arg[MOVE_MEM2_OFFSET] != 0)
        return 0;
    const macro_rec &force = rec[1];
    if (force.id != ID_MOVE_WD || force.arg[MOVE_WD_INDEX] != MW_FORCEMTX || force.arg[MOVE_WD_OFFSET] != 0 ||
        force.arg[MOVE_WD_DATA] != FORCEMTX_DATA)
        return 0;
    uint32_t matrix = load.arg[MOVE_MEM2_ADDRESS];
    int32_t absorbed = fold_run(rec, n, 2, ID_SP_FORCE_MATRIX);
    set_arg(rec, 0, matrix, fmt_structure_address);
    return absorbed;
}

// The negative ratios hold v and the positive ones -v, compared in their
// low 16 bits.
int32_t fold_sp_clip_ratio(macro_rec *rec, int32_t n, const macro_def &)
{
    if (n < 4 || !is_clip_word(rec[0], 0))
        return 0;
    uint32_t ratio = rec[0].arg[MOVE_WD_DATA] & 0xFFFF;
    if (!is_clip_word(rec[1], 1) || (rec[1].arg[MOVE_WD_DATA] & 0xFFFF) != ratio)
        return 0;
    for (int part = 2; part < 4; ++part) {
        if (!is_clip_word(rec[part], part) || ((ratio + rec[part].arg[MOVE_WD_DATA]) & 0xFFFF) != 0)
            return 0;
    }
    int32_t absorbed = fold_run(rec, n, 4, ID_SP_CLIP_RATIO);
    set_arg(rec, 0, ratio, fmt_frustratio);
    return absorbed;
}

} // namespace tessel
