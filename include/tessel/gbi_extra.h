/* The names a tessel listing prints that a platform GBI header may lack:
 * fixed-point conversions, raw command forms, texture and palette loads and
 * later presets. Include it after the platform's GBI header.
 *
 * This header is yours to use: copy it into your project and use, change
 * and share it as you like, with or without this notice. The listings that
 * tessel prints are yours as well; no licence of tessel's covers them.
 *
 * Copyright (c) 2026 the tessel developers. Permission is hereby granted,
 * free of charge, to any person obtaining a copy of this header, to deal in
 * it without restriction, including without limitation the rights to use,
 * copy, modify, merge, publish, distribute, sublicense, and/or sell copies
 * of it, and to permit persons to whom it is furnished to do so. THE HEADER
 * IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED,
 * INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
 * FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE HEADER OR THE USE OR OTHER
 * DEALINGS IN THE HEADER. (The MIT No Attribution licence.) */
#ifndef TESSEL_GBI_EXTRA_H
#define TESSEL_GBI_EXTRA_H

/* Every name below stands inside #ifndef, so a definition that the platform
 * header already has wins. The commands are built from their two 32-bit
 * words; of the platform header only the type Gfx is used, a union whose
 * first member, words, holds the words w0 and w1. The static forms (gs...)
 * initialise Gfx arrays; the dynamic forms (g...) store through their first
 * argument, which a macro of several commands evaluates once per command,
 * so that the usual glistp++ steps over each of them.
 *
 * The microcode is chosen by the switches of the platform header: with
 * F3DEX_GBI_2 defined the commands are those of F3DEX2 (its opcodes, its
 * moveword, movemem and set-othermode fields, the four arguments of its
 * gsMoveMem); otherwise those of F3DEX (F3DEX_GBI) and Fast3D (neither),
 * whose forms here are the same. F3DEX_GBI_2 is tested first, since the
 * platform header defines F3DEX_GBI along with it. With F3D_OLD and
 * neither of the others, the old Fast3D: its texture rectangles carry
 * their coordinates in a gsDPHalf2 and their slopes in a gsDPHalfCont. */

/* ---- Private helpers ------------------------------------------------- */

/* One command, as an initializer and as a store through pkt. */
#define TESSEL_GFX(hi, lo) {{ (hi), (lo) }}
#define TESSEL_GFX_SET(pkt, hi, lo)                                          \
    {                                                                        \
        Gfx *tessel_g_ = (Gfx *)(pkt);                                       \
        tessel_g_->words.w0 = (hi);                                          \
        tessel_g_->words.w1 = (lo);                                          \
    }

/* v in a field of w bits (w < 32) at bit s; the opcode in the top byte;
 * an address, integer or pointer, as a 32-bit word. */
#define TESSEL_SHIFTL(v, s, w) (((unsigned int)(v) & ((1U << (w)) - 1U)) << (s))
#define TESSEL_OP(op) TESSEL_SHIFTL(op, 24, 8)
#define TESSEL_ADDR(a) ((unsigned int)(unsigned long)(a))

/* Rounds to the nearest integer, halves away from zero. */
#define TESSEL_ROUND(x) ((x) < 0 ? (long)((x) - 0.5) : (long)((x) + 0.5))

/* Opcodes of the commands that the microcode executes. */
#ifdef F3DEX_GBI_2
#define TESSEL_OP_SPNOOP      0xE0
#define TESSEL_OP_MOVEMEM     0xDC
#define TESSEL_OP_DL          0xDE
#define TESSEL_OP_LOAD_UCODE  0xDD
#define TESSEL_OP_BRANCH_Z    0x04
#define TESSEL_OP_RDPHALF_2   0xF1
#define TESSEL_OP_RDPHALF_1   0xE1
#define TESSEL_OP_SETOTHERMODE_L 0xE2
#define TESSEL_OP_SETOTHERMODE_H 0xE3
#define TESSEL_OP_MOVEWORD    0xDB
#define TESSEL_OP_NOOP        0x00
#else
#define TESSEL_OP_SPNOOP      0x00
#define TESSEL_OP_MOVEMEM     0x03
#define TESSEL_OP_DL          0x06
#define TESSEL_OP_LOAD_UCODE  0xAF
#define TESSEL_OP_BRANCH_Z    0xB0
#define TESSEL_OP_RDPHALF_2   0xB3
#define TESSEL_OP_RDPHALF_1   0xB4
#define TESSEL_OP_SETOTHERMODE_L 0xB9
#define TESSEL_OP_SETOTHERMODE_H 0xBA
#define TESSEL_OP_MOVEWORD    0xBC
#define TESSEL_OP_NOOP        0xC0
#define TESSEL_OP_RDPHALF_CONT 0xB2
#endif
/* The half-words that follow a texture rectangle's first command: the
 * texture coordinates, then the slopes. */
#if defined(F3D_OLD) && !defined(F3DEX_GBI) && !defined(F3DEX_GBI_2)
#define TESSEL_OP_TEXRECT_COORDS TESSEL_OP_RDPHALF_2
#define TESSEL_OP_TEXRECT_SLOPES TESSEL_OP_RDPHALF_CONT
#else
#define TESSEL_OP_TEXRECT_COORDS TESSEL_OP_RDPHALF_1
#define TESSEL_OP_TEXRECT_SLOPES TESSEL_OP_RDPHALF_2
#endif
/* The RDP's own commands, the same for every microcode. */
#define TESSEL_OP_TEXRECT     0xE4
#define TESSEL_OP_TEXRECTFLIP 0xE5
#define TESSEL_OP_LOADSYNC    0xE6
#define TESSEL_OP_PIPESYNC    0xE7
#define TESSEL_OP_TILESYNC    0xE8
#define TESSEL_OP_LOADTLUT    0xF0
#define TESSEL_OP_SETTILESIZE 0xF2
#define TESSEL_OP_LOADBLOCK   0xF3
#define TESSEL_OP_LOADTILE    0xF4
#define TESSEL_OP_SETTILE     0xF5
#define TESSEL_OP_SETTIMG     0xFD

/* The load tile of the texture loads, and their 16-bit texel size. */
#define TESSEL_LOADTILE 7
#define TESSEL_SIZ_8b   1
#define TESSEL_SIZ_16b  2

/* The words of single commands. */
#define TESSEL_TIMG_W0(fmt, siz, width)                                      \
    (TESSEL_OP(TESSEL_OP_SETTIMG) | TESSEL_SHIFTL(fmt, 21, 3) |              \
     TESSEL_SHIFTL(siz, 19, 2) | TESSEL_SHIFTL((width) - 1, 0, 12))
#define TESSEL_TILE_W0(fmt, siz, line, tmem)                                 \
    (TESSEL_OP(TESSEL_OP_SETTILE) | TESSEL_SHIFTL(fmt, 21, 3) |              \
     TESSEL_SHIFTL(siz, 19, 2) | TESSEL_SHIFTL(line, 9, 9) |                 \
     TESSEL_SHIFTL(tmem, 0, 9))
#define TESSEL_TILE_W1(tile, pal, cmt, maskt, shiftt, cms, masks, shifts)    \
    (TESSEL_SHIFTL(tile, 24, 3) | TESSEL_SHIFTL(pal, 20, 4) |                \
     TESSEL_SHIFTL(cmt, 18, 2) | TESSEL_SHIFTL(maskt, 14, 4) |               \
     TESSEL_SHIFTL(shiftt, 10, 4) | TESSEL_SHIFTL(cms, 8, 2) |               \
     TESSEL_SHIFTL(masks, 4, 4) | TESSEL_SHIFTL(shifts, 0, 4))
/* gsDPSetTileSize, gsDPLoadTile and gsDPLoadBlock: 10.2 coordinates; the
 * last field is lrt, or dxt for gsDPLoadBlock. */
#define TESSEL_RECT_W0(op, uls, ult)                                         \
    (TESSEL_OP(op) | TESSEL_SHIFTL(uls, 12, 12) | TESSEL_SHIFTL(ult, 0, 12))
#define TESSEL_RECT_W1(tile, lrs, last)                                      \
    (TESSEL_SHIFTL(tile, 24, 3) | TESSEL_SHIFTL(lrs, 12, 12) |               \
     TESSEL_SHIFTL(last, 0, 12))
/* gsDPLoadTLUTCmd: the number of entries less one. */
#define TESSEL_TLUT_W1(tile, count)                                          \
    (TESSEL_SHIFTL(tile, 24, 3) | TESSEL_SHIFTL(count, 14, 10))
/* A texture rectangle's first command: the lower right corner in w0, the
 * tile and the upper left corner in w1, all 10.2 coordinates. */
#define TESSEL_TEXRECT_W0(op, lrx, lry)                                      \
    (TESSEL_OP(op) | TESSEL_SHIFTL(lrx, 12, 12) | TESSEL_SHIFTL(lry, 0, 12))
#define TESSEL_TEXRECT_W1(tile, ulx, uly)                                    \
    (TESSEL_SHIFTL(tile, 24, 3) | TESSEL_SHIFTL(ulx, 12, 12) |               \
     TESSEL_SHIFTL(uly, 0, 12))
/* Two 16-bit halves of one word. */
#define TESSEL_HALVES(hi, lo) (TESSEL_SHIFTL(hi, 16, 16) | TESSEL_SHIFTL(lo, 0, 16))
#ifdef F3DEX_GBI_2
/* F3DEX2: the moveword index above a 16-bit offset; movemem in the DMA
 * form, its length in units of 8 bytes less one, its offset in units of 8
 * bytes and its index; the set-othermode commands hold 32 - shift - length
 * and length - 1. */
#define TESSEL_MOVEWORD_W0(index, offset)                                    \
    (TESSEL_OP(TESSEL_OP_MOVEWORD) | TESSEL_SHIFTL(index, 16, 8) |           \
     TESSEL_SHIFTL(offset, 0, 16))
#define TESSEL_MOVEMEM_DMA_W0(size, index, offset)                           \
    (TESSEL_OP(TESSEL_OP_MOVEMEM) | TESSEL_SHIFTL(((size) - 1) / 8, 19, 5) | \
     TESSEL_SHIFTL((offset) / 8, 8, 8) | TESSEL_SHIFTL(index, 0, 8))
#define TESSEL_OTHERMODE_W0(op, shift, length)                               \
    (TESSEL_OP(op) | TESSEL_SHIFTL(32 - (shift) - (length), 8, 8) |          \
     TESSEL_SHIFTL((length) - 1, 0, 8))
#else
#define TESSEL_MOVEWORD_W0(index, offset)                                    \
    (TESSEL_OP(TESSEL_OP_MOVEWORD) | TESSEL_SHIFTL(offset, 8, 16) |          \
     TESSEL_SHIFTL(index, 0, 8))
#define TESSEL_MOVEMEM_W0(size, index)                                       \
    (TESSEL_OP(TESSEL_OP_MOVEMEM) | TESSEL_SHIFTL(index, 16, 8) |            \
     TESSEL_SHIFTL(size, 0, 16))
#define TESSEL_OTHERMODE_W0(op, shift, length)                               \
    (TESSEL_OP(op) | TESSEL_SHIFTL(shift, 8, 8) | TESSEL_SHIFTL(length, 0, 8))
#endif
#define TESSEL_DL_W0(branch) (TESSEL_OP(TESSEL_OP_DL) | TESSEL_SHIFTL(branch, 16, 8))
/* The microcode's data size in bytes, less one. */
#define TESSEL_LOAD_UCODE_W0(uc_dsize)                                       \
    (TESSEL_OP(TESSEL_OP_LOAD_UCODE) | TESSEL_SHIFTL((uc_dsize) - 1, 0, 16))
/* The depth-conditional branch: five and two times the vertex index, and
 * the depth of zval in 16.16 units of the range zmin to zmax. Its place in
 * that range is 1 - near / zval in a perspective projection and
 * (zval - near) / (far - near) in an orthographic one. */
#define TESSEL_BZ_PERSP 0
#define TESSEL_BRANCH_Z_W0(vtx)                                              \
    (TESSEL_OP(TESSEL_OP_BRANCH_Z) | TESSEL_SHIFTL((vtx) * 5, 12, 12) |      \
     TESSEL_SHIFTL((vtx) * 2, 0, 12))
#define TESSEL_BRANCH_Z_W1(zval, znear, zfar, flag, zmin, zmax)              \
    ((unsigned int)TESSEL_ROUND(                                             \
        ((double)(zmin) + ((double)(zmax) - (double)(zmin)) *                \
             ((flag) == TESSEL_BZ_PERSP                                      \
                  ? 1.0 - (double)(znear) / (double)(zval)                   \
                  : ((double)(zval) - (double)(znear)) /                     \
                        ((double)(zfar) - (double)(znear)))) * 65536.0))
/* Moveword indices; the light count as its moveword holds it; the
 * movemem of light n (1 to 8) and the color words of light n. */
#define TESSEL_MW_NUMLIGHT 2
#define TESSEL_MW_FOG 8
#define TESSEL_MW_LIGHTCOL 10
#ifdef F3DEX_GBI_2
/* F3DEX2: 24 bytes per light; light n at offset 24 * n + 24 of G_MV_LIGHT. */
#define TESSEL_NUMLIGHT_W1(n) (24U * (unsigned int)(n))
#define TESSEL_LIGHT_W0(n) TESSEL_MOVEMEM_DMA_W0(16, 10, 24 * (n) + 24)
#define TESSEL_LIGHTCOL_W0(n, half) TESSEL_MOVEWORD_W0(TESSEL_MW_LIGHTCOL, 24 * ((n) - 1) + (half))
#else
#define TESSEL_NUMLIGHT_W1(n) (0x80000000U + 32U * ((unsigned int)(n) + 1U))
#define TESSEL_LIGHT_W0(n) TESSEL_MOVEMEM_W0(16, 0x86 + 2 * ((n) - 1))
#define TESSEL_LIGHTCOL_W0(n, half) TESSEL_MOVEWORD_W0(TESSEL_MW_LIGHTCOL, 32 * ((n) - 1) + (half))
#endif

/* ---- Fixed-point conversions ----------------------------------------- */

/* 16.16 fixed point, for the depth of a depth-conditional branch. */
#ifndef FTOFIX32
#define FTOFIX32(x) ((long)((x) * (float)0x00010000))
#endif

/* The raw field of a real number: times 2 to the fraction bits, rounded to
 * the nearest integer, so that the six digits of a listing give the field
 * back. Constant expressions, usable in static initializers. */
#ifndef qu016
#define qu016(n) ((unsigned short)TESSEL_ROUND((n) * 65536.0))
#endif
#ifndef qs48
#define qs48(n) ((short)TESSEL_ROUND((n) * 256.0))
#endif
#ifndef qs510
#define qs510(n) ((short)TESSEL_ROUND((n) * 1024.0))
#endif
#ifndef qs105
#define qs105(n) ((short)TESSEL_ROUND((n) * 32.0))
#endif
#ifndef qu102
#define qu102(n) ((unsigned short)TESSEL_ROUND((n) * 4.0))
#endif
#ifndef qu08
#define qu08(n) ((unsigned char)TESSEL_ROUND((n) * 256.0))
#endif

/* ---- Constants -------------------------------------------------------- */

#ifndef G_OFF
#define G_OFF 0
#endif
#ifndef G_ON
#define G_ON 1
#endif

/* The projection of a depth-conditional branch. */
#ifndef G_BZ_PERSP
#define G_BZ_PERSP 0
#endif
#ifndef G_BZ_ORTHO
#define G_BZ_ORTHO 1
#endif

/* Light numbers of gsSPLightColor. */
#ifndef LIGHT_1
#define LIGHT_1 1
#endif
#ifndef LIGHT_2
#define LIGHT_2 2
#endif
#ifndef LIGHT_3
#define LIGHT_3 3
#endif
#ifndef LIGHT_4
#define LIGHT_4 4
#endif
#ifndef LIGHT_5
#define LIGHT_5 5
#endif
#ifndef LIGHT_6
#define LIGHT_6 6
#endif
#ifndef LIGHT_7
#define LIGHT_7 7
#endif
#ifndef LIGHT_8
#define LIGHT_8 8
#endif

/* Other-mode dithering: the shifts and the values of both fields. */
#ifndef G_MDSFT_ALPHADITHER
#define G_MDSFT_ALPHADITHER 4
#endif
#ifndef G_MDSFT_RGBDITHER
#define G_MDSFT_RGBDITHER 6
#endif
#ifndef G_AD_PATTERN
#define G_AD_PATTERN 0x00
#endif
#ifndef G_AD_NOTPATTERN
#define G_AD_NOTPATTERN 0x10
#endif
#ifndef G_AD_NOISE
#define G_AD_NOISE 0x20
#endif
#ifndef G_AD_DISABLE
#define G_AD_DISABLE 0x30
#endif
#ifndef G_CD_MAGICSQ
#define G_CD_MAGICSQ 0x00
#endif
#ifndef G_CD_BAYER
#define G_CD_BAYER 0x40
#endif
#ifndef G_CD_NOISE
#define G_CD_NOISE 0x80
#endif
#ifndef G_CD_DISABLE
#define G_CD_DISABLE 0xC0
#endif

/* Render-mode presets, as their whole other-mode low words: the flags and
 * one cycle's blender settings (the names ending in 2: the second cycle). */
#ifndef G_RM_OPA_SURF
#define G_RM_OPA_SURF 0x0C084000
#endif
#ifndef G_RM_OPA_SURF2
#define G_RM_OPA_SURF2 0x03024000
#endif
#ifndef G_RM_AA_OPA_SURF
#define G_RM_AA_OPA_SURF 0x00442048
#endif
#ifndef G_RM_AA_OPA_SURF2
#define G_RM_AA_OPA_SURF2 0x00112048
#endif
#ifndef G_RM_RA_OPA_SURF
#define G_RM_RA_OPA_SURF 0x00442008
#endif
#ifndef G_RM_RA_OPA_SURF2
#define G_RM_RA_OPA_SURF2 0x00112008
#endif
#ifndef G_RM_ZB_OPA_SURF
#define G_RM_ZB_OPA_SURF 0x00442230
#endif
#ifndef G_RM_ZB_OPA_SURF2
#define G_RM_ZB_OPA_SURF2 0x00112230
#endif
#ifndef G_RM_AA_ZB_OPA_SURF
#define G_RM_AA_ZB_OPA_SURF 0x00442078
#endif
#ifndef G_RM_AA_ZB_OPA_SURF2
#define G_RM_AA_ZB_OPA_SURF2 0x00112078
#endif
#ifndef G_RM_RA_ZB_OPA_SURF
#define G_RM_RA_ZB_OPA_SURF 0x00442038
#endif
#ifndef G_RM_RA_ZB_OPA_SURF2
#define G_RM_RA_ZB_OPA_SURF2 0x00112038
#endif
#ifndef G_RM_XLU_SURF
#define G_RM_XLU_SURF 0x00404240
#endif
#ifndef G_RM_XLU_SURF2
#define G_RM_XLU_SURF2 0x00104240
#endif
#ifndef G_RM_AA_XLU_SURF
#define G_RM_AA_XLU_SURF 0x004041C8
#endif
#ifndef G_RM_AA_XLU_SURF2
#define G_RM_AA_XLU_SURF2 0x001041C8
#endif
#ifndef G_RM_ZB_XLU_SURF
#define G_RM_ZB_XLU_SURF 0x00404A50
#endif
#ifndef G_RM_ZB_XLU_SURF2
#define G_RM_ZB_XLU_SURF2 0x00104A50
#endif
#ifndef G_RM_AA_ZB_XLU_SURF
#define G_RM_AA_ZB_XLU_SURF 0x004049D8
#endif
#ifndef G_RM_AA_ZB_XLU_SURF2
#define G_RM_AA_ZB_XLU_SURF2 0x001049D8
#endif
#ifndef G_RM_ZB_OPA_DECAL
#define G_RM_ZB_OPA_DECAL 0x00442E10
#endif
#ifndef G_RM_ZB_OPA_DECAL2
#define G_RM_ZB_OPA_DECAL2 0x00112E10
#endif
#ifndef G_RM_AA_ZB_OPA_DECAL
#define G_RM_AA_ZB_OPA_DECAL 0x00442D58
#endif
#ifndef G_RM_AA_ZB_OPA_DECAL2
#define G_RM_AA_ZB_OPA_DECAL2 0x00112D58
#endif
#ifndef G_RM_RA_ZB_OPA_DECAL
#define G_RM_RA_ZB_OPA_DECAL 0x00442D18
#endif
#ifndef G_RM_RA_ZB_OPA_DECAL2
#define G_RM_RA_ZB_OPA_DECAL2 0x00112D18
#endif
#ifndef G_RM_ZB_XLU_DECAL
#define G_RM_ZB_XLU_DECAL 0x00404E50
#endif
#ifndef G_RM_ZB_XLU_DECAL2
#define G_RM_ZB_XLU_DECAL2 0x00104E50
#endif
#ifndef G_RM_AA_ZB_XLU_DECAL
#define G_RM_AA_ZB_XLU_DECAL 0x00404DD8
#endif
#ifndef G_RM_AA_ZB_XLU_DECAL2
#define G_RM_AA_ZB_XLU_DECAL2 0x00104DD8
#endif
#ifndef G_RM_AA_ZB_OPA_INTER
#define G_RM_AA_ZB_OPA_INTER 0x00442478
#endif
#ifndef G_RM_AA_ZB_OPA_INTER2
#define G_RM_AA_ZB_OPA_INTER2 0x00112478
#endif
#ifndef G_RM_RA_ZB_OPA_INTER
#define G_RM_RA_ZB_OPA_INTER 0x00442438
#endif
#ifndef G_RM_RA_ZB_OPA_INTER2
#define G_RM_RA_ZB_OPA_INTER2 0x00112438
#endif
#ifndef G_RM_AA_ZB_XLU_INTER
#define G_RM_AA_ZB_XLU_INTER 0x004045D8
#endif
#ifndef G_RM_AA_ZB_XLU_INTER2
#define G_RM_AA_ZB_XLU_INTER2 0x001045D8
#endif
#ifndef G_RM_AA_XLU_LINE
#define G_RM_AA_XLU_LINE 0x00407048
#endif
#ifndef G_RM_AA_XLU_LINE2
#define G_RM_AA_XLU_LINE2 0x00107048
#endif
#ifndef G_RM_AA_ZB_XLU_LINE
#define G_RM_AA_ZB_XLU_LINE 0x00407858
#endif
#ifndef G_RM_AA_ZB_XLU_LINE2
#define G_RM_AA_ZB_XLU_LINE2 0x00107858
#endif
#ifndef G_RM_AA_DEC_LINE
#define G_RM_AA_DEC_LINE 0x00407248
#endif
#ifndef G_RM_AA_DEC_LINE2
#define G_RM_AA_DEC_LINE2 0x00107248
#endif
#ifndef G_RM_AA_ZB_DEC_LINE
#define G_RM_AA_ZB_DEC_LINE 0x00407F58
#endif
#ifndef G_RM_AA_ZB_DEC_LINE2
#define G_RM_AA_ZB_DEC_LINE2 0x00107F58
#endif
#ifndef G_RM_TEX_EDGE
#define G_RM_TEX_EDGE 0x0C087008
#endif
#ifndef G_RM_TEX_EDGE2
#define G_RM_TEX_EDGE2 0x03027008
#endif
#ifndef G_RM_AA_TEX_EDGE
#define G_RM_AA_TEX_EDGE 0x00443048
#endif
#ifndef G_RM_AA_TEX_EDGE2
#define G_RM_AA_TEX_EDGE2 0x00113048
#endif
#ifndef G_RM_AA_ZB_TEX_EDGE
#define G_RM_AA_ZB_TEX_EDGE 0x00443078
#endif
#ifndef G_RM_AA_ZB_TEX_EDGE2
#define G_RM_AA_ZB_TEX_EDGE2 0x00113078
#endif
#ifndef G_RM_AA_ZB_TEX_INTER
#define G_RM_AA_ZB_TEX_INTER 0x00443478
#endif
#ifndef G_RM_AA_ZB_TEX_INTER2
#define G_RM_AA_ZB_TEX_INTER2 0x00113478
#endif
#ifndef G_RM_AA_SUB_SURF
#define G_RM_AA_SUB_SURF 0x00442248
#endif
#ifndef G_RM_AA_SUB_SURF2
#define G_RM_AA_SUB_SURF2 0x00112248
#endif
#ifndef G_RM_AA_ZB_SUB_SURF
#define G_RM_AA_ZB_SUB_SURF 0x00442278
#endif
#ifndef G_RM_AA_ZB_SUB_SURF2
#define G_RM_AA_ZB_SUB_SURF2 0x00112278
#endif
#ifndef G_RM_PCL_SURF
#define G_RM_PCL_SURF 0x0C084203
#endif
#ifndef G_RM_PCL_SURF2
#define G_RM_PCL_SURF2 0x03024203
#endif
#ifndef G_RM_AA_PCL_SURF
#define G_RM_AA_PCL_SURF 0x0040004B
#endif
#ifndef G_RM_AA_PCL_SURF2
#define G_RM_AA_PCL_SURF2 0x0010004B
#endif
#ifndef G_RM_ZB_PCL_SURF
#define G_RM_ZB_PCL_SURF 0x0C080233
#endif
#ifndef G_RM_ZB_PCL_SURF2
#define G_RM_ZB_PCL_SURF2 0x03020233
#endif
#ifndef G_RM_AA_ZB_PCL_SURF
#define G_RM_AA_ZB_PCL_SURF 0x0040007B
#endif
#ifndef G_RM_AA_ZB_PCL_SURF2
#define G_RM_AA_ZB_PCL_SURF2 0x0010007B
#endif
#ifndef G_RM_AA_OPA_TERR
#define G_RM_AA_OPA_TERR 0x00402048
#endif
#ifndef G_RM_AA_OPA_TERR2
#define G_RM_AA_OPA_TERR2 0x00102048
#endif
#ifndef G_RM_AA_ZB_OPA_TERR
#define G_RM_AA_ZB_OPA_TERR 0x00402078
#endif
#ifndef G_RM_AA_ZB_OPA_TERR2
#define G_RM_AA_ZB_OPA_TERR2 0x00102078
#endif
#ifndef G_RM_AA_TEX_TERR
#define G_RM_AA_TEX_TERR 0x00403048
#endif
#ifndef G_RM_AA_TEX_TERR2
#define G_RM_AA_TEX_TERR2 0x00103048
#endif
#ifndef G_RM_AA_ZB_TEX_TERR
#define G_RM_AA_ZB_TEX_TERR 0x00403078
#endif
#ifndef G_RM_AA_ZB_TEX_TERR2
#define G_RM_AA_ZB_TEX_TERR2 0x00103078
#endif
#ifndef G_RM_AA_SUB_TERR
#define G_RM_AA_SUB_TERR 0x00402248
#endif
#ifndef G_RM_AA_SUB_TERR2
#define G_RM_AA_SUB_TERR2 0x00102248
#endif
#ifndef G_RM_AA_ZB_SUB_TERR
#define G_RM_AA_ZB_SUB_TERR 0x00402278
#endif
#ifndef G_RM_AA_ZB_SUB_TERR2
#define G_RM_AA_ZB_SUB_TERR2 0x00102278
#endif
#ifndef G_RM_CLD_SURF
#define G_RM_CLD_SURF 0x00404340
#endif
#ifndef G_RM_CLD_SURF2
#define G_RM_CLD_SURF2 0x00104340
#endif
#ifndef G_RM_ZB_CLD_SURF
#define G_RM_ZB_CLD_SURF 0x00404B50
#endif
#ifndef G_RM_ZB_CLD_SURF2
#define G_RM_ZB_CLD_SURF2 0x00104B50
#endif
#ifndef G_RM_ZB_OVL_SURF
#define G_RM_ZB_OVL_SURF 0x00404F50
#endif
#ifndef G_RM_ZB_OVL_SURF2
#define G_RM_ZB_OVL_SURF2 0x00104F50
#endif
#ifndef G_RM_ADD
#define G_RM_ADD 0x04484340
#endif
#ifndef G_RM_ADD2
#define G_RM_ADD2 0x01124340
#endif
#ifndef G_RM_VISCVG
#define G_RM_VISCVG 0x0C844040
#endif
#ifndef G_RM_VISCVG2
#define G_RM_VISCVG2 0x03214040
#endif
#ifndef G_RM_OPA_CI
#define G_RM_OPA_CI 0x0C080000
#endif
#ifndef G_RM_OPA_CI2
#define G_RM_OPA_CI2 0x03020000
#endif
#ifndef G_RM_RA_SPRITE
#define G_RM_RA_SPRITE 0x00403008
#endif
#ifndef G_RM_RA_SPRITE2
#define G_RM_RA_SPRITE2 0x00103008
#endif
#ifndef G_RM_FOG_SHADE_A
#define G_RM_FOG_SHADE_A 0xC8000000
#endif
#ifndef G_RM_FOG_PRIM_A
#define G_RM_FOG_PRIM_A 0xC4000000
#endif
#ifndef G_RM_PASS
#define G_RM_PASS 0x0C080000
#endif
#ifndef G_RM_NOOP
#define G_RM_NOOP 0x00000000
#endif
#ifndef G_RM_NOOP2
#define G_RM_NOOP2 0x00000000
#endif

/* Combine presets: the eight inputs of one cycle, a, b, c and d of color,
 * then of alpha, in the names gsDPSetCombineLERP takes. */
#ifndef G_CC_MODULATEI
#define G_CC_MODULATEI TEXEL0, 0, SHADE, 0, 0, 0, 0, SHADE
#endif
#ifndef G_CC_MODULATEIA
#define G_CC_MODULATEIA TEXEL0, 0, SHADE, 0, TEXEL0, 0, SHADE, 0
#endif
#ifndef G_CC_MODULATEIDECALA
#define G_CC_MODULATEIDECALA TEXEL0, 0, SHADE, 0, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_MODULATERGB
#define G_CC_MODULATERGB TEXEL0, 0, SHADE, 0, 0, 0, 0, SHADE
#endif
#ifndef G_CC_MODULATERGBA
#define G_CC_MODULATERGBA TEXEL0, 0, SHADE, 0, TEXEL0, 0, SHADE, 0
#endif
#ifndef G_CC_MODULATERGBDECALA
#define G_CC_MODULATERGBDECALA TEXEL0, 0, SHADE, 0, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_MODULATEI_PRIM
#define G_CC_MODULATEI_PRIM TEXEL0, 0, PRIMITIVE, 0, 0, 0, 0, PRIMITIVE
#endif
#ifndef G_CC_MODULATEIA_PRIM
#define G_CC_MODULATEIA_PRIM TEXEL0, 0, PRIMITIVE, 0, TEXEL0, 0, PRIMITIVE, 0
#endif
#ifndef G_CC_MODULATEIDECALA_PRIM
#define G_CC_MODULATEIDECALA_PRIM TEXEL0, 0, PRIMITIVE, 0, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_MODULATERGB_PRIM
#define G_CC_MODULATERGB_PRIM TEXEL0, 0, PRIMITIVE, 0, 0, 0, 0, PRIMITIVE
#endif
#ifndef G_CC_MODULATERGBA_PRIM
#define G_CC_MODULATERGBA_PRIM TEXEL0, 0, PRIMITIVE, 0, TEXEL0, 0, PRIMITIVE, 0
#endif
#ifndef G_CC_MODULATERGBDECALA_PRIM
#define G_CC_MODULATERGBDECALA_PRIM TEXEL0, 0, PRIMITIVE, 0, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_DECALRGB
#define G_CC_DECALRGB 0, 0, 0, TEXEL0, 0, 0, 0, SHADE
#endif
#ifndef G_CC_DECALRGBA
#define G_CC_DECALRGBA 0, 0, 0, TEXEL0, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_BLENDI
#define G_CC_BLENDI ENVIRONMENT, SHADE, TEXEL0, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_BLENDIA
#define G_CC_BLENDIA ENVIRONMENT, SHADE, TEXEL0, SHADE, TEXEL0, 0, SHADE, 0
#endif
#ifndef G_CC_BLENDIDECALA
#define G_CC_BLENDIDECALA ENVIRONMENT, SHADE, TEXEL0, SHADE, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_BLENDRGBA
#define G_CC_BLENDRGBA TEXEL0, SHADE, TEXEL0_ALPHA, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_BLENDRGBDECALA
#define G_CC_BLENDRGBDECALA TEXEL0, SHADE, TEXEL0_ALPHA, SHADE, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_REFLECTRGB
#define G_CC_REFLECTRGB ENVIRONMENT, 0, TEXEL0, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_REFLECTRGBDECALA
#define G_CC_REFLECTRGBDECALA ENVIRONMENT, 0, TEXEL0, SHADE, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_HILITERGB
#define G_CC_HILITERGB PRIMITIVE, SHADE, TEXEL0, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_HILITERGBA
#define G_CC_HILITERGBA PRIMITIVE, SHADE, TEXEL0, SHADE, PRIMITIVE, SHADE, TEXEL0, SHADE
#endif
#ifndef G_CC_HILITERGBDECALA
#define G_CC_HILITERGBDECALA PRIMITIVE, SHADE, TEXEL0, SHADE, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_1CYUV2RGB
#define G_CC_1CYUV2RGB TEXEL0, K4, K5, TEXEL0, 0, 0, 0, SHADE
#endif
#ifndef G_CC_PRIMITIVE
#define G_CC_PRIMITIVE 0, 0, 0, PRIMITIVE, 0, 0, 0, PRIMITIVE
#endif
#ifndef G_CC_SHADE
#define G_CC_SHADE 0, 0, 0, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_ADDRGB
#define G_CC_ADDRGB 1, 0, TEXEL0, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_ADDRGBDECALA
#define G_CC_ADDRGBDECALA 1, 0, TEXEL0, SHADE, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_SHADEDECALA
#define G_CC_SHADEDECALA 0, 0, 0, SHADE, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_BLENDPE
#define G_CC_BLENDPE PRIMITIVE, ENVIRONMENT, TEXEL0, ENVIRONMENT, TEXEL0, 0, SHADE, 0
#endif
#ifndef G_CC_BLENDPEDECALA
#define G_CC_BLENDPEDECALA PRIMITIVE, ENVIRONMENT, TEXEL0, ENVIRONMENT, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_TRILERP
#define G_CC_TRILERP TEXEL1, TEXEL0, LOD_FRACTION, TEXEL0, TEXEL1, TEXEL0, LOD_FRACTION, TEXEL0
#endif
#ifndef G_CC_INTERFERENCE
#define G_CC_INTERFERENCE TEXEL0, 0, TEXEL1, 0, TEXEL0, 0, TEXEL1, 0
#endif
#ifndef G_CC_MODULATEI2
#define G_CC_MODULATEI2 COMBINED, 0, SHADE, 0, 0, 0, 0, SHADE
#endif
#ifndef G_CC_MODULATEIA2
#define G_CC_MODULATEIA2 COMBINED, 0, SHADE, 0, COMBINED, 0, SHADE, 0
#endif
#ifndef G_CC_MODULATERGB2
#define G_CC_MODULATERGB2 COMBINED, 0, SHADE, 0, 0, 0, 0, SHADE
#endif
#ifndef G_CC_MODULATERGBA2
#define G_CC_MODULATERGBA2 COMBINED, 0, SHADE, 0, COMBINED, 0, SHADE, 0
#endif
#ifndef G_CC_MODULATEI_PRIM2
#define G_CC_MODULATEI_PRIM2 COMBINED, 0, PRIMITIVE, 0, 0, 0, 0, PRIMITIVE
#endif
#ifndef G_CC_MODULATEIA_PRIM2
#define G_CC_MODULATEIA_PRIM2 COMBINED, 0, PRIMITIVE, 0, COMBINED, 0, PRIMITIVE, 0
#endif
#ifndef G_CC_MODULATERGB_PRIM2
#define G_CC_MODULATERGB_PRIM2 COMBINED, 0, PRIMITIVE, 0, 0, 0, 0, PRIMITIVE
#endif
#ifndef G_CC_MODULATERGBA_PRIM2
#define G_CC_MODULATERGBA_PRIM2 COMBINED, 0, PRIMITIVE, 0, COMBINED, 0, PRIMITIVE, 0
#endif
#ifndef G_CC_DECALRGB2
#define G_CC_DECALRGB2 0, 0, 0, COMBINED, 0, 0, 0, SHADE
#endif
#ifndef G_CC_BLENDI2
#define G_CC_BLENDI2 ENVIRONMENT, SHADE, COMBINED, SHADE, 0, 0, 0, SHADE
#endif
#ifndef G_CC_BLENDIA2
#define G_CC_BLENDIA2 ENVIRONMENT, SHADE, COMBINED, SHADE, COMBINED, 0, SHADE, 0
#endif
#ifndef G_CC_HILITERGB2
#define G_CC_HILITERGB2 ENVIRONMENT, COMBINED, TEXEL0, COMBINED, 0, 0, 0, SHADE
#endif
#ifndef G_CC_HILITERGBA2
#define G_CC_HILITERGBA2 ENVIRONMENT, COMBINED, TEXEL0, COMBINED, ENVIRONMENT, COMBINED, TEXEL0, COMBINED
#endif
#ifndef G_CC_HILITERGBDECALA2
#define G_CC_HILITERGBDECALA2 ENVIRONMENT, COMBINED, TEXEL0, COMBINED, 0, 0, 0, TEXEL0
#endif
#ifndef G_CC_HILITERGBPASSA2
#define G_CC_HILITERGBPASSA2 ENVIRONMENT, COMBINED, TEXEL0, COMBINED, 0, 0, 0, COMBINED
#endif
#ifndef G_CC_CHROMA_KEY2
#define G_CC_CHROMA_KEY2 TEXEL0, CENTER, SCALE, 0, 0, 0, 0, 0
#endif
#ifndef G_CC_YUV2RGB
#define G_CC_YUV2RGB TEXEL1, K4, K5, TEXEL1, 0, 0, 0, 0
#endif
#ifndef G_CC_PASS2
#define G_CC_PASS2 0, 0, 0, COMBINED, 0, 0, 0, COMBINED
#endif

/* ---- Raw command forms ------------------------------------------------ */

/* The two half commands, carrying one data word each. */
#ifndef gsDPHalf1
#define gsDPHalf1(wd) TESSEL_GFX(TESSEL_OP(TESSEL_OP_RDPHALF_1), (unsigned int)(wd))
#endif
#ifndef gDPHalf1
#define gDPHalf1(pkt, wd) TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_RDPHALF_1), (unsigned int)(wd))
#endif
#ifndef gsDPHalf2
#define gsDPHalf2(wd) TESSEL_GFX(TESSEL_OP(TESSEL_OP_RDPHALF_2), (unsigned int)(wd))
#endif
#ifndef gDPHalf2
#define gDPHalf2(pkt, wd) TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_RDPHALF_2), (unsigned int)(wd))
#endif
#ifdef TESSEL_OP_RDPHALF_CONT
/* Fast3D's continuation half-word, which the old Fast3D's texture
 * rectangles end with. */
#ifndef gsDPHalfCont
#define gsDPHalfCont(wd) TESSEL_GFX(TESSEL_OP(TESSEL_OP_RDPHALF_CONT), (unsigned int)(wd))
#endif
#ifndef gDPHalfCont
#define gDPHalfCont(pkt, wd) TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_RDPHALF_CONT), (unsigned int)(wd))
#endif
#endif

/* The first command of a texture rectangle: 10.2 corners and a tile. */
#ifndef gsTexRect
#define gsTexRect(ulx, uly, lrx, lry, tile)                                  \
    TESSEL_GFX(TESSEL_TEXRECT_W0(TESSEL_OP_TEXRECT, lrx, lry), TESSEL_TEXRECT_W1(tile, ulx, uly))
#endif
#ifndef gTexRect
#define gTexRect(pkt, ulx, uly, lrx, lry, tile)                              \
    TESSEL_GFX_SET(pkt, TESSEL_TEXRECT_W0(TESSEL_OP_TEXRECT, lrx, lry), TESSEL_TEXRECT_W1(tile, ulx, uly))
#endif
#ifndef gsTexRectFlip
#define gsTexRectFlip(ulx, uly, lrx, lry, tile)                              \
    TESSEL_GFX(TESSEL_TEXRECT_W0(TESSEL_OP_TEXRECTFLIP, lrx, lry), TESSEL_TEXRECT_W1(tile, ulx, uly))
#endif
#ifndef gTexRectFlip
#define gTexRectFlip(pkt, ulx, uly, lrx, lry, tile)                          \
    TESSEL_GFX_SET(pkt, TESSEL_TEXRECT_W0(TESSEL_OP_TEXRECTFLIP, lrx, lry), TESSEL_TEXRECT_W1(tile, ulx, uly))
#endif

#ifdef F3DEX_GBI_2
/* A movemem of size bytes from adrs to offset bytes into the RSP's table
 * entry index. */
#ifndef gsMoveMem
#define gsMoveMem(size, index, offset, adrs)                                 \
    TESSEL_GFX(TESSEL_MOVEMEM_DMA_W0(size, index, offset), TESSEL_ADDR(adrs))
#endif
#ifndef gMoveMem
#define gMoveMem(pkt, size, index, offset, adrs)                             \
    TESSEL_GFX_SET(pkt, TESSEL_MOVEMEM_DMA_W0(size, index, offset), TESSEL_ADDR(adrs))
#endif
#else
/* A movemem of size bytes from adrs into the RSP's table entry index. */
#ifndef gsMoveMem
#define gsMoveMem(size, index, adrs) TESSEL_GFX(TESSEL_MOVEMEM_W0(size, index), TESSEL_ADDR(adrs))
#endif
#ifndef gMoveMem
#define gMoveMem(pkt, size, index, adrs) TESSEL_GFX_SET(pkt, TESSEL_MOVEMEM_W0(size, index), TESSEL_ADDR(adrs))
#endif
#endif

/* A microcode load: the text address and the size of the data in bytes;
 * a gsDPHalf1 before it carries the data address. */
#ifndef gsLoadUcode
#define gsLoadUcode(uc_start, uc_dsize) TESSEL_GFX(TESSEL_LOAD_UCODE_W0(uc_dsize), TESSEL_ADDR(uc_start))
#endif
#ifndef gLoadUcode
#define gLoadUcode(pkt, uc_start, uc_dsize)                                  \
    TESSEL_GFX_SET(pkt, TESSEL_LOAD_UCODE_W0(uc_dsize), TESSEL_ADDR(uc_start))
#endif

/* The branch, taken when vertex vtx is nearer than zval, to the display
 * list that a gsDPHalf1 before it carries. */
#ifndef gsBranchZ
#define gsBranchZ(vtx, zval, znear, zfar, flag, zmin, zmax)                  \
    TESSEL_GFX(TESSEL_BRANCH_Z_W0(vtx), TESSEL_BRANCH_Z_W1(zval, znear, zfar, flag, zmin, zmax))
#endif
#ifndef gBranchZ
#define gBranchZ(pkt, vtx, zval, znear, zfar, flag, zmin, zmax)              \
    TESSEL_GFX_SET(pkt, TESSEL_BRANCH_Z_W0(vtx), TESSEL_BRANCH_Z_W1(zval, znear, zfar, flag, zmin, zmax))
#endif

/* A display-list call or branch with its branch flag as it stands. */
#ifndef gsDisplayList
#define gsDisplayList(dl, branch) TESSEL_GFX(TESSEL_DL_W0(branch), TESSEL_ADDR(dl))
#endif
#ifndef gDisplayList
#define gDisplayList(pkt, dl, branch) TESSEL_GFX_SET(pkt, TESSEL_DL_W0(branch), TESSEL_ADDR(dl))
#endif

/* Set-othermode commands: the first bit changed, the number of bits, and
 * the new bits in place. */
#ifndef gsSPSetOtherModeLo
#define gsSPSetOtherModeLo(sft, len, data)                                   \
    TESSEL_GFX(TESSEL_OTHERMODE_W0(TESSEL_OP_SETOTHERMODE_L, sft, len), (unsigned int)(data))
#endif
#ifndef gSPSetOtherModeLo
#define gSPSetOtherModeLo(pkt, sft, len, data)                               \
    TESSEL_GFX_SET(pkt, TESSEL_OTHERMODE_W0(TESSEL_OP_SETOTHERMODE_L, sft, len), (unsigned int)(data))
#endif
#ifndef gsSPSetOtherModeHi
#define gsSPSetOtherModeHi(sft, len, data)                                   \
    TESSEL_GFX(TESSEL_OTHERMODE_W0(TESSEL_OP_SETOTHERMODE_H, sft, len), (unsigned int)(data))
#endif
#ifndef gSPSetOtherModeHi
#define gSPSetOtherModeHi(pkt, sft, len, data)                               \
    TESSEL_GFX_SET(pkt, TESSEL_OTHERMODE_W0(TESSEL_OP_SETOTHERMODE_H, sft, len), (unsigned int)(data))
#endif

/* ---- Other single and short macros ------------------------------------ */

#ifndef gsSPNoOp
#define gsSPNoOp() TESSEL_GFX(TESSEL_OP(TESSEL_OP_SPNOOP), 0)
#endif
#ifndef gSPNoOp
#define gSPNoOp(pkt) TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_SPNOOP), 0)
#endif

#ifndef gsDPNoOpTag
#define gsDPNoOpTag(tag) TESSEL_GFX(TESSEL_OP(TESSEL_OP_NOOP), (unsigned int)(tag))
#endif
#ifndef gDPNoOpTag
#define gDPNoOpTag(pkt, tag) TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_NOOP), (unsigned int)(tag))
#endif

/* The fog factors themselves: multiplier and offset. */
#ifndef gsSPFogFactor
#define gsSPFogFactor(fm, fo) TESSEL_GFX(TESSEL_MOVEWORD_W0(TESSEL_MW_FOG, 0), TESSEL_HALVES(fm, fo))
#endif
#ifndef gSPFogFactor
#define gSPFogFactor(pkt, fm, fo)                                            \
    TESSEL_GFX_SET(pkt, TESSEL_MOVEWORD_W0(TESSEL_MW_FOG, 0), TESSEL_HALVES(fm, fo))
#endif

/* The color of light n (LIGHT_1 to LIGHT_8), written to both its words. */
#ifndef gsSPLightColor
#define gsSPLightColor(n, col)                                               \
    TESSEL_GFX(TESSEL_LIGHTCOL_W0(n, 0), (unsigned int)(col)),               \
    TESSEL_GFX(TESSEL_LIGHTCOL_W0(n, 4), (unsigned int)(col))
#endif
#ifndef gSPLightColor
#define gSPLightColor(pkt, n, col)                                           \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_LIGHTCOL_W0(n, 0), (unsigned int)(col));  \
        TESSEL_GFX_SET(pkt, TESSEL_LIGHTCOL_W0(n, 4), (unsigned int)(col));  \
    }
#endif

/* A texture rectangle: 10.2 corners, the tile, the texture coordinates of
 * the upper left corner in 10.5 and their slopes in 5.10. */
#define TESSEL_TEXTURE_RECTANGLE(op, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy) \
    TESSEL_GFX(TESSEL_TEXRECT_W0(op, lrx, lry), TESSEL_TEXRECT_W1(tile, ulx, uly)), \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_TEXRECT_COORDS), TESSEL_HALVES(s, t)),    \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_TEXRECT_SLOPES), TESSEL_HALVES(dsdx, dtdy))
#define TESSEL_TEXTURE_RECTANGLE_SET(pkt, op, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy) \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_TEXRECT_W0(op, lrx, lry), TESSEL_TEXRECT_W1(tile, ulx, uly)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_TEXRECT_COORDS), TESSEL_HALVES(s, t)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_TEXRECT_SLOPES), TESSEL_HALVES(dsdx, dtdy)); \
    }
#ifndef gsSPTextureRectangle
#define gsSPTextureRectangle(ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy)     \
    TESSEL_TEXTURE_RECTANGLE(TESSEL_OP_TEXRECT, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy)
#endif
#ifndef gSPTextureRectangle
#define gSPTextureRectangle(pkt, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy) \
    TESSEL_TEXTURE_RECTANGLE_SET(pkt, TESSEL_OP_TEXRECT, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy)
#endif
#ifndef gsSPTextureRectangleFlip
#define gsSPTextureRectangleFlip(ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy) \
    TESSEL_TEXTURE_RECTANGLE(TESSEL_OP_TEXRECTFLIP, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy)
#endif
#ifndef gSPTextureRectangleFlip
#define gSPTextureRectangleFlip(pkt, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy) \
    TESSEL_TEXTURE_RECTANGLE_SET(pkt, TESSEL_OP_TEXRECTFLIP, ulx, uly, lrx, lry, tile, s, t, dsdx, dtdy)
#endif

/* Depth-conditional branches: the display list in a gsDPHalf1, then the
 * branch; gsSPBranchLessZ over the whole depth range 0 to 1023. */
#define TESSEL_BRANCH_LESS_Z(dl, vtx, zval, znear, zfar, flag, zmin, zmax)  \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_RDPHALF_1), TESSEL_ADDR(dl)),             \
    TESSEL_GFX(TESSEL_BRANCH_Z_W0(vtx), TESSEL_BRANCH_Z_W1(zval, znear, zfar, flag, zmin, zmax))
#define TESSEL_BRANCH_LESS_Z_SET(pkt, dl, vtx, zval, znear, zfar, flag, zmin, zmax) \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_RDPHALF_1), TESSEL_ADDR(dl)); \
        TESSEL_GFX_SET(pkt, TESSEL_BRANCH_Z_W0(vtx), TESSEL_BRANCH_Z_W1(zval, znear, zfar, flag, zmin, zmax)); \
    }
#ifndef gsSPBranchLessZrg
#define gsSPBranchLessZrg(dl, vtx, zval, znear, zfar, flag, zmin, zmax)      \
    TESSEL_BRANCH_LESS_Z(dl, vtx, zval, znear, zfar, flag, zmin, zmax)
#endif
#ifndef gSPBranchLessZrg
#define gSPBranchLessZrg(pkt, dl, vtx, zval, znear, zfar, flag, zmin, zmax)  \
    TESSEL_BRANCH_LESS_Z_SET(pkt, dl, vtx, zval, znear, zfar, flag, zmin, zmax)
#endif
#ifndef gsSPBranchLessZ
#define gsSPBranchLessZ(dl, vtx, zval, znear, zfar, flag)                    \
    TESSEL_BRANCH_LESS_Z(dl, vtx, zval, znear, zfar, flag, 0, 1023)
#endif
#ifndef gSPBranchLessZ
#define gSPBranchLessZ(pkt, dl, vtx, zval, znear, zfar, flag)                \
    TESSEL_BRANCH_LESS_Z_SET(pkt, dl, vtx, zval, znear, zfar, flag, 0, 1023)
#endif

/* Microcode loads: the data address in a gsDPHalf1, then the load;
 * gsSPLoadUcode with 2048 bytes of data. */
#define TESSEL_LOAD_UCODE(uc_start, uc_dstart, uc_dsize)                     \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_RDPHALF_1), TESSEL_ADDR(uc_dstart)),      \
    TESSEL_GFX(TESSEL_LOAD_UCODE_W0(uc_dsize), TESSEL_ADDR(uc_start))
#define TESSEL_LOAD_UCODE_SET(pkt, uc_start, uc_dstart, uc_dsize)            \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_RDPHALF_1), TESSEL_ADDR(uc_dstart)); \
        TESSEL_GFX_SET(pkt, TESSEL_LOAD_UCODE_W0(uc_dsize), TESSEL_ADDR(uc_start)); \
    }
#ifndef gsSPLoadUcodeEx
#define gsSPLoadUcodeEx(uc_start, uc_dstart, uc_dsize) TESSEL_LOAD_UCODE(uc_start, uc_dstart, uc_dsize)
#endif
#ifndef gSPLoadUcodeEx
#define gSPLoadUcodeEx(pkt, uc_start, uc_dstart, uc_dsize)                   \
    TESSEL_LOAD_UCODE_SET(pkt, uc_start, uc_dstart, uc_dsize)
#endif
#ifndef gsSPLoadUcode
#define gsSPLoadUcode(uc_start, uc_dstart) TESSEL_LOAD_UCODE(uc_start, uc_dstart, 0x800)
#endif
#ifndef gSPLoadUcode
#define gSPLoadUcode(pkt, uc_start, uc_dstart) TESSEL_LOAD_UCODE_SET(pkt, uc_start, uc_dstart, 0x800)
#endif

/* Light setups: the count, the directional lights of the structure name
 * (its member l), then its ambient light (its member a). */
#define TESSEL_NUMLIGHTS(n) TESSEL_GFX(TESSEL_MOVEWORD_W0(TESSEL_MW_NUMLIGHT, 0), TESSEL_NUMLIGHT_W1(n))
#define TESSEL_NUMLIGHTS_SET(pkt, n)                                         \
    TESSEL_GFX_SET(pkt, TESSEL_MOVEWORD_W0(TESSEL_MW_NUMLIGHT, 0), TESSEL_NUMLIGHT_W1(n))
#define TESSEL_LIGHT(name, n) TESSEL_GFX(TESSEL_LIGHT_W0(n), TESSEL_ADDR(&(name).l[(n) - 1]))
#define TESSEL_LIGHT_SET(pkt, name, n) TESSEL_GFX_SET(pkt, TESSEL_LIGHT_W0(n), TESSEL_ADDR(&(name).l[(n) - 1]))
#define TESSEL_AMBIENT(name, n) TESSEL_GFX(TESSEL_LIGHT_W0(n), TESSEL_ADDR(&(name).a))
#define TESSEL_AMBIENT_SET(pkt, name, n) TESSEL_GFX_SET(pkt, TESSEL_LIGHT_W0(n), TESSEL_ADDR(&(name).a))
#define TESSEL_LIGHTS_1(name) TESSEL_LIGHT(name, 1)
#define TESSEL_LIGHTS_2(name) TESSEL_LIGHTS_1(name), TESSEL_LIGHT(name, 2)
#define TESSEL_LIGHTS_3(name) TESSEL_LIGHTS_2(name), TESSEL_LIGHT(name, 3)
#define TESSEL_LIGHTS_4(name) TESSEL_LIGHTS_3(name), TESSEL_LIGHT(name, 4)
#define TESSEL_LIGHTS_5(name) TESSEL_LIGHTS_4(name), TESSEL_LIGHT(name, 5)
#define TESSEL_LIGHTS_6(name) TESSEL_LIGHTS_5(name), TESSEL_LIGHT(name, 6)
#define TESSEL_LIGHTS_7(name) TESSEL_LIGHTS_6(name), TESSEL_LIGHT(name, 7)
#define TESSEL_LIGHTS_SET_1(pkt, name) TESSEL_LIGHT_SET(pkt, name, 1)
#define TESSEL_LIGHTS_SET_2(pkt, name) TESSEL_LIGHTS_SET_1(pkt, name); TESSEL_LIGHT_SET(pkt, name, 2)
#define TESSEL_LIGHTS_SET_3(pkt, name) TESSEL_LIGHTS_SET_2(pkt, name); TESSEL_LIGHT_SET(pkt, name, 3)
#define TESSEL_LIGHTS_SET_4(pkt, name) TESSEL_LIGHTS_SET_3(pkt, name); TESSEL_LIGHT_SET(pkt, name, 4)
#define TESSEL_LIGHTS_SET_5(pkt, name) TESSEL_LIGHTS_SET_4(pkt, name); TESSEL_LIGHT_SET(pkt, name, 5)
#define TESSEL_LIGHTS_SET_6(pkt, name) TESSEL_LIGHTS_SET_5(pkt, name); TESSEL_LIGHT_SET(pkt, name, 6)
#define TESSEL_LIGHTS_SET_7(pkt, name) TESSEL_LIGHTS_SET_6(pkt, name); TESSEL_LIGHT_SET(pkt, name, 7)
#define TESSEL_SET_LIGHTS(name, n) TESSEL_NUMLIGHTS(n), TESSEL_LIGHTS_##n(name), TESSEL_AMBIENT(name, (n) + 1)
#define TESSEL_SET_LIGHTS_SET(pkt, name, n)                                  \
    {                                                                        \
        TESSEL_NUMLIGHTS_SET(pkt, n);                                        \
        TESSEL_LIGHTS_SET_##n(pkt, name);                                    \
        TESSEL_AMBIENT_SET(pkt, name, (n) + 1);                              \
    }
#ifndef gsSPSetLights1
#define gsSPSetLights1(name) TESSEL_SET_LIGHTS(name, 1)
#endif
#ifndef gSPSetLights1
#define gSPSetLights1(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 1)
#endif
#ifndef gsSPSetLights2
#define gsSPSetLights2(name) TESSEL_SET_LIGHTS(name, 2)
#endif
#ifndef gSPSetLights2
#define gSPSetLights2(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 2)
#endif
#ifndef gsSPSetLights3
#define gsSPSetLights3(name) TESSEL_SET_LIGHTS(name, 3)
#endif
#ifndef gSPSetLights3
#define gSPSetLights3(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 3)
#endif
#ifndef gsSPSetLights4
#define gsSPSetLights4(name) TESSEL_SET_LIGHTS(name, 4)
#endif
#ifndef gSPSetLights4
#define gSPSetLights4(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 4)
#endif
#ifndef gsSPSetLights5
#define gsSPSetLights5(name) TESSEL_SET_LIGHTS(name, 5)
#endif
#ifndef gSPSetLights5
#define gSPSetLights5(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 5)
#endif
#ifndef gsSPSetLights6
#define gsSPSetLights6(name) TESSEL_SET_LIGHTS(name, 6)
#endif
#ifndef gSPSetLights6
#define gSPSetLights6(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 6)
#endif
#ifndef gsSPSetLights7
#define gsSPSetLights7(name) TESSEL_SET_LIGHTS(name, 7)
#endif
#ifndef gSPSetLights7
#define gSPSetLights7(pkt, name) TESSEL_SET_LIGHTS_SET(pkt, name, 7)
#endif

/* ---- Palette loads ---------------------------------------------------- */

/* count 16-bit entries from dram into the texture memory at tmem; the
 * 16-entry palette pal from 256 on; the one palette of 256 entries. */
#define TESSEL_TLUT_TILE_W1 TESSEL_TILE_W1(TESSEL_LOADTILE, 0, 0, 0, 0, 0, 0, 0)
#define TESSEL_LOAD_TLUT(count, tmem, dram)                                  \
    TESSEL_GFX(TESSEL_TIMG_W0(0, TESSEL_SIZ_16b, 1), TESSEL_ADDR(dram)),     \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_TILESYNC), 0),                            \
    TESSEL_GFX(TESSEL_TILE_W0(0, 0, 0, tmem), TESSEL_TLUT_TILE_W1),          \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_LOADSYNC), 0),                            \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_LOADTLUT), TESSEL_TLUT_W1(TESSEL_LOADTILE, (count) - 1)), \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_PIPESYNC), 0)
#define TESSEL_LOAD_TLUT_SET(pkt, count, tmem, dram)                         \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_TIMG_W0(0, TESSEL_SIZ_16b, 1), TESSEL_ADDR(dram)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_TILESYNC), 0);               \
        TESSEL_GFX_SET(pkt, TESSEL_TILE_W0(0, 0, 0, tmem), TESSEL_TLUT_TILE_W1); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_LOADSYNC), 0);               \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_LOADTLUT), TESSEL_TLUT_W1(TESSEL_LOADTILE, (count) - 1)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_PIPESYNC), 0);               \
    }
#ifndef gsDPLoadTLUT
#define gsDPLoadTLUT(count, tmem, dram) TESSEL_LOAD_TLUT(count, tmem, dram)
#endif
#ifndef gDPLoadTLUT
#define gDPLoadTLUT(pkt, count, tmem, dram) TESSEL_LOAD_TLUT_SET(pkt, count, tmem, dram)
#endif
#ifndef gsDPLoadTLUT_pal16
#define gsDPLoadTLUT_pal16(pal, dram) TESSEL_LOAD_TLUT(16, 256 + 16 * (pal), dram)
#endif
#ifndef gDPLoadTLUT_pal16
#define gDPLoadTLUT_pal16(pkt, pal, dram) TESSEL_LOAD_TLUT_SET(pkt, 16, 256 + 16 * (pal), dram)
#endif
#ifndef gsDPLoadTLUT_pal256
#define gsDPLoadTLUT_pal256(dram) TESSEL_LOAD_TLUT(256, 256, dram)
#endif
#ifndef gDPLoadTLUT_pal256
#define gDPLoadTLUT_pal256(pkt, dram) TESSEL_LOAD_TLUT_SET(pkt, 256, 256, dram)
#endif

/* ---- Block texture loads ---------------------------------------------- */

/* A whole texture of width by height texels loaded as one block with
 * gsDPLoadBlock through the load tile, then described by the render tile
 * rtile. Small texels are loaded as 16-bit ones. */
#define TESSEL_LOAD_SIZ(siz) ((siz) > TESSEL_SIZ_16b ? (siz) : TESSEL_SIZ_16b)
#define TESSEL_TEXEL_BITS(siz) (4 << (siz))
/* The last 64-bit word of the load, counted in texels of the load. */
#define TESSEL_BLOCK_LRS(siz, width, height)                                 \
    ((((width) * (height) + 1) * TESSEL_TEXEL_BITS(siz) - 1) /               \
         ((siz) <= TESSEL_SIZ_8b ? 16 : TESSEL_TEXEL_BITS(siz)) - 1)
/* The step per 64-bit word of a line, in 1.11: 2048 over the words of one
 * line, rounded up (the divisor kept above 0 where that branch is not
 * taken). */
#define TESSEL_LINE_WORDS(siz, width) ((width) * TESSEL_TEXEL_BITS(siz) / 64)
#define TESSEL_BLOCK_DXT(siz, width)                                         \
    ((width) * TESSEL_TEXEL_BITS(siz) <= 64                                  \
         ? 2048                                                              \
         : (TESSEL_LINE_WORDS(siz, width) + 2047) /                          \
               (TESSEL_LINE_WORDS(siz, width) > 0 ? TESSEL_LINE_WORDS(siz, width) : 1))
/* The render tile's line in 64-bit words; 32-bit texels count as 16-bit
 * ones, whose halves lie in the two banks of the texture memory. */
#define TESSEL_BLOCK_LINE(siz, width)                                        \
    (((width) * ((siz) >= TESSEL_SIZ_16b ? 16 : TESSEL_TEXEL_BITS(siz)) + 63) / 64)
#define TESSEL_YUV_LINE(width) (((width) + 7) / 8)

#define TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, siz, width, height, pal,  \
                          cms, cmt, masks, maskt, shifts, shiftt, dxt, line) \
    TESSEL_GFX(TESSEL_TIMG_W0(fmt, TESSEL_LOAD_SIZ(siz), 1), TESSEL_ADDR(timg)), \
    TESSEL_GFX(TESSEL_TILE_W0(fmt, TESSEL_LOAD_SIZ(siz), 0, tmem),           \
               TESSEL_TILE_W1(TESSEL_LOADTILE, 0, cmt, maskt, shiftt, cms, masks, shifts)), \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_LOADSYNC), 0),                            \
    TESSEL_GFX(TESSEL_RECT_W0(TESSEL_OP_LOADBLOCK, 0, 0),                    \
               TESSEL_RECT_W1(TESSEL_LOADTILE, TESSEL_BLOCK_LRS(siz, width, height), dxt)), \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_PIPESYNC), 0),                            \
    TESSEL_GFX(TESSEL_TILE_W0(fmt, siz, line, tmem),                         \
               TESSEL_TILE_W1(rtile, pal, cmt, maskt, shiftt, cms, masks, shifts)), \
    TESSEL_GFX(TESSEL_RECT_W0(TESSEL_OP_SETTILESIZE, 0, 0),                  \
               TESSEL_RECT_W1(rtile, ((width) - 1) * 4, ((height) - 1) * 4))
#define TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, \
                              cms, cmt, masks, maskt, shifts, shiftt, dxt, line) \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_TIMG_W0(fmt, TESSEL_LOAD_SIZ(siz), 1), TESSEL_ADDR(timg)); \
        TESSEL_GFX_SET(pkt, TESSEL_TILE_W0(fmt, TESSEL_LOAD_SIZ(siz), 0, tmem), \
                       TESSEL_TILE_W1(TESSEL_LOADTILE, 0, cmt, maskt, shiftt, cms, masks, shifts)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_LOADSYNC), 0);               \
        TESSEL_GFX_SET(pkt, TESSEL_RECT_W0(TESSEL_OP_LOADBLOCK, 0, 0),       \
                       TESSEL_RECT_W1(TESSEL_LOADTILE, TESSEL_BLOCK_LRS(siz, width, height), dxt)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_PIPESYNC), 0);               \
        TESSEL_GFX_SET(pkt, TESSEL_TILE_W0(fmt, siz, line, tmem),            \
                       TESSEL_TILE_W1(rtile, pal, cmt, maskt, shiftt, cms, masks, shifts)); \
        TESSEL_GFX_SET(pkt, TESSEL_RECT_W0(TESSEL_OP_SETTILESIZE, 0, 0),     \
                       TESSEL_RECT_W1(rtile, ((width) - 1) * 4, ((height) - 1) * 4)); \
    }

/* The families: gsDPLoadMultiBlock with a texture-memory address and a
 * render tile, _gsDPLoadTextureBlock with the address and render tile 0,
 * gsDPLoadTextureBlock at address 0. S: loaded with dxt 0 (the lines are
 * swapped by the loading code). _4b: 4-bit texels, no siz argument. Yuv:
 * a line of one 64-bit word per 8 texels. */
#ifndef gsDPLoadMultiBlockYuvS
#define gsDPLoadMultiBlockYuvS(timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_YUV_LINE(width))
#endif
#ifndef gDPLoadMultiBlockYuvS
#define gDPLoadMultiBlockYuvS(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_YUV_LINE(width))
#endif
#ifndef gsDPLoadMultiBlockYuv
#define gsDPLoadMultiBlockYuv(timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_YUV_LINE(width))
#endif
#ifndef gDPLoadMultiBlockYuv
#define gDPLoadMultiBlockYuv(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_YUV_LINE(width))
#endif
#ifndef gsDPLoadMultiBlock_4bS
#define gsDPLoadMultiBlock_4bS(timg, tmem, rtile, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gDPLoadMultiBlock_4bS
#define gDPLoadMultiBlock_4bS(pkt, timg, tmem, rtile, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gsDPLoadMultiBlock_4b
#define gsDPLoadMultiBlock_4b(timg, tmem, rtile, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(0, width), TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gDPLoadMultiBlock_4b
#define gDPLoadMultiBlock_4b(pkt, timg, tmem, rtile, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(0, width), TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gsDPLoadMultiBlockS
#define gsDPLoadMultiBlockS(timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef gDPLoadMultiBlockS
#define gDPLoadMultiBlockS(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef gsDPLoadMultiBlock
#define gsDPLoadMultiBlock(timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef gDPLoadMultiBlock
#define gDPLoadMultiBlock(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_BLOCK_LINE(siz, width))
#endif

#ifndef _gsDPLoadTextureBlockYuvS
#define _gsDPLoadTextureBlockYuvS(timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_YUV_LINE(width))
#endif
#ifndef _gDPLoadTextureBlockYuvS
#define _gDPLoadTextureBlockYuvS(pkt, timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_YUV_LINE(width))
#endif
#ifndef _gsDPLoadTextureBlockYuv
#define _gsDPLoadTextureBlockYuv(timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_YUV_LINE(width))
#endif
#ifndef _gDPLoadTextureBlockYuv
#define _gDPLoadTextureBlockYuv(pkt, timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_YUV_LINE(width))
#endif
#ifndef _gsDPLoadTextureBlock_4bS
#define _gsDPLoadTextureBlock_4bS(timg, tmem, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef _gDPLoadTextureBlock_4bS
#define _gDPLoadTextureBlock_4bS(pkt, timg, tmem, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef _gsDPLoadTextureBlock_4b
#define _gsDPLoadTextureBlock_4b(timg, tmem, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(0, width), TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef _gDPLoadTextureBlock_4b
#define _gDPLoadTextureBlock_4b(pkt, timg, tmem, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(0, width), TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef _gsDPLoadTextureBlockS
#define _gsDPLoadTextureBlockS(timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef _gDPLoadTextureBlockS
#define _gDPLoadTextureBlockS(pkt, timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef _gsDPLoadTextureBlock
#define _gsDPLoadTextureBlock(timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef _gDPLoadTextureBlock
#define _gDPLoadTextureBlock(pkt, timg, tmem, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, tmem, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_BLOCK_LINE(siz, width))
#endif

#ifndef gsDPLoadTextureBlockYuvS
#define gsDPLoadTextureBlockYuvS(timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_YUV_LINE(width))
#endif
#ifndef gDPLoadTextureBlockYuvS
#define gDPLoadTextureBlockYuvS(pkt, timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_YUV_LINE(width))
#endif
#ifndef gsDPLoadTextureBlockYuv
#define gsDPLoadTextureBlockYuv(timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_YUV_LINE(width))
#endif
#ifndef gDPLoadTextureBlockYuv
#define gDPLoadTextureBlockYuv(pkt, timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_YUV_LINE(width))
#endif
#ifndef gsDPLoadTextureBlock_4bS
#define gsDPLoadTextureBlock_4bS(timg, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, 0, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gDPLoadTextureBlock_4bS
#define gDPLoadTextureBlock_4bS(pkt, timg, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, 0, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gsDPLoadTextureBlock_4b
#define gsDPLoadTextureBlock_4b(timg, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, 0, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(0, width), TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gDPLoadTextureBlock_4b
#define gDPLoadTextureBlock_4b(pkt, timg, fmt, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, 0, 0, fmt, 0, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(0, width), TESSEL_BLOCK_LINE(0, width))
#endif
#ifndef gsDPLoadTextureBlockS
#define gsDPLoadTextureBlockS(timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef gDPLoadTextureBlockS
#define gDPLoadTextureBlockS(pkt, timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, 0, TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef gsDPLoadTextureBlock
#define gsDPLoadTextureBlock(timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD(timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_BLOCK_LINE(siz, width))
#endif
#ifndef gDPLoadTextureBlock
#define gDPLoadTextureBlock(pkt, timg, fmt, siz, width, height, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_BLOCK_LOAD_SET(pkt, timg, 0, 0, fmt, siz, width, height, pal, \
        cms, cmt, masks, maskt, shifts, shiftt, TESSEL_BLOCK_DXT(siz, width), TESSEL_BLOCK_LINE(siz, width))
#endif

/* ---- Tile texture loads ----------------------------------------------- */

/* The rectangle uls, ult to lrs, lrt (whole texels) of an image width
 * texels wide, loaded with gsDPLoadTile through the load tile and described
 * by the render tile rtile. The image height does not enter the commands.
 * A 4-bit image is loaded as 8-bit texels of half the width. */
#define TESSEL_TILE_LINE(siz, uls, lrs)                                      \
    ((((siz) <= TESSEL_SIZ_8b ? TESSEL_TEXEL_BITS(siz) : 16) * ((lrs) - (uls) + 1) + 63) / 64)
#define TESSEL_TILE_LINE_4b(uls, lrs) ((((lrs) - (uls) + 1) / 2 + 7) / 8)
#define TESSEL_TILE_LINE_YUV(uls, lrs) (((lrs) - (uls) + 8) / 8)

/* load_siz and image_width: the image as it is loaded; s_scale: 4 for the
 * 10.2 s coordinates of the load, 2 where the load's texels are twice as
 * wide as the tile's. */
#define TESSEL_TILE_LOAD(timg, tmem, rtile, fmt, siz, load_siz, image_width, uls, ult, lrs, lrt, \
                         s_scale, pal, cms, cmt, masks, maskt, shifts, shiftt, line) \
    TESSEL_GFX(TESSEL_TIMG_W0(fmt, load_siz, image_width), TESSEL_ADDR(timg)), \
    TESSEL_GFX(TESSEL_TILE_W0(fmt, load_siz, line, tmem),                    \
               TESSEL_TILE_W1(TESSEL_LOADTILE, 0, cmt, maskt, shiftt, cms, masks, shifts)), \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_LOADSYNC), 0),                            \
    TESSEL_GFX(TESSEL_RECT_W0(TESSEL_OP_LOADTILE, (uls) * (s_scale), (ult) * 4), \
               TESSEL_RECT_W1(TESSEL_LOADTILE, (lrs) * (s_scale), (lrt) * 4)), \
    TESSEL_GFX(TESSEL_OP(TESSEL_OP_PIPESYNC), 0),                            \
    TESSEL_GFX(TESSEL_TILE_W0(fmt, siz, line, tmem),                         \
               TESSEL_TILE_W1(rtile, pal, cmt, maskt, shiftt, cms, masks, shifts)), \
    TESSEL_GFX(TESSEL_RECT_W0(TESSEL_OP_SETTILESIZE, (uls) * 4, (ult) * 4),  \
               TESSEL_RECT_W1(rtile, (lrs) * 4, (lrt) * 4))
#define TESSEL_TILE_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, load_siz, image_width, uls, ult, lrs, lrt, \
                             s_scale, pal, cms, cmt, masks, maskt, shifts, shiftt, line) \
    {                                                                        \
        TESSEL_GFX_SET(pkt, TESSEL_TIMG_W0(fmt, load_siz, image_width), TESSEL_ADDR(timg)); \
        TESSEL_GFX_SET(pkt, TESSEL_TILE_W0(fmt, load_siz, line, tmem),       \
                       TESSEL_TILE_W1(TESSEL_LOADTILE, 0, cmt, maskt, shiftt, cms, masks, shifts)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_LOADSYNC), 0);               \
        TESSEL_GFX_SET(pkt, TESSEL_RECT_W0(TESSEL_OP_LOADTILE, (uls) * (s_scale), (ult) * 4), \
                       TESSEL_RECT_W1(TESSEL_LOADTILE, (lrs) * (s_scale), (lrt) * 4)); \
        TESSEL_GFX_SET(pkt, TESSEL_OP(TESSEL_OP_PIPESYNC), 0);               \
        TESSEL_GFX_SET(pkt, TESSEL_TILE_W0(fmt, siz, line, tmem),            \
                       TESSEL_TILE_W1(rtile, pal, cmt, maskt, shiftt, cms, masks, shifts)); \
        TESSEL_GFX_SET(pkt, TESSEL_RECT_W0(TESSEL_OP_SETTILESIZE, (uls) * 4, (ult) * 4), \
                       TESSEL_RECT_W1(rtile, (lrs) * 4, (lrt) * 4));         \
    }

/* The families as for the block loads: gsDPLoadMultiTile, then
 * _gsDPLoadTextureTile with render tile 0, then gsDPLoadTextureTile at
 * address 0. */
#ifndef gsDPLoadMultiTileYuv
#define gsDPLoadMultiTileYuv(timg, tmem, rtile, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, tmem, rtile, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_YUV(uls, lrs))
#endif
#ifndef gDPLoadMultiTileYuv
#define gDPLoadMultiTileYuv(pkt, timg, tmem, rtile, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_YUV(uls, lrs))
#endif
#ifndef gsDPLoadMultiTile_4b
#define gsDPLoadMultiTile_4b(timg, tmem, rtile, fmt, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, tmem, rtile, fmt, 0, TESSEL_SIZ_8b, (width) / 2, \
        uls, ult, lrs, lrt, 2, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_4b(uls, lrs))
#endif
#ifndef gDPLoadMultiTile_4b
#define gDPLoadMultiTile_4b(pkt, timg, tmem, rtile, fmt, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, tmem, rtile, fmt, 0, TESSEL_SIZ_8b, (width) / 2, \
        uls, ult, lrs, lrt, 2, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_4b(uls, lrs))
#endif
#ifndef gsDPLoadMultiTile
#define gsDPLoadMultiTile(timg, tmem, rtile, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, tmem, rtile, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE(siz, uls, lrs))
#endif
#ifndef gDPLoadMultiTile
#define gDPLoadMultiTile(pkt, timg, tmem, rtile, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, tmem, rtile, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE(siz, uls, lrs))
#endif

#ifndef _gsDPLoadTextureTileYuv
#define _gsDPLoadTextureTileYuv(timg, tmem, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, tmem, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_YUV(uls, lrs))
#endif
#ifndef _gDPLoadTextureTileYuv
#define _gDPLoadTextureTileYuv(pkt, timg, tmem, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, tmem, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_YUV(uls, lrs))
#endif
#ifndef _gsDPLoadTextureTile_4b
#define _gsDPLoadTextureTile_4b(timg, tmem, fmt, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, tmem, 0, fmt, 0, TESSEL_SIZ_8b, (width) / 2, \
        uls, ult, lrs, lrt, 2, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_4b(uls, lrs))
#endif
#ifndef _gDPLoadTextureTile_4b
#define _gDPLoadTextureTile_4b(pkt, timg, tmem, fmt, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, tmem, 0, fmt, 0, TESSEL_SIZ_8b, (width) / 2, \
        uls, ult, lrs, lrt, 2, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_4b(uls, lrs))
#endif
#ifndef _gsDPLoadTextureTile
#define _gsDPLoadTextureTile(timg, tmem, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, tmem, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE(siz, uls, lrs))
#endif
#ifndef _gDPLoadTextureTile
#define _gDPLoadTextureTile(pkt, timg, tmem, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, tmem, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE(siz, uls, lrs))
#endif

#ifndef gsDPLoadTextureTileYuv
#define gsDPLoadTextureTileYuv(timg, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, 0, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_YUV(uls, lrs))
#endif
#ifndef gDPLoadTextureTileYuv
#define gDPLoadTextureTileYuv(pkt, timg, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, 0, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_YUV(uls, lrs))
#endif
#ifndef gsDPLoadTextureTile_4b
#define gsDPLoadTextureTile_4b(timg, fmt, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, 0, 0, fmt, 0, TESSEL_SIZ_8b, (width) / 2, \
        uls, ult, lrs, lrt, 2, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_4b(uls, lrs))
#endif
#ifndef gDPLoadTextureTile_4b
#define gDPLoadTextureTile_4b(pkt, timg, fmt, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, 0, 0, fmt, 0, TESSEL_SIZ_8b, (width) / 2, \
        uls, ult, lrs, lrt, 2, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE_4b(uls, lrs))
#endif
#ifndef gsDPLoadTextureTile
#define gsDPLoadTextureTile(timg, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD(timg, 0, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE(siz, uls, lrs))
#endif
#ifndef gDPLoadTextureTile
#define gDPLoadTextureTile(pkt, timg, fmt, siz, width, height, uls, ult, lrs, lrt, pal, cms, cmt, masks, maskt, shifts, shiftt) \
    TESSEL_TILE_LOAD_SET(pkt, timg, 0, 0, fmt, siz, TESSEL_LOAD_SIZ(siz), width, \
        uls, ult, lrs, lrt, 4, pal, cms, cmt, masks, maskt, shifts, shiftt, TESSEL_TILE_LINE(siz, uls, lrs))
#endif

#endif /* TESSEL_GBI_EXTRA_H */
