// The argument formatters: each prints one argument value in GBI terms at
// the start of the caller's buffer and returns the length of the text.
#pragma once

#include <cstdint>

#include "core/basic_format.h"

namespace tessel {

// Colors and fixed point (color.cpp).
int32_t fmt_color(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_qu016(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_qs48(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_qs510(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_qs105(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_qu102(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_qu08(char *buf, uint32_t value, const disasm_options &opts);

// Textures, tiles and images (texture.cpp).
int32_t fmt_im_fmt(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_im_siz(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_tile(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cm(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_tx_mask(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_tx_shift(char *buf, uint32_t value, const disasm_options &opts);

// Geometry mode (geometry_mode.cpp): of F3DEX, of Fast3D.
int32_t fmt_geometry_mode(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_geometry_mode_f3d(char *buf, uint32_t value, const disasm_options &opts);

// F3DEX2's geometry mode (geometry_mode.cpp).
int32_t fmt_geometry_mode_f3dex2(char *buf, uint32_t value, const disasm_options &opts);

// RSP parameters, color conversion and scissor mode (rsp_params.cpp).
int32_t fmt_cv_coeff(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_scissor_mode(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mtx_params(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mtx_stack(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mw_index(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mwo_clip(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mw_offset(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mwo_matrix(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mwo_point(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mv_index(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_on_off(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_bz_proj(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_light_index(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_lights_ptr(char *buf, uint32_t value, const disasm_options &opts);

// An address: a reference to the symbol at it or to the symbol that holds
// it, or 0x%08X (address.cpp). Of data in general; of a matrix, a viewport
// or a look-at; of a light or the ambient part of a lights structure.
int32_t fmt_address(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_structure_address(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_light_address(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_frustratio(char *buf, uint32_t value, const disasm_options &opts);

// F3DEX2's matrix parameters and moveword and movemem targets
// (rsp_params.cpp).
int32_t fmt_mtx_params_f3dex2(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mw_index_f3dex2(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mw_offset_f3dex2(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mv_index_f3dex2(char *buf, uint32_t value, const disasm_options &opts);

// Other modes (othermode.cpp, render-mode presets in render_mode.cpp).
struct rm_preset {
    uint32_t value;
    const char *name;
};

inline constexpr int RM_PRESET_COUNT = 90;
inline constexpr int RM_CYCLE1_EXTRA_COUNT = 4;
extern const rm_preset rm_preset_table[RM_PRESET_COUNT];
extern const rm_preset rm_cycle1_extra[RM_CYCLE1_EXTRA_COUNT];
extern const rm_preset rm_noop2;

// The first row of rm_preset_table that explains the bits of one cycle
// (cycle_bits, the blender bits of cycle 1 or 2) and the flag bits 3 to 15
// of value, and whose bits 0 to 2 the value has; -1 for none.
int32_t find_rm_preset(uint32_t value, uint32_t cycle_bits);

int32_t fmt_othermode_hi(char *buf, uint32_t value, uint32_t mask, const disasm_options &opts);
int32_t fmt_othermode_lo(char *buf, uint32_t value, uint32_t mask, const disasm_options &opts);
int32_t fmt_blender_cycle(char *buf, uint32_t value, int cycle);
int32_t fmt_mdsft_hi(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_mdsft_lo(char *buf, uint32_t value, const disasm_options &opts);

int32_t fmt_alpha_dither(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_color_dither(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_combine_key(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_texture_convert(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_texture_filter(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_texture_lut(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_texture_lod(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_texture_detail(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_texture_persp(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cycle_type(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_pipeline_mode(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_othermode_hi_all(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_alpha_compare(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_depth_source(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_render_mode_c1(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_render_mode_c2(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_othermode_lo_all(char *buf, uint32_t value, const disasm_options &opts);

// The color combiner (combiner.cpp).
// The eight inputs of one combiner cycle, in gsDPSetCombineLERP order.
struct cc_cycle {
    int32_t a, b, c, d;     // color
    int32_t aa, ab, ac, ad; // alpha
};

struct cc_preset {
    cc_cycle inputs;
    const char *name;
};

inline constexpr int CC_PRESET_COUNT = 52;
extern const cc_preset cc_preset_table[CC_PRESET_COUNT];

// The row of the first preset with these inputs, or -1.
int32_t find_cc_preset(const cc_cycle &cycle);

int32_t fmt_cc_preset(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cc_rgb_a(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cc_rgb_b(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cc_rgb_c(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cc_rgb_d(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cc_alpha_abd(char *buf, uint32_t value, const disasm_options &opts);
int32_t fmt_cc_alpha_c(char *buf, uint32_t value, const disasm_options &opts);

} // namespace tessel
