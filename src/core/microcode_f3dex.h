// The table of tessel.f3dex, for the F3DEX microcode: the shared rows with
// the no-op at 0xC0 and the set-othermode commands at 0xB9 and 0xBA, and
// these rows of its RSP commands, in ascending identity. F3DEX has every
// identity up to gsSPNoOp.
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
#define TESSEL_F3DEX_DELTA(ADD, REPLACE, REMOVE) \
    ADD(DECODE,      SP1_TRIANGLE,                         0xBF, 4, decode_sp1_triangle)                     \
    ADD(DECODE,      SP2_TRIANGLES,                        0xB1, 8, decode_sp2_triangles)                    \
    ADD(VARIANT,     SP1_QUADRANGLE,                       0xB1, 5, decode_sp1_quadrangle)                   \
    ADD(FOLD,        SP_BRANCH_LESS_Z,                     0xB4, 6, fold_sp_branch_less_z, DP_HALF1, 2, 0)   \
    ADD(FOLD,        SP_BRANCH_LESS_ZRG,                   0xB4, 8, fold_sp_branch_less_zrg, DP_HALF1, 2, 0) \
    ADD(VARIANT,     SP_BRANCH_LIST,                       0x06, 1, decode_sp_branch_list)                   \
    ADD(FOLD,        SP_CLIP_RATIO,                        0xBC, 1, fold_sp_clip_ratio, MOVE_WD, 4, 0)       \
    ADD(DECODE,      SP_CULL_DISPLAY_LIST,                 0xBE, 2, decode_sp_cull_display_list)             \
    ADD(VARIANT,     SP_DISPLAY_LIST,                      0x06, 1, decode_sp_display_list)                  \
    ADD(DECODE,      SP_END_DISPLAY_LIST,                  0xB8, 0, decode_sp_end_display_list)              \
    ADD(VARIANT,     SP_FOG_FACTOR,                        0xBC, 2, decode_sp_fog_factor)                    \
    ADD(VARIANT,     SP_FOG_POSITION,                      0xBC, 2, decode_sp_fog_position)                  \
    ADD(FOLD,        SP_FORCE_MATRIX,                      0x03, 1, fold_sp_force_matrix, MOVE_MEM, 4, 0)    \
    ADD(DECODE,      SP_SET_GEOMETRY_MODE,                 0xB7, 1, decode_sp_set_geometry_mode)             \
    ADD(DECODE,      SP_CLEAR_GEOMETRY_MODE,               0xB6, 1, decode_sp_clear_geometry_mode)           \
    ADD(VARIANT,     SP_INSERT_MATRIX,                     0xBC, 2, decode_sp_insert_matrix)                 \
    ADD(VARIANT,     SP_LINE_3D,                           0xB5, 3, decode_sp_line_3d)                       \
    ADD(DECODE,      SP_LINE_W3D,                          0xB5, 4, decode_sp_line_w3d)                      \
    ADD(FOLD,        SP_LOAD_UCODE,                        0xB4, 2, fold_sp_load_ucode, DP_HALF1, 2, 0)      \
    ADD(VARIANT,     SP_LOOK_AT_X,                         0x03, 1, decode_sp_look_at_x)                     \
    ADD(VARIANT,     SP_LOOK_AT_Y,                         0x03, 1, decode_sp_look_at_y)                     \
    ADD(FOLD,        SP_LOOK_AT,                           0x03, 1, fold_sp_look_at, SP_LOOK_AT_X, 2, 0)     \
    ADD(DECODE,      SP_MATRIX,                            0x01, 2, decode_sp_matrix)                        \
    ADD(DECODE,      SP_MODIFY_VERTEX,                     0xB2, 3, decode_sp_modify_vertex)                 \
    ADD(VARIANT,     SP_PERSP_NORMALIZE,                   0xBC, 1, decode_sp_persp_normalize)               \
    ADD(DECODE,      SP_POP_MATRIX,                        0xBD, 1, decode_sp_pop_matrix)                    \
    ADD(VARIANT,     SP_SEGMENT,                           0xBC, 2, decode_sp_segment)                       \
    ADD(FOLD,        SP_SET_LIGHTS1,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 3, 1) \
    ADD(FOLD,        SP_SET_LIGHTS2,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 4, 2) \
    ADD(FOLD,        SP_SET_LIGHTS3,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 5, 3) \
    ADD(FOLD,        SP_SET_LIGHTS4,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 6, 4) \
    ADD(FOLD,        SP_SET_LIGHTS5,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 7, 5) \
    ADD(FOLD,        SP_SET_LIGHTS6,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 8, 6) \
    ADD(FOLD,        SP_SET_LIGHTS7,                       0xBC, 1, fold_sp_set_lights, SP_NUM_LIGHTS, 9, 7) \
    ADD(VARIANT,     SP_NUM_LIGHTS,                        0xBC, 1, decode_sp_num_lights)                    \
    ADD(VARIANT,     SP_LIGHT,                             0x03, 2, decode_sp_light)                         \
    ADD(FOLD,        SP_LIGHT_COLOR,                       0xBC, 2, fold_sp_light_color, MOVE_WD, 2, 0)      \
    ADD(DECODE,      SP_TEXTURE,                           0xBB, 5, decode_sp_texture)                       \
    ADD(DECODE,      SP_VERTEX,                            0x04, 3, decode_sp_vertex)                        \
    ADD(VARIANT,     SP_VIEWPORT,                          0x03, 1, decode_sp_viewport)                      \
    ADD(DECODE,      BRANCH_Z,                             0xB0, 7, decode_branch_z)                         \
    ADD(DECODE,      DISPLAY_LIST,                         0x06, 2, decode_display_list)                     \
    ADD(DECODE,      DP_HALF1,                             0xB4, 1, decode_dp_half1)                         \
    ADD(DECODE,      DP_HALF2,                             0xB3, 1, decode_dp_half2)                         \
    ADD(DECODE,      SP_SET_OTHER_MODE_LO,                 0xB9, 3, decode_sp_set_other_mode_lo)             \
    ADD(DECODE,      SP_SET_OTHER_MODE_HI,                 0xBA, 3, decode_sp_set_other_mode_hi)             \
    ADD(DECODE,      MOVE_WD,                              0xBC, 3, decode_move_wd)                          \
    ADD(DECODE,      MOVE_MEM,                             0x03, 3, decode_move_mem)                         \
    ADD(DECODE,      LOAD_UCODE,                           0xAF, 2, decode_load_ucode)                       \
    ADD(FOLD,        SP_LOAD_UCODE_EX,                     0xB4, 3, fold_sp_load_ucode_ex, DP_HALF1, 2, 0)   \
    ADD(DECODE,      SP_NO_OP,                             0x00, 0, decode_sp_no_op)
// clang-format on

// The objects that f3dex's own commands point at: those of the RSP
// commands it shares with f3dex2 by macro. gsSPInsertMatrix carries a
// part of a matrix, not an address, and points at nothing.
#define TESSEL_F3DEX_OBJECTS(RULE) TESSEL_RSP_OBJECTS(RULE)
