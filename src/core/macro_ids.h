// The family's macros, one line each, in the order of their identities:
// the identity a record carries, which means the same macro in every
// microcode; the name the code gives it; and the GBI name that a listing
// prints. A microcode's table has a row for each identity it knows.
#pragma once

#include <cstdint>

// clang-format off
#define TESSEL_MACROS(MACRO) \
    MACRO(  0, GFX,                                   "Gfx") \
    MACRO(  1, DP_FILL_RECTANGLE,                     "gsDPFillRectangle") \
    MACRO(  2, DP_FULL_SYNC,                          "gsDPFullSync") \
    MACRO(  3, DP_LOAD_SYNC,                          "gsDPLoadSync") \
    MACRO(  4, DP_TILE_SYNC,                          "gsDPTileSync") \
    MACRO(  5, DP_PIPE_SYNC,                          "gsDPPipeSync") \
    MACRO(  6, DP_LOAD_TLUT_PAL16,                    "gsDPLoadTLUT_pal16") \
    MACRO(  7, DP_LOAD_TLUT_PAL256,                   "gsDPLoadTLUT_pal256") \
    MACRO(  8, DP_LOAD_MULTI_BLOCK_YUV_S,             "gsDPLoadMultiBlockYuvS") \
    MACRO(  9, DP_LOAD_MULTI_BLOCK_YUV,               "gsDPLoadMultiBlockYuv") \
    MACRO( 10, DP_LOAD_MULTI_BLOCK_4B_S,              "gsDPLoadMultiBlock_4bS") \
    MACRO( 11, DP_LOAD_MULTI_BLOCK_4B,                "gsDPLoadMultiBlock_4b") \
    MACRO( 12, DP_LOAD_MULTI_BLOCK_S,                 "gsDPLoadMultiBlockS") \
    MACRO( 13, DP_LOAD_MULTI_BLOCK,                   "gsDPLoadMultiBlock") \
    MACRO( 14, DP_LOAD_TEXTURE_BLOCK_YUV_S_WITH_TMEM, "_gsDPLoadTextureBlockYuvS") \
    MACRO( 15, DP_LOAD_TEXTURE_BLOCK_YUV_WITH_TMEM,   "_gsDPLoadTextureBlockYuv") \
    MACRO( 16, DP_LOAD_TEXTURE_BLOCK_4B_S_WITH_TMEM,  "_gsDPLoadTextureBlock_4bS") \
    MACRO( 17, DP_LOAD_TEXTURE_BLOCK_4B_WITH_TMEM,    "_gsDPLoadTextureBlock_4b") \
    MACRO( 18, DP_LOAD_TEXTURE_BLOCK_S_WITH_TMEM,     "_gsDPLoadTextureBlockS") \
    MACRO( 19, DP_LOAD_TEXTURE_BLOCK_WITH_TMEM,       "_gsDPLoadTextureBlock") \
    MACRO( 20, DP_LOAD_TEXTURE_BLOCK_YUV_S,           "gsDPLoadTextureBlockYuvS") \
    MACRO( 21, DP_LOAD_TEXTURE_BLOCK_YUV,             "gsDPLoadTextureBlockYuv") \
    MACRO( 22, DP_LOAD_TEXTURE_BLOCK_4B_S,            "gsDPLoadTextureBlock_4bS") \
    MACRO( 23, DP_LOAD_TEXTURE_BLOCK_4B,              "gsDPLoadTextureBlock_4b") \
    MACRO( 24, DP_LOAD_TEXTURE_BLOCK_S,               "gsDPLoadTextureBlockS") \
    MACRO( 25, DP_LOAD_TEXTURE_BLOCK,                 "gsDPLoadTextureBlock") \
    MACRO( 26, DP_LOAD_MULTI_TILE_YUV,                "gsDPLoadMultiTileYuv") \
    MACRO( 27, DP_LOAD_MULTI_TILE_4B,                 "gsDPLoadMultiTile_4b") \
    MACRO( 28, DP_LOAD_MULTI_TILE,                    "gsDPLoadMultiTile") \
    MACRO( 29, DP_LOAD_TEXTURE_TILE_YUV_WITH_TMEM,    "_gsDPLoadTextureTileYuv") \
    MACRO( 30, DP_LOAD_TEXTURE_TILE_4B_WITH_TMEM,     "_gsDPLoadTextureTile_4b") \
    MACRO( 31, DP_LOAD_TEXTURE_TILE_WITH_TMEM,        "_gsDPLoadTextureTile") \
    MACRO( 32, DP_LOAD_TEXTURE_TILE_YUV,              "gsDPLoadTextureTileYuv") \
    MACRO( 33, DP_LOAD_TEXTURE_TILE_4B,               "gsDPLoadTextureTile_4b") \
    MACRO( 34, DP_LOAD_TEXTURE_TILE,                  "gsDPLoadTextureTile") \
    MACRO( 35, DP_LOAD_BLOCK,                         "gsDPLoadBlock") \
    MACRO( 36, DP_NO_OP,                              "gsDPNoOp") \
    MACRO( 37, DP_NO_OP_TAG,                          "gsDPNoOpTag") \
    MACRO( 38, DP_PIPELINE_MODE,                      "gsDPPipelineMode") \
    MACRO( 39, DP_SET_BLEND_COLOR,                    "gsDPSetBlendColor") \
    MACRO( 40, DP_SET_ENV_COLOR,                      "gsDPSetEnvColor") \
    MACRO( 41, DP_SET_FILL_COLOR,                     "gsDPSetFillColor") \
    MACRO( 42, DP_SET_FOG_COLOR,                      "gsDPSetFogColor") \
    MACRO( 43, DP_SET_PRIM_COLOR,                     "gsDPSetPrimColor") \
    MACRO( 44, DP_SET_COLOR_IMAGE,                    "gsDPSetColorImage") \
    MACRO( 45, DP_SET_DEPTH_IMAGE,                    "gsDPSetDepthImage") \
    MACRO( 46, DP_SET_TEXTURE_IMAGE,                  "gsDPSetTextureImage") \
    MACRO( 47, DP_SET_ALPHA_COMPARE,                  "gsDPSetAlphaCompare") \
    MACRO( 48, DP_SET_ALPHA_DITHER,                   "gsDPSetAlphaDither") \
    MACRO( 49, DP_SET_COLOR_DITHER,                   "gsDPSetColorDither") \
    MACRO( 50, DP_SET_COMBINE_MODE,                   "gsDPSetCombineMode") \
    MACRO( 51, DP_SET_COMBINE_LERP,                   "gsDPSetCombineLERP") \
    MACRO( 52, DP_SET_CONVERT,                        "gsDPSetConvert") \
    MACRO( 53, DP_SET_TEXTURE_CONVERT,                "gsDPSetTextureConvert") \
    MACRO( 54, DP_SET_CYCLE_TYPE,                     "gsDPSetCycleType") \
    MACRO( 55, DP_SET_DEPTH_SOURCE,                   "gsDPSetDepthSource") \
    MACRO( 56, DP_SET_COMBINE_KEY,                    "gsDPSetCombineKey") \
    MACRO( 57, DP_SET_KEY_GB,                         "gsDPSetKeyGB") \
    MACRO( 58, DP_SET_KEY_R,                          "gsDPSetKeyR") \
    MACRO( 59, DP_SET_PRIM_DEPTH,                     "gsDPSetPrimDepth") \
    MACRO( 60, DP_SET_RENDER_MODE,                    "gsDPSetRenderMode") \
    MACRO( 61, DP_SET_SCISSOR,                        "gsDPSetScissor") \
    MACRO( 62, DP_SET_SCISSOR_FRAC,                   "gsDPSetScissorFrac") \
    MACRO( 63, DP_SET_TEXTURE_DETAIL,                 "gsDPSetTextureDetail") \
    MACRO( 64, DP_SET_TEXTURE_FILTER,                 "gsDPSetTextureFilter") \
    MACRO( 65, DP_SET_TEXTURE_LOD,                    "gsDPSetTextureLOD") \
    MACRO( 66, DP_SET_TEXTURE_LUT,                    "gsDPSetTextureLUT") \
    MACRO( 67, DP_SET_TEXTURE_PERSP,                  "gsDPSetTexturePersp") \
    MACRO( 68, DP_SET_TILE,                           "gsDPSetTile") \
    MACRO( 69, DP_SET_TILE_SIZE,                      "gsDPSetTileSize") \
    MACRO( 70, SP1_TRIANGLE,                          "gsSP1Triangle") \
    MACRO( 71, SP2_TRIANGLES,                         "gsSP2Triangles") \
    MACRO( 72, SP1_QUADRANGLE,                        "gsSP1Quadrangle") \
    MACRO( 73, SP_BRANCH_LESS_Z,                      "gsSPBranchLessZ") \
    MACRO( 74, SP_BRANCH_LESS_ZRG,                    "gsSPBranchLessZrg") \
    MACRO( 75, SP_BRANCH_LIST,                        "gsSPBranchList") \
    MACRO( 76, SP_CLIP_RATIO,                         "gsSPClipRatio") \
    MACRO( 77, SP_CULL_DISPLAY_LIST,                  "gsSPCullDisplayList") \
    MACRO( 78, SP_DISPLAY_LIST,                       "gsSPDisplayList") \
    MACRO( 79, SP_END_DISPLAY_LIST,                   "gsSPEndDisplayList") \
    MACRO( 80, SP_FOG_FACTOR,                         "gsSPFogFactor") \
    MACRO( 81, SP_FOG_POSITION,                       "gsSPFogPosition") \
    MACRO( 82, SP_FORCE_MATRIX,                       "gsSPForceMatrix") \
    MACRO( 83, SP_SET_GEOMETRY_MODE,                  "gsSPSetGeometryMode") \
    MACRO( 84, SP_CLEAR_GEOMETRY_MODE,                "gsSPClearGeometryMode") \
    MACRO( 85, SP_INSERT_MATRIX,                      "gsSPInsertMatrix") \
    MACRO( 86, SP_LINE_3D,                            "gsSPLine3D") \
    MACRO( 87, SP_LINE_W3D,                           "gsSPLineW3D") \
    MACRO( 88, SP_LOAD_UCODE,                         "gsSPLoadUcode") \
    MACRO( 89, SP_LOOK_AT_X,                          "gsSPLookAtX") \
    MACRO( 90, SP_LOOK_AT_Y,                          "gsSPLookAtY") \
    MACRO( 91, SP_LOOK_AT,                            "gsSPLookAt") \
    MACRO( 92, SP_MATRIX,                             "gsSPMatrix") \
    MACRO( 93, SP_MODIFY_VERTEX,                      "gsSPModifyVertex") \
    MACRO( 94, SP_PERSP_NORMALIZE,                    "gsSPPerspNormalize") \
    MACRO( 95, SP_POP_MATRIX,                         "gsSPPopMatrix") \
    MACRO( 96, SP_SEGMENT,                            "gsSPSegment") \
    MACRO( 97, SP_SET_LIGHTS1,                        "gsSPSetLights1") \
    MACRO( 98, SP_SET_LIGHTS2,                        "gsSPSetLights2") \
    MACRO( 99, SP_SET_LIGHTS3,                        "gsSPSetLights3") \
    MACRO(100, SP_SET_LIGHTS4,                        "gsSPSetLights4") \
    MACRO(101, SP_SET_LIGHTS5,                        "gsSPSetLights5") \
    MACRO(102, SP_SET_LIGHTS6,                        "gsSPSetLights6") \
    MACRO(103, SP_SET_LIGHTS7,                        "gsSPSetLights7") \
    MACRO(104, SP_NUM_LIGHTS,                         "gsSPNumLights") \
    MACRO(105, SP_LIGHT,                              "gsSPLight") \
    MACRO(106, SP_LIGHT_COLOR,                        "gsSPLightColor") \
    MACRO(107, SP_TEXTURE,                            "gsSPTexture") \
    MACRO(108, SP_TEXTURE_RECTANGLE,                  "gsSPTextureRectangle") \
    MACRO(109, SP_TEXTURE_RECTANGLE_FLIP,             "gsSPTextureRectangleFlip") \
    MACRO(110, SP_VERTEX,                             "gsSPVertex") \
    MACRO(111, SP_VIEWPORT,                           "gsSPViewport") \
    MACRO(112, DP_LOAD_TLUT_CMD,                      "gsDPLoadTLUTCmd") \
    MACRO(113, DP_LOAD_TLUT,                          "gsDPLoadTLUT") \
    MACRO(114, BRANCH_Z,                              "gsBranchZ") \
    MACRO(115, DISPLAY_LIST,                          "gsDisplayList") \
    MACRO(116, DP_HALF1,                              "gsDPHalf1") \
    MACRO(117, DP_HALF2,                              "gsDPHalf2") \
    MACRO(118, DP_LOAD_TILE,                          "gsDPLoadTile") \
    MACRO(119, SP_SET_OTHER_MODE_LO,                  "gsSPSetOtherModeLo") \
    MACRO(120, SP_SET_OTHER_MODE_HI,                  "gsSPSetOtherModeHi") \
    MACRO(121, DP_SET_OTHER_MODE,                     "gsDPSetOtherMode") \
    MACRO(122, MOVE_WD,                               "gsMoveWd") \
    MACRO(123, MOVE_MEM,                              "gsMoveMem") \
    MACRO(124, LOAD_UCODE,                            "gsLoadUcode") \
    MACRO(125, SP_LOAD_UCODE_EX,                      "gsSPLoadUcodeEx") \
    MACRO(126, TEX_RECT,                              "gsTexRect") \
    MACRO(127, TEX_RECT_FLIP,                         "gsTexRectFlip") \
    MACRO(128, SP_NO_OP,                              "gsSPNoOp") \
    MACRO(129, SP_GEOMETRY_MODE,                      "gsSPGeometryMode") \
    MACRO(130, SP_LOAD_GEOMETRY_MODE,                 "gsSPLoadGeometryMode") \
    MACRO(131, SP_POP_MATRIX_N,                       "gsSPPopMatrixN") \
    MACRO(132, SP_DMA_READ,                           "gsSPDmaRead") \
    MACRO(133, SP_DMA_WRITE,                          "gsSPDmaWrite") \
    MACRO(134, DP_HALF_CONT,                          "gsDPHalfCont")
// clang-format on

namespace tessel {

// The enumerators are unscoped and have a fixed uint32_t base, so they convert without a cast to
// the id fields of macro_rec and macro_def, and a record with id 70 is ID_SP1_TRIANGLE whatever
// the microcode. The values are also subscripts: row, n_args, sequences and object in a
// microcode_index, and macro_names below, have one entry for each. Renumbering a macro therefore
// also moves its place in every table, because rows_are_in_order demands rows in ascending
// identity.
enum macro_id : uint32_t {
// Pastes the prefix onto the second column, so the line for 75 becomes ID_SP_BRANCH_LIST = 75 and
// a bare word such as GFX never becomes a name of the namespace. The value is written out from the
// first column and not left to the enumerator's position, so a line put in the middle cannot
// silently shift the identities after it. TESSEL_DELTA_REMOVE pastes the same prefix, so a removal
// names its macro as this list spells it.
#define TESSEL_MACRO_ID(number, id, name) ID_##id = number,
    // The list puts nothing between its lines, so each expansion brings its own comma; the one
    // left after the last enumerator is allowed. A name used on two lines fails here as a
    // redefinition, but a number used on two lines would compile, since two enumerators may share
    // a value. That second mistake is left for numbered_in_order to catch.
    TESSEL_MACROS(TESSEL_MACRO_ID)
#undef TESSEL_MACRO_ID
};

namespace macro_list {

// Keeps the first column alone. Enumerators cannot be walked in a loop, so the numbers are
// expanded a second time as plain values, in the order of the lines, which lets the check compare
// the number a line claims with the place where it stands.
#define TESSEL_MACRO_NUMBER(number, id, name) number,
// The length is deduced from the number of lines, so no separate total has to be kept in step when
// a macro is added. With identities 0 to 134 the array has 135 elements, and MACRO_COUNT takes its
// value from them.
inline constexpr uint32_t numbers[] = {TESSEL_MACROS(TESSEL_MACRO_NUMBER)};
#undef TESSEL_MACRO_NUMBER

// The identities are numbered from 0 without a gap.
constexpr bool numbered_in_order()
{
    // The bound is the element count, 540 bytes over 4 giving 135, worked out here because
    // MACRO_COUNT is declared only further down. Comparing each value with its own position
    // catches a gap, a duplicate and a swap alike: were the line for 71 missing, position 71 would
    // hold 72, and were 70 written twice, position 71 would hold 70.
    for (uint32_t i = 0; i < sizeof numbers / sizeof numbers[0]; ++i)
        if (numbers[i] != i)
            return false;
    // Reached only when each position holds its own number, so the identities are distinct and the
    // largest is one less than the count. This is what makes id < MACRO_COUNT a complete range
    // test in has_row and object_rule_of, and leaves MACRO_COUNT itself free as a value that no
    // macro has, as END_OF_RULES uses it.
    return true;
}
// Stops the build, since macro_names is filled by position but read by identity. If the line for
// 100 were dropped and the rest left alone, identity 101 would find the name of 102, and identity
// 134 would index past an array of 134 names. A new macro goes at the end with the next number;
// one placed earlier needs all the later lines renumbered.
static_assert(numbered_in_order(), "the identities run from 0 up, one line each");

} // namespace macro_list

// One more than the highest identity, and a constant expression, so it can size the arrays indexed
// by identity as well as row_table, which holds at most one row for each. It also has to stay
// within a byte: the lists in opcode_index are uint8_t and end with this value, so at 256 the mark
// would no longer fit and may_start_run, which compares the first entry with it, would be true for
// every macro.
inline constexpr uint32_t MACRO_COUNT = sizeof macro_list::numbers / sizeof macro_list::numbers[0];

// The GBI name of each identity, the same in every microcode.
inline constexpr const char *macro_names[MACRO_COUNT] = {
#define TESSEL_MACRO_NAME(number, id, name) name,
    TESSEL_MACROS(TESSEL_MACRO_NAME)
#undef TESSEL_MACRO_NAME
};

} // namespace tessel
