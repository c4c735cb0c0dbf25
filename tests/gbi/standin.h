/* Test-only stand-in for a platform GBI header: the Gfx type, the constants
 * that the tested listings print and gbi_extra.h leaves to the platform, and
 * the commands that carry the fixed-point macros, the presets, the named
 * parameters and those of the README's sample sprite. */
#ifndef TESSEL_TEST_STANDIN_H
#define TESSEL_TEST_STANDIN_H

/* clang-format off */

#include "standin_rdp.h"

/* Movemem table entries. */
#define G_MV_VIEWPORT 0x80
/* The indices go up in steps of 2, and the Y look-at direction comes before X. gSPLight depends on
   the same step for the lights, since it works out its index from G_MV_L0 instead of using the
   other light names. */
#define G_MV_LOOKATY 0x82
#define G_MV_LOOKATX 0x84
#define G_MV_L0 0x86
#define G_MV_L1 0x88
#define G_MV_L2 0x8A
#define G_MV_L3 0x8C
#define G_MV_L4 0x8E
#define G_MV_L5 0x90
#define G_MV_L6 0x92
#define G_MV_L7 0x94
#define G_MV_TXTATT 0x96
/* The matrix parts are not numbered in order: 2, 3 and 4 take 0x98 to 0x9C, and part 1 comes last
   at 0x9E. */
#define G_MV_MATRIX_2 0x98
#define G_MV_MATRIX_3 0x9A
#define G_MV_MATRIX_4 0x9C
#define G_MV_MATRIX_1 0x9E

/* Moveword targets, and the offsets within the clip ratios, the light
 * colors, a vertex and a matrix. */
#define G_MW_MATRIX 0x00
/* These targets go in the low byte of a moveword's first word. The G_MWO_ offsets below go in the
   16 bits above it, so an offset only has meaning together with its target. */
#define G_MW_NUMLIGHT 0x02
#define G_MW_CLIP 0x04
#define G_MW_SEGMENT 0x06
#define G_MW_FOG 0x08
#define G_MW_LIGHTCOL 0x0A
#define G_MW_POINTS 0x0C
#define G_MW_PERSPNORM 0x0E
/* The clip ratio offsets are 8 bytes apart, not 4. */
#define G_MWO_CLIP_RNX 0x04
#define G_MWO_CLIP_RNY 0x0C
#define G_MWO_CLIP_RPX 0x14
#define G_MWO_CLIP_RPY 0x1C
/* Light n starts at (n - 1) * 0x20, with its a word first and its b word 4 bytes later. Light 3 is
   therefore at 0x40 and 0x44. */
#define G_MWO_aLIGHT_1 0x00
#define G_MWO_bLIGHT_1 0x04
#define G_MWO_aLIGHT_2 0x20
#define G_MWO_bLIGHT_2 0x24
#define G_MWO_aLIGHT_3 0x40
#define G_MWO_bLIGHT_3 0x44
#define G_MWO_aLIGHT_4 0x60
#define G_MWO_bLIGHT_4 0x64
#define G_MWO_aLIGHT_5 0x80
#define G_MWO_bLIGHT_5 0x84
#define G_MWO_aLIGHT_6 0xA0
#define G_MWO_bLIGHT_6 0xA4
#define G_MWO_aLIGHT_7 0xC0
#define G_MWO_bLIGHT_7 0xC4
#define G_MWO_aLIGHT_8 0xE0
#define G_MWO_bLIGHT_8 0xE4
/* Unlike the other offsets here, these go into gSPModifyVertex as its where argument, which leaves
   them only 8 bits, in bits 16 to 23. */
#define G_MWO_POINT_RGBA 0x10
#define G_MWO_POINT_ST 0x14
#define G_MWO_POINT_XYSCREEN 0x18
#define G_MWO_POINT_ZSCREEN 0x1C
/* Each name covers two neighboring elements held in one 4-byte word. The _I words fill 0x00 to
   0x1C, and the _F word of the same pair lies 0x20 further on: XX_XY is at 0x00 and 0x20. Together
   the sixteen words span the 64 bytes that gSPMatrix gives as its size. */
#define G_MWO_MATRIX_XX_XY_I 0x00
#define G_MWO_MATRIX_XZ_XW_I 0x04
#define G_MWO_MATRIX_YX_YY_I 0x08
#define G_MWO_MATRIX_YZ_YW_I 0x0C
#define G_MWO_MATRIX_ZX_ZY_I 0x10
#define G_MWO_MATRIX_ZZ_ZW_I 0x14
#define G_MWO_MATRIX_WX_WY_I 0x18
#define G_MWO_MATRIX_WZ_WW_I 0x1C
#define G_MWO_MATRIX_XX_XY_F 0x20
#define G_MWO_MATRIX_XZ_XW_F 0x24
#define G_MWO_MATRIX_YX_YY_F 0x28
#define G_MWO_MATRIX_YZ_YW_F 0x2C
#define G_MWO_MATRIX_ZX_ZY_F 0x30
#define G_MWO_MATRIX_ZZ_ZW_F 0x34
#define G_MWO_MATRIX_WX_WY_F 0x38
#define G_MWO_MATRIX_WZ_WW_F 0x3C

/* Matrix parameters and stacks. */
#define G_MTX_MODELVIEW 0x00
/* Each choice is one bit, and the names with value 0 stand for that bit left clear, so one name
   from each pair can be ORed together. G_MTX_PROJECTION | G_MTX_LOAD | G_MTX_NOPUSH gives 0x03,
   and G_MTX_PUSH in place of the last gives 0x07. */
#define G_MTX_PROJECTION 0x01
#define G_MTX_MUL 0x00
#define G_MTX_LOAD 0x02
#define G_MTX_NOPUSH 0x00
#define G_MTX_PUSH 0x04


/* Syncs and the end of a display list: the opcode alone. */
#define gsDPPipeSync() STANDIN_GFX(STANDIN_F(0xE7, 24, 8), 0)
/* The dynamic forms are called with glistp++ as pkt, so a command must evaluate pkt exactly once.
   A second evaluation would advance the pointer twice and change the command count that the round
   trip compares. */
#define gDPPipeSync(pkt) STANDIN_SET(pkt, STANDIN_F(0xE7, 24, 8), 0)
#define gsDPFullSync() STANDIN_GFX(STANDIN_F(0xE9, 24, 8), 0)
#define gDPFullSync(pkt) STANDIN_SET(pkt, STANDIN_F(0xE9, 24, 8), 0)
#define gsSPEndDisplayList() STANDIN_GFX(STANDIN_F(0xB8, 24, 8), 0)
#define gSPEndDisplayList(pkt) STANDIN_SET(pkt, STANDIN_F(0xB8, 24, 8), 0)

/* Texture scaling: the scales in 0.16, the level, the tile and the switch. */
#define STANDIN_TEXTURE_W0(level, tile, on)                                  \
    (STANDIN_F(0xBB, 24, 8) | STANDIN_F(level, 11, 3) | STANDIN_F(tile, 8, 3) | STANDIN_F(on, 0, 8))
/* Half scale is 0x8000 in 0.16, so s and t of 0x8000 give a second word of 0x80008000. With level
   2, tile 1 and on 1, the first word is 0xBB001101. */
#define gsSPTexture(s, t, level, tile, on)                                   \
    STANDIN_GFX(STANDIN_TEXTURE_W0(level, tile, on), STANDIN_F(s, 16, 16) | STANDIN_F(t, 0, 16))
/* Both forms build their first word with the same helper, so a change to the field layout reaches
   the static and the dynamic command together. */
#define gSPTexture(pkt, s, t, level, tile, on)                               \
    STANDIN_SET(pkt, STANDIN_TEXTURE_W0(level, tile, on), STANDIN_F(s, 16, 16) | STANDIN_F(t, 0, 16))

/* The red key: center, scale and the 4.8 width. */
#define STANDIN_KEYR_W1(cR, sR, wR) (STANDIN_F(wR, 16, 12) | STANDIN_F(cR, 8, 8) | STANDIN_F(sR, 0, 8))
/* The argument order is not the order in the word: the width comes last but sits highest. Center
   0x80, scale 0x10 and width 0x100 (1.0 in 4.8) give 0x01008010. */
#define gsDPSetKeyR(cR, sR, wR) STANDIN_GFX(STANDIN_F(0xEB, 24, 8), STANDIN_KEYR_W1(cR, sR, wR))
#define gDPSetKeyR(pkt, cR, sR, wR) STANDIN_SET(pkt, STANDIN_F(0xEB, 24, 8), STANDIN_KEYR_W1(cR, sR, wR))

/* The primitive color with the minimum level and the level fraction. */
#define STANDIN_PRIM_W0(m, l) (STANDIN_F(0xFA, 24, 8) | STANDIN_F(m, 8, 8) | STANDIN_F(l, 0, 8))
#define STANDIN_RGBA(r, g, b, a)                                             \
    (STANDIN_F(r, 24, 8) | STANDIN_F(g, 16, 8) | STANDIN_F(b, 8, 8) | STANDIN_F(a, 0, 8))
/* The minimum level and the fraction share the first word with the opcode, while the color fills
   the second: 255, 0, 0, 255 becomes 0xFF0000FF. */
#define gsDPSetPrimColor(m, l, r, g, b, a) STANDIN_GFX(STANDIN_PRIM_W0(m, l), STANDIN_RGBA(r, g, b, a))
#define gDPSetPrimColor(pkt, m, l, r, g, b, a) STANDIN_SET(pkt, STANDIN_PRIM_W0(m, l), STANDIN_RGBA(r, g, b, a))

/* A tile's size in 10.2 coordinates. */
#define STANDIN_TILESIZE_W0(uls, ult) (STANDIN_F(0xF2, 24, 8) | STANDIN_F(uls, 12, 12) | STANDIN_F(ult, 0, 12))
/* The tile number shares this word with the lower right corner. Coordinates arrive already in
   10.2, unlike those of gDPSetScissor: the last texel of a 32 by 32 tile is 31 * 4 = 0x7C both
   ways, which gives 0x0007C07C for tile 0. */
#define STANDIN_TILESIZE_W1(t, lrs, lrt) (STANDIN_F(t, 24, 3) | STANDIN_F(lrs, 12, 12) | STANDIN_F(lrt, 0, 12))
#define gsDPSetTileSize(t, uls, ult, lrs, lrt)                               \
    STANDIN_GFX(STANDIN_TILESIZE_W0(uls, ult), STANDIN_TILESIZE_W1(t, lrs, lrt))
#define gDPSetTileSize(pkt, t, uls, ult, lrs, lrt)                           \
    STANDIN_SET(pkt, STANDIN_TILESIZE_W0(uls, ult), STANDIN_TILESIZE_W1(t, lrs, lrt))

/* Single other-mode fields: the shift and length, the bits in place. */
#define STANDIN_OTHERMODE_W0(op, sft, len) (STANDIN_F(op, 24, 8) | STANDIN_F(sft, 8, 8) | STANDIN_F(len, 0, 8))
/* The mode is stored unshifted, so its constant must already have its bits at the field's
   position. Here that is bits 4 and 5, and the first word is 0xBA000402. */
#define gsDPSetAlphaDither(mode) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xBA, 4, 2), (unsigned int)(mode))
#define gDPSetAlphaDither(pkt, mode) STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xBA, 4, 2), (unsigned int)(mode))
#define gsDPSetColorDither(mode) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xBA, 6, 2), (unsigned int)(mode))
#define gDPSetColorDither(pkt, mode) STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xBA, 6, 2), (unsigned int)(mode))
/* From here on the shift is taken from a G_MDSFT_ name instead of a literal. It must agree with
   the position built into the type constants, because the value itself is not shifted. */
#define gsDPSetCycleType(type) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xBA, G_MDSFT_CYCLETYPE, 2), (unsigned int)(type))
#define gDPSetCycleType(pkt, type)                                           \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xBA, G_MDSFT_CYCLETYPE, 2), (unsigned int)(type))
#define gsDPSetTextureFilter(type) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xBA, G_MDSFT_TEXTFILT, 2), (unsigned int)(type))
#define gDPSetTextureFilter(pkt, type)                                       \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xBA, G_MDSFT_TEXTFILT, 2), (unsigned int)(type))
#define gsDPSetTextureLUT(type) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xBA, G_MDSFT_TEXTLUT, 2), (unsigned int)(type))
#define gDPSetTextureLUT(pkt, type)                                          \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xBA, G_MDSFT_TEXTLUT, 2), (unsigned int)(type))
/* The render mode belongs to the other of the two mode words, hence opcode 0xB9. Its field is 29
   bits long from bit 3, so it reaches bit 31 and leaves out bits 0 to 2. The two arguments, one
   for each cycle, are ORed into a single value. */
#define gsDPSetRenderMode(c0, c1)                                            \
    STANDIN_GFX(STANDIN_OTHERMODE_W0(0xB9, 3, 29), (unsigned int)((c0) | (c1)))
#define gDPSetRenderMode(pkt, c0, c1)                                        \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xB9, 3, 29), (unsigned int)((c0) | (c1)))

/* Moveword and its matrix form; a vertex's field; a matrix pushed or
 * popped. */
#define STANDIN_MOVEWORD_W0(index, offset) (STANDIN_F(0xBC, 24, 8) | STANDIN_F(offset, 8, 16) | STANDIN_F(index, 0, 8))
/* For G_MW_CLIP with G_MWO_CLIP_RNY, the first word is 0xBC000C04: offset 0x0C above index 0x04. */
#define gsMoveWd(index, offset, data) STANDIN_GFX(STANDIN_MOVEWORD_W0(index, offset), (unsigned int)(data))
#define gMoveWd(pkt, index, offset, data) STANDIN_SET(pkt, STANDIN_MOVEWORD_W0(index, offset), (unsigned int)(data))
/* This is a plain moveword with index 0, so where has to be one of the G_MWO_MATRIX_ offsets.
   G_MWO_MATRIX_XX_XY_F gives 0xBC002000, the same words as the gsMoveWd spelling. */
#define gsSPInsertMatrix(where, num) gsMoveWd(G_MW_MATRIX, where, num)
#define gSPInsertMatrix(pkt, where, num) gMoveWd(pkt, G_MW_MATRIX, where, num)
#define STANDIN_MODIFYVTX_W0(vtx, where)                                     \
    (STANDIN_F(0xB2, 24, 8) | STANDIN_F(where, 16, 8) | STANDIN_F((vtx) * 2, 0, 16))
/* The vertex number is stored doubled. Setting G_MWO_POINT_ST of vertex 5 gives 0xB214000A, where
   the low half is 5 * 2. */
#define gsSPModifyVertex(vtx, where, val) STANDIN_GFX(STANDIN_MODIFYVTX_W0(vtx, where), (unsigned int)(val))
#define gSPModifyVertex(pkt, vtx, where, val) STANDIN_SET(pkt, STANDIN_MODIFYVTX_W0(vtx, where), (unsigned int)(val))
#define STANDIN_MATRIX_W0(p) (STANDIN_F(0x01, 24, 8) | STANDIN_F(p, 16, 8) | STANDIN_F(64, 0, 16))
/* The parameters go in bits 16 to 23, above the fixed size of 64 bytes: projection with load gives
   0x01030040. The address fills the second word. */
#define gsSPMatrix(m, p) STANDIN_GFX(STANDIN_MATRIX_W0(p), STANDIN_ADDR(m))
#define gSPMatrix(pkt, m, p) STANDIN_SET(pkt, STANDIN_MATRIX_W0(p), STANDIN_ADDR(m))
#define gsSPPopMatrix(n) STANDIN_GFX(STANDIN_F(0xBD, 24, 8), (unsigned int)(n))
#define gSPPopMatrix(pkt, n) STANDIN_SET(pkt, STANDIN_F(0xBD, 24, 8), (unsigned int)(n))

/* Movemems of 16 bytes: the viewport, one look-at direction, one light
 * (numbered from 1). */
#define STANDIN_MOVEMEM16_W0(index) (STANDIN_F(0x03, 24, 8) | STANDIN_F(index, 16, 8) | 16U)
/* The index sits above the length of 16, which makes the first word 0x03800010. */
#define gsSPViewport(v) STANDIN_GFX(STANDIN_MOVEMEM16_W0(G_MV_VIEWPORT), STANDIN_ADDR(v))
#define gSPViewport(pkt, v) STANDIN_SET(pkt, STANDIN_MOVEMEM16_W0(G_MV_VIEWPORT), STANDIN_ADDR(v))
#define gsSPLookAtX(l) STANDIN_GFX(STANDIN_MOVEMEM16_W0(G_MV_LOOKATX), STANDIN_ADDR(l))
#define gSPLookAtX(pkt, l) STANDIN_SET(pkt, STANDIN_MOVEMEM16_W0(G_MV_LOOKATX), STANDIN_ADDR(l))
#define gsSPLookAtY(l) STANDIN_GFX(STANDIN_MOVEMEM16_W0(G_MV_LOOKATY), STANDIN_ADDR(l))
#define gSPLookAtY(pkt, l) STANDIN_SET(pkt, STANDIN_MOVEMEM16_W0(G_MV_LOOKATY), STANDIN_ADDR(l))
/* The light number becomes an index counted from G_MV_L0 in steps of 2: light 1 gives 0x86, light
   3 gives 0x8A and light 8 gives 0x94. A number outside 1 to 8 would land on a neighboring entry,
   as 0 does on G_MV_LOOKATX. */
#define gsSPLight(l, n) STANDIN_GFX(STANDIN_MOVEMEM16_W0(G_MV_L0 + ((n) - 1) * 2), STANDIN_ADDR(l))
#define gSPLight(pkt, l, n) STANDIN_SET(pkt, STANDIN_MOVEMEM16_W0(G_MV_L0 + ((n) - 1) * 2), STANDIN_ADDR(l))

/* The color conversion: six 9-bit coefficients, k2 across both words. */
#define STANDIN_CONVERT_W0(k0, k1, k2)                                       \
    (STANDIN_F(0xEC, 24, 8) | STANDIN_F(k0, 13, 9) | STANDIN_F(k1, 4, 9) | STANDIN_F(STANDIN_F(k2, 0, 9) >> 5, 0, 4))
/* The low five bits of k2 go at the top of this word, and the upper four end the first word. A k2
   of 0x1D5 is split into 0xE there and 0x15 here, so both helpers must be given the same k2. */
#define STANDIN_CONVERT_W1(k2, k3, k4, k5)                                   \
    (STANDIN_F(k2, 27, 5) | STANDIN_F(k3, 18, 9) | STANDIN_F(k4, 9, 9) | STANDIN_F(k5, 0, 9))
#define gsDPSetConvert(k0, k1, k2, k3, k4, k5)                               \
    STANDIN_GFX(STANDIN_CONVERT_W0(k0, k1, k2), STANDIN_CONVERT_W1(k2, k3, k4, k5))
#define gDPSetConvert(pkt, k0, k1, k2, k3, k4, k5)                           \
    STANDIN_SET(pkt, STANDIN_CONVERT_W0(k0, k1, k2), STANDIN_CONVERT_W1(k2, k3, k4, k5))

/* The scissor box in whole pixels, stored in 10.2, and its mode. */
#define STANDIN_SCISSOR_W0(ulx, uly)                                         \
    (STANDIN_F(0xED, 24, 8) | STANDIN_F((ulx) * 4, 12, 12) | STANDIN_F((uly) * 4, 0, 12))
/* The pixel values are multiplied by 4 here, so callers must not pass 10.2 values. A lower right
   corner of 320, 240 with mode 0 gives 0x005003C0. The 12-bit fields hold whole pixels up to 1023. */
#define STANDIN_SCISSOR_W1(mode, lrx, lry)                                   \
    (STANDIN_F(mode, 24, 2) | STANDIN_F((lrx) * 4, 12, 12) | STANDIN_F((lry) * 4, 0, 12))
#define gsDPSetScissor(mode, ulx, uly, lrx, lry)                             \
    STANDIN_GFX(STANDIN_SCISSOR_W0(ulx, uly), STANDIN_SCISSOR_W1(mode, lrx, lry))
#define gDPSetScissor(pkt, mode, ulx, uly, lrx, lry)                         \
    STANDIN_SET(pkt, STANDIN_SCISSOR_W0(ulx, uly), STANDIN_SCISSOR_W1(mode, lrx, lry))

/* The combiner: sixteen input names, or two presets of eight. */
#define STANDIN_CC_W0(a0, c0, Aa0, Ac0, a1, c1)                              \
    (STANDIN_F(0xFC, 24, 8) | STANDIN_F(G_CCMUX_##a0, 20, 4) | STANDIN_F(G_CCMUX_##c0, 15, 5) | \
     STANDIN_F(G_ACMUX_##Aa0, 12, 3) | STANDIN_F(G_ACMUX_##Ac0, 9, 3) | STANDIN_F(G_CCMUX_##a1, 5, 4) | \
     STANDIN_F(G_CCMUX_##c1, 0, 5))
/* The fields follow the hardware layout, not the argument order, and they fill the 32 bits
   exactly: two of 4 bits and eight of 3. Color and alpha inputs are pasted onto different
   prefixes, so a name must exist with the prefix of the slot it is used in. */
#define STANDIN_CC_W1(b0, d0, Ab0, Ad0, b1, Aa1, Ac1, d1, Ab1, Ad1)          \
    (STANDIN_F(G_CCMUX_##b0, 28, 4) | STANDIN_F(G_CCMUX_##b1, 24, 4) | STANDIN_F(G_ACMUX_##Aa1, 21, 3) | \
     STANDIN_F(G_ACMUX_##Ac1, 18, 3) | STANDIN_F(G_CCMUX_##d0, 15, 3) | STANDIN_F(G_ACMUX_##Ab0, 12, 3) | \
     STANDIN_F(G_ACMUX_##Ad0, 9, 3) | STANDIN_F(G_CCMUX_##d1, 6, 3) | STANDIN_F(G_ACMUX_##Ab1, 3, 3) | \
     STANDIN_F(G_ACMUX_##Ad1, 0, 3))
/* The arguments run a, b, c, d for color and then for alpha, first cycle before second. They are
   macro-expanded here before the helpers paste them, so an input name that is itself a macro would
   be replaced before it got its prefix. */
#define gsDPSetCombineLERP(a0, b0, c0, d0, Aa0, Ab0, Ac0, Ad0, a1, b1, c1, d1, Aa1, Ab1, Ac1, Ad1) \
    STANDIN_GFX(STANDIN_CC_W0(a0, c0, Aa0, Ac0, a1, c1), STANDIN_CC_W1(b0, d0, Ab0, Ad0, b1, Aa1, Ac1, d1, Ab1, Ad1))
#define gDPSetCombineLERP(pkt, a0, b0, c0, d0, Aa0, Ab0, Ac0, Ad0, a1, b1, c1, d1, Aa1, Ab1, Ac1, Ad1) \
    STANDIN_SET(pkt, STANDIN_CC_W0(a0, c0, Aa0, Ac0, a1, c1),               \
                STANDIN_CC_W1(b0, d0, Ab0, Ad0, b1, Aa1, Ac1, d1, Ab1, Ad1))
/* Each preset must expand to eight comma-separated names. This extra level makes that work: a and
   b are expanded first, and the rescan then finds sixteen arguments for gsDPSetCombineLERP.
   Calling that macro directly with two presets would fail, because its arguments are counted
   before they are expanded. */
#define gsDPSetCombineMode(a, b) gsDPSetCombineLERP(a, b)
#define gDPSetCombineMode(pkt, a, b) gDPSetCombineLERP(pkt, a, b)

/* clang-format on */

#endif /* TESSEL_TEST_STANDIN_H */
