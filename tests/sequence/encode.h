// Encodes display-list commands from their macro arguments: the single RDP
// commands of texture and palette loads, and whole load runs as the GBI
// load macros expand them. Test-only; also usable to generate inputs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tessel::test {

// One command: its two words in host order.
struct gfx {
    uint32_t w0;
    uint32_t w1;
};

using gfx_list = std::vector<gfx>;

// Stores value in bits hi down to lo of word, keeping the other bits.
constexpr uint32_t put(uint32_t word, int hi, int lo, uint32_t value)
{
    uint32_t mask = ((uint32_t{2} << (hi - lo)) - 1) << lo;
    return (word & ~mask) | ((value << lo) & mask);
}

// The value of bits hi down to lo of word.
constexpr uint32_t field(uint32_t word, int hi, int lo) { return (word >> lo) & ((uint32_t{2} << (hi - lo)) - 1); }

constexpr uint32_t opcode_word(uint32_t opcode) { return opcode << 24; }

constexpr gfx load_sync() { return {opcode_word(0xE6), 0}; }
constexpr gfx pipe_sync() { return {opcode_word(0xE7), 0}; }
constexpr gfx tile_sync() { return {opcode_word(0xE8), 0}; }
constexpr gfx full_sync() { return {opcode_word(0xE9), 0}; }

constexpr gfx set_texture_image(uint32_t fmt, uint32_t siz, uint32_t width, uint32_t address)
{
    uint32_t w0 = put(put(put(opcode_word(0xFD), 23, 21, fmt), 20, 19, siz), 11, 0, width - 1);
    return {w0, address};
}

constexpr gfx set_tile(uint32_t fmt, uint32_t siz, uint32_t line, uint32_t tmem, uint32_t tile, uint32_t palette,
                       uint32_t cmt, uint32_t maskt, uint32_t shiftt, uint32_t cms, uint32_t masks, uint32_t shifts)
{
    uint32_t w0 = put(put(put(put(opcode_word(0xF5), 23, 21, fmt), 20, 19, siz), 17, 9, line), 8, 0, tmem);
    uint32_t w1 = put(put(put(put(0, 26, 24, tile), 23, 20, palette), 19, 18, cmt), 17, 14, maskt);
    w1 = put(put(put(put(w1, 13, 10, shiftt), 9, 8, cms), 7, 4, masks), 3, 0, shifts);
    return {w0, w1};
}

// gsDPSetTileSize, gsDPLoadTile and gsDPLoadBlock share one layout.
constexpr gfx tile_rect(uint32_t opcode, uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t lrt)
{
    uint32_t w0 = put(put(opcode_word(opcode), 23, 12, uls), 11, 0, ult);
    uint32_t w1 = put(put(put(0, 26, 24, tile), 23, 12, lrs), 11, 0, lrt);
    return {w0, w1};
}

constexpr gfx set_tile_size(uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t lrt)
{
    return tile_rect(0xF2, tile, uls, ult, lrs, lrt);
}

constexpr gfx load_tile(uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t lrt)
{
    return tile_rect(0xF4, tile, uls, ult, lrs, lrt);
}

constexpr gfx load_block(uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t dxt)
{
    return tile_rect(0xF3, tile, uls, ult, lrs, dxt);
}

// count is the number of palette entries less one, as the command holds it.
constexpr gfx load_tlut_cmd(uint32_t tile, uint32_t count)
{
    return {opcode_word(0xF0), put(put(0, 26, 24, tile), 23, 14, count)};
}

inline constexpr uint32_t LOADTILE = 7;

// The macro arguments of a block or tile load. A 4-bit load (four_bit) has
// siz 0; yuv selects the line of the YUV macros.
struct texture_load {
    uint32_t timg = 0x06000000;
    uint32_t tmem = 0;
    uint32_t rtile = 0;
    uint32_t fmt = 0;
    uint32_t siz = 2;
    uint32_t width = 32;
    uint32_t height = 32;
    uint32_t pal = 0;
    uint32_t cms = 0, cmt = 0;
    uint32_t masks = 0, maskt = 0;
    uint32_t shifts = 0, shiftt = 0;
    // Tile loads only: the rectangle taken from the image, in texels.
    uint32_t uls = 0, ult = 0, lrs = 31, lrt = 31;
    bool swapped = false; // block loads: dxt 0
    bool yuv = false;
    bool four_bit = false; // tile loads: the image goes in as 8-bit texels
};

// 4-bit and 8-bit textures go through texture memory as 16-bit texels.
constexpr uint32_t block_load_siz(uint32_t siz) { return std::max(siz, uint32_t{2}); }

constexpr int32_t texel_bits(uint32_t siz) { return 4 << siz; }

// The seven commands of a block load of t.
inline gfx_list block_load_run(const texture_load &t)
{
    int32_t w = static_cast<int32_t>(t.width), h = static_cast<int32_t>(t.height);
    int32_t bits = texel_bits(t.siz);
    // Texels loaded, one more than the texture holds, counted in 16-bit
    // units for 4-bit and 8-bit textures and in texels otherwise.
    int32_t unit = t.siz < 2 ? 16 : bits;
    int32_t lrs = ((w * h + 1) * bits - 1) / unit - 1;
    // One line of the texture takes `words` 64-bit words (at least one).
    int32_t words = std::max(1, w * bits / 64);
    int32_t dxt = t.swapped ? 0 : (2048 + words - 1) / words;
    int32_t line_bits = w * (t.siz == 3 ? 16 : bits);
    int32_t line = t.yuv ? (w + 7) / 8 : (line_bits + 63) / 64;
    uint32_t siz = block_load_siz(t.siz);
    return {
        set_texture_image(t.fmt, siz, 1, t.timg),
        set_tile(t.fmt, siz, 0, t.tmem, LOADTILE, 0, t.cmt, t.maskt, t.shiftt, t.cms, t.masks, t.shifts),
        load_sync(),
        load_block(LOADTILE, 0, 0, static_cast<uint32_t>(lrs), static_cast<uint32_t>(dxt)),
        pipe_sync(),
        set_tile(t.fmt, t.siz, static_cast<uint32_t>(line), t.tmem, t.rtile, t.pal, t.cmt, t.maskt, t.shiftt, t.cms,
                 t.masks, t.shifts),
        set_tile_size(t.rtile, 0, 0, (t.width - 1) * 4, (t.height - 1) * 4),
    };
}

// The seven commands of a tile load of t: width is the image's width, the
// rectangle (uls, ult)-(lrs, lrt) the part loaded.
inline gfx_list tile_load_run(const texture_load &t)
{
    int32_t texels = static_cast<int32_t>(t.lrs) - static_cast<int32_t>(t.uls) + 1;
    int32_t line = 0;
    if (t.yuv)
        line = (texels + 7) / 8;
    else if (t.four_bit)
        line = (texels / 2 + 7) / 8;
    else
        line = ((t.siz < 2 ? texel_bits(t.siz) : 16) * texels + 63) / 64;
    uint32_t siz = t.four_bit ? 0 : t.siz;
    uint32_t image_siz = t.four_bit ? 1 : block_load_siz(t.siz);
    uint32_t image_width = t.four_bit ? t.width / 2 : t.width;
    uint32_t s_scale = t.four_bit ? 2 : 4;
    uint32_t l = static_cast<uint32_t>(line);
    return {
        set_texture_image(t.fmt, image_siz, image_width, t.timg),
        set_tile(t.fmt, image_siz, l, t.tmem, LOADTILE, 0, t.cmt, t.maskt, t.shiftt, t.cms, t.masks, t.shifts),
        load_sync(),
        load_tile(LOADTILE, t.uls * s_scale, t.ult * 4, t.lrs * s_scale, t.lrt * 4),
        pipe_sync(),
        set_tile(t.fmt, siz, l, t.tmem, t.rtile, t.pal, t.cmt, t.maskt, t.shiftt, t.cms, t.masks, t.shifts),
        set_tile_size(t.rtile, t.uls * 4, t.ult * 4, t.lrs * 4, t.lrt * 4),
    };
}

// The six commands of a palette load of count entries at tmem from dram.
inline gfx_list tlut_load_run(uint32_t count, uint32_t tmem, uint32_t dram)
{
    return {
        set_texture_image(0, 2, 1, dram),
        tile_sync(),
        set_tile(0, 0, 0, tmem, LOADTILE, 0, 0, 0, 0, 0, 0, 0),
        load_sync(),
        load_tlut_cmd(LOADTILE, count - 1),
        pipe_sync(),
    };
}

// The 16-entry palette number pal.
inline gfx_list tlut_pal16_run(uint32_t pal, uint32_t dram) { return tlut_load_run(16, 256 + 16 * pal, dram); }

inline gfx_list tlut_pal256_run(uint32_t dram) { return tlut_load_run(256, 256, dram); }

// The lists one after the other.
inline gfx_list join(std::initializer_list<gfx_list> parts)
{
    gfx_list all;
    for (const gfx_list &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One field of one command of a list: bits hi down to lo of w0 (word 0)
// or w1 (word 1) of the command at index.
struct field_edit {
    size_t command;
    int word;
    int hi, lo;
    uint32_t value;
};

// The commands with the given fields changed.
inline gfx_list edited(gfx_list commands, const std::vector<field_edit> &edits)
{
    for (const field_edit &e : edits) {
        uint32_t &word = e.word == 0 ? commands[e.command].w0 : commands[e.command].w1;
        word = put(word, e.hi, e.lo, e.value);
    }
    return commands;
}

// The commands as display-list bytes: big-endian words, w0 first.
inline std::vector<unsigned char> to_bytes(const gfx_list &commands)
{
    std::vector<unsigned char> bytes;
    for (const gfx &g : commands) {
        for (uint32_t word : {g.w0, g.w1}) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    return bytes;
}

} // namespace tessel::test
