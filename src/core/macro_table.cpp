// The 129 rows of the macro table, and the per-opcode and per-macro indexes
// that the two passes use in place of a linear search of it.
#include "core/macro_table.h"

#include "core/handlers.h"
#include "core/pass_stream.h"

namespace tessel {

// Holds one row for each macro, placed at the index equal to its identity, and derives from the
// rows an index that replaces searching them. The work is done by the compiler: the rows are
// constants, two assertions check their order and their runs, and then the index is built. An
// opcode leads through it to the row whose decoder reads the command, and the identity of a
// decoded record leads to the rows whose recognisers may fold a run starting there. Rows of kind 1
// enter neither part of the index. The order of the rows matters twice, as their identity and as
// the order of the recognisers in each list.
constexpr macro_def macro_table[MACRO_COUNT] = {
    {"Gfx", ID_GFX, KIND_VARIANT, NO_OPCODE, 2, decode_raw},
    {"gsDPFillRectangle", ID_DP_FILL_RECTANGLE, KIND_DECODE, 0xF6, 4, decode_dp_fill_rectangle},
    {"gsDPFullSync", ID_DP_FULL_SYNC, KIND_DECODE, 0xE9, 0, decode_dp_full_sync},
    {"gsDPLoadSync", ID_DP_LOAD_SYNC, KIND_DECODE, 0xE6, 0, decode_dp_load_sync},
    {"gsDPTileSync", ID_DP_TILE_SYNC, KIND_DECODE, 0xE8, 0, decode_dp_tile_sync},
    {"gsDPPipeSync", ID_DP_PIPE_SYNC, KIND_DECODE, 0xE7, 0, decode_dp_pipe_sync},
    {"gsDPLoadTLUT_pal16", ID_DP_LOAD_TLUT_PAL16, KIND_SEQUENCE, 0xFD, 2, fold_dp_load_tlut_pal16,
     ID_DP_SET_TEXTURE_IMAGE, 6},
    {"gsDPLoadTLUT_pal256", ID_DP_LOAD_TLUT_PAL256, KIND_SEQUENCE, 0xFD, 1, fold_dp_load_tlut_pal256,
     ID_DP_SET_TEXTURE_IMAGE, 6},
    {"gsDPLoadMultiBlockYuvS", ID_DP_LOAD_MULTI_BLOCK_YUV_S, KIND_SEQUENCE, 0xFD, 14, fold_dp_load_multi_block_yuv_s,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiBlockYuv", ID_DP_LOAD_MULTI_BLOCK_YUV, KIND_SEQUENCE, 0xFD, 14, fold_dp_load_multi_block_yuv,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiBlock_4bS", ID_DP_LOAD_MULTI_BLOCK_4B_S, KIND_SEQUENCE, 0xFD, 13, fold_dp_load_multi_block_4b_s,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiBlock_4b", ID_DP_LOAD_MULTI_BLOCK_4B, KIND_SEQUENCE, 0xFD, 13, fold_dp_load_multi_block_4b,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiBlockS", ID_DP_LOAD_MULTI_BLOCK_S, KIND_SEQUENCE, 0xFD, 14, fold_dp_load_multi_block_s,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiBlock", ID_DP_LOAD_MULTI_BLOCK, KIND_SEQUENCE, 0xFD, 14, fold_dp_load_multi_block,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureBlockYuvS", ID_DP_LOAD_TEXTURE_BLOCK_YUV_S_WITH_TMEM, KIND_SEQUENCE, 0xFD, 13,
     fold_dp_load_texture_block_yuv_s_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureBlockYuv", ID_DP_LOAD_TEXTURE_BLOCK_YUV_WITH_TMEM, KIND_SEQUENCE, 0xFD, 13,
     fold_dp_load_texture_block_yuv_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureBlock_4bS", ID_DP_LOAD_TEXTURE_BLOCK_4B_S_WITH_TMEM, KIND_SEQUENCE, 0xFD, 12,
     fold_dp_load_texture_block_4b_s_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureBlock_4b", ID_DP_LOAD_TEXTURE_BLOCK_4B_WITH_TMEM, KIND_SEQUENCE, 0xFD, 12,
     fold_dp_load_texture_block_4b_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureBlockS", ID_DP_LOAD_TEXTURE_BLOCK_S_WITH_TMEM, KIND_SEQUENCE, 0xFD, 13,
     fold_dp_load_texture_block_s_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureBlock", ID_DP_LOAD_TEXTURE_BLOCK_WITH_TMEM, KIND_SEQUENCE, 0xFD, 13,
     fold_dp_load_texture_block_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureBlockYuvS", ID_DP_LOAD_TEXTURE_BLOCK_YUV_S, KIND_SEQUENCE, 0xFD, 12,
     fold_dp_load_texture_block_yuv_s, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureBlockYuv", ID_DP_LOAD_TEXTURE_BLOCK_YUV, KIND_SEQUENCE, 0xFD, 12, fold_dp_load_texture_block_yuv,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureBlock_4bS", ID_DP_LOAD_TEXTURE_BLOCK_4B_S, KIND_SEQUENCE, 0xFD, 11,
     fold_dp_load_texture_block_4b_s, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureBlock_4b", ID_DP_LOAD_TEXTURE_BLOCK_4B, KIND_SEQUENCE, 0xFD, 11, fold_dp_load_texture_block_4b,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureBlockS", ID_DP_LOAD_TEXTURE_BLOCK_S, KIND_SEQUENCE, 0xFD, 12, fold_dp_load_texture_block_s,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureBlock", ID_DP_LOAD_TEXTURE_BLOCK, KIND_SEQUENCE, 0xFD, 12, fold_dp_load_texture_block,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiTileYuv", ID_DP_LOAD_MULTI_TILE_YUV, KIND_SEQUENCE, 0xFD, 18, fold_dp_load_multi_tile_yuv,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiTile_4b", ID_DP_LOAD_MULTI_TILE_4B, KIND_SEQUENCE, 0xFD, 17, fold_dp_load_multi_tile_4b,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadMultiTile", ID_DP_LOAD_MULTI_TILE, KIND_SEQUENCE, 0xFD, 18, fold_dp_load_multi_tile,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureTileYuv", ID_DP_LOAD_TEXTURE_TILE_YUV_WITH_TMEM, KIND_SEQUENCE, 0xFD, 17,
     fold_dp_load_texture_tile_yuv_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureTile_4b", ID_DP_LOAD_TEXTURE_TILE_4B_WITH_TMEM, KIND_SEQUENCE, 0xFD, 16,
     fold_dp_load_texture_tile_4b_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"_gsDPLoadTextureTile", ID_DP_LOAD_TEXTURE_TILE_WITH_TMEM, KIND_SEQUENCE, 0xFD, 17,
     fold_dp_load_texture_tile_with_tmem, ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureTileYuv", ID_DP_LOAD_TEXTURE_TILE_YUV, KIND_SEQUENCE, 0xFD, 16, fold_dp_load_texture_tile_yuv,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureTile_4b", ID_DP_LOAD_TEXTURE_TILE_4B, KIND_SEQUENCE, 0xFD, 15, fold_dp_load_texture_tile_4b,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadTextureTile", ID_DP_LOAD_TEXTURE_TILE, KIND_SEQUENCE, 0xFD, 16, fold_dp_load_texture_tile,
     ID_DP_SET_TEXTURE_IMAGE, 7},
    {"gsDPLoadBlock", ID_DP_LOAD_BLOCK, KIND_DECODE, 0xF3, 5, decode_dp_load_block},
    {"gsDPNoOp", ID_DP_NO_OP, KIND_VARIANT, 0xC0, 0, decode_dp_no_op},
    {"gsDPNoOpTag", ID_DP_NO_OP_TAG, KIND_DECODE, 0xC0, 1, decode_dp_no_op_tag},
    {"gsDPPipelineMode", ID_DP_PIPELINE_MODE, KIND_VARIANT, 0xBA, 1, decode_dp_pipeline_mode},
    {"gsDPSetBlendColor", ID_DP_SET_BLEND_COLOR, KIND_DECODE, 0xF9, 4, decode_dp_set_blend_color},
    {"gsDPSetEnvColor", ID_DP_SET_ENV_COLOR, KIND_DECODE, 0xFB, 4, decode_dp_set_env_color},
    {"gsDPSetFillColor", ID_DP_SET_FILL_COLOR, KIND_DECODE, 0xF7, 1, decode_dp_set_fill_color},
    {"gsDPSetFogColor", ID_DP_SET_FOG_COLOR, KIND_DECODE, 0xF8, 4, decode_dp_set_fog_color},
    {"gsDPSetPrimColor", ID_DP_SET_PRIM_COLOR, KIND_DECODE, 0xFA, 6, decode_dp_set_prim_color},
    {"gsDPSetColorImage", ID_DP_SET_COLOR_IMAGE, KIND_DECODE, 0xFF, 4, decode_dp_set_color_image},
    {"gsDPSetDepthImage", ID_DP_SET_DEPTH_IMAGE, KIND_DECODE, 0xFE, 1, decode_dp_set_depth_image},
    {"gsDPSetTextureImage", ID_DP_SET_TEXTURE_IMAGE, KIND_DECODE, 0xFD, 4, decode_dp_set_texture_image},
    {"gsDPSetAlphaCompare", ID_DP_SET_ALPHA_COMPARE, KIND_VARIANT, 0xB9, 1, decode_dp_set_alpha_compare},
    {"gsDPSetAlphaDither", ID_DP_SET_ALPHA_DITHER, KIND_VARIANT, 0xBA, 1, decode_dp_set_alpha_dither},
    {"gsDPSetColorDither", ID_DP_SET_COLOR_DITHER, KIND_VARIANT, 0xBA, 1, decode_dp_set_color_dither},
    {"gsDPSetCombineMode", ID_DP_SET_COMBINE_MODE, KIND_VARIANT, 0xFC, 2, decode_dp_set_combine_mode},
    {"gsDPSetCombineLERP", ID_DP_SET_COMBINE_LERP, KIND_DECODE, 0xFC, 16, decode_dp_set_combine_lerp},
    {"gsDPSetConvert", ID_DP_SET_CONVERT, KIND_DECODE, 0xEC, 6, decode_dp_set_convert},
    {"gsDPSetTextureConvert", ID_DP_SET_TEXTURE_CONVERT, KIND_VARIANT, 0xBA, 1, decode_dp_set_texture_convert},
    {"gsDPSetCycleType", ID_DP_SET_CYCLE_TYPE, KIND_VARIANT, 0xBA, 1, decode_dp_set_cycle_type},
    {"gsDPSetDepthSource", ID_DP_SET_DEPTH_SOURCE, KIND_VARIANT, 0xB9, 1, decode_dp_set_depth_source},
    {"gsDPSetCombineKey", ID_DP_SET_COMBINE_KEY, KIND_VARIANT, 0xBA, 1, decode_dp_set_combine_key},
    {"gsDPSetKeyGB", ID_DP_SET_KEY_GB, KIND_DECODE, 0xEA, 6, decode_dp_set_key_gb},
    {"gsDPSetKeyR", ID_DP_SET_KEY_R, KIND_DECODE, 0xEB, 3, decode_dp_set_key_r},
    {"gsDPSetPrimDepth", ID_DP_SET_PRIM_DEPTH, KIND_DECODE, 0xEE, 2, decode_dp_set_prim_depth},
    {"gsDPSetRenderMode", ID_DP_SET_RENDER_MODE, KIND_VARIANT, 0xB9, 2, decode_dp_set_render_mode},
    {"gsDPSetScissor", ID_DP_SET_SCISSOR, KIND_VARIANT, 0xED, 5, decode_dp_set_scissor},
    {"gsDPSetScissorFrac", ID_DP_SET_SCISSOR_FRAC, KIND_DECODE, 0xED, 5, decode_dp_set_scissor_frac},
    {"gsDPSetTextureDetail", ID_DP_SET_TEXTURE_DETAIL, KIND_VARIANT, 0xBA, 1, decode_dp_set_texture_detail},
    {"gsDPSetTextureFilter", ID_DP_SET_TEXTURE_FILTER, KIND_VARIANT, 0xBA, 1, decode_dp_set_texture_filter},
    {"gsDPSetTextureLOD", ID_DP_SET_TEXTURE_LOD, KIND_VARIANT, 0xBA, 1, decode_dp_set_texture_lod},
    {"gsDPSetTextureLUT", ID_DP_SET_TEXTURE_LUT, KIND_VARIANT, 0xBA, 1, decode_dp_set_texture_lut},
    {"gsDPSetTexturePersp", ID_DP_SET_TEXTURE_PERSP, KIND_VARIANT, 0xBA, 1, decode_dp_set_texture_persp},
    {"gsDPSetTile", ID_DP_SET_TILE, KIND_DECODE, 0xF5, 12, decode_dp_set_tile},
    {"gsDPSetTileSize", ID_DP_SET_TILE_SIZE, KIND_DECODE, 0xF2, 5, decode_dp_set_tile_size},
    {"gsSP1Triangle", ID_SP1_TRIANGLE, KIND_DECODE, 0xBF, 4, decode_sp1_triangle},
    {"gsSP2Triangles", ID_SP2_TRIANGLES, KIND_DECODE, 0xB1, 8, decode_sp2_triangles},
    {"gsSP1Quadrangle", ID_SP1_QUADRANGLE, KIND_VARIANT, 0xB1, 5, decode_sp1_quadrangle},
    {"gsSPBranchLessZ", ID_SP_BRANCH_LESS_Z, KIND_SEQUENCE, 0xB4, 6, fold_sp_branch_less_z, ID_DP_HALF1, 2},
    {"gsSPBranchLessZrg", ID_SP_BRANCH_LESS_ZRG, KIND_SEQUENCE, 0xB4, 8, fold_sp_branch_less_zrg, ID_DP_HALF1, 2},
    {"gsSPBranchList", ID_SP_BRANCH_LIST, KIND_VARIANT, 0x06, 1, decode_sp_branch_list},
    {"gsSPClipRatio", ID_SP_CLIP_RATIO, KIND_SEQUENCE, 0xBC, 1, fold_sp_clip_ratio, ID_MOVE_WD, 4},
    {"gsSPCullDisplayList", ID_SP_CULL_DISPLAY_LIST, KIND_DECODE, 0xBE, 2, decode_sp_cull_display_list},
    {"gsSPDisplayList", ID_SP_DISPLAY_LIST, KIND_VARIANT, 0x06, 1, decode_sp_display_list},
    {"gsSPEndDisplayList", ID_SP_END_DISPLAY_LIST, KIND_DECODE, 0xB8, 0, decode_sp_end_display_list},
    {"gsSPFogFactor", ID_SP_FOG_FACTOR, KIND_VARIANT, 0xBC, 2, decode_sp_fog_factor},
    {"gsSPFogPosition", ID_SP_FOG_POSITION, KIND_VARIANT, 0xBC, 2, decode_sp_fog_position},
    {"gsSPForceMatrix", ID_SP_FORCE_MATRIX, KIND_SEQUENCE, 0x03, 1, fold_sp_force_matrix, ID_MOVE_MEM, 4},
    {"gsSPSetGeometryMode", ID_SP_SET_GEOMETRY_MODE, KIND_DECODE, 0xB7, 1, decode_sp_set_geometry_mode},
    {"gsSPClearGeometryMode", ID_SP_CLEAR_GEOMETRY_MODE, KIND_DECODE, 0xB6, 1, decode_sp_clear_geometry_mode},
    {"gsSPInsertMatrix", ID_SP_INSERT_MATRIX, KIND_VARIANT, 0xBC, 2, decode_sp_insert_matrix},
    {"gsSPLine3D", ID_SP_LINE_3D, KIND_VARIANT, 0xB5, 3, decode_sp_line_3d},
    {"gsSPLineW3D", ID_SP_LINE_W3D, KIND_DECODE, 0xB5, 4, decode_sp_line_w3d},
    {"gsSPLoadUcode", ID_SP_LOAD_UCODE, KIND_SEQUENCE, 0xB4, 2, fold_sp_load_ucode, ID_DP_HALF1, 2},
    {"gsSPLookAtX", ID_SP_LOOK_AT_X, KIND_VARIANT, 0x03, 1, decode_sp_look_at_x},
    {"gsSPLookAtY", ID_SP_LOOK_AT_Y, KIND_VARIANT, 0x03, 1, decode_sp_look_at_y},
    {"gsSPLookAt", ID_SP_LOOK_AT, KIND_SEQUENCE, 0x03, 1, fold_sp_look_at, ID_SP_LOOK_AT_X, 2},
    {"gsSPMatrix", ID_SP_MATRIX, KIND_DECODE, 0x01, 2, decode_sp_matrix},
    {"gsSPModifyVertex", ID_SP_MODIFY_VERTEX, KIND_DECODE, 0xB2, 3, decode_sp_modify_vertex},
    {"gsSPPerspNormalize", ID_SP_PERSP_NORMALIZE, KIND_VARIANT, 0xBC, 1, decode_sp_persp_normalize},
    {"gsSPPopMatrix", ID_SP_POP_MATRIX, KIND_DECODE, 0xBD, 1, decode_sp_pop_matrix},
    {"gsSPSegment", ID_SP_SEGMENT, KIND_VARIANT, 0xBC, 2, decode_sp_segment},
    {"gsSPSetLights1", ID_SP_SET_LIGHTS1, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights1, ID_SP_NUM_LIGHTS, 3},
    {"gsSPSetLights2", ID_SP_SET_LIGHTS2, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights2, ID_SP_NUM_LIGHTS, 4},
    {"gsSPSetLights3", ID_SP_SET_LIGHTS3, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights3, ID_SP_NUM_LIGHTS, 5},
    {"gsSPSetLights4", ID_SP_SET_LIGHTS4, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights4, ID_SP_NUM_LIGHTS, 6},
    {"gsSPSetLights5", ID_SP_SET_LIGHTS5, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights5, ID_SP_NUM_LIGHTS, 7},
    {"gsSPSetLights6", ID_SP_SET_LIGHTS6, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights6, ID_SP_NUM_LIGHTS, 8},
    {"gsSPSetLights7", ID_SP_SET_LIGHTS7, KIND_SEQUENCE, 0xBC, 1, fold_sp_set_lights7, ID_SP_NUM_LIGHTS, 9},
    {"gsSPNumLights", ID_SP_NUM_LIGHTS, KIND_VARIANT, 0xBC, 1, decode_sp_num_lights},
    {"gsSPLight", ID_SP_LIGHT, KIND_VARIANT, 0x03, 2, decode_sp_light},
    {"gsSPLightColor", ID_SP_LIGHT_COLOR, KIND_SEQUENCE, 0xBC, 2, fold_sp_light_color, ID_MOVE_WD, 2},
    {"gsSPTexture", ID_SP_TEXTURE, KIND_DECODE, 0xBB, 5, decode_sp_texture},
    {"gsSPTextureRectangle", ID_SP_TEXTURE_RECTANGLE, KIND_SEQUENCE, 0xE4, 9, fold_sp_texture_rectangle, ID_TEX_RECT,
     3},
    {"gsSPTextureRectangleFlip", ID_SP_TEXTURE_RECTANGLE_FLIP, KIND_SEQUENCE, 0xE5, 9, fold_sp_texture_rectangle_flip,
     ID_TEX_RECT_FLIP, 3},
    {"gsSPVertex", ID_SP_VERTEX, KIND_DECODE, 0x04, 3, decode_sp_vertex},
    {"gsSPViewport", ID_SP_VIEWPORT, KIND_VARIANT, 0x03, 1, decode_sp_viewport},
    {"gsDPLoadTLUTCmd", ID_DP_LOAD_TLUT_CMD, KIND_DECODE, 0xF0, 2, decode_dp_load_tlut_cmd},
    {"gsDPLoadTLUT", ID_DP_LOAD_TLUT, KIND_SEQUENCE, 0xFD, 3, fold_dp_load_tlut, ID_DP_SET_TEXTURE_IMAGE, 6},
    {"gsBranchZ", ID_BRANCH_Z, KIND_DECODE, 0xB0, 7, decode_branch_z},
    {"gsDisplayList", ID_DISPLAY_LIST, KIND_DECODE, 0x06, 2, decode_display_list},
    {"gsDPHalf1", ID_DP_HALF1, KIND_DECODE, 0xB4, 1, decode_dp_half1},
    {"gsDPHalf2", ID_DP_HALF2, KIND_DECODE, 0xB3, 1, decode_dp_half2},
    {"gsDPLoadTile", ID_DP_LOAD_TILE, KIND_DECODE, 0xF4, 5, decode_dp_load_tile},
    {"gsSPSetOtherModeLo", ID_SP_SET_OTHER_MODE_LO, KIND_DECODE, 0xB9, 3, decode_sp_set_other_mode_lo},
    {"gsSPSetOtherModeHi", ID_SP_SET_OTHER_MODE_HI, KIND_DECODE, 0xBA, 3, decode_sp_set_other_mode_hi},
    {"gsDPSetOtherMode", ID_DP_SET_OTHER_MODE, KIND_DECODE, 0xEF, 2, decode_dp_set_other_mode},
    {"gsMoveWd", ID_MOVE_WD, KIND_DECODE, 0xBC, 3, decode_move_wd},
    {"gsMoveMem", ID_MOVE_MEM, KIND_DECODE, 0x03, 3, decode_move_mem},
    {"gsLoadUcode", ID_LOAD_UCODE, KIND_DECODE, 0xAF, 2, decode_load_ucode},
    {"gsSPLoadUcodeEx", ID_SP_LOAD_UCODE_EX, KIND_SEQUENCE, 0xB4, 3, fold_sp_load_ucode_ex, ID_DP_HALF1, 2},
    {"gsTexRect", ID_TEX_RECT, KIND_DECODE, 0xE4, 5, decode_tex_rect},
    {"gsTexRectFlip", ID_TEX_RECT_FLIP, KIND_DECODE, 0xE5, 5, decode_tex_rect_flip},
    {"gsSPNoOp", ID_SP_NO_OP, KIND_DECODE, 0x00, 0, decode_sp_no_op},
};

namespace {

// Ties the place of a row to the identity it carries. Both the check of the runs and the index
// below treat the two as the same number, so this has to hold before either result means anything.
constexpr bool ids_match_rows()
{
    // Walks by position because the position is what is being tested. Exchanging the rows of
    // gsDPNoOp and gsDPNoOpTag, 36 and 37, would end the loop at i = 36, where it would find id
    // 37.
    for (uint32_t i = 0; i < MACRO_COUNT; ++i)
        if (macro_table[i].id != i)
            return false;
    // From here on macro_table[id] is the row of the macro id, so a lookup by identity takes one
    // array access and needs no search.
    return true;
}
// A row out of place fails the build here. Otherwise row.start, an identity, would pick the wrong
// row in the next check, and the lists made per macro would be filed under the wrong one.
static_assert(ids_match_rows(), "every row's id is its own number");

// A run starts with a decoded record of its row's opcode, so the rows that
// start with a macro are among those of the macro's opcode; and it is
// shorter than the window of the streamed passes.
constexpr bool runs_fit_their_rows()
{
    // Visits the rows in the table's own order, though the order has no effect on the result: each
    // row is judged by its own fields and by the one row it starts with.
    for (const macro_def &row : macro_table) {
        // Rows of kinds 0 and 1 stand for a single command and leave start and run at their
        // defaults, 0 and 1. The tests below would reject those defaults, so these rows have to be
        // passed over first.
        if (row.kind != KIND_SEQUENCE)
            continue;
        // A fold replaces at least two records, so a row of kind 2 that leaves out its run keeps
        // the default 1 and is caught here. The runs in the table go from 2, for gsSPLookAt, to 9,
        // for gsSPSetLights7, and the bound is strict: a run as long as the window is refused too.
        // The cast gives the comparison the signed type of run.
        if (row.run < 2 || row.run >= static_cast<int32_t>(SEQUENCE_WINDOW))
            return false;
        // The start is an identity used as a row number, which the assertion above allows. A start
        // beyond the table would be an access out of bounds, and as this runs during constant
        // evaluation, the compiler would reject it.
        const macro_def &start = macro_table[row.start];
        // A run has to begin with something a decoder produces, so another fold cannot be its
        // start; kind 1 is allowed, as gsSPLookAt starts with gsSPLookAtX. The test for ID_GFX
        // catches a row that leaves out its start, since the default 0 is the identity of the raw
        // command. The opcodes have to agree because the row states the opcode of its first
        // command: gsSPTextureRectangle and its start gsTexRect both have 0xE4.
        if (start.kind == KIND_SEQUENCE || start.id == ID_GFX || start.opcode != row.opcode)
            return false;
    }
    // Reached once every row of kind 2 has passed both tests; a table without such rows would pass
    // as well.
    return true;
}
// Checked at compile time, so a new row of kind 2 with a missing start, a wrong opcode or too long
// a run stops the build instead of giving a recogniser that cannot match. A longer macro may need
// SEQUENCE_WINDOW raised together with its row.
static_assert(runs_fit_their_rows(), "every run starts with a decoded macro of its opcode and fits the window");

// Fills the two parts of the index from the table, the first keyed by opcode and the second by
// identity. Each key scans the rows from the start, which is slow but costs nothing at run time,
// since the result is a constant. It also means that writing past the end of either array is a
// compile error and not a stray write.
constexpr opcode_index build_opcode_index()
{
    // The braces set everything to zero, and the code relies on it: an opcode that no row of kind
    // 0 claims keeps decoder 0, the row of Gfx, whose handler decode_raw takes the command as it
    // is.
    opcode_index index{};
    // For each opcode, the first kind-0 row with it, or row 0.
    for (uint32_t op = 0; op < 256; ++op) {
        // Scans upwards, so if two rows of kind 0 had the same opcode, the one with the lower
        // identity would win.
        for (uint32_t i = 0; i < MACRO_COUNT; ++i) {
            // The kind is tested because rows of all three kinds share opcodes. For 0xFD the scan
            // passes the folds from row 6 on and settles on row 46, gsDPSetTextureImage; for 0xBC
            // it passes variants and folds alike and settles on row 122, gsMoveWd.
            if (macro_table[i].kind == KIND_DECODE && macro_table[i].opcode == op) {
                // Row 0 is of kind 1 and so is not stored by this line; a 0 in the finished array
                // therefore means that no decoder was found. The cast loses nothing while the row
                // numbers stay below 256.
                index.decoder[op] = static_cast<uint8_t>(i);
                // Leaves the scan of the rows and goes on to the next opcode. Without it a later
                // row of the same opcode would overwrite the first.
                break;
            }
        }
    }
    // For each macro, the kind-2 rows that start with it, in table order.
    for (uint32_t id = 0; id < MACRO_COUNT; ++id) {
        // Counts the rows found for this macro and is at the same time the next free place in its
        // list, so the list has no holes.
        int k = 0;
        // The kind has to be tested along with the start: the other rows have start 0 by default
        // and would all be listed under Gfx. Rows are added in ascending order, so gsDPNoOp-like
        // changes of place aside, a list follows the table: for gsDPHalf1 it is 73, 74, 88, 125.
        for (uint32_t i = 0; i < MACRO_COUNT; ++i)
            if (macro_table[i].kind == KIND_SEQUENCE && macro_table[i].start == id)
                index.sequences[id][k++] = static_cast<uint8_t>(i);
        // Closes the list with a number that belongs to no row. Zero would not do, as it is the
        // row of Gfx and also fills the unused places. A macro that starts no run has the mark in
        // its first place. The longest list is that of gsDPSetTextureImage with 30 rows, 6 to 34
        // and 113, so it needs 31 places; another fold that starts with it needs one more.
        index.sequences[id][k] = MACRO_COUNT;
    }
    // Returned by value into a constant, so the finished index holds row numbers and no pointers
    // into the table.
    return index;
}

} // namespace

// Being constexpr forces the compiler to run the build here, so the index is ready before any code
// runs and does not depend on the order in which source files are initialised. It follows any
// change of the rows at the next compilation, with nothing to update by hand.
constexpr opcode_index opcode_rows = build_opcode_index();

} // namespace tessel
