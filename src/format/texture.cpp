// Image format and size, tile numbers, and the clamp, mirror, mask and
// level-of-detail settings of one texture axis.
#include "core/text.h"
#include "format/format.h"
#include "format/lookup.h"

namespace tessel {

namespace {

// clang-format off
constexpr named_value im_fmt_names[] = {
    {0, "G_IM_FMT_RGBA"},
    {1, "G_IM_FMT_YUV"},
    {2, "G_IM_FMT_CI"},
    {3, "G_IM_FMT_IA"},
    {4, "G_IM_FMT_I"},
};

constexpr named_value im_siz_names[] = {
    {0, "G_IM_SIZ_4b"},
    {1, "G_IM_SIZ_8b"},
    {2, "G_IM_SIZ_16b"},
    {3, "G_IM_SIZ_32b"},
};

constexpr named_value tile_names[] = {
    {0, "G_TX_RENDERTILE"},
    {7, "G_TX_LOADTILE"},
};

constexpr named_value tx_mask_names[] = {
    {0, "G_TX_NOMASK"},
};

constexpr named_value tx_shift_names[] = {
    {0, "G_TX_NOLOD"},
};

// Mirror first, then clamp; the other bits are not part of the setting.
constexpr bit_choice cm_bits[] = {
    {0x1, "G_TX_MIRROR", "G_TX_NOMIRROR"},
    {0x2, "G_TX_CLAMP", "G_TX_WRAP"},
};
// clang-format on

constexpr choice_texts cm_texts = build_choice_texts(cm_bits);

// Tile numbers are unsigned.
int32_t fmt_uint(char *buf, uint32_t value, const disasm_options &) { return write_udec(buf, value); }

} // namespace

int32_t fmt_im_fmt(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, im_fmt_names, fmt_int, opts);
}
int32_t fmt_im_siz(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, im_siz_names, fmt_int, opts);
}
int32_t fmt_tile(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, tile_names, fmt_uint, opts);
}
int32_t fmt_cm(char *buf, uint32_t value, const disasm_options &) { return write_choices(buf, value, cm_texts); }
int32_t fmt_tx_mask(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, tx_mask_names, fmt_int, opts);
}
int32_t fmt_tx_shift(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, tx_shift_names, fmt_int, opts);
}

} // namespace tessel
