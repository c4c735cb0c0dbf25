// The listings of every macro that gbi_extra.h defines, compiled back with it:
// texture, tile and palette loads, the raw command forms, the short macros,
// the fixed-point conversions and the presets give back the very words; and
// with the stand-in header, the names of combiner inputs, other-mode fields
// and command parameters give back the values they print for.
#include <gtest/gtest.h>

#include "format/format.h"
#include "gbi/round_trip.h"

namespace tessel::test {
namespace {

using encode::command_list;
using encode::op;
using encode::texture_load;
using encode::tile_params;

// Image format codes as the RDP takes them in its image and tile commands; they go straight into
// texture_load::fmt.
constexpr uint32_t RGBA = 0, YUV = 1, CI = 2, IA = 3, I = 4;
// A size code n means 4 << n bits per texel: B4 is 4 bits, B16 is 16 and B32 is 32.
constexpr uint32_t B4 = 0, B8 = 1, B16 = 2, B32 = 3;
// These are separate bits and can be joined: MIRROR | CLAMP is 3.
constexpr uint32_t MIRROR = 1, CLAMP = 2;

// The runs under the short names the tables use.
command_list block(const texture_load &t) { return encode::block_load_run(t); }
// A tile load takes its extent from the rectangle in the texture_load, so the cases in
// tile_loads() pass a height of 0.
command_list tile(const texture_load &t) { return encode::tile_load_run(t); }

texture_load texture(uint32_t fmt, uint32_t siz, uint32_t width, uint32_t height)
{
    // Fields not set here keep what texture_load gives them, among them tmem, rtile and the tile
    // corners. The helpers below take such a description by value and return the changed copy.
    // Each sets fields that no other one touches, so they can be nested in any order.
    texture_load t;
    t.timg = 0x06001000;
    t.fmt = fmt;
    t.siz = siz;
    t.width = width;
    t.height = height;
    return t;
}

// pal is written even when the argument is left out, which puts palette 0 back. tmem and rtile
// decide which family of load macros a case expects; see block_loads().
texture_load with(texture_load t, uint32_t tmem, uint32_t rtile, uint32_t pal = 0)
{
    t.tmem = tmem;
    t.rtile = rtile;
    t.pal = pal;
    return t;
}

// Goes with the macros whose names end in S, for images whose odd rows are already swapped in
// memory.
texture_load swapped(texture_load t)
{
    t.swapped = true;
    return t;
}

// Separate from the format code: the YUV cases pass the YUV format to texture() and also set this
// flag, and expect the Yuv macros.
texture_load yuv(texture_load t)
{
    t.yuv = true;
    return t;
}

// Replaces the wrap, mask and shift settings as a whole, not only those that differ.
texture_load wrapped(texture_load t, const tile_params &p)
{
    t.tile = p;
    return t;
}

// A tile of the image t, in whole texels.
texture_load rect(texture_load t, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t lrt)
{
    // The lower right corner belongs to the tile: 0 to 16 is 17 texels wide, as in
    // texture_tile_yuv_17_wide.
    t.uls = uls;
    t.ult = ult;
    t.lrs = lrs;
    t.lrt = lrt;
    return t;
}

// The six values are all different (2, 3, 5, 6, 1 and 15), so two arguments exchanged in a listing
// would change the words.
const tile_params clamped = {CLAMP, MIRROR | CLAMP, 5, 6, 1, 15};

std::vector<gbi_case> block_loads()
{
    // The load tile and address choose the macro: rtile other than 0 expects a gsDPLoadMultiBlock
    // form, rtile 0 with tmem other than 0 the form with a leading underscore, and both 0 the
    // plain one. Odd sizes test the rounding: 3 by 3 at 8 bits is 9 bytes, loaded as 5 texels of
    // 16 bits, and a row of 2 texels at 16 bits is 4 bytes, yet takes a whole 8-byte TMEM word. 64
    // by 64 at 32 bits is 4096 texels, more than the 2048 one block load counts.
    return {
        {"multi_block_yuv_s", block(swapped(yuv(with(texture(YUV, B16, 32, 16), 0x100, 1)))), "gsDPLoadMultiBlockYuvS"},
        {"multi_block_yuv", block(yuv(with(texture(YUV, B16, 24, 8), 0, 2))), "gsDPLoadMultiBlockYuv"},
        {"multi_block_4b_s", block(swapped(with(texture(CI, B4, 16, 16), 0x80, 1, 3))), "gsDPLoadMultiBlock_4bS"},
        {"multi_block_4b", block(with(texture(I, B4, 64, 32), 0, 6)), "gsDPLoadMultiBlock_4b"},
        {"multi_block_s", block(swapped(wrapped(with(texture(RGBA, B16, 32, 32), 0, 1), clamped))),
         "gsDPLoadMultiBlockS"},
        {"multi_block_32b", block(with(texture(RGBA, B32, 32, 32), 0x40, 5)), "gsDPLoadMultiBlock"},
        {"multi_block_tmem_0", block(with(texture(RGBA, B16, 32, 32), 0, 1)), "gsDPLoadMultiBlock"},
        {"texture_block_yuv_s_tmem", block(swapped(yuv(with(texture(YUV, B16, 32, 32), 0x100, 0)))),
         "_gsDPLoadTextureBlockYuvS"},
        {"texture_block_yuv_tmem", block(yuv(with(texture(YUV, B16, 16, 4), 0x80, 0))), "_gsDPLoadTextureBlockYuv"},
        {"texture_block_4b_s_tmem", block(swapped(with(texture(CI, B4, 32, 16), 0x100, 0, 15))),
         "_gsDPLoadTextureBlock_4bS"},
        {"texture_block_4b_tmem", block(with(texture(IA, B4, 8, 8), 0x1FF, 0)), "_gsDPLoadTextureBlock_4b"},
        {"texture_block_s_tmem", block(swapped(with(texture(IA, B8, 64, 32), 0x100, 0))), "_gsDPLoadTextureBlockS"},
        {"texture_block_tmem", block(with(texture(RGBA, B16, 32, 32), 0x100, 0)), "_gsDPLoadTextureBlock"},
        {"texture_block_yuv_s", block(swapped(yuv(texture(YUV, B16, 64, 16)))), "gsDPLoadTextureBlockYuvS"},
        {"texture_block_yuv", block(yuv(texture(YUV, B16, 40, 8))), "gsDPLoadTextureBlockYuv"},
        {"texture_block_4b_s", block(swapped(texture(I, B4, 5, 5))), "gsDPLoadTextureBlock_4bS"},
        {"texture_block_4b", block(with(texture(CI, B4, 16, 16), 0, 0, 2)), "gsDPLoadTextureBlock_4b"},
        {"texture_block_s", block(swapped(texture(RGBA, B16, 8, 8))), "gsDPLoadTextureBlockS"},
        {"texture_block_16b", block(texture(RGBA, B16, 32, 32)), "gsDPLoadTextureBlock"},
        {"texture_block_8b_3x3", block(texture(I, B8, 3, 3)), "gsDPLoadTextureBlock"},
        {"texture_block_8b_wrapped", block(wrapped(texture(IA, B8, 64, 32), clamped)), "gsDPLoadTextureBlock"},
        {"texture_block_32b_64x64", block(texture(RGBA, B32, 64, 64)), "gsDPLoadTextureBlock"},
        {"texture_block_16b_narrow", block(texture(RGBA, B16, 2, 40)), "gsDPLoadTextureBlock"},
    };
}

std::vector<gbi_case> tile_loads()
{
    // The macro follows from rtile and tmem as in block_loads(). Rectangles that start away from 0
    // check that the listing gives back both corners and not just a size: 100 to 131 by 50 to 65
    // is a 32 by 16 tile out of an image 320 texels wide.
    return {
        {"multi_tile_yuv", tile(yuv(rect(with(texture(YUV, B16, 64, 0), 0x40, 1), 8, 4, 39, 19))),
         "gsDPLoadMultiTileYuv"},
        {"multi_tile_4b", tile(rect(with(texture(CI, B4, 128, 0), 0, 2, 5), 16, 0, 47, 31)), "gsDPLoadMultiTile_4b"},
        {"multi_tile", tile(with(texture(RGBA, B16, 64, 0), 0, 2)), "gsDPLoadMultiTile"},
        {"texture_tile_yuv_tmem", tile(yuv(with(texture(YUV, B16, 64, 0), 0x100, 0))), "_gsDPLoadTextureTileYuv"},
        {"texture_tile_4b_tmem", tile(rect(with(texture(I, B4, 64, 0), 0x80, 0), 2, 2, 17, 9)),
         "_gsDPLoadTextureTile_4b"},
        {"texture_tile_tmem", tile(wrapped(with(texture(RGBA, B16, 64, 0), 0x100, 0), clamped)),
         "_gsDPLoadTextureTile"},
        {"texture_tile_yuv", tile(yuv(texture(YUV, B16, 32, 0))), "gsDPLoadTextureTileYuv"},
        {"texture_tile_yuv_17_wide", tile(yuv(rect(texture(YUV, B16, 64, 0), 0, 0, 16, 7))), "gsDPLoadTextureTileYuv"},
        {"texture_tile_4b", tile(texture(CI, B4, 64, 0)), "gsDPLoadTextureTile_4b"},
        {"texture_tile_16b", tile(texture(RGBA, B16, 64, 0)), "gsDPLoadTextureTile"},
        {"texture_tile_32b_offset", tile(rect(texture(RGBA, B32, 320, 0), 100, 50, 131, 65)), "gsDPLoadTextureTile"},
        {"texture_tile_8b", tile(rect(texture(IA, B8, 256, 0), 7, 3, 30, 10)), "gsDPLoadTextureTile"},
    };
}

// Count first, then the TMEM address in 8-byte words, then the palette's address in memory.
command_list palette(uint32_t count, uint32_t tmem, uint32_t dram) { return encode::tlut_load_run(count, tmem, dram); }

std::vector<gbi_case> palette_loads()
{
    // Palettes of 16 colors start at TMEM word 256 and lie 16 words apart, so palette n is at 256
    // + 16 * n and 496 is palette 15. 264 falls between two palettes and expects the general
    // gsDPLoadTLUT. So do 256 entries that start at 384 instead of 256, and a count of 4, which
    // neither short macro has.
    return {
        {"tlut_pal16_first", palette(16, 256, 0x06002000), "gsDPLoadTLUT_pal16"},
        {"tlut_pal16_last", palette(16, 496, 0x06002000), "gsDPLoadTLUT_pal16"},
        {"tlut_pal256", palette(256, 256, 0x80100000), "gsDPLoadTLUT_pal256"},
        {"tlut_between_palettes", palette(16, 264, 0x06002000), "gsDPLoadTLUT"},
        {"tlut_256_higher", palette(256, 384, 0x06002000), "gsDPLoadTLUT"},
        {"tlut_4_entries", palette(4, 256, 0x06002000), "gsDPLoadTLUT"},
    };
}

std::vector<gbi_case> raw_forms()
{
    // These cases fall just outside the short macros. The long light moves 32 bytes where
    // gsSPLight moves 16; display list flag 2 is neither the call (0) nor the branch (1). The
    // render-mode case sets 28 bits from shift 3 where gsDPSetRenderMode sets 29. The short cycle
    // type sets 1 bit at shift 20 where the field has 2, and its data also has bit 13, outside the
    // bits being set. load_ucode and branch_z come without the half1 that would make them fold.
    return {
        {"half1", {encode::half1(0x12345678)}, "gsDPHalf1"},
        {"half2", {encode::half2(0xFFFF0001)}, "gsDPHalf2"},
        {"tex_rect", {encode::tex_rect(0xFFF, 1, 0x4FC, 0x3FF, 3)}, "gsTexRect"},
        {"tex_rect_flip", {encode::tex_rect_flip(0, 0x100, 0x500, 0x3C0, 7)}, "gsTexRectFlip"},
        {"move_mem_texture_attributes", {encode::move_mem(16, 0x96, 0x06000040)}, "gsMoveMem"},
        {"move_mem_one_matrix_part", {encode::move_mem(16, 0x9E, 0x80200000)}, "gsMoveMem"},
        {"move_mem_long_light", {encode::move_mem(32, 0x86, 0x06000080)}, "gsMoveMem"},
        {"load_ucode", {encode::load_ucode(0x04001000, 0x1000)}, "gsLoadUcode"},
        {"branch_z_half_depth", {encode::branch_z(3, 0x01FF8000)}, "gsBranchZ"},
        {"branch_z_near", {encode::branch_z(0, 0)}, "gsBranchZ"},
        {"display_list_flag_2", {{op(0x06) | 2 << 16, 0x06000000}}, "gsDisplayList", true},
        {"other_mode_lo_unknown_field", {encode::set_othermode_l(1, 2, 4)}, "gsSPSetOtherModeLo", true},
        {"other_mode_lo_render_mode", {encode::set_othermode_l(3, 28, 0x00552078)}, "gsSPSetOtherModeLo", true},
        {"other_mode_hi_short_cycle_type", {encode::set_othermode_h(20, 1, 0x00102000)}, "gsSPSetOtherModeHi", true},
        {"other_mode_hi_every_field", {encode::set_othermode_h(22, 2, 0x00BFFFF0)}, "gsSPSetOtherModeHi", true},
    };
}

std::vector<gbi_case> short_macros()
{
    // half1 carries the address that the next command has no room for, here the display list to
    // branch to. It has to come first and directly before its command for the two to fold.
    command_list branch = {encode::half1(0x06001000), encode::branch_z(10, 0x02FF4000)};
    // Here half1 holds the address of the microcode's data, and load_ucode that of its text and
    // the data size. 0x800 is the size that gsSPLoadUcode fills in by itself.
    command_list ucode = {encode::half1(0x00123000), encode::load_ucode(0x00100000, 0x800)};
    // Same addresses as above, so the size alone decides: 0x1000 has to be spelled out, which
    // takes gsSPLoadUcodeEx.
    command_list ucode_ex = {encode::half1(0x00123000), encode::load_ucode(0x00100000, 0x1000)};
    std::vector<gbi_case> cases = {
        {"sp_no_op", {{0, 0}}, "gsSPNoOp"},
        {"dp_no_op_tag", {{op(0xC0), 0x12345678}}, "gsDPNoOpTag"},
        {"fog_factor_zero_multiplier", {encode::move_word(8, 0, 0x0000FFFF)}, "gsSPFogFactor"},
        {"fog_factor_out_of_range", {encode::move_word(8, 0, 0xFFFF1234)}, "gsSPFogFactor"},
        {"light_color_first",
         {encode::move_word(10, 0, 0xFF8000FF), encode::move_word(10, 4, 0xFF8000FF)},
         "gsSPLightColor"},
        {"light_color_last",
         {encode::move_word(10, 224, 0x00000000), encode::move_word(10, 228, 0x00000000)},
         "gsSPLightColor"},
        {"texture_rectangle", encode::texture_rectangle(0xFFF, 1, 0x3FF, 0x4FC, 0, 0x014D, 0xFFE0, 0xFFFF, 0x7FFF),
         "gsSPTextureRectangle"},
        {"texture_rectangle_extremes", encode::texture_rectangle(0, 0, 4, 4, 1, 0x7FFF, 0x8000, 0x8000, 0x0155),
         "gsSPTextureRectangle"},
        {"texture_rectangle_printed_low", encode::texture_rectangle(0, 0, 4, 4, 0, 321, 0xFEBF, 1, 0xFFFF),
         "gsSPTextureRectangle"},
        {"texture_rectangle_flip",
         encode::texture_rectangle_flip(0x28, 0x28, 0x128, 0xA8, 2, 0x0020, 0x0040, 0x0400, 0x0400),
         "gsSPTextureRectangleFlip"},
        {"branch_less_z", branch, "gsSPBranchLessZ"},
        {"load_ucode_with_data_size", ucode, "gsSPLoadUcode"},
        {"load_ucode_ex", ucode_ex, "gsSPLoadUcodeEx"},
        {"set_lights_segmented", encode::set_lights(0x06000200, 1), "gsSPSetLights1"},
    };
    // These lights sit at a direct address (0x80123450), while set_lights_segmented above uses one
    // in segment 6; the expected macro differs only by the count.
    for (uint32_t k = 1; k <= 7; ++k)
        cases.push_back(
            {"set_lights" + std::to_string(k), encode::set_lights(0x80123450, k), "gsSPSetLights" + std::to_string(k)});
    return cases;
}

// The fixed-point macros in the platform commands that carry them. Values
// "printed low" have six digits below the exact value, so that only rounding
// to the nearest gives the field back.
std::vector<gbi_case> fixed_point()
{
    // Worked for two fields: texture scale 5 is 5 / 65536, printed as 7.62939e-05, which times
    // 65536 is about 4.999997. Key width 5 is 5 / 256 = 0.01953125, printed as 0.0195312, which
    // times 256 is about 4.99999. Truncation would give 4 in both. Key widths are signed with 8
    // fraction bits in 12, so 0x800 is -8 and 0x7FF is just below 8. Tile sizes have 2 fraction
    // bits: 0x001 is 0.25 and 0x4FC is 319.
    return {
        {"texture_scale_extremes", {encode::texture(0xFFFF, 0x0001, 0, 0, 1)}, "gsSPTexture"},
        {"texture_scale_printed_low", {encode::texture(5, 0xFFFF, 7, 7, 1)}, "gsSPTexture"},
        {"texture_scale_halves", {encode::texture(0x8000, 0x0800, 2, 1, 0)}, "gsSPTexture"},
        {"key_width_lowest", {{op(0xEB), 0x08001234}}, "gsDPSetKeyR"},
        {"key_width_minus_one", {{op(0xEB), 0x0FFF1234}}, "gsDPSetKeyR"},
        {"key_width_printed_low", {{op(0xEB), 0x00051234}}, "gsDPSetKeyR"},
        {"key_width_printed_low_negative", {{op(0xEB), 0x0FFB1234}}, "gsDPSetKeyR"},
        {"key_width_highest", {{op(0xEB), 0x07FF1234}}, "gsDPSetKeyR"},
        {"prim_color_levels", {encode::prim_color(0xFF, 0x01, 0x11223344)}, "gsDPSetPrimColor"},
        {"prim_color_printed_low", {encode::prim_color(5, 0xFB, 0x11223344)}, "gsDPSetPrimColor"},
        {"prim_color_half_level", {encode::prim_color(0x80, 0x00, 0xFFFFFFFF)}, "gsDPSetPrimColor"},
        {"tile_size_fractions", {encode::set_tile_size(1, 0x001, 0x004, 0xFFC, 0x3FF)}, "gsDPSetTileSize"},
        {"tile_size_whole", {encode::set_tile_size(0, 0, 0, 0x4FC, 0xFFF)}, "gsDPSetTileSize"},
    };
}

// Turns a preset's name into a test name, for which GoogleTest allows only letters, digits and
// underscores. "A, B" becomes "A__B"; names that differ only in punctuation would end up the same,
// and results are looked up by name.
std::string identifier(std::string name)
{
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// A preset's inputs as the fields of a combine command.
encode::combine_cycle combine_inputs(const cc_cycle &c)
{
    // The conversion is written out because a braced list rejects a signed variable for an
    // unsigned field as narrowing. The order is that of combine_cycle: color a, b, c, d, then
    // alpha a, b, c, d.
    auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    return {u(c.a), u(c.b), u(c.c), u(c.d), u(c.aa), u(c.ab), u(c.ac), u(c.ad)};
}

// Every render-mode preset pair, the cycle-1 presets without a twin, and
// every combiner preset that a listing can name.
std::vector<gbi_case> presets()
{
    // Each dither field is 2 bits wide and the data is already in place: at shift 4, 0x30 is value
    // 3 and 0x20 is value 2; at shift 6, 0x40 is value 1 and 0xC0 is value 3.
    std::vector<gbi_case> cases = {
        {"alpha_dither_disable", {encode::set_othermode_h(4, 2, 0x30)}, "gsDPSetAlphaDither"},
        {"alpha_dither_pattern", {encode::set_othermode_h(4, 2, 0x00)}, "gsDPSetAlphaDither"},
        {"alpha_dither_noise", {encode::set_othermode_h(4, 2, 0x20)}, "gsDPSetAlphaDither"},
        {"color_dither_bayer", {encode::set_othermode_h(6, 2, 0x40)}, "gsDPSetColorDither"},
        {"color_dither_disable", {encode::set_othermode_h(6, 2, 0xC0)}, "gsDPSetColorDither"},
    };
    // Rows come in twos, the cycle-1 preset and its cycle-2 twin, and together they make the full
    // 29-bit render mode. This relies on an even RM_PRESET_COUNT, since row + 1 is read each time.
    // The case takes the name of the first row.
    for (int row = 0; row < RM_PRESET_COUNT; row += 2) {
        uint32_t mode = rm_preset_table[row].value | rm_preset_table[row + 1].value;
        cases.push_back(
            {identifier(rm_preset_table[row].name), {encode::set_othermode_l(3, 29, mode)}, "gsDPSetRenderMode"});
    }
    // No twin is joined in, so the listing has to name the cycle-1 preset without a partner. The
    // suffix keeps the case names apart from those of the pairs above.
    for (const rm_preset &p : rm_cycle1_extra)
        cases.push_back(
            {identifier(p.name) + "_alone", {encode::set_othermode_l(3, 29, p.value)}, "gsDPSetRenderMode"});
    // A preset from each of two families: 0xC8000000 is the fog blend of cycle 1 and 0x00112078
    // the second-cycle half of a surface mode.
    cases.push_back(
        {"G_RM_FOG_SHADE_A_with_surface", {encode::set_othermode_l(3, 29, 0xC8112078)}, "gsDPSetRenderMode"});

    // Both cycles get the same inputs, so a single preset accounts for the whole command.
    // find_cc_preset() finds a preset by its inputs, and a row is tested only if the search leads
    // back to that row.
    for (int row = 0; row < CC_PRESET_COUNT; ++row) {
        const cc_cycle &c = cc_preset_table[row].inputs;
        if (find_cc_preset(c) != row)
            continue; // never listed: an earlier preset has the same inputs
        encode::combine_cycle inputs = combine_inputs(c);
        cases.push_back(
            {identifier(cc_preset_table[row].name), {encode::set_combine(inputs, inputs)}, "gsDPSetCombineMode"});
    }
    return cases;
}

// Every input of every position of gsDPSetCombineLERP under the stand-in's
// names: each selector below the zero codes, and the zero that the names
// give back. No preset has these inputs.
std::vector<gbi_case> combiner_inputs()
{
    std::vector<gbi_case> cases;
    // 7 is the highest code of the 3-bit fields, d and the four alpha inputs. a and b have 4 bits
    // and c has 5, so their higher codes need the cases that follow.
    for (uint32_t v = 0; v < 8; ++v) {
        encode::combine_cycle every = {v, v, v, v, v, v, v, v};
        cases.push_back(
            {"combine_every_input_" + std::to_string(v), {encode::set_combine(every, every)}, "gsDPSetCombineLERP"});
    }
    // c from 8 to 15 (the sources' alphas, the fractions and K5), with the
    // zeros that the names give back in a, b and d.
    for (uint32_t c = 8; c < 16; ++c) {
        // 15 is a zero code for a and b, and 7 is the one for d, which leaves c as the only color
        // input under test. The alpha inputs use the spare fields to run from 0 (c = 8) to 7 (c =
        // 15).
        encode::combine_cycle inputs = {15, 15, c, 7, c - 8, c - 8, c - 8, c - 8};
        cases.push_back(
            {"combine_input_c_" + std::to_string(c), {encode::set_combine(inputs, inputs)}, "gsDPSetCombineLERP"});
    }
    // The reverse of the loop above: 31 is the zero code of the 5-bit c, while the other seven
    // inputs are real selectors.
    encode::combine_cycle zero_c = {3, 4, 31, 5, 1, 2, 3, 4};
    cases.push_back({"combine_input_c_zero", {encode::set_combine(zero_c, zero_c)}, "gsDPSetCombineLERP"});
    return cases;
}

// Every othermode-H field value with a name, and every render-mode flag and
// blender input (with no preset to explain them), under the stand-in's
// names. The commands set no field that a single-field macro sets (shift 22
// of the high word, shift 1 of the low word), so only -i lists them.
std::vector<gbi_case> other_mode_names()
{
    // The three values step the fields through their named codes side by side. The cycle type, 2
    // bits at shift 20, is 0, 1 and 2 in turn, and so is the alpha dither at shift 4.
    std::vector<gbi_case> cases = {
        {"other_mode_hi_first_names", {encode::set_othermode_h(22, 2, 0)}, "gsSPSetOtherModeHi", true},
        {"other_mode_hi_second_names", {encode::set_othermode_h(22, 2, 0x009BA450)}, "gsSPSetOtherModeHi", true},
        {"other_mode_hi_third_names", {encode::set_othermode_h(22, 2, 0x0024FDA0)}, "gsSPSetOtherModeHi", true},
    };
    // Four modes are enough because each 2-bit field takes k or a rotation of it, and so meets all
    // four of its codes. For k = 2 the low half is 2 | 0x1028 | 0x200 | 0x800 = 0x1A2A.
    for (uint32_t k = 0; k < 4; ++k) {
        // Alpha compare k, the depth source, single flags in turn, the two
        // 2-bit flag fields k, and each blender place j of cycle 1 input
        // k + j, of cycle 2 input k + j + 2 (all modulo 4).
        uint32_t mode = k | (k & 1) << 2 | (k & 1 ? 0x70F8u : k == 2 ? 0x1028u : 0) | k << 8 | k << 10;
        // The blender inputs fill the high half, cycle 1 at shifts 30, 26, 22 and 18 and cycle 2
        // at 28, 24, 20 and 16. For k = 2, cycle 1 gets 2, 3, 0, 1 and cycle 2 gets 0, 1, 2, 3,
        // which makes 0x8D27 and the whole mode 0x8D271A2A.
        for (uint32_t j = 0; j < 4; ++j)
            mode |= ((k + j) % 4) << (30 - 4 * j) | ((k + j + 2) % 4) << (28 - 4 * j);
        cases.push_back({"other_mode_lo_names_" + std::to_string(k),
                         {encode::set_othermode_l(1, 2, mode)},
                         "gsSPSetOtherModeLo",
                         true});
    }
    return cases;
}

// The named parameters of RSP and RDP commands under the stand-in's names:
// movemem and moveword targets, the offsets of clip ratios, light colors,
// vertices and matrices, the matrix flags and stacks, the conversion
// coefficients and the scissor modes.
std::vector<gbi_case> parameter_names()
{
    std::vector<gbi_case> cases;
    // 16 even indices, named in decimal from move_mem_index_128 to move_mem_index_158. The size of
    // 8 bytes is not the 16 of a viewport or a light, so gsMoveMem is expected throughout.
    for (uint32_t index = 0x80; index <= 0x9E; index += 2)
        cases.push_back(
            {"move_mem_index_" + std::to_string(index), {encode::move_mem(8, index, 0x80100000)}, "gsMoveMem"});
    for (uint32_t offset : {4u, 12u, 20u, 28u})
        cases.push_back(
            {"move_word_clip_" + std::to_string(offset), {encode::move_word(4, offset, 0x00010002)}, "gsMoveWd"});
    // Light colors are 32 bytes apart here, against 24 in F3DEX2, so the last word is at 224 + 4 =
    // 228. A single word of a pair does not fold into gsSPLightColor.
    for (uint32_t offset = 0; offset < 256; offset += 32)
        for (uint32_t half : {0u, 4u})
            cases.push_back({"move_word_light_color_" + std::to_string(offset + half),
                             {encode::move_word(10, offset + half, 0xFF8000FF)},
                             "gsMoveWd"});
    // Offset 4 again avoids the short macros that write at offset 0. Index 0 is left to the loop
    // over insert_matrix, since in this encoding it expects gsSPInsertMatrix at every offset
    // tried.
    for (uint32_t index : {2u, 8u, 12u, 14u})
        cases.push_back(
            {"move_word_index_" + std::to_string(index), {encode::move_word(index, 4, 0x12345678)}, "gsMoveWd"});
    // 6 is vertex 3 doubled, as in F3DEX2, but under opcode 0xB2: offset 16 gives 0xB2100006.
    for (uint32_t where = 16; where <= 28; where += 4)
        cases.push_back(
            {"modify_vertex_" + std::to_string(where), {{op(0xB2) | where << 16 | 6, 0x00FF00FF}}, "gsSPModifyVertex"});
    // 16 offsets, 4 bytes apart, cover the 64 bytes of a matrix.
    for (uint32_t where = 0; where < 64; where += 4)
        cases.push_back(
            {"insert_matrix_" + std::to_string(where), {encode::move_word(0, where, 0x00010002)}, "gsSPInsertMatrix"});
    // 0x1A has bits above the three matrix flags, so the listing must keep them beside the named
    // ones; its case is called matrix_26.
    for (uint32_t params : {0u, 1u, 2u, 4u, 7u, 0x1Au})
        cases.push_back({"matrix_" + std::to_string(params), {encode::matrix(0x06000000, params)}, "gsSPMatrix"});
    // The argument is the stack to pop, 0 for modelview and 1 for projection, and not a count as
    // in F3DEX2.
    for (uint32_t stack : {0u, 1u})
        cases.push_back({"pop_matrix_" + std::to_string(stack), {encode::pop_matrix(stack)}, "gsSPPopMatrix"});
    // Six signed 9-bit coefficients: 175, -43, -89, 222, 114 and 42. The third is split across the
    // words, 0xD at the bottom of the first and 7 at the top of the second: 13 * 32 + 7 = 423, and
    // 423 - 512 = -89.
    cases.push_back({"convert_yuv", {{0xEC15FD5D, 0x3B78E42A}}, "gsDPSetConvert"});
    // The mode sits above the lower right corner, which has 2 fraction bits: 0x500 is 320 and
    // 0x3C0 is 240. Mode 1 is skipped, as it is not one of the named scissor modes.
    for (uint32_t mode : {0u, 2u, 3u})
        cases.push_back(
            {"scissor_mode_" + std::to_string(mode), {{0xED000000, mode << 24 | 0x005003C0}}, "gsDPSetScissor"});
    return cases;
}

std::vector<gbi_case> all_cases()
{
    // A new group needs an entry here and an INSTANTIATE line below. Without the entry its tests
    // find no result; without the line its cases are run but no test checks them.
    std::vector<gbi_case> all;
    for (auto group : {block_loads, tile_loads, palette_loads, raw_forms, short_macros, fixed_point, presets,
                       combiner_inputs, other_mode_names, parameter_names})
        for (gbi_case &c : group())
            all.push_back(std::move(c));
    return all;
}

// Listed, compiled and run once for all cases.
const gbi_result &result_of(const gbi_case &c)
{
    // Called without a target, so run_round_trips() uses its default one, unlike in the Fast3D and
    // F3DEX2 files. Ten groups share this map, so a case name must be unique among all of them and
    // not just in its own group.
    static const std::map<std::string, gbi_result> results = run_round_trips(all_cases());
    return results.at(c.name);
}

// Empty on purpose of TEST_P alone: the cases share their state through result_of(), not through
// the fixture, which GoogleTest builds anew for each test.
class gbi_extra : public testing::TestWithParam<gbi_case> {};

TEST_P(gbi_extra, ListingCompilesBackToItsWords) { expect_round_trip(result_of(GetParam())); }

// The cases are generated again here, so presets() and the other groups that compute their names
// must give the same names as in all_cases().
INSTANTIATE_TEST_SUITE_P(block_loads, gbi_extra, testing::ValuesIn(block_loads()), case_name);
INSTANTIATE_TEST_SUITE_P(tile_loads, gbi_extra, testing::ValuesIn(tile_loads()), case_name);
INSTANTIATE_TEST_SUITE_P(palette_loads, gbi_extra, testing::ValuesIn(palette_loads()), case_name);
INSTANTIATE_TEST_SUITE_P(raw_forms, gbi_extra, testing::ValuesIn(raw_forms()), case_name);
INSTANTIATE_TEST_SUITE_P(short_macros, gbi_extra, testing::ValuesIn(short_macros()), case_name);
INSTANTIATE_TEST_SUITE_P(fixed_point, gbi_extra, testing::ValuesIn(fixed_point()), case_name);
INSTANTIATE_TEST_SUITE_P(presets, gbi_extra, testing::ValuesIn(presets()), case_name);
INSTANTIATE_TEST_SUITE_P(combiner_inputs, gbi_extra, testing::ValuesIn(combiner_inputs()), case_name);
INSTANTIATE_TEST_SUITE_P(other_mode_names, gbi_extra, testing::ValuesIn(other_mode_names()), case_name);
INSTANTIATE_TEST_SUITE_P(parameter_names, gbi_extra, testing::ValuesIn(parameter_names()), case_name);

} // namespace
} // namespace tessel::test
