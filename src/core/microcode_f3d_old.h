// The table of the old Fast3D, which the F3D_OLD switch of the GBI gives:
// Fast3D's table with these changes. Its texture rectangles carry their
// coordinates in a second half-word (0xB3) and their slopes in a
// continuation (0xB2), a command of its own; its perspective scale is a
// command of opcode 0xB4, which otherwise reads as gsDPHalf1, rather than
// a moveword, so the moveword of that index is the general form.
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
#define TESSEL_F3D_OLD_DELTA(ADD, REPLACE, REMOVE) \
    REPLACE(VARIANT, SP_PERSP_NORMALIZE,                   0xB4, 1, decode_sp_persp_normalize)                                        \
    REPLACE(FOLD,    SP_TEXTURE_RECTANGLE,                 0xE4, 9, fold_sp_texture_rectangle_f3d_old, TEX_RECT, 3, 0)                \
    REPLACE(FOLD,    SP_TEXTURE_RECTANGLE_FLIP,            0xE5, 9, fold_sp_texture_rectangle_flip_f3d_old, TEX_RECT_FLIP, 3, 0)      \
    REPLACE(DECODE,  DP_HALF1,                             0xB4, 1, decode_dp_half1_f3d_old)                                          \
    REPLACE(DECODE,  MOVE_WD,                              0xBC, 3, decode_move_wd_f3d_old)                                           \
    ADD(DECODE,      DP_HALF_CONT,                         0xB2, 1, decode_dp_half_cont)
// clang-format on

// The old Fast3D points at the objects of Fast3D's commands, and at no
// other.
#define TESSEL_F3D_OLD_OBJECTS(RULE)
