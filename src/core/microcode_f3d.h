// The table of tessel.f3d, for the Fast3D microcode: F3DEX's table with
// these changes. Fast3D has no two-triangle, quadrangle, depth-branch or
// microcode-load command, so their rows are gone and their F3DEX opcodes
// print raw; its vertex, triangle, line, cull, moveword and geometry-mode
// commands have decoders of their own (the _f3d ones), and its vertex
// modification is a form of the moveword command.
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
#define TESSEL_F3D_DELTA(ADD, REPLACE, REMOVE) \
    REPLACE(DECODE,  SP1_TRIANGLE,                         0xBF, 4, decode_sp1_triangle_f3d)           \
    REMOVE(SP2_TRIANGLES)                                                                              \
    REMOVE(SP1_QUADRANGLE)                                                                             \
    REMOVE(SP_BRANCH_LESS_Z)                                                                           \
    REMOVE(SP_BRANCH_LESS_ZRG)                                                                         \
    REPLACE(DECODE,  SP_CULL_DISPLAY_LIST,                 0xBE, 2, decode_sp_cull_display_list_f3d)   \
    REPLACE(DECODE,  SP_SET_GEOMETRY_MODE,                 0xB7, 1, decode_sp_set_geometry_mode_f3d)   \
    REPLACE(DECODE,  SP_CLEAR_GEOMETRY_MODE,               0xB6, 1, decode_sp_clear_geometry_mode_f3d) \
    REPLACE(VARIANT, SP_LINE_3D,                           0xB5, 3, decode_sp_line_3d_f3d)             \
    REPLACE(DECODE,  SP_LINE_W3D,                          0xB5, 4, decode_sp_line_w3d_f3d)            \
    REMOVE(SP_LOAD_UCODE)                                                                              \
    REPLACE(VARIANT, SP_MODIFY_VERTEX,                     0xBC, 3, decode_sp_modify_vertex_f3d)       \
    REPLACE(DECODE,  SP_VERTEX,                            0x04, 3, decode_sp_vertex_f3d)              \
    REMOVE(BRANCH_Z)                                                                                   \
    REPLACE(DECODE,  MOVE_WD,                              0xBC, 3, decode_move_wd_f3d)                \
    REMOVE(LOAD_UCODE)                                                                                 \
    REMOVE(SP_LOAD_UCODE_EX)
// clang-format on

// Fast3D points at the objects of F3DEX's commands that it keeps, and at
// no other.
#define TESSEL_F3D_OBJECTS(RULE)
