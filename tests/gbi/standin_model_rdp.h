/* Test-only stand-in for the RDP commands of raw texture loads that a
 * model's lists hold: the texture image, the tile and the block and tile
 * loads. The same for every microcode. */
#ifndef TESSEL_TEST_STANDIN_MODEL_RDP_H
#define TESSEL_TEST_STANDIN_MODEL_RDP_H

/* clang-format off */
#define gsDPSetTextureImage(fmt, siz, width, img)                            \
    STANDIN_GFX(STANDIN_F(0xFD, 24, 8) | STANDIN_F(fmt, 21, 3) |             \
                STANDIN_F(siz, 19, 2) | STANDIN_F((width) - 1, 0, 12), STANDIN_ADDR(img))
#define gsDPSetTile(fmt, siz, line, tmem, tile, palette, cmt, maskt, shiftt, cms, masks, shifts) \
    STANDIN_GFX(STANDIN_F(0xF5, 24, 8) | STANDIN_F(fmt, 21, 3) | STANDIN_F(siz, 19, 2) |      \
                STANDIN_F(line, 9, 9) | STANDIN_F(tmem, 0, 9),                                \
                STANDIN_F(tile, 24, 3) | STANDIN_F(palette, 20, 4) | STANDIN_F(cmt, 18, 2) |  \
                STANDIN_F(maskt, 14, 4) | STANDIN_F(shiftt, 10, 4) | STANDIN_F(cms, 8, 2) |   \
                STANDIN_F(masks, 4, 4) | STANDIN_F(shifts, 0, 4))
#define STANDIN_LOAD_RECT(op, tile, uls, ult, lrs, last)                     \
    STANDIN_GFX(STANDIN_F(op, 24, 8) | STANDIN_F(uls, 12, 12) | STANDIN_F(ult, 0, 12), \
                STANDIN_F(tile, 24, 3) | STANDIN_F(lrs, 12, 12) | STANDIN_F(last, 0, 12))
#define gsDPLoadBlock(tile, uls, ult, lrs, dxt) STANDIN_LOAD_RECT(0xF3, tile, uls, ult, lrs, dxt)
#define gsDPLoadTile(tile, uls, ult, lrs, lrt) STANDIN_LOAD_RECT(0xF4, tile, uls, ult, lrs, lrt)
/* clang-format on */

#endif
