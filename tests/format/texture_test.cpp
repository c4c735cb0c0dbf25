// Image format and size, tile numbers and the per-axis texture settings.
#include <gtest/gtest.h>

#include "format/format.h"
#include "format_cases.h"

namespace tessel {
namespace {

using test::expect_texts;
using test::fmt_case;

TEST(texture_names, ImageFormatAndSize)
{
    const fmt_case cases[] = {
        {fmt_im_fmt, 0, "G_IM_FMT_RGBA"},
        {fmt_im_fmt, 1, "G_IM_FMT_YUV"},
        {fmt_im_fmt, 2, "G_IM_FMT_CI"},
        {fmt_im_fmt, 3, "G_IM_FMT_IA"},
        {fmt_im_fmt, 4, "G_IM_FMT_I"},
        {fmt_im_fmt, 5, "5"},
        {fmt_im_fmt, 7, "7"},
        {fmt_im_fmt, 0xFFFFFFFF, "-1"},
        {fmt_im_siz, 0, "G_IM_SIZ_4b"},
        {fmt_im_siz, 1, "G_IM_SIZ_8b"},
        {fmt_im_siz, 2, "G_IM_SIZ_16b"},
        {fmt_im_siz, 3, "G_IM_SIZ_32b"},
        {fmt_im_siz, 4, "4"},
        {fmt_im_siz, 0xFFFFFFFF, "-1"},
    };
    expect_texts(cases);
}

// Every lookup compares all 32 bits: 8 and 0x100 are not read as 0.
TEST(texture_names, WholeValueIsCompared)
{
    const fmt_case cases[] = {
        {fmt_im_fmt, 8, "8"},       {fmt_im_siz, 8, "8"},     {fmt_tile, 8, "8"},
        {fmt_tx_mask, 8, "8"},      {fmt_tx_shift, 8, "8"},   {fmt_im_fmt, 0x100, "256"},
        {fmt_im_siz, 0x101, "257"}, {fmt_tile, 0x107, "263"}, {fmt_tx_mask, 0x100, "256"},
    };
    expect_texts(cases);
}

// Tile numbers fall back to unsigned decimal, masks and shifts to signed.
TEST(texture_names, TileMaskAndShift)
{
    const fmt_case cases[] = {
        {fmt_tile, 0, "G_TX_RENDERTILE"},
        {fmt_tile, 1, "1"},
        {fmt_tile, 6, "6"},
        {fmt_tile, 7, "G_TX_LOADTILE"},
        {fmt_tile, 0xFFFFFFFF, "4294967295"},
        {fmt_tx_mask, 0, "G_TX_NOMASK"},
        {fmt_tx_mask, 15, "15"},
        {fmt_tx_mask, 0xFFFFFFFF, "-1"},
        {fmt_tx_shift, 0, "G_TX_NOLOD"},
        {fmt_tx_shift, 15, "15"},
        {fmt_tx_shift, 0xFFFFFFFF, "-1"},
    };
    expect_texts(cases);
}

// Always both names, mirror first; bits above bit 1 leave no trace.
TEST(texture_names, ClampAndMirror)
{
    const fmt_case cases[] = {
        {fmt_cm, 0, "G_TX_NOMIRROR | G_TX_WRAP"},           {fmt_cm, 1, "G_TX_MIRROR | G_TX_WRAP"},
        {fmt_cm, 2, "G_TX_NOMIRROR | G_TX_CLAMP"},          {fmt_cm, 3, "G_TX_MIRROR | G_TX_CLAMP"},
        {fmt_cm, 4, "G_TX_NOMIRROR | G_TX_WRAP"},           {fmt_cm, 7, "G_TX_MIRROR | G_TX_CLAMP"},
        {fmt_cm, 0xFFFFFFFE, "G_TX_NOMIRROR | G_TX_CLAMP"},
    };
    expect_texts(cases);
}

} // namespace
} // namespace tessel
