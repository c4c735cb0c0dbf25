/* Test-only stand-in for the Fast3D GBI: the F3DEX stand-in with the
 * commands that Fast3D encodes in its own way (vertex loads, triangles,
 * lines, the cull, the vertex modification as a moveword) and its geometry
 * mode, which has no clipping bit; and the commands of the tested listings
 * that Fast3D encodes as F3DEX does and the F3DEX stand-in leaves out.
 * Compiled with neither F3DEX_GBI nor F3DEX_GBI_2 defined; with F3D_OLD,
 * the old Fast3D, whose perspective scale is a command of its own. */
#ifndef TESSEL_TEST_STANDIN_F3D_H
#define TESSEL_TEST_STANDIN_F3D_H

#if defined(F3DEX_GBI) || defined(F3DEX_GBI_2)
#error "the Fast3D stand-in is compiled without a microcode switch"
#endif

#include "standin.h"

/* clang-format off */

/* The geometry mode. Fast3D clips always: G_CLIPPING names no bit. */
#define G_ZBUFFER 0x00000001
#define G_TEXTURE_ENABLE 0x00000002
#define G_SHADE 0x00000004
#define G_SHADING_SMOOTH 0x00000200
#define G_CULL_FRONT 0x00001000
#define G_CULL_BACK 0x00002000
#define G_CULL_BOTH 0x00003000
#define G_FOG 0x00010000
#define G_LIGHTING 0x00020000
#define G_TEXTURE_GEN 0x00040000
#define G_TEXTURE_GEN_LINEAR 0x00080000
#define G_LOD 0x00100000
#define G_CLIPPING 0

/* The clip ratios. */
#define FRUSTRATIO_1 1
#define FRUSTRATIO_2 2
#define FRUSTRATIO_3 3
#define FRUSTRATIO_4 4
#define FRUSTRATIO_5 5
#define FRUSTRATIO_6 6

/* ---- Commands of Fast3D's own ------------------------------------------ */

/* Vertex loads: count minus one and first slot in one byte, then the byte
 * length of the vertices, 16 bytes each. */
#define STANDIN_VTX_W0(n, v0)                                                \
    (STANDIN_F(0x04, 24, 8) | STANDIN_F((n) - 1, 20, 4) | STANDIN_F(v0, 16, 4) | STANDIN_F(16 * (n), 0, 16))
#define gsSPVertex(v, n, v0) STANDIN_GFX(STANDIN_VTX_W0(n, v0), STANDIN_ADDR(v))
#define gSPVertex(pkt, v, n, v0) STANDIN_SET(pkt, STANDIN_VTX_W0(n, v0), STANDIN_ADDR(v))

/* Triangles and lines: the flag in the top byte, vertices times ten. */
#define STANDIN_TRI_W1(v0, v1, v2, flag)                                     \
    (STANDIN_F(flag, 24, 8) | STANDIN_F((v0) * 10, 16, 8) | STANDIN_F((v1) * 10, 8, 8) | STANDIN_F((v2) * 10, 0, 8))
#define gsSP1Triangle(v0, v1, v2, flag)                                      \
    STANDIN_GFX(STANDIN_F(0xBF, 24, 8), STANDIN_TRI_W1(v0, v1, v2, flag))
#define gSP1Triangle(pkt, v0, v1, v2, flag)                                  \
    STANDIN_SET(pkt, STANDIN_F(0xBF, 24, 8), STANDIN_TRI_W1(v0, v1, v2, flag))
#define STANDIN_LINE_W1(v0, v1, wd, flag)                                    \
    (STANDIN_F(flag, 24, 8) | STANDIN_F((v0) * 10, 16, 8) | STANDIN_F((v1) * 10, 8, 8) | STANDIN_F(wd, 0, 8))
#define gsSPLine3D(v0, v1, flag) STANDIN_GFX(STANDIN_F(0xB5, 24, 8), STANDIN_LINE_W1(v0, v1, 0, flag))
#define gSPLine3D(pkt, v0, v1, flag) STANDIN_SET(pkt, STANDIN_F(0xB5, 24, 8), STANDIN_LINE_W1(v0, v1, 0, flag))
#define gsSPLineW3D(v0, v1, wd, flag) STANDIN_GFX(STANDIN_F(0xB5, 24, 8), STANDIN_LINE_W1(v0, v1, wd, flag))
#define gSPLineW3D(pkt, v0, v1, wd, flag)                                    \
    STANDIN_SET(pkt, STANDIN_F(0xB5, 24, 8), STANDIN_LINE_W1(v0, v1, wd, flag))

/* The cull: the first vertex and the last plus one, in four bits, times
 * forty. */
#define STANDIN_CULL_W0(v0) (STANDIN_F(0xBE, 24, 8) | STANDIN_F(((v0) & 0xF) * 40, 0, 16))
#define STANDIN_CULL_W1(vn) STANDIN_F((((vn) + 1) & 0xF) * 40, 0, 16)
#define gsSPCullDisplayList(v0, vn) STANDIN_GFX(STANDIN_CULL_W0(v0), STANDIN_CULL_W1(vn))
#define gSPCullDisplayList(pkt, v0, vn) STANDIN_SET(pkt, STANDIN_CULL_W0(v0), STANDIN_CULL_W1(vn))

/* The vertex modification, a moveword at 40 bytes a vertex. */
#undef gsSPModifyVertex
#undef gSPModifyVertex
#define gsSPModifyVertex(vtx, where, val) gsMoveWd(G_MW_POINTS, (vtx) * 40 + (where), val)
#define gSPModifyVertex(pkt, vtx, where, val) gMoveWd(pkt, G_MW_POINTS, (vtx) * 40 + (where), val)

/* Setting and clearing geometry-mode bits. */
#define gsSPSetGeometryMode(word) STANDIN_GFX(STANDIN_F(0xB7, 24, 8), (unsigned int)(word))
#define gSPSetGeometryMode(pkt, word) STANDIN_SET(pkt, STANDIN_F(0xB7, 24, 8), (unsigned int)(word))
#define gsSPClearGeometryMode(word) STANDIN_GFX(STANDIN_F(0xB6, 24, 8), (unsigned int)(word))
#define gSPClearGeometryMode(pkt, word) STANDIN_SET(pkt, STANDIN_F(0xB6, 24, 8), (unsigned int)(word))

/* ---- Commands encoded as in F3DEX --------------------------------------- */

#define gsSPDisplayList(dl) STANDIN_GFX(STANDIN_F(0x06, 24, 8), STANDIN_ADDR(dl))
#define gSPDisplayList(pkt, dl) STANDIN_SET(pkt, STANDIN_F(0x06, 24, 8), STANDIN_ADDR(dl))

/* Movewords: a segment's base, the perspective scale (but in the old
 * Fast3D), the light count (32 bytes a light, the ambient one included)
 * and the clip ratios, the last two negated. */
#define gsSPSegment(seg, base) gsMoveWd(G_MW_SEGMENT, (seg) * 4, base)
#define gSPSegment(pkt, seg, base) gMoveWd(pkt, G_MW_SEGMENT, (seg) * 4, base)
#ifdef F3D_OLD
#define gsSPPerspNormalize(s) STANDIN_GFX(STANDIN_F(0xB4, 24, 8), (unsigned int)(s))
#define gSPPerspNormalize(pkt, s) STANDIN_SET(pkt, STANDIN_F(0xB4, 24, 8), (unsigned int)(s))
#else
#define gsSPPerspNormalize(s) gsMoveWd(G_MW_PERSPNORM, 0, s)
#define gSPPerspNormalize(pkt, s) gMoveWd(pkt, G_MW_PERSPNORM, 0, s)
#endif
#define STANDIN_NUML(n) (0x80000000U + 32U * ((unsigned int)(n) + 1U))
#define gsSPNumLights(n) gsMoveWd(G_MW_NUMLIGHT, 0, STANDIN_NUML(n))
#define gSPNumLights(pkt, n) gMoveWd(pkt, G_MW_NUMLIGHT, 0, STANDIN_NUML(n))
#define gsSPClipRatio(r)                                                     \
    gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, STANDIN_F(r, 0, 16)),                \
    gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNY, STANDIN_F(r, 0, 16)),                \
    gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPX, STANDIN_F(-(r), 0, 16)),             \
    gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPY, STANDIN_F(-(r), 0, 16))
#define gSPClipRatio(pkt, r)                                                 \
    {                                                                        \
        gMoveWd(pkt, G_MW_CLIP, G_MWO_CLIP_RNX, STANDIN_F(r, 0, 16));        \
        gMoveWd(pkt, G_MW_CLIP, G_MWO_CLIP_RNY, STANDIN_F(r, 0, 16));        \
        gMoveWd(pkt, G_MW_CLIP, G_MWO_CLIP_RPX, STANDIN_F(-(r), 0, 16));     \
        gMoveWd(pkt, G_MW_CLIP, G_MWO_CLIP_RPY, STANDIN_F(-(r), 0, 16));     \
    }

/* Movemems of 16 bytes: the look-at pair and the four parts of a forced
 * matrix, each from its place in the structure at the address. */
#define STANDIN_MV16(index, adrs, offset)                                    \
    STANDIN_GFX(STANDIN_F(0x03, 24, 8) | STANDIN_F(index, 16, 8) | 16U, STANDIN_ADDR(adrs) + (offset))
#define STANDIN_MV16_SET(pkt, index, adrs, offset)                           \
    STANDIN_SET(pkt, STANDIN_F(0x03, 24, 8) | STANDIN_F(index, 16, 8) | 16U, STANDIN_ADDR(adrs) + (offset))
#define gsSPLookAt(la) STANDIN_MV16(G_MV_LOOKATX, la, 0), STANDIN_MV16(G_MV_LOOKATY, la, 16)
#define gSPLookAt(pkt, la)                                                   \
    {                                                                        \
        STANDIN_MV16_SET(pkt, G_MV_LOOKATX, la, 0);                          \
        STANDIN_MV16_SET(pkt, G_MV_LOOKATY, la, 16);                         \
    }
#define gsSPForceMatrix(mptr)                                                \
    STANDIN_MV16(G_MV_MATRIX_1, mptr, 0), STANDIN_MV16(G_MV_MATRIX_2, mptr, 16), \
    STANDIN_MV16(G_MV_MATRIX_3, mptr, 32), STANDIN_MV16(G_MV_MATRIX_4, mptr, 48)
#define gSPForceMatrix(pkt, mptr)                                            \
    {                                                                        \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_1, mptr, 0);                       \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_2, mptr, 16);                      \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_3, mptr, 32);                      \
        STANDIN_MV16_SET(pkt, G_MV_MATRIX_4, mptr, 48);                      \
    }

/* clang-format on */

#endif /* TESSEL_TEST_STANDIN_F3D_H */
