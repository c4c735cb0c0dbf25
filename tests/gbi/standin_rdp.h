/* Test-only stand-in for the part of a platform GBI header that every
 * microcode shares: the types, the hardware's constants and the helpers
 * that build a command from its fields. Included by the stand-in of each
 * microcode. */
#ifndef TESSEL_TEST_STANDIN_RDP_H
#define TESSEL_TEST_STANDIN_RDP_H
/* clang-format off */

/* A command: its two words first (double aligns it to 8 bytes in C89). */
typedef union {
    struct {
        unsigned int w0, w1;
    } words;
    double force_alignment;
} Gfx;

/* The data a model's lists point at, laid out as the platform lays them
 * out: lights (an ambient part, then directional lights), look-ats,
 * vertices, matrices and viewports, each aligned to 8 bytes. */
typedef struct {
    unsigned char col[3];
    char pad1;
    unsigned char colc[3];
    char pad2;
} Ambient_t;
typedef union {
    Ambient_t l;
    double force_align[1];
} Ambient;
typedef struct {
    unsigned char col[3];
    char pad1;
    unsigned char colc[3];
    char pad2;
    signed char dir[3];
    char pad3;
} Light_t;
typedef union {
    Light_t l;
    double force_align[2];
} Light;
typedef struct {
    Ambient a;
    Light l[7];
} Lightsn;
/* The lights structures of one to seven directional lights; Lights0 keeps
 * room for one. */
#define STANDIN_LIGHTS(n, lights) typedef struct { Ambient a; Light l[lights]; } Lights##n;
STANDIN_LIGHTS(0, 1)
STANDIN_LIGHTS(1, 1)
STANDIN_LIGHTS(2, 2)
STANDIN_LIGHTS(3, 3)
STANDIN_LIGHTS(4, 4)
STANDIN_LIGHTS(5, 5)
STANDIN_LIGHTS(6, 6)
STANDIN_LIGHTS(7, 7)
typedef struct {
    Light l[2];
} LookAt;
typedef struct {
    short ob[3];
    unsigned short flag;
    short tc[2];
    unsigned char cn[4];
} Vtx_t;
typedef union {
    Vtx_t v;
    double force_align[2];
} Vtx;
/* The parts of a matrix are 32 bits, as the N64's long. */
typedef union {
    int m[4][4];
    double force_align[8];
} Mtx;
typedef struct {
    short vscale[4];
    short vtrans[4];
} Vp_t;
typedef union {
    Vp_t vp;
    double force_align[2];
} Vp;
typedef unsigned char u8;

/* Lights whose every copy is its colour and every pad 0. */
#define STANDIN_AMB(r, g, b) {{{r, g, b}, 0, {r, g, b}, 0}}
#define STANDIN_DIR(r, g, b, x, y, z) {{{r, g, b}, 0, {r, g, b}, 0, {x, y, z}, 0}}
#define gdSPDefLights1(ar, ag, ab, r1, g1, b1, x1, y1, z1) \
    {STANDIN_AMB(ar, ag, ab), {STANDIN_DIR(r1, g1, b1, x1, y1, z1)}}
#define gdSPDefLights2(ar, ag, ab, r1, g1, b1, x1, y1, z1, r2, g2, b2, x2, y2, z2) \
    {STANDIN_AMB(ar, ag, ab), {STANDIN_DIR(r1, g1, b1, x1, y1, z1), STANDIN_DIR(r2, g2, b2, x2, y2, z2)}}

/* Images and tiles. */
#define G_IM_FMT_RGBA 0
#define G_IM_FMT_YUV 1
#define G_IM_FMT_CI 2
#define G_IM_FMT_IA 3
#define G_IM_FMT_I 4
#define G_IM_SIZ_4b 0
#define G_IM_SIZ_8b 1
#define G_IM_SIZ_16b 2
#define G_IM_SIZ_32b 3
#define G_TX_RENDERTILE 0
#define G_TX_LOADTILE 7
#define G_TX_NOMIRROR 0
#define G_TX_MIRROR 1
#define G_TX_WRAP 0
#define G_TX_CLAMP 2
#define G_TX_NOMASK 0
#define G_TX_NOLOD 0

/* The coefficients of the usual YUV conversion, and the scissor modes. */
#define G_CV_K0 175
#define G_CV_K1 -43
#define G_CV_K2 -89
#define G_CV_K3 222
#define G_CV_K4 114
#define G_CV_K5 42
#define G_SC_NON_INTERLACE 0
#define G_SC_EVEN_INTERLACE 2
#define G_SC_ODD_INTERLACE 3

/* Other-mode shifts and field values (the dithering ones come from
 * gbi_extra.h). */
#define G_MDSFT_ALPHACOMPARE 0
#define G_MDSFT_ZSRCSEL 2
#define G_MDSFT_RENDERMODE 3
#define G_MDSFT_COMBKEY 8
#define G_MDSFT_TEXTCONV 9
#define G_MDSFT_TEXTFILT 12
#define G_MDSFT_TEXTLUT 14
#define G_MDSFT_TEXTLOD 16
#define G_MDSFT_TEXTDETAIL 17
#define G_MDSFT_TEXTPERSP 19
#define G_MDSFT_CYCLETYPE 20
#define G_MDSFT_PIPELINE 23
#define G_CK_NONE 0x000
#define G_CK_KEY 0x100
#define G_TC_CONV 0x000
#define G_TC_FILTCONV 0xA00
#define G_TC_FILT 0xC00
#define G_TF_POINT 0x0000
#define G_TF_BILERP 0x2000
#define G_TF_AVERAGE 0x3000
#define G_TT_NONE 0x0000
#define G_TT_RGBA16 0x8000
#define G_TT_IA16 0xC000
#define G_TL_TILE 0x00000
#define G_TL_LOD 0x10000
#define G_TD_CLAMP 0x00000
#define G_TD_SHARPEN 0x20000
#define G_TD_DETAIL 0x40000
#define G_TP_NONE 0x00000
#define G_TP_PERSP 0x80000
#define G_CYC_1CYCLE 0x000000
#define G_CYC_2CYCLE 0x100000
#define G_CYC_COPY 0x200000
#define G_CYC_FILL 0x300000
#define G_PM_NPRIMITIVE 0x000000
#define G_PM_1PRIMITIVE 0x800000
#define G_AC_NONE 0
#define G_AC_THRESHOLD 1
#define G_AC_DITHER 3
#define G_ZS_PIXEL 0
#define G_ZS_PRIM 4

/* Render-mode flags and blender inputs. */
#define AA_EN 0x8
#define Z_CMP 0x10
#define Z_UPD 0x20
#define IM_RD 0x40
#define CLR_ON_CVG 0x80
#define CVG_DST_CLAMP 0x000
#define CVG_DST_WRAP 0x100
#define CVG_DST_FULL 0x200
#define CVG_DST_SAVE 0x300
#define ZMODE_OPA 0x000
#define ZMODE_INTER 0x400
#define ZMODE_XLU 0x800
#define ZMODE_DEC 0xC00
#define CVG_X_ALPHA 0x1000
#define ALPHA_CVG_SEL 0x2000
#define FORCE_BL 0x4000
#define G_BL_CLR_IN 0
#define G_BL_CLR_MEM 1
#define G_BL_CLR_BL 2
#define G_BL_CLR_FOG 3
#define G_BL_A_IN 0
#define G_BL_A_FOG 1
#define G_BL_A_SHADE 2
#define G_BL_1MA 0
#define G_BL_A_MEM 1
#define G_BL_1 2
#define G_BL_0 3
#define GBL_c1(m1a, m1b, m2a, m2b) ((m1a) << 30 | (m1b) << 26 | (m2a) << 22 | (m2b) << 18)
#define GBL_c2(m1a, m1b, m2a, m2b) ((m1a) << 28 | (m1b) << 24 | (m2a) << 20 | (m2b) << 16)

/* Combiner inputs by position: the color inputs a, b, c, d and the alpha
 * inputs, where 0 and 1 are inputs of their own. */
#define G_CCMUX_COMBINED 0
#define G_CCMUX_TEXEL0 1
#define G_CCMUX_TEXEL1 2
#define G_CCMUX_PRIMITIVE 3
#define G_CCMUX_SHADE 4
#define G_CCMUX_ENVIRONMENT 5
#define G_CCMUX_CENTER 6
#define G_CCMUX_SCALE 6
#define G_CCMUX_COMBINED_ALPHA 7
#define G_CCMUX_TEXEL0_ALPHA 8
#define G_CCMUX_TEXEL1_ALPHA 9
#define G_CCMUX_PRIMITIVE_ALPHA 10
#define G_CCMUX_SHADE_ALPHA 11
#define G_CCMUX_ENV_ALPHA 12
#define G_CCMUX_LOD_FRACTION 13
#define G_CCMUX_PRIM_LOD_FRAC 14
#define G_CCMUX_NOISE 7
#define G_CCMUX_K4 7
#define G_CCMUX_K5 15
#define G_CCMUX_1 6
#define G_CCMUX_0 31
#define G_ACMUX_COMBINED 0
#define G_ACMUX_TEXEL0 1
#define G_ACMUX_TEXEL1 2
#define G_ACMUX_PRIMITIVE 3
#define G_ACMUX_SHADE 4
#define G_ACMUX_ENVIRONMENT 5
#define G_ACMUX_LOD_FRACTION 0
#define G_ACMUX_PRIM_LOD_FRAC 6
#define G_ACMUX_1 6
#define G_ACMUX_0 7

/* ---- Commands ---------------------------------------------------------- */

#define STANDIN_F(v, s, w) (((unsigned int)(v) & ((1U << (w)) - 1U)) << (s))
#define STANDIN_GFX(hi, lo) {{ (hi), (lo) }}
/* An address argument, a pointer or a number, as the command's word. */
#define STANDIN_ADDR(a) ((unsigned int)(unsigned long)(a))
#define STANDIN_SET(pkt, hi, lo)                                             \
    {                                                                        \
        Gfx *standin_g_ = (Gfx *)(pkt);                                      \
        standin_g_->words.w0 = (hi);                                         \
        standin_g_->words.w1 = (lo);                                         \
    }

/* clang-format on */
#endif /* TESSEL_TEST_STANDIN_RDP_H */
