// Placeholder definitions, replaced as the handlers are written: a decoder
// shows its command as a raw record, a recogniser never matches.
#include "core/handlers.h"

namespace tessel {

// Answers 0 for every run, which to a caller of a fold function means that no record was absorbed
// and the list is unchanged. The functions share no state and can be called in any order. They
// take two parameters, so a three-parameter function of the same name is a separate overload.
int32_t fold_sp_branch_less_z(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_branch_less_zrg(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_clip_ratio(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_force_matrix(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_load_ucode(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_look_at(macro_rec *, int32_t) { return 0; }
// With no macro_def parameter to carry the light count, each count from 1 to 7 has its own
// function.
int32_t fold_sp_set_lights1(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_set_lights2(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_set_lights3(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_set_lights4(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_set_lights5(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_set_lights6(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_set_lights7(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_light_color(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_texture_rectangle(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_texture_rectangle_flip(macro_rec *, int32_t) { return 0; }
int32_t fold_sp_load_ucode_ex(macro_rec *, int32_t) { return 0; }

} // namespace tessel
