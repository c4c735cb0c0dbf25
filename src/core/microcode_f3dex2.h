// The table of tessel.f3dex2, for the F3DEX2 microcode: the shared rows
// with the no-op at 0x00 and the set-othermode commands at 0xE2 and 0xE3,
// and these rows of its RSP commands, in ascending identity. Its RSP
// commands moved to 0x01 to 0x08 and 0xD6 to 0xE3, the second half-word
// to 0xF1, and many of them decode by handlers of their own. It has no
// gsSPInsertMatrix.
//
// The lines, expanded by core/microcode_tables.h and core/handlers.h:
//   ADD(kind, identity, opcode, arguments, handler...)      a row it adds
//   REPLACE(kind, identity, opcode, arguments, handler...)  the parent's
//                                                          row it replaces
//   REMOVE(identity)                                       the parent's
//                                                          row it has not
// with the kind and what follows it as in core/microcode_rows.h.
#pragma once

// clang-format off
#define TESSEL_F3DEX2_DELTA(ADD, REPLACE, REMOVE) \
    ADD(DECODE,      SP1_TRIANGLE,                         0x05, 4, decode_sp1_triangle_f3dex2)                  \
    ADD(DECODE,      SP2_TRIANGLES,                        0x06, 8, decode_sp2_triangles_f3dex2)                 \
    ADD(DECODE,      SP1_QUADRANGLE,                       0x07, 5, decode_sp1_quadrangle)                       \
    ADD(FOLD,        SP_BRANCH_LESS_Z,                     0xE1, 6, fold_sp_branch_less_z, DP_HALF1, 2, 0)       \
    ADD(FOLD,        SP_BRANCH_LESS_ZRG,                   0xE1, 8, fold_sp_branch_less_zrg, DP_HALF1, 2, 0)     \
    ADD(VARIANT,     SP_BRANCH_LIST,                       0xDE, 1, decode_sp_branch_list)                       \
    ADD(FOLD,        SP_CLIP_RATIO,                        0xDB, 1, fold_sp_clip_ratio, MOVE_WD, 4, 0)           \
    ADD(DECODE,      SP_CULL_DISPLAY_LIST,                 0x03, 2, decode_sp_cull_display_list)                 \
    ADD(VARIANT,     SP_DISPLAY_LIST,                      0xDE, 1, decode_sp_display_list)                      \
    ADD(DECODE,      SP_END_DISPLAY_LIST,                  0xDF, 0, decode_sp_end_display_list)                  \
    ADD(VARIANT,     SP_FOG_FACTOR,                        0xDB, 2, decode_sp_fog_factor)                        \
    ADD(VARIANT,     SP_FOG_POSITION,                      0xDB, 2, decode_sp_fog_position)                      \
    ADD(FOLD,        SP_FORCE_MATRIX,                      0xDC, 1, fold_sp_force_matrix_f3dex2, MOVE_MEM, 2, 0) \
    ADD(VARIANT,     SP_SET_GEOMETRY_MODE,                 0xD9, 1, decode_sp_set_geometry_mode_f3dex2)          \
    ADD(VARIANT,     SP_CLEAR_GEOMETRY_MODE,               0xD9, 1, decode_sp_clear_geometry_mode_f3dex2)        \
    ADD(VARIANT,     SP_LINE_3D,                           0x08, 3, decode_sp_line_3d_f3dex2)                    \
    ADD(DECODE,      SP_LINE_W3D,                          0x08, 4, decode_sp_line_w3d_f3dex2)                   \
    ADD(FOLD,        SP_LOAD_UCODE,                        0xE1, 2, fold_sp_load_ucode, DP_HALF1, 2, 0)          \
    ADD(VARIANT,     SP_LOOK_AT_X,                         0xDC, 1, decode_sp_look_at_x)                         \
    ADD(VARIANT,     SP_LOOK_AT_Y,                         0xDC, 1, decode_sp_look_at_y)                         \
    ADD(FOLD,        SP_LOOK_AT,                           0xDC, 1, fold_sp_look_at, SP_LOOK_AT_X, 2, 0)         \
    ADD(DECODE,      SP_MATRIX,                            0xDA, 2, decode_sp_matrix_f3dex2)                     \
    ADD(DECODE,      SP_MODIFY_VERTEX,                     0x02, 3, decode_sp_modify_vertex)                     \
    ADD(VARIANT,     SP_PERSP_NORMALIZE,                   0xDB, 1, decode_sp_persp_normalize)                   \
    ADD(VARIANT,     SP_POP_MATRIX,                        0xD8, 1, decode_sp_pop_matrix_f3dex2)                 \
    ADD(VARIANT,     SP_SEGMENT,                           0xDB, 2, decode_sp_segment_f3dex2)                    \
    ADD(FOLD,        SP_SET_LIGHTS1,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 3, 1)     \
    ADD(FOLD,        SP_SET_LIGHTS2,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 4, 2)     \
    ADD(FOLD,        SP_SET_LIGHTS3,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 5, 3)     \
    ADD(FOLD,        SP_SET_LIGHTS4,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 6, 4)     \
    ADD(FOLD,        SP_SET_LIGHTS5,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 7, 5)     \
    ADD(FOLD,        SP_SET_LIGHTS6,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 8, 6)     \
    ADD(FOLD,        SP_SET_LIGHTS7,                       0xDB, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 9, 7)     \
    ADD(VARIANT,     SP_NUM_LIGHTS,                        0xDB, 1, decode_sp_num_lights_f3dex2)                 \
    ADD(VARIANT,     SP_LIGHT,                             0xDC, 2, decode_sp_light_f3dex2)                      \
    ADD(FOLD,        SP_LIGHT_COLOR,                       0xDB, 2, fold_sp_light_color_f3dex2, MOVE_WD, 2, 0)   \
    ADD(DECODE,      SP_TEXTURE,                           0xD7, 5, decode_sp_texture_f3dex2)                    \
    ADD(DECODE,      SP_VERTEX,                            0x01, 3, decode_sp_vertex_f3dex2)                     \
    ADD(VARIANT,     SP_VIEWPORT,                          0xDC, 1, decode_sp_viewport)                          \
    ADD(DECODE,      BRANCH_Z,                             0x04, 7, decode_branch_z)                             \
    ADD(DECODE,      DISPLAY_LIST,                         0xDE, 2, decode_display_list)                         \
    ADD(DECODE,      DP_HALF1,                             0xE1, 1, decode_dp_half1)                             \
    ADD(DECODE,      DP_HALF2,                             0xF1, 1, decode_dp_half2)                             \
    ADD(DECODE,      SP_SET_OTHER_MODE_LO,                 0xE2, 3, decode_sp_set_other_mode_lo_f3dex2)          \
    ADD(DECODE,      SP_SET_OTHER_MODE_HI,                 0xE3, 3, decode_sp_set_other_mode_hi_f3dex2)          \
    ADD(DECODE,      MOVE_WD,                              0xDB, 3, decode_move_wd_f3dex2)                       \
    ADD(DECODE,      MOVE_MEM,                             0xDC, 4, decode_move_mem_f3dex2)                      \
    ADD(DECODE,      LOAD_UCODE,                           0xDD, 2, decode_load_ucode)                           \
    ADD(FOLD,        SP_LOAD_UCODE_EX,                     0xE1, 3, fold_sp_load_ucode_ex, DP_HALF1, 2, 0)       \
    ADD(DECODE,      SP_NO_OP,                             0xE0, 0, decode_sp_no_op)                             \
    ADD(DECODE,      SP_GEOMETRY_MODE,                     0xD9, 2, decode_sp_geometry_mode)                     \
    ADD(VARIANT,     SP_LOAD_GEOMETRY_MODE,                0xD9, 1, decode_sp_load_geometry_mode)                \
    ADD(DECODE,      SP_POP_MATRIX_N,                      0xD8, 2, decode_sp_pop_matrix_n)                      \
    ADD(DECODE,      SP_DMA_READ,                          0xD6, 3, decode_sp_dma_read)                          \
    ADD(VARIANT,     SP_DMA_WRITE,                         0xD6, 3, decode_sp_dma_write)
// clang-format on

// The objects that f3dex2's own commands point at: those of the RSP
// commands it shares with f3dex by macro.
#define TESSEL_F3DEX2_OBJECTS(RULE) TESSEL_RSP_OBJECTS(RULE)
