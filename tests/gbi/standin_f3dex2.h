/* Test-only stand-in for the F3DEX2 version of a platform GBI header: the
 * Gfx type, the constants that the tested F3DEX2 listings print and
 * gbi_extra.h leaves to the platform, and the F3DEX2 commands that carry
 * them. Compiled with F3DEX_GBI_2 defined. */
#ifndef TESSEL_TEST_STANDIN_F3DEX2_H
#define TESSEL_TEST_STANDIN_F3DEX2_H
/* clang-format off */

#include "standin_rdp.h"


/* Movemem table entries, and the offsets inside G_MV_LIGHT. */
#define G_MV_MMTX 2
#define G_MV_PMTX 6
#define G_MV_VIEWPORT 8
#define G_MV_LIGHT 10
#define G_MV_POINT 12
#define G_MV_MATRIX 14
/* G_MV_LIGHT is addressed in 24-byte steps: the two look-at vectors take the first two, so the
   lights start at 48, the offset gsSPLight works out for n = 1. */
#define G_MVO_LOOKATX 0
#define G_MVO_LOOKATY 24
#define G_MVO_L0 48

/* Moveword targets, and the offsets within the clip ratios, the light
 * colors (24 bytes a light) and a vertex. */
#define G_MW_MATRIX 0x00
#define G_MW_NUMLIGHT 0x02
#define G_MW_CLIP 0x04
#define G_MW_SEGMENT 0x06
#define G_MW_FOG 0x08
#define G_MW_LIGHTCOL 0x0A
#define G_MW_FORCEMTX 0x0C
#define G_MW_PERSPNORM 0x0E
#define G_MWO_CLIP_RNX 0x04
#define G_MWO_CLIP_RNY 0x0C
#define G_MWO_CLIP_RPX 0x14
#define G_MWO_CLIP_RPY 0x1C
/* The a and b words of a light lie 4 bytes apart and the lights 24, so light 3 starts at 2 * 24 =
   48 = 0x30. */
#define G_MWO_aLIGHT_1 0x00
#define G_MWO_bLIGHT_1 0x04
#define G_MWO_aLIGHT_2 0x18
#define G_MWO_bLIGHT_2 0x1C
#define G_MWO_aLIGHT_3 0x30
#define G_MWO_bLIGHT_3 0x34
#define G_MWO_aLIGHT_4 0x48
#define G_MWO_bLIGHT_4 0x4C
#define G_MWO_aLIGHT_5 0x60
#define G_MWO_bLIGHT_5 0x64
#define G_MWO_aLIGHT_6 0x78
#define G_MWO_bLIGHT_6 0x7C
#define G_MWO_aLIGHT_7 0x90
#define G_MWO_bLIGHT_7 0x94
#define G_MWO_aLIGHT_8 0xA8
#define G_MWO_bLIGHT_8 0xAC
/* These go into the where byte of gsSPModifyVertex, which is a command of its own here and not a
   moveword. */
#define G_MWO_POINT_RGBA 0x10
#define G_MWO_POINT_ST 0x14
#define G_MWO_POINT_XYSCREEN 0x18
#define G_MWO_POINT_ZSCREEN 0x1C

/* Matrix parameters, push and projection at each other's bits; stacks. */
#define G_MTX_MODELVIEW 0x00
#define G_MTX_PROJECTION 0x04
#define G_MTX_MUL 0x00
#define G_MTX_LOAD 0x02
#define G_MTX_NOPUSH 0x00
/* gsSPMatrix flips this bit when it encodes the parameters, so a set bit in the command means no
   push. */
#define G_MTX_PUSH 0x01

/* Geometry-mode switches. */
#define G_ZBUFFER 0x00000001
#define G_SHADE 0x00000004
/* Names no bit here, so setting or clearing it leaves the geometry mode as it is; gsSPTexture
   carries the switch. */
#define G_TEXTURE_ENABLE 0x00000000
#define G_CULL_FRONT 0x00000200
#define G_CULL_BACK 0x00000400
#define G_CULL_BOTH 0x00000600
#define G_FOG 0x00010000
#define G_LIGHTING 0x00020000
#define G_TEXTURE_GEN 0x00040000
#define G_TEXTURE_GEN_LINEAR 0x00080000
#define G_LOD 0x00100000
#define G_SHADING_SMOOTH 0x00200000
#define G_CLIPPING 0x00800000

/* The opcode fills the top byte of w0; the other fields are ORed in below it. */
#define STANDIN_OP(op) STANDIN_F(op, 24, 8)

/* Syncs, the no-op and the end of a display list. */
#define gsDPPipeSync() STANDIN_GFX(STANDIN_OP(0xE7), 0)
#define gDPPipeSync(pkt) STANDIN_SET(pkt, STANDIN_OP(0xE7), 0)
#define gsDPNoOp() STANDIN_GFX(STANDIN_OP(0x00), 0)
#define gDPNoOp(pkt) STANDIN_SET(pkt, STANDIN_OP(0x00), 0)
#define gsSPEndDisplayList() STANDIN_GFX(STANDIN_OP(0xDF), 0)
#define gSPEndDisplayList(pkt) STANDIN_SET(pkt, STANDIN_OP(0xDF), 0)

/* Display-list calls and branches. */
#define gsSPDisplayList(dl) STANDIN_GFX(STANDIN_OP(0xDE), STANDIN_ADDR(dl))
#define gSPDisplayList(pkt, dl) STANDIN_SET(pkt, STANDIN_OP(0xDE), STANDIN_ADDR(dl))
/* A branch shares the call's opcode and differs by bit 16 alone: 0xDE010000 against 0xDE000000. */
#define gsSPBranchList(dl) STANDIN_GFX(STANDIN_OP(0xDE) | STANDIN_F(1, 16, 8), STANDIN_ADDR(dl))
#define gSPBranchList(pkt, dl) STANDIN_SET(pkt, STANDIN_OP(0xDE) | STANDIN_F(1, 16, 8), STANDIN_ADDR(dl))

/* Vertices: the count and the slot after the last one. */
#define STANDIN_VTX_W0(n, v0) (STANDIN_OP(0x01) | STANDIN_F(n, 12, 8) | STANDIN_F((v0) + (n), 1, 7))
/* The first slot is not stored as such: it is the end slot less the count. Four vertices from slot
   8 give a count of 4 and an end of 12, so w0 is 0x01004018. */
#define gsSPVertex(v, n, v0) STANDIN_GFX(STANDIN_VTX_W0(n, v0), STANDIN_ADDR(v))
#define gSPVertex(pkt, v, n, v0) STANDIN_SET(pkt, STANDIN_VTX_W0(n, v0), STANDIN_ADDR(v))

/* Triangles and lines, vertex fields of twice the index; a flag of 0. */
#define STANDIN_TRI(a, b, c) (STANDIN_F((a) * 2, 16, 8) | STANDIN_F((b) * 2, 8, 8) | STANDIN_F((c) * 2, 0, 8))
/* The flag is accepted to keep the signature the same as in the other microcodes, but it does not
   reach the command: vertices 0, 1, 2 give 0x05000204 whatever it is. */
#define gsSP1Triangle(a, b, c, flag) STANDIN_GFX(STANDIN_OP(0x05) | STANDIN_TRI(a, b, c), 0)
#define gSP1Triangle(pkt, a, b, c, flag) STANDIN_SET(pkt, STANDIN_OP(0x05) | STANDIN_TRI(a, b, c), 0)
/* The second triangle fills w1, whose top byte stays 0; f0 and f1 are dropped. */
#define gsSP2Triangles(a, b, c, f0, d, e, g, f1) STANDIN_GFX(STANDIN_OP(0x06) | STANDIN_TRI(a, b, c), STANDIN_TRI(d, e, g))
#define gSP2Triangles(pkt, a, b, c, f0, d, e, g, f1)                         \
    STANDIN_SET(pkt, STANDIN_OP(0x06) | STANDIN_TRI(a, b, c), STANDIN_TRI(d, e, g))
/* The quadrangle is split along the diagonal from a to c, which keeps the winding of both halves.
   Vertices 0, 1, 2, 3 give 0x07000204 and 0x00000406. */
#define gsSP1Quadrangle(a, b, c, d, flag) STANDIN_GFX(STANDIN_OP(0x07) | STANDIN_TRI(a, b, c), STANDIN_TRI(a, c, d))
#define gSP1Quadrangle(pkt, a, b, c, d, flag)                                \
    STANDIN_SET(pkt, STANDIN_OP(0x07) | STANDIN_TRI(a, b, c), STANDIN_TRI(a, c, d))
/* The width is stored as it is, not doubled like the vertex indices; gsSPLine3D is the case of
   width 0. */
#define STANDIN_LINE_W0(a, b, w) (STANDIN_OP(0x08) | STANDIN_F((a) * 2, 16, 8) | STANDIN_F((b) * 2, 8, 8) | STANDIN_F(w, 0, 8))
#define gsSPLine3D(a, b, flag) STANDIN_GFX(STANDIN_LINE_W0(a, b, 0), 0)
#define gSPLine3D(pkt, a, b, flag) STANDIN_SET(pkt, STANDIN_LINE_W0(a, b, 0), 0)
#define gsSPLineW3D(a, b, w, flag) STANDIN_GFX(STANDIN_LINE_W0(a, b, w), 0)
#define gSPLineW3D(pkt, a, b, w, flag) STANDIN_SET(pkt, STANDIN_LINE_W0(a, b, w), 0)

/* Texture scaling: the switch in w0[7:1]. */
#define STANDIN_TEXTURE_W0(level, tile, on)                                  \
    (STANDIN_OP(0xD7) | STANDIN_F(level, 11, 3) | STANDIN_F(tile, 8, 3) | STANDIN_F((on) * 2, 0, 8))
/* Both scales share w1, s in the upper half. With s and t 0x8000, level and tile 0 and on 1, the
   words are 0xD7000002 and 0x80008000. */
#define gsSPTexture(s, t, level, tile, on)                                   \
    STANDIN_GFX(STANDIN_TEXTURE_W0(level, tile, on), STANDIN_F(s, 16, 16) | STANDIN_F(t, 0, 16))
#define gSPTexture(pkt, s, t, level, tile, on)                               \
    STANDIN_SET(pkt, STANDIN_TEXTURE_W0(level, tile, on), STANDIN_F(s, 16, 16) | STANDIN_F(t, 0, 16))

/* The DMA form: length, offset and index. */
#define STANDIN_DMA_W0(op, len, ofs, idx)                                    \
    (STANDIN_OP(op) | STANDIN_F(((len) - 1) / 8, 19, 5) | STANDIN_F((ofs) / 8, 8, 8) | STANDIN_F(idx, 0, 8))

/* Matrices: the parameters with G_MTX_PUSH inverted; pops of 64 bytes a
 * matrix, whose stack argument is not encoded. */
#define gsSPMatrix(m, p) STANDIN_GFX(STANDIN_DMA_W0(0xDA, 64, 0, (p) ^ G_MTX_PUSH), STANDIN_ADDR(m))
/* Loading a modelview matrix without a push has p = 2, which becomes 3 after the inversion. The
   length of 64 is stored as 63 / 8 = 7, so w0 is 0xDA380003. */
#define gSPMatrix(pkt, m, p) STANDIN_SET(pkt, STANDIN_DMA_W0(0xDA, 64, 0, (p) ^ G_MTX_PUSH), STANDIN_ADDR(m))
/* The count travels in w1 as bytes, so popping two matrices gives 128; n is dropped. */
#define gsSPPopMatrixN(n, num) STANDIN_GFX(STANDIN_DMA_W0(0xD8, 64, 0, 2), 64U * (unsigned int)(num))
#define gSPPopMatrixN(pkt, n, num) STANDIN_SET(pkt, STANDIN_DMA_W0(0xD8, 64, 0, 2), 64U * (unsigned int)(num))
#define gsSPPopMatrix(n) gsSPPopMatrixN(n, 1)
#define gSPPopMatrix(pkt, n) gSPPopMatrixN(pkt, n, 1)

/* Movemem forms. */
#define gsSPViewport(v) STANDIN_GFX(STANDIN_DMA_W0(0xDC, 16, 0, G_MV_VIEWPORT), STANDIN_ADDR(v))
#define gSPViewport(pkt, v) STANDIN_SET(pkt, STANDIN_DMA_W0(0xDC, 16, 0, G_MV_VIEWPORT), STANDIN_ADDR(v))
/* Lights count from 1: n = 1 gives offset 48, just past the look-at pair, and w0 is 0xDC08060A. An
   n of 0 would land on the look-at Y slot at 24. */
#define gsSPLight(l, n) STANDIN_GFX(STANDIN_DMA_W0(0xDC, 16, 24 * (n) + 24, G_MV_LIGHT), STANDIN_ADDR(l))
#define gSPLight(pkt, l, n) STANDIN_SET(pkt, STANDIN_DMA_W0(0xDC, 16, 24 * (n) + 24, G_MV_LIGHT), STANDIN_ADDR(l))
/* A look-at vector is loaded as if it were a light: 16 bytes into one of the 24-byte slots before
   the first light. */
#define gsSPLookAtX(l) STANDIN_GFX(STANDIN_DMA_W0(0xDC, 16, G_MVO_LOOKATX, G_MV_LIGHT), STANDIN_ADDR(l))
#define gSPLookAtX(pkt, l) STANDIN_SET(pkt, STANDIN_DMA_W0(0xDC, 16, G_MVO_LOOKATX, G_MV_LIGHT), STANDIN_ADDR(l))
#define gsSPLookAtY(l) STANDIN_GFX(STANDIN_DMA_W0(0xDC, 16, G_MVO_LOOKATY, G_MV_LIGHT), STANDIN_ADDR(l))
#define gSPLookAtY(pkt, l) STANDIN_SET(pkt, STANDIN_DMA_W0(0xDC, 16, G_MVO_LOOKATY, G_MV_LIGHT), STANDIN_ADDR(l))
/* Expands to two initializers, so it takes two entries of a Gfx array. The second vector is 16
   bytes on in memory, the size of a Light, although its target slot is 24 bytes on; the char cast
   makes the 16 count bytes. */
#define gsSPLookAt(la) gsSPLookAtX(la), gsSPLookAtY((char *)(la) + 16)
/* pkt is expanded once for each command, so the argument has to advance itself, as p++ does; a
   plain p would have the second command overwrite the first. */
#define gSPLookAt(pkt, la)                                                   \
    {                                                                        \
        gSPLookAtX(pkt, la);                                                 \
        gSPLookAtY(pkt, (char *)(la) + 16);                                  \
    }

/* Moveword and its forms. */
#define STANDIN_MOVEWORD_W0(index, offset) (STANDIN_OP(0xDB) | STANDIN_F(index, 16, 8) | STANDIN_F(offset, 0, 16))
/* The offset is in bytes and is not scaled here; callers do that themselves. */
#define gsMoveWd(index, offset, data) STANDIN_GFX(STANDIN_MOVEWORD_W0(index, offset), (unsigned int)(data))
#define gMoveWd(pkt, index, offset, data) STANDIN_SET(pkt, STANDIN_MOVEWORD_W0(index, offset), (unsigned int)(data))
/* The segment table holds 4 bytes an entry, so segment 6 is at offset 24 and w0 is 0xDB060018. */
#define gsSPSegment(seg, base) gsMoveWd(G_MW_SEGMENT, (seg) * 4, base)
#define gSPSegment(pkt, seg, base) gMoveWd(pkt, G_MW_SEGMENT, (seg) * 4, base)
/* The count is sent as the byte size of the directional lights, 48 for two; unlike in Fast3D, the
   ambient light is not added in. */
#define gsSPNumLights(n) gsMoveWd(G_MW_NUMLIGHT, 0, 24 * (n))
#define gSPNumLights(pkt, n) gMoveWd(pkt, G_MW_NUMLIGHT, 0, 24 * (n))
#define gsSPPerspNormalize(s) gsMoveWd(G_MW_PERSPNORM, 0, s)
#define gSPPerspNormalize(pkt, s) gMoveWd(pkt, G_MW_PERSPNORM, 0, s)
/* The vertex index is doubled, as in the triangles. Changing G_MWO_POINT_ST of vertex 3 gives w0
   0x02140006. */
#define gsSPModifyVertex(vtx, where, val)                                    \
    STANDIN_GFX(STANDIN_OP(0x02) | STANDIN_F(where, 16, 8) | STANDIN_F((vtx) * 2, 0, 16), (unsigned int)(val))
#define gSPModifyVertex(pkt, vtx, where, val)                                \
    STANDIN_SET(pkt, STANDIN_OP(0x02) | STANDIN_F(where, 16, 8) | STANDIN_F((vtx) * 2, 0, 16), (unsigned int)(val))

/* Forcing a whole matrix: its load, then the moveword that forces it. */
#define gsSPForceMatrix(m) gsMoveMem(64, G_MV_MATRIX, 0, m), gsMoveWd(G_MW_FORCEMTX, 0, 0x00010000)
/* Two commands again, so pkt has to advance between them, and the matrix has to be loaded before
   the moveword. */
#define gSPForceMatrix(pkt, m)                                               \
    {                                                                        \
        gMoveMem(pkt, 64, G_MV_MATRIX, 0, m);                                \
        gMoveWd(pkt, G_MW_FORCEMTX, 0, 0x00010000);                          \
    }

/* The geometry mode: the clear mask complemented, then the set mask. */
#define STANDIN_GEOMETRY_W0(c) (STANDIN_OP(0xD9) | STANDIN_F(~(unsigned int)(c), 0, 24))
/* The field's 24-bit mask keeps the complement out of the opcode byte. Clearing G_LIGHTING gives
   0xD9FDFFFF: a 1 keeps its mode bit, a 0 clears it. */
#define gsSPGeometryMode(c, s) STANDIN_GFX(STANDIN_GEOMETRY_W0(c), (unsigned int)(s))
#define gSPGeometryMode(pkt, c, s) STANDIN_SET(pkt, STANDIN_GEOMETRY_W0(c), (unsigned int)(s))
/* With nothing to clear the mask is all ones, so the bits already set survive. */
#define gsSPSetGeometryMode(s) gsSPGeometryMode(0, s)
#define gSPSetGeometryMode(pkt, s) gSPGeometryMode(pkt, 0, s)
#define gsSPClearGeometryMode(c) gsSPGeometryMode(c, 0)
#define gSPClearGeometryMode(pkt, c) gSPGeometryMode(pkt, c, 0)
/* Clearing everything makes the mask 0, so the mode becomes exactly s, whatever it was before. */
#define gsSPLoadGeometryMode(s) gsSPGeometryMode(0xFFFFFFFFU, s)
#define gSPLoadGeometryMode(pkt, s) gSPGeometryMode(pkt, 0xFFFFFFFFU, s)

/* DMA between DMEM and DRAM: DMEM in units of 8 bytes, the size less one. */
#define STANDIN_DMA_IO_W0(flag, dmem, size)                                  \
    (STANDIN_OP(0xD6) | STANDIN_F(flag, 23, 1) | STANDIN_F((dmem) / 8, 13, 10) | STANDIN_F((size) - 1, 0, 12))
/* The size field has 12 bits and holds the size less one, so it spans 1 to 4096 bytes. The
   division drops the low three bits of dmem, which should be a multiple of 8. */
#define gsSPDmaRead(dmem, dram, size) STANDIN_GFX(STANDIN_DMA_IO_W0(0, dmem, size), STANDIN_ADDR(dram))
#define gSPDmaRead(pkt, dmem, dram, size) STANDIN_SET(pkt, STANDIN_DMA_IO_W0(0, dmem, size), STANDIN_ADDR(dram))
/* Differs from the read only in bit 23, which turns the direction round. */
#define gsSPDmaWrite(dmem, dram, size) STANDIN_GFX(STANDIN_DMA_IO_W0(1, dmem, size), STANDIN_ADDR(dram))
#define gSPDmaWrite(pkt, dmem, dram, size) STANDIN_SET(pkt, STANDIN_DMA_IO_W0(1, dmem, size), STANDIN_ADDR(dram))

/* Single other-mode fields: 32 - shift - length and length - 1. */
#define STANDIN_OTHERMODE_W0(op, sft, len) (STANDIN_OP(op) | STANDIN_F(32 - (sft) - (len), 8, 8) | STANDIN_F((len) - 1, 0, 8))
/* The type values are already at their place in the mode word, so w1 takes them unshifted. For
   shift 20 and length 2, w0 holds 32 - 20 - 2 = 10 and 1: 0xE3000A01. */
#define gsDPSetCycleType(type) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xE3, G_MDSFT_CYCLETYPE, 2), (unsigned int)(type))
#define gDPSetCycleType(pkt, type)                                           \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xE3, G_MDSFT_CYCLETYPE, 2), (unsigned int)(type))
#define gsDPSetTextureFilter(type) STANDIN_GFX(STANDIN_OTHERMODE_W0(0xE3, G_MDSFT_TEXTFILT, 2), (unsigned int)(type))
#define gDPSetTextureFilter(pkt, type)                                       \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xE3, G_MDSFT_TEXTFILT, 2), (unsigned int)(type))
/* The field covers bits 3 to 31 and so leaves alpha compare and the depth source, in bits 0 to 2,
   alone; w0 is 0xE200001C. The two cycles' modes are ORed into one word. */
#define gsDPSetRenderMode(c0, c1)                                            \
    STANDIN_GFX(STANDIN_OTHERMODE_W0(0xE2, G_MDSFT_RENDERMODE, 29), (unsigned int)((c0) | (c1)))
#define gDPSetRenderMode(pkt, c0, c1)                                        \
    STANDIN_SET(pkt, STANDIN_OTHERMODE_W0(0xE2, G_MDSFT_RENDERMODE, 29), (unsigned int)((c0) | (c1)))

/* clang-format on */

#endif
