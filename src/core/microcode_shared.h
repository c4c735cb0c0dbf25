// The rows that every microcode has, in ascending identity: the RDP
// commands, the texture loads and palettes, the texture rectangles and the
// raw form. They are the same in every microcode but for the opcodes of
// the no-op and the two set-othermode commands, whose single-field forms
// keep their handlers at other opcodes: op_noop, op_othermode_l and
// op_othermode_h, the parameters of the table that is made from them.
//
// The lines, expanded by core/microcode_tables.h and core/handlers.h:
//   ROW(kind, identity, opcode, arguments, handler...)
// with the kind and what follows it as in core/microcode_rows.h.
#pragma once

// clang-format off
#define TESSEL_SHARED_ROWS(ROW) \
    ROW(VARIANT, GFX,                                  NO_OPCODE, 2, decode_raw)                                      \
    ROW(DECODE,  DP_FILL_RECTANGLE,                    0xF6, 4, decode_dp_fill_rectangle)                             \
    ROW(DECODE,  DP_FULL_SYNC,                         0xE9, 0, decode_dp_full_sync)                                  \
    ROW(DECODE,  DP_LOAD_SYNC,                         0xE6, 0, decode_dp_load_sync)                                  \
    ROW(DECODE,  DP_TILE_SYNC,                         0xE8, 0, decode_dp_tile_sync)                                  \
    ROW(DECODE,  DP_PIPE_SYNC,                         0xE7, 0, decode_dp_pipe_sync)                                  \
    ROW(FOLD,    DP_LOAD_TLUT_PAL16,                   0xFD, 2, fold_dp_load_tlut_pal16, DP_SET_TEXTURE_IMAGE, 6, 0)  \
    ROW(FOLD,    DP_LOAD_TLUT_PAL256,                  0xFD, 1, fold_dp_load_tlut_pal256, DP_SET_TEXTURE_IMAGE, 6, 0) \
    ROW(LOAD,    DP_LOAD_MULTI_BLOCK_YUV_S,            0xFD, 14, fold_block_load, LOAD_MULTI | LOAD_YUV | LOAD_S)     \
    ROW(LOAD,    DP_LOAD_MULTI_BLOCK_YUV,              0xFD, 14, fold_block_load, LOAD_MULTI | LOAD_YUV)              \
    ROW(LOAD,    DP_LOAD_MULTI_BLOCK_4B_S,             0xFD, 13, fold_block_load, LOAD_MULTI | LOAD_4B | LOAD_S)      \
    ROW(LOAD,    DP_LOAD_MULTI_BLOCK_4B,               0xFD, 13, fold_block_load, LOAD_MULTI | LOAD_4B)               \
    ROW(LOAD,    DP_LOAD_MULTI_BLOCK_S,                0xFD, 14, fold_block_load, LOAD_MULTI | LOAD_S)                \
    ROW(LOAD,    DP_LOAD_MULTI_BLOCK,                  0xFD, 14, fold_block_load, LOAD_MULTI)                         \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_YUV_S_WITH_TMEM,0xFD, 13, fold_block_load, LOAD_TMEM | LOAD_YUV | LOAD_S)      \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_YUV_WITH_TMEM,  0xFD, 13, fold_block_load, LOAD_TMEM | LOAD_YUV)               \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_4B_S_WITH_TMEM, 0xFD, 12, fold_block_load, LOAD_TMEM | LOAD_4B | LOAD_S)       \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_4B_WITH_TMEM,   0xFD, 12, fold_block_load, LOAD_TMEM | LOAD_4B)                \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_S_WITH_TMEM,    0xFD, 13, fold_block_load, LOAD_TMEM | LOAD_S)                 \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_WITH_TMEM,      0xFD, 13, fold_block_load, LOAD_TMEM)                          \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_YUV_S,          0xFD, 12, fold_block_load, LOAD_YUV | LOAD_S)                  \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_YUV,            0xFD, 12, fold_block_load, LOAD_YUV)                           \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_4B_S,           0xFD, 11, fold_block_load, LOAD_4B | LOAD_S)                   \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_4B,             0xFD, 11, fold_block_load, LOAD_4B)                            \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK_S,              0xFD, 12, fold_block_load, LOAD_S)                             \
    ROW(LOAD,    DP_LOAD_TEXTURE_BLOCK,                0xFD, 12, fold_block_load, 0)                                  \
    ROW(LOAD,    DP_LOAD_MULTI_TILE_YUV,               0xFD, 18, fold_tile_load, LOAD_MULTI | LOAD_YUV)               \
    ROW(LOAD,    DP_LOAD_MULTI_TILE_4B,                0xFD, 17, fold_tile_load, LOAD_MULTI | LOAD_4B)                \
    ROW(LOAD,    DP_LOAD_MULTI_TILE,                   0xFD, 18, fold_tile_load, LOAD_MULTI)                          \
    ROW(LOAD,    DP_LOAD_TEXTURE_TILE_YUV_WITH_TMEM,   0xFD, 17, fold_tile_load, LOAD_TMEM | LOAD_YUV)                \
    ROW(LOAD,    DP_LOAD_TEXTURE_TILE_4B_WITH_TMEM,    0xFD, 16, fold_tile_load, LOAD_TMEM | LOAD_4B)                 \
    ROW(LOAD,    DP_LOAD_TEXTURE_TILE_WITH_TMEM,       0xFD, 17, fold_tile_load, LOAD_TMEM)                           \
    ROW(LOAD,    DP_LOAD_TEXTURE_TILE_YUV,             0xFD, 16, fold_tile_load, LOAD_YUV)                            \
    ROW(LOAD,    DP_LOAD_TEXTURE_TILE_4B,              0xFD, 15, fold_tile_load, LOAD_4B)                             \
    ROW(LOAD,    DP_LOAD_TEXTURE_TILE,                 0xFD, 16, fold_tile_load, 0)                                   \
    ROW(DECODE,  DP_LOAD_BLOCK,                        0xF3, 5, decode_dp_load_block)                                 \
    ROW(VARIANT, DP_NO_OP,                             op_noop, 0, decode_dp_no_op)                                   \
    ROW(DECODE,  DP_NO_OP_TAG,                         op_noop, 1, decode_dp_no_op_tag)                               \
    ROW(VARIANT, DP_PIPELINE_MODE,                     op_othermode_h, 1, decode_dp_pipeline_mode)                    \
    ROW(DECODE,  DP_SET_BLEND_COLOR,                   0xF9, 4, decode_dp_set_blend_color)                            \
    ROW(DECODE,  DP_SET_ENV_COLOR,                     0xFB, 4, decode_dp_set_env_color)                              \
    ROW(DECODE,  DP_SET_FILL_COLOR,                    0xF7, 1, decode_dp_set_fill_color)                             \
    ROW(DECODE,  DP_SET_FOG_COLOR,                     0xF8, 4, decode_dp_set_fog_color)                              \
    ROW(DECODE,  DP_SET_PRIM_COLOR,                    0xFA, 6, decode_dp_set_prim_color)                             \
    ROW(DECODE,  DP_SET_COLOR_IMAGE,                   0xFF, 4, decode_dp_set_color_image)                            \
    ROW(DECODE,  DP_SET_DEPTH_IMAGE,                   0xFE, 1, decode_dp_set_depth_image)                            \
    ROW(DECODE,  DP_SET_TEXTURE_IMAGE,                 0xFD, 4, decode_dp_set_texture_image)                          \
    ROW(VARIANT, DP_SET_ALPHA_COMPARE,                 op_othermode_l, 1, decode_dp_set_alpha_compare)                \
    ROW(VARIANT, DP_SET_ALPHA_DITHER,                  op_othermode_h, 1, decode_dp_set_alpha_dither)                 \
    ROW(VARIANT, DP_SET_COLOR_DITHER,                  op_othermode_h, 1, decode_dp_set_color_dither)                 \
    ROW(VARIANT, DP_SET_COMBINE_MODE,                  0xFC, 2, decode_dp_set_combine_mode)                           \
    ROW(DECODE,  DP_SET_COMBINE_LERP,                  0xFC, 16, decode_dp_set_combine_lerp)                          \
    ROW(DECODE,  DP_SET_CONVERT,                       0xEC, 6, decode_dp_set_convert)                                \
    ROW(VARIANT, DP_SET_TEXTURE_CONVERT,               op_othermode_h, 1, decode_dp_set_texture_convert)              \
    ROW(VARIANT, DP_SET_CYCLE_TYPE,                    op_othermode_h, 1, decode_dp_set_cycle_type)                   \
    ROW(VARIANT, DP_SET_DEPTH_SOURCE,                  op_othermode_l, 1, decode_dp_set_depth_source)                 \
    ROW(VARIANT, DP_SET_COMBINE_KEY,                   op_othermode_h, 1, decode_dp_set_combine_key)                  \
    ROW(DECODE,  DP_SET_KEY_GB,                        0xEA, 6, decode_dp_set_key_gb)                                 \
    ROW(DECODE,  DP_SET_KEY_R,                         0xEB, 3, decode_dp_set_key_r)                                  \
    ROW(DECODE,  DP_SET_PRIM_DEPTH,                    0xEE, 2, decode_dp_set_prim_depth)                             \
    ROW(VARIANT, DP_SET_RENDER_MODE,                   op_othermode_l, 2, decode_dp_set_render_mode)                  \
    ROW(VARIANT, DP_SET_SCISSOR,                       0xED, 5, decode_dp_set_scissor)                                \
    ROW(DECODE,  DP_SET_SCISSOR_FRAC,                  0xED, 5, decode_dp_set_scissor_frac)                           \
    ROW(VARIANT, DP_SET_TEXTURE_DETAIL,                op_othermode_h, 1, decode_dp_set_texture_detail)               \
    ROW(VARIANT, DP_SET_TEXTURE_FILTER,                op_othermode_h, 1, decode_dp_set_texture_filter)               \
    ROW(VARIANT, DP_SET_TEXTURE_LOD,                   op_othermode_h, 1, decode_dp_set_texture_lod)                  \
    ROW(VARIANT, DP_SET_TEXTURE_LUT,                   op_othermode_h, 1, decode_dp_set_texture_lut)                  \
    ROW(VARIANT, DP_SET_TEXTURE_PERSP,                 op_othermode_h, 1, decode_dp_set_texture_persp)                \
    ROW(DECODE,  DP_SET_TILE,                          0xF5, 12, decode_dp_set_tile)                                  \
    ROW(DECODE,  DP_SET_TILE_SIZE,                     0xF2, 5, decode_dp_set_tile_size)                              \
    ROW(FOLD,    SP_TEXTURE_RECTANGLE,                 0xE4, 9, fold_sp_texture_rectangle, TEX_RECT, 3, 0)            \
    ROW(FOLD,    SP_TEXTURE_RECTANGLE_FLIP,            0xE5, 9, fold_sp_texture_rectangle_flip, TEX_RECT_FLIP, 3, 0)  \
    ROW(DECODE,  DP_LOAD_TLUT_CMD,                     0xF0, 2, decode_dp_load_tlut_cmd)                              \
    ROW(FOLD,    DP_LOAD_TLUT,                         0xFD, 3, fold_dp_load_tlut, DP_SET_TEXTURE_IMAGE, 6, 0)        \
    ROW(DECODE,  DP_LOAD_TILE,                         0xF4, 5, decode_dp_load_tile)                                  \
    ROW(DECODE,  DP_SET_OTHER_MODE,                    0xEF, 2, decode_dp_set_other_mode)                             \
    ROW(DECODE,  TEX_RECT,                             0xE4, 5, decode_tex_rect)                                      \
    ROW(DECODE,  TEX_RECT_FLIP,                        0xE5, 5, decode_tex_rect_flip)
// clang-format on

// The objects that the RSP commands of f3dex and f3dex2 point at, as
// core/object_rule.h reads the lines: lists, vertices, matrices, the
// viewport, lights and look-ats. The two encode these commands with other
// opcodes but give them the same macros, so one list serves both.
// clang-format off
#define TESSEL_RSP_OBJECTS(RULE) \
    RULE(SP_BRANCH_LESS_Z,   DL,       CONDITIONAL, 0, LIST,   0,  -1) \
    RULE(SP_BRANCH_LESS_ZRG, DL,       CONDITIONAL, 0, LIST,   0,  -1) \
    RULE(SP_BRANCH_LIST,     DL,       BRANCH,      0, LIST,   0,  -1) \
    RULE(SP_DISPLAY_LIST,    DL,       CALL,        0, LIST,   0,  -1) \
    RULE(SP_FORCE_MATRIX,    MTX,      NONE,        0, BYTES,  64, 0)  \
    RULE(SP_LOOK_AT_X,       LOOKAT,   NONE,        0, BYTES,  16, 1)  \
    RULE(SP_LOOK_AT_Y,       LOOKAT,   NONE,        0, BYTES,  16, 2)  \
    RULE(SP_LOOK_AT,         LOOKAT,   NONE,        0, BYTES,  32, 0)  \
    RULE(SP_MATRIX,          MTX,      NONE,        0, BYTES,  64, 0)  \
    RULE(SP_SET_LIGHTS1,     LIGHTS,   NONE,        0, LIGHTS, 1,  -1) \
    RULE(SP_SET_LIGHTS2,     LIGHTS,   NONE,        0, LIGHTS, 2,  -1) \
    RULE(SP_SET_LIGHTS3,     LIGHTS,   NONE,        0, LIGHTS, 3,  -1) \
    RULE(SP_SET_LIGHTS4,     LIGHTS,   NONE,        0, LIGHTS, 4,  -1) \
    RULE(SP_SET_LIGHTS5,     LIGHTS,   NONE,        0, LIGHTS, 5,  -1) \
    RULE(SP_SET_LIGHTS6,     LIGHTS,   NONE,        0, LIGHTS, 6,  -1) \
    RULE(SP_SET_LIGHTS7,     LIGHTS,   NONE,        0, LIGHTS, 7,  -1) \
    RULE(SP_LIGHT,           LIGHT,    NONE,        0, LIGHT,  0,  1)  \
    RULE(SP_VERTEX,          VERTEX,   NONE,        0, ARRAY,  16, 1)  \
    RULE(SP_VIEWPORT,        VIEWPORT, NONE,        0, BYTES,  16, 0)
// clang-format on

// The objects that the shared rows point at, as core/object_rule.h reads
// the lines: the texture data of the loads and the palettes.
// clang-format off
#define TESSEL_SHARED_OBJECTS(RULE) \
    RULE(DP_LOAD_TLUT_PAL16,                    PALETTE, NONE, 1,     PALETTE,     16,  -1) \
    RULE(DP_LOAD_TLUT_PAL256,                   PALETTE, NONE, 0,     PALETTE,     256, -1) \
    RULE(DP_LOAD_MULTI_BLOCK_YUV_S,             TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_MULTI_BLOCK_YUV,               TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_MULTI_BLOCK_4B_S,              TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_MULTI_BLOCK_4B,                TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_MULTI_BLOCK_S,                 TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_MULTI_BLOCK,                   TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_YUV_S_WITH_TMEM, TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_YUV_WITH_TMEM,   TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_4B_S_WITH_TMEM,  TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_4B_WITH_TMEM,    TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_S_WITH_TMEM,     TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_WITH_TMEM,       TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_YUV_S,           TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_YUV,             TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_4B_S,            TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_4B,              TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK_S,               TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_TEXTURE_BLOCK,                 TEXTURE, NONE, 0,     BLOCK_LOAD,  0,   -1) \
    RULE(DP_LOAD_MULTI_TILE_YUV,                TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_MULTI_TILE_4B,                 TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_MULTI_TILE,                    TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_TEXTURE_TILE_YUV_WITH_TMEM,    TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_TEXTURE_TILE_4B_WITH_TMEM,     TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_TEXTURE_TILE_WITH_TMEM,        TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_TEXTURE_TILE_YUV,              TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_TEXTURE_TILE_4B,               TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_TEXTURE_TILE,                  TEXTURE, NONE, 0,     TILE_LOAD,   0,   -1) \
    RULE(DP_LOAD_BLOCK,                         TEXTURE, NONE, IMAGE, IMAGE_BLOCK, 0,   -1) \
    RULE(DP_LOAD_TLUT_CMD,                      PALETTE, NONE, IMAGE, IMAGE_TLUT,  0,   -1) \
    RULE(DP_LOAD_TLUT,                          PALETTE, NONE, 2,     PALETTE,     0,   0)  \
    RULE(DP_LOAD_TILE,                          TEXTURE, NONE, IMAGE, IMAGE_TILE,  0,   -1)
// clang-format on
