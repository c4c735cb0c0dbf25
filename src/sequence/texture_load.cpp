// Placeholder definitions, replaced as the handlers are written: a decoder
// shows its command as a raw record, a recogniser never matches.
#include "core/handlers.h"

namespace tessel {

// Gives 0, the count of absorbed records that stands for no match, for each palette, block and
// tile load named here. Neither parameter is read, so the result does not depend on the records or
// on n, and the list stays as it was. No function calls another or keeps state.
int32_t fold_dp_load_tlut_pal16(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_tlut_pal256(macro_rec *, int32_t) { return 0; }
// The eighteen block loads spell out in their names the choices that block_load_flags holds as
// values: yuv or 4b, s for a load with dxt 0, and the tmem and render-tile arguments. A multi form
// corresponds to both of those arguments, as has_tmem shows.
int32_t fold_dp_load_multi_block_yuv_s(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_block_yuv(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_block_4b_s(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_block_4b(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_block_s(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_block(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_yuv_s_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_yuv_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_4b_s_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_4b_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_s_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_yuv_s(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_yuv(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_4b_s(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_4b(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block_s(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_block(macro_rec *, int32_t) { return 0; }
// The nine tile loads have no s forms, just as tile_load_flags has no swapped member.
int32_t fold_dp_load_multi_tile_yuv(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_tile_4b(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_multi_tile(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_tile_yuv_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_tile_4b_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_tile_with_tmem(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_tile_yuv(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_tile_4b(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_texture_tile(macro_rec *, int32_t) { return 0; }
int32_t fold_dp_load_tlut(macro_rec *, int32_t) { return 0; }

} // namespace tessel
