// The table of tessel.f3dex2, for the F3DEX2 microcode: one line per macro
// it has, in ascending identity, with the kind, the opcode (of the command,
// or of the first command of a run), the number of arguments printed and
// the handler. Its RDP commands, the texture loads and the texture
// rectangles are those of F3DEX; its RSP commands moved to 0x01 to 0x08 and
// 0xD6 to 0xE3, the second half-word to 0xF1, and many of them decode by
// handlers of their own. It has no gsSPInsertMatrix.
//
// The lines, expanded by the descriptor's file and by core/handlers.h:
//   DECODE(identity, opcode, arguments, decoder)   kind 0
//   VARIANT(identity, opcode, arguments, decoder)  kind 1
//   FOLD(identity, opcode, arguments, recogniser, first macro of its runs,
//        commands of a run, variant)               kind 2
//   LOAD(identity, opcode, arguments, recogniser, load_variant)
//        kind 2: a texture load, whose runs are the seven commands from
//        gsDPSetTextureImage
// The identity is the name of core/macro_ids.h without its ID_.
#pragma once

// clang-format off
#define TESSEL_F3DEX2_ROWS(DECODE, VARIANT, FOLD, LOAD) \
    VARIANT(GFX,                                NO_OPCODE, 2,  decode_raw)                                      \
    DECODE(DP_FILL_RECTANGLE,                   0xF6, 4,  decode_dp_fill_rectangle)                             \
    DECODE(DP_FULL_SYNC,                        0xE9, 0,  decode_dp_full_sync)                                  \
    DECODE(DP_LOAD_SYNC,                        0xE6, 0,  decode_dp_load_sync)                                  \
    DECODE(DP_TILE_SYNC,                        0xE8, 0,  decode_dp_tile_sync)                                  \
    DECODE(DP_PIPE_SYNC,                        0xE7, 0,  decode_dp_pipe_sync)                                  \
    FOLD(DP_LOAD_TLUT_PAL16,                    0xFD, 2,  fold_dp_load_tlut_pal16, DP_SET_TEXTURE_IMAGE, 6, 0)  \
    FOLD(DP_LOAD_TLUT_PAL256,                   0xFD, 1,  fold_dp_load_tlut_pal256, DP_SET_TEXTURE_IMAGE, 6, 0) \
    LOAD(DP_LOAD_MULTI_BLOCK_YUV_S,             0xFD, 14, fold_block_load, LOAD_MULTI | LOAD_YUV | LOAD_S)      \
    LOAD(DP_LOAD_MULTI_BLOCK_YUV,               0xFD, 14, fold_block_load, LOAD_MULTI | LOAD_YUV)               \
    LOAD(DP_LOAD_MULTI_BLOCK_4B_S,              0xFD, 13, fold_block_load, LOAD_MULTI | LOAD_4B | LOAD_S)       \
    LOAD(DP_LOAD_MULTI_BLOCK_4B,                0xFD, 13, fold_block_load, LOAD_MULTI | LOAD_4B)                \
    LOAD(DP_LOAD_MULTI_BLOCK_S,                 0xFD, 14, fold_block_load, LOAD_MULTI | LOAD_S)                 \
    LOAD(DP_LOAD_MULTI_BLOCK,                   0xFD, 14, fold_block_load, LOAD_MULTI)                          \
    LOAD(DP_LOAD_TEXTURE_BLOCK_YUV_S_WITH_TMEM, 0xFD, 13, fold_block_load, LOAD_TMEM | LOAD_YUV | LOAD_S)       \
    LOAD(DP_LOAD_TEXTURE_BLOCK_YUV_WITH_TMEM,   0xFD, 13, fold_block_load, LOAD_TMEM | LOAD_YUV)                \
    LOAD(DP_LOAD_TEXTURE_BLOCK_4B_S_WITH_TMEM,  0xFD, 12, fold_block_load, LOAD_TMEM | LOAD_4B | LOAD_S)        \
    LOAD(DP_LOAD_TEXTURE_BLOCK_4B_WITH_TMEM,    0xFD, 12, fold_block_load, LOAD_TMEM | LOAD_4B)                 \
    LOAD(DP_LOAD_TEXTURE_BLOCK_S_WITH_TMEM,     0xFD, 13, fold_block_load, LOAD_TMEM | LOAD_S)                  \
    LOAD(DP_LOAD_TEXTURE_BLOCK_WITH_TMEM,       0xFD, 13, fold_block_load, LOAD_TMEM)                           \
    LOAD(DP_LOAD_TEXTURE_BLOCK_YUV_S,           0xFD, 12, fold_block_load, LOAD_YUV | LOAD_S)                   \
    LOAD(DP_LOAD_TEXTURE_BLOCK_YUV,             0xFD, 12, fold_block_load, LOAD_YUV)                            \
    LOAD(DP_LOAD_TEXTURE_BLOCK_4B_S,            0xFD, 11, fold_block_load, LOAD_4B | LOAD_S)                    \
    LOAD(DP_LOAD_TEXTURE_BLOCK_4B,              0xFD, 11, fold_block_load, LOAD_4B)                             \
    LOAD(DP_LOAD_TEXTURE_BLOCK_S,               0xFD, 12, fold_block_load, LOAD_S)                              \
    LOAD(DP_LOAD_TEXTURE_BLOCK,                 0xFD, 12, fold_block_load, 0)                                   \
    LOAD(DP_LOAD_MULTI_TILE_YUV,                0xFD, 18, fold_tile_load, LOAD_MULTI | LOAD_YUV)                \
    LOAD(DP_LOAD_MULTI_TILE_4B,                 0xFD, 17, fold_tile_load, LOAD_MULTI | LOAD_4B)                 \
    LOAD(DP_LOAD_MULTI_TILE,                    0xFD, 18, fold_tile_load, LOAD_MULTI)                           \
    LOAD(DP_LOAD_TEXTURE_TILE_YUV_WITH_TMEM,    0xFD, 17, fold_tile_load, LOAD_TMEM | LOAD_YUV)                 \
    LOAD(DP_LOAD_TEXTURE_TILE_4B_WITH_TMEM,     0xFD, 16, fold_tile_load, LOAD_TMEM | LOAD_4B)                  \
    LOAD(DP_LOAD_TEXTURE_TILE_WITH_TMEM,        0xFD, 17, fold_tile_load, LOAD_TMEM)                            \
    LOAD(DP_LOAD_TEXTURE_TILE_YUV,              0xFD, 16, fold_tile_load, LOAD_YUV)                             \
    LOAD(DP_LOAD_TEXTURE_TILE_4B,               0xFD, 15, fold_tile_load, LOAD_4B)                              \
    LOAD(DP_LOAD_TEXTURE_TILE,                  0xFD, 16, fold_tile_load, 0)                                    \
    DECODE(DP_LOAD_BLOCK,                       0xF3, 5,  decode_dp_load_block)                                 \
    VARIANT(DP_NO_OP,                           0x00, 0,  decode_dp_no_op)                                      \
    DECODE(DP_NO_OP_TAG,                        0x00, 1,  decode_dp_no_op_tag)                                  \
    VARIANT(DP_PIPELINE_MODE,                   0xE3, 1,  decode_dp_pipeline_mode)                              \
    DECODE(DP_SET_BLEND_COLOR,                  0xF9, 4,  decode_dp_set_blend_color)                            \
    DECODE(DP_SET_ENV_COLOR,                    0xFB, 4,  decode_dp_set_env_color)                              \
    DECODE(DP_SET_FILL_COLOR,                   0xF7, 1,  decode_dp_set_fill_color)                             \
    DECODE(DP_SET_FOG_COLOR,                    0xF8, 4,  decode_dp_set_fog_color)                              \
    DECODE(DP_SET_PRIM_COLOR,                   0xFA, 6,  decode_dp_set_prim_color)                             \
    DECODE(DP_SET_COLOR_IMAGE,                  0xFF, 4,  decode_dp_set_color_image)                            \
    DECODE(DP_SET_DEPTH_IMAGE,                  0xFE, 1,  decode_dp_set_depth_image)                            \
    DECODE(DP_SET_TEXTURE_IMAGE,                0xFD, 4,  decode_dp_set_texture_image)                          \
    VARIANT(DP_SET_ALPHA_COMPARE,               0xE2, 1,  decode_dp_set_alpha_compare)                          \
    VARIANT(DP_SET_ALPHA_DITHER,                0xE3, 1,  decode_dp_set_alpha_dither)                           \
    VARIANT(DP_SET_COLOR_DITHER,                0xE3, 1,  decode_dp_set_color_dither)                           \
    VARIANT(DP_SET_COMBINE_MODE,                0xFC, 2,  decode_dp_set_combine_mode)                           \
    DECODE(DP_SET_COMBINE_LERP,                 0xFC, 16, decode_dp_set_combine_lerp)                           \
    DECODE(DP_SET_CONVERT,                      0xEC, 6,  decode_dp_set_convert)                                \
    VARIANT(DP_SET_TEXTURE_CONVERT,             0xE3, 1,  decode_dp_set_texture_convert)                        \
    VARIANT(DP_SET_CYCLE_TYPE,                  0xE3, 1,  decode_dp_set_cycle_type)                             \
    VARIANT(DP_SET_DEPTH_SOURCE,                0xE2, 1,  decode_dp_set_depth_source)                           \
    VARIANT(DP_SET_COMBINE_KEY,                 0xE3, 1,  decode_dp_set_combine_key)                            \
    DECODE(DP_SET_KEY_GB,                       0xEA, 6,  decode_dp_set_key_gb)                                 \
    DECODE(DP_SET_KEY_R,                        0xEB, 3,  decode_dp_set_key_r)                                  \
    DECODE(DP_SET_PRIM_DEPTH,                   0xEE, 2,  decode_dp_set_prim_depth)                             \
    VARIANT(DP_SET_RENDER_MODE,                 0xE2, 2,  decode_dp_set_render_mode)                            \
    VARIANT(DP_SET_SCISSOR,                     0xED, 5,  decode_dp_set_scissor)                                \
    DECODE(DP_SET_SCISSOR_FRAC,                 0xED, 5,  decode_dp_set_scissor_frac)                           \
    VARIANT(DP_SET_TEXTURE_DETAIL,              0xE3, 1,  decode_dp_set_texture_detail)                         \
    VARIANT(DP_SET_TEXTURE_FILTER,              0xE3, 1,  decode_dp_set_texture_filter)                         \
    VARIANT(DP_SET_TEXTURE_LOD,                 0xE3, 1,  decode_dp_set_texture_lod)                            \
    VARIANT(DP_SET_TEXTURE_LUT,                 0xE3, 1,  decode_dp_set_texture_lut)                            \
    VARIANT(DP_SET_TEXTURE_PERSP,               0xE3, 1,  decode_dp_set_texture_persp)                          \
    DECODE(DP_SET_TILE,                         0xF5, 12, decode_dp_set_tile)                                   \
    DECODE(DP_SET_TILE_SIZE,                    0xF2, 5,  decode_dp_set_tile_size)                              \
    DECODE(SP1_TRIANGLE,                        0x05, 4,  decode_sp1_triangle_f3dex2)                           \
    DECODE(SP2_TRIANGLES,                       0x06, 8,  decode_sp2_triangles_f3dex2)                          \
    DECODE(SP1_QUADRANGLE,                      0x07, 5,  decode_sp1_quadrangle)                                \
    FOLD(SP_BRANCH_LESS_Z,                      0xE1, 6,  fold_sp_branch_less_z, DP_HALF1, 2, 0)                \
    FOLD(SP_BRANCH_LESS_ZRG,                    0xE1, 8,  fold_sp_branch_less_zrg, DP_HALF1, 2, 0)              \
    VARIANT(SP_BRANCH_LIST,                     0xDE, 1,  decode_sp_branch_list)                                \
    FOLD(SP_CLIP_RATIO,                         0xDB, 1,  fold_sp_clip_ratio, MOVE_WD, 4, 0)                    \
    DECODE(SP_CULL_DISPLAY_LIST,                0x03, 2,  decode_sp_cull_display_list)                          \
    VARIANT(SP_DISPLAY_LIST,                    0xDE, 1,  decode_sp_display_list)                               \
    DECODE(SP_END_DISPLAY_LIST,                 0xDF, 0,  decode_sp_end_display_list)                           \
    VARIANT(SP_FOG_FACTOR,                      0xDB, 2,  decode_sp_fog_factor)                                 \
    VARIANT(SP_FOG_POSITION,                    0xDB, 2,  decode_sp_fog_position)                               \
    FOLD(SP_FORCE_MATRIX,                       0xDC, 1,  fold_sp_force_matrix_f3dex2, MOVE_MEM, 2, 0)          \
    VARIANT(SP_SET_GEOMETRY_MODE,               0xD9, 1,  decode_sp_set_geometry_mode_f3dex2)                   \
    VARIANT(SP_CLEAR_GEOMETRY_MODE,             0xD9, 1,  decode_sp_clear_geometry_mode_f3dex2)                 \
    VARIANT(SP_LINE_3D,                         0x08, 3,  decode_sp_line_3d_f3dex2)                             \
    DECODE(SP_LINE_W3D,                         0x08, 4,  decode_sp_line_w3d_f3dex2)                            \
    FOLD(SP_LOAD_UCODE,                         0xE1, 2,  fold_sp_load_ucode, DP_HALF1, 2, 0)                   \
    VARIANT(SP_LOOK_AT_X,                       0xDC, 1,  decode_sp_look_at_x)                                  \
    VARIANT(SP_LOOK_AT_Y,                       0xDC, 1,  decode_sp_look_at_y)                                  \
    FOLD(SP_LOOK_AT,                            0xDC, 1,  fold_sp_look_at, SP_LOOK_AT_X, 2, 0)                  \
    DECODE(SP_MATRIX,                           0xDA, 2,  decode_sp_matrix_f3dex2)                              \
    DECODE(SP_MODIFY_VERTEX,                    0x02, 3,  decode_sp_modify_vertex)                              \
    VARIANT(SP_PERSP_NORMALIZE,                 0xDB, 1,  decode_sp_persp_normalize)                            \
    VARIANT(SP_POP_MATRIX,                      0xD8, 1,  decode_sp_pop_matrix_f3dex2)                          \
    VARIANT(SP_SEGMENT,                         0xDB, 2,  decode_sp_segment_f3dex2)                             \
    FOLD(SP_SET_LIGHTS1,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 3, 1)              \
    FOLD(SP_SET_LIGHTS2,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 4, 2)              \
    FOLD(SP_SET_LIGHTS3,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 5, 3)              \
    FOLD(SP_SET_LIGHTS4,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 6, 4)              \
    FOLD(SP_SET_LIGHTS5,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 7, 5)              \
    FOLD(SP_SET_LIGHTS6,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 8, 6)              \
    FOLD(SP_SET_LIGHTS7,                        0xDB, 1,  fold_sp_set_lights, SP_NUM_LIGHTS, 9, 7)              \
    VARIANT(SP_NUM_LIGHTS,                      0xDB, 1,  decode_sp_num_lights_f3dex2)                          \
    VARIANT(SP_LIGHT,                           0xDC, 2,  decode_sp_light_f3dex2)                               \
    FOLD(SP_LIGHT_COLOR,                        0xDB, 2,  fold_sp_light_color_f3dex2, MOVE_WD, 2, 0)            \
    DECODE(SP_TEXTURE,                          0xD7, 5,  decode_sp_texture_f3dex2)                             \
    FOLD(SP_TEXTURE_RECTANGLE,                  0xE4, 9,  fold_sp_texture_rectangle, TEX_RECT, 3, 0)            \
    FOLD(SP_TEXTURE_RECTANGLE_FLIP,             0xE5, 9,  fold_sp_texture_rectangle_flip, TEX_RECT_FLIP, 3, 0)  \
    DECODE(SP_VERTEX,                           0x01, 3,  decode_sp_vertex_f3dex2)                              \
    VARIANT(SP_VIEWPORT,                        0xDC, 1,  decode_sp_viewport)                                   \
    DECODE(DP_LOAD_TLUT_CMD,                    0xF0, 2,  decode_dp_load_tlut_cmd)                              \
    FOLD(DP_LOAD_TLUT,                          0xFD, 3,  fold_dp_load_tlut, DP_SET_TEXTURE_IMAGE, 6, 0)        \
    DECODE(BRANCH_Z,                            0x04, 7,  decode_branch_z)                                      \
    DECODE(DISPLAY_LIST,                        0xDE, 2,  decode_display_list)                                  \
    DECODE(DP_HALF1,                            0xE1, 1,  decode_dp_half1)                                      \
    DECODE(DP_HALF2,                            0xF1, 1,  decode_dp_half2)                                      \
    DECODE(DP_LOAD_TILE,                        0xF4, 5,  decode_dp_load_tile)                                  \
    DECODE(SP_SET_OTHER_MODE_LO,                0xE2, 3,  decode_sp_set_other_mode_lo_f3dex2)                   \
    DECODE(SP_SET_OTHER_MODE_HI,                0xE3, 3,  decode_sp_set_other_mode_hi_f3dex2)                   \
    DECODE(DP_SET_OTHER_MODE,                   0xEF, 2,  decode_dp_set_other_mode)                             \
    DECODE(MOVE_WD,                             0xDB, 3,  decode_move_wd_f3dex2)                                \
    DECODE(MOVE_MEM,                            0xDC, 4,  decode_move_mem_f3dex2)                               \
    DECODE(LOAD_UCODE,                          0xDD, 2,  decode_load_ucode)                                    \
    FOLD(SP_LOAD_UCODE_EX,                      0xE1, 3,  fold_sp_load_ucode_ex, DP_HALF1, 2, 0)                \
    DECODE(TEX_RECT,                            0xE4, 5,  decode_tex_rect)                                      \
    DECODE(TEX_RECT_FLIP,                       0xE5, 5,  decode_tex_rect_flip)                                 \
    DECODE(SP_NO_OP,                            0xE0, 0,  decode_sp_no_op)                                      \
    DECODE(SP_GEOMETRY_MODE,                    0xD9, 2,  decode_sp_geometry_mode)                              \
    VARIANT(SP_LOAD_GEOMETRY_MODE,              0xD9, 1,  decode_sp_load_geometry_mode)                         \
    DECODE(SP_POP_MATRIX_N,                     0xD8, 2,  decode_sp_pop_matrix_n)                               \
    DECODE(SP_DMA_READ,                         0xD6, 3,  decode_sp_dma_read)                                   \
    VARIANT(SP_DMA_WRITE,                       0xD6, 3,  decode_sp_dma_write)
// clang-format on
