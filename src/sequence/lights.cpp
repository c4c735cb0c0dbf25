// Lighting setups: a look-at pair folds into gsSPLookAt, the two color
// movewords of one light into gsSPLightColor, and a light count followed
// by the lights of one structure into gsSPSetLights1 to gsSPSetLights7.
#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "core/macro_ids.h"
#include "format/format.h"
#include "sequence/fold.h"

namespace tessel {

namespace {

// Each light's color takes two words at the start of its block: 32 bytes
// a light in F3D and F3DEX, 24 in F3DEX2; eight lights.
constexpr uint32_t LIGHT_COLOR_STRIDE = 32;
constexpr uint32_t LIGHT_COLOR_STRIDE_F3DEX2 = 24;
constexpr uint32_t LIGHT_COLORS = 8;

bool is_light_color_word(const macro_rec &rec) { return rec.id == ID_MOVE_WD && rec.arg[MOVE_WD_INDEX] == MW_LIGHTCOL; }

bool is_light(const macro_rec &rec, uint32_t number)
{
    return rec.id == ID_SP_LIGHT && rec.arg[LIGHT_NUMBER] == number;
}

// gsSPNumLights(k), the k directional lights in structure order, then the
// ambient light, whose address is the structure's. The light addresses are
// summed in 64 bits, so a structure that would pass the top of the address
// space never matches. The structure's address is the argument as it
// stands, so that the macro gives back the very commands of the run.
int32_t match_set_lights(macro_rec *rec, int32_t n, uint32_t macro_id, uint32_t k)
{
    int32_t count = static_cast<int32_t>(k) + 2;
    if (n < count || rec[0].id != ID_SP_NUM_LIGHTS || rec[0].arg[WORD_VALUE] != k)
        return 0;
    const macro_rec &ambient = rec[k + 1];
    if (!is_light(ambient, k + 1))
        return 0;
    uint32_t lights = ambient.arg[LIGHT_ADDRESS];
    for (uint32_t j = 1; j <= k; ++j) {
        uint64_t address = lights + uint64_t{AMBIENT_BYTES} + uint64_t{LIGHT_BYTES} * (j - 1);
        if (rec[j].id != ID_SP_LIGHT || rec[j].arg[LIGHT_ADDRESS] != address || rec[j].arg[LIGHT_NUMBER] != j)
            return 0;
    }
    int32_t absorbed = fold_run(rec, n, count, macro_id);
    set_arg(rec, 0, lights, fmt_lights_ptr);
    return absorbed;
}

// The two color words of one light, stride bytes apart from light to
// light, into gsSPLightColor.
int32_t match_light_color(macro_rec *rec, int32_t n, uint32_t stride)
{
    if (n < 2 || !is_light_color_word(rec[0]))
        return 0;
    uint32_t offset = rec[0].arg[MOVE_WD_OFFSET];
    if (offset % stride != 0 || offset > stride * (LIGHT_COLORS - 1))
        return 0;
    uint32_t color = rec[0].arg[MOVE_WD_DATA];
    if (!is_light_color_word(rec[1]) || rec[1].arg[MOVE_WD_OFFSET] != offset + 4 || rec[1].arg[MOVE_WD_DATA] != color)
        return 0;
    int32_t absorbed = fold_run(rec, n, 2, ID_SP_LIGHT_COLOR);
    set_arg(rec, 0, offset / stride + 1, fmt_light_index);
    set_arg(rec, 1, color, fmt_hex32);
    return absorbed;
}

} // namespace

int32_t fold_sp_look_at(macro_rec *rec, int32_t n, const macro_def &)
{
    if (n < 2 || rec[0].id != ID_SP_LOOK_AT_X || rec[1].id != ID_SP_LOOK_AT_Y)
        return 0;
    uint32_t look_at = rec[0].arg[WORD_VALUE];
    if (rec[1].arg[WORD_VALUE] != look_at + LOOK_AT_BYTES / 2)
        return 0;
    int32_t absorbed = fold_run(rec, n, 2, ID_SP_LOOK_AT);
    set_arg(rec, 0, look_at, fmt_structure_address);
    return absorbed;
}

int32_t fold_sp_light_color(macro_rec *rec, int32_t n, const macro_def &)
{
    return match_light_color(rec, n, LIGHT_COLOR_STRIDE);
}

int32_t fold_sp_light_color_f3dex2(macro_rec *rec, int32_t n, const macro_def &)
{
    return match_light_color(rec, n, LIGHT_COLOR_STRIDE_F3DEX2);
}

// gsSPSetLights1 to gsSPSetLights7: the row's variant is the light count.
int32_t fold_sp_set_lights(macro_rec *rec, int32_t n, const macro_def &row)
{
    return match_set_lights(rec, n, row.id, row.variant);
}

} // namespace tessel
