// The handlers that the macro table names. They are declared here, in the
// core, and defined by the decoders and recognisers in the folders above.
#pragma once

#include "core/macro.h"

namespace tessel {

// The raw form: a command that no other decoder shows.
int32_t decode_raw(macro_rec *rec, uint32_t w0, uint32_t w1);

// Decoders of the opcodes (kind 0 rows).
int32_t decode_dp_fill_rectangle(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_full_sync(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_load_sync(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_tile_sync(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_pipe_sync(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_load_block(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_no_op_tag(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_blend_color(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_env_color(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_fill_color(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_fog_color(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_prim_color(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_color_image(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_depth_image(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_image(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_combine_lerp(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_convert(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_key_gb(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_key_r(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_prim_depth(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_scissor_frac(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_tile(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_tile_size(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp1_triangle(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp2_triangles(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_cull_display_list(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_end_display_list(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_set_geometry_mode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_clear_geometry_mode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_line_w3d(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_matrix(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_modify_vertex(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_pop_matrix(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_texture(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_vertex(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_load_tlut_cmd(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_branch_z(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_display_list(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_half1(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_half2(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_load_tile(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_set_other_mode_lo(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_set_other_mode_hi(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_other_mode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_move_wd(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_move_mem(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_load_ucode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_tex_rect(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_tex_rect_flip(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_no_op(macro_rec *rec, uint32_t w0, uint32_t w1);

// Decoders of the special forms that the opcode decoders choose (kind 1 rows).
int32_t decode_dp_no_op(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_pipeline_mode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_alpha_compare(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_alpha_dither(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_color_dither(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_combine_mode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_convert(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_cycle_type(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_depth_source(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_combine_key(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_render_mode(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_scissor(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_detail(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_filter(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_lod(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_lut(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_dp_set_texture_persp(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp1_quadrangle(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_branch_list(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_display_list(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_fog_factor(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_fog_position(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_insert_matrix(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_line_3d(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_look_at_x(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_look_at_y(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_persp_normalize(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_segment(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_num_lights(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_light(macro_rec *rec, uint32_t w0, uint32_t w1);
int32_t decode_sp_viewport(macro_rec *rec, uint32_t w0, uint32_t w1);

// Recognisers of runs that fold into one macro (kind 2 rows).
int32_t fold_dp_load_tlut_pal16(macro_rec *rec, int32_t n);
int32_t fold_dp_load_tlut_pal256(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_block_yuv_s(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_block_yuv(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_block_4b_s(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_block_4b(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_block_s(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_block(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_yuv_s_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_yuv_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_4b_s_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_4b_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_s_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_yuv_s(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_yuv(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_4b_s(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_4b(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block_s(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_block(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_tile_yuv(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_tile_4b(macro_rec *rec, int32_t n);
int32_t fold_dp_load_multi_tile(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_tile_yuv_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_tile_4b_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_tile_with_tmem(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_tile_yuv(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_tile_4b(macro_rec *rec, int32_t n);
int32_t fold_dp_load_texture_tile(macro_rec *rec, int32_t n);
int32_t fold_sp_branch_less_z(macro_rec *rec, int32_t n);
int32_t fold_sp_branch_less_zrg(macro_rec *rec, int32_t n);
int32_t fold_sp_clip_ratio(macro_rec *rec, int32_t n);
int32_t fold_sp_force_matrix(macro_rec *rec, int32_t n);
int32_t fold_sp_load_ucode(macro_rec *rec, int32_t n);
int32_t fold_sp_look_at(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights1(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights2(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights3(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights4(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights5(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights6(macro_rec *rec, int32_t n);
int32_t fold_sp_set_lights7(macro_rec *rec, int32_t n);
int32_t fold_sp_light_color(macro_rec *rec, int32_t n);
int32_t fold_sp_texture_rectangle(macro_rec *rec, int32_t n);
int32_t fold_sp_texture_rectangle_flip(macro_rec *rec, int32_t n);
int32_t fold_dp_load_tlut(macro_rec *rec, int32_t n);
int32_t fold_sp_load_ucode_ex(macro_rec *rec, int32_t n);

} // namespace tessel
