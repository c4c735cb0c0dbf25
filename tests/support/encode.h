// Encoders of display-list commands, the inverse of the decoders: each
// builds one command's two words, or a whole run as its macro expands, from
// the macro's arguments. Shared by the tests and the benchmark generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace tessel::encode {

// One command: its two words in host order.
struct command {
    uint32_t w0, w1;
};

using command_list = std::vector<command>;

// Puts run at the end of list.
inline void append(command_list &list, const command_list &run) { list.insert(list.end(), run.begin(), run.end()); }

// Stores value in bits hi down to lo of word, keeping the other bits.
constexpr uint32_t put(uint32_t word, int hi, int lo, uint32_t value)
{
    uint32_t mask = ((uint32_t{2} << (hi - lo)) - 1) << lo;
    return (word & ~mask) | ((value << lo) & mask);
}

// The value of bits hi down to lo of word.
constexpr uint32_t field(uint32_t word, int hi, int lo) { return (word >> lo) & ((uint32_t{2} << (hi - lo)) - 1); }

constexpr uint32_t op(uint32_t opcode) { return opcode << 24; }

// Two 16-bit fields in one word, high field first (the texture coordinates
// and slopes of the half commands).
constexpr uint32_t fields(uint32_t hi, uint32_t lo) { return (hi & 0xFFFF) << 16 | (lo & 0xFFFF); }

// RDP syncs.
constexpr command load_sync() { return {op(0xE6), 0}; }
constexpr command pipe_sync() { return {op(0xE7), 0}; }
constexpr command tile_sync() { return {op(0xE8), 0}; }
constexpr command full_sync() { return {op(0xE9), 0}; }

// RDP texture commands.
constexpr command set_texture_image(uint32_t fmt, uint32_t siz, uint32_t width, uint32_t address)
{
    return {put(put(put(op(0xFD), 23, 21, fmt), 20, 19, siz), 11, 0, width - 1), address};
}

// The clamp, mask and shift fields of a tile, in the order the load macros
// take them.
struct tile_params {
    uint32_t cms = 0, cmt = 0, masks = 0, maskt = 0, shifts = 0, shiftt = 0;
};

constexpr command set_tile(uint32_t fmt, uint32_t siz, uint32_t line, uint32_t tmem, uint32_t tile, uint32_t palette,
                           const tile_params &p = {})
{
    uint32_t w0 = put(put(put(put(op(0xF5), 23, 21, fmt), 20, 19, siz), 17, 9, line), 8, 0, tmem);
    uint32_t w1 = put(put(put(put(0, 26, 24, tile), 23, 20, palette), 19, 18, p.cmt), 17, 14, p.maskt);
    w1 = put(put(put(put(w1, 13, 10, p.shiftt), 9, 8, p.cms), 7, 4, p.masks), 3, 0, p.shifts);
    return {w0, w1};
}

// gsDPSetTileSize, gsDPLoadTile and gsDPLoadBlock share one layout; the
// last field is lrt or, for a block load, dxt.
constexpr command tile_rect(uint32_t opcode, uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t last)
{
    return {put(put(op(opcode), 23, 12, uls), 11, 0, ult), put(put(put(0, 26, 24, tile), 23, 12, lrs), 11, 0, last)};
}

constexpr command set_tile_size(uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t lrt)
{
    return tile_rect(0xF2, tile, uls, ult, lrs, lrt);
}

constexpr command load_tile(uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t lrt)
{
    return tile_rect(0xF4, tile, uls, ult, lrs, lrt);
}

constexpr command load_block(uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t dxt)
{
    return tile_rect(0xF3, tile, uls, ult, lrs, dxt);
}

// count is the number of palette entries less one, as the command holds it.
constexpr command load_tlut_cmd(uint32_t tile, uint32_t count)
{
    return {op(0xF0), put(put(0, 26, 24, tile), 23, 14, count)};
}

// Texture rectangles: corners in 10.2; tile is the render tile. They have
// the layout of tile_rect with the lower right corner in w0.
constexpr command tex_rect(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile)
{
    return tile_rect(0xE4, tile, lrx, lry, ulx, uly);
}

constexpr command tex_rect_flip(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile)
{
    return tile_rect(0xE5, tile, lrx, lry, ulx, uly);
}

// Other RDP commands.
constexpr command color(uint32_t opcode, uint32_t rgba) { return {op(opcode), rgba}; }
constexpr command prim_color(uint32_t m, uint32_t l, uint32_t rgba) { return {op(0xFA) | m << 8 | l, rgba}; }

// Corners in whole pixels.
constexpr command fill_rectangle(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry)
{
    return {op(0xF6) | lrx << 14 | lry << 2, ulx << 14 | uly << 2};
}

// The inputs of one combiner cycle, in gsDPSetCombineLERP order.
struct combine_cycle {
    uint32_t a, b, c, d;     // color
    uint32_t aa, ab, ac, ad; // alpha
};

constexpr command set_combine(const combine_cycle &first, const combine_cycle &second)
{
    uint32_t w0 = put(put(put(put(op(0xFC), 23, 20, first.a), 19, 15, first.c), 14, 12, first.aa), 11, 9, first.ac);
    w0 = put(put(w0, 8, 5, second.a), 4, 0, second.c);
    uint32_t w1 = put(put(put(put(0, 31, 28, first.b), 27, 24, second.b), 23, 21, second.aa), 20, 18, second.ac);
    w1 = put(put(put(w1, 17, 15, first.d), 14, 12, first.ab), 11, 9, first.ad);
    w1 = put(put(put(w1, 8, 6, second.d), 5, 3, second.ab), 2, 0, second.ad);
    return {w0, w1};
}

// The set-othermode commands: the first bit changed, the number of bits,
// and the new bits in place.
constexpr command set_othermode_l(uint32_t shift, uint32_t length, uint32_t data)
{
    return {op(0xB9) | shift << 8 | length, data};
}
constexpr command set_othermode_h(uint32_t shift, uint32_t length, uint32_t data)
{
    return {op(0xBA) | shift << 8 | length, data};
}

// RSP commands.
constexpr command vertex(uint32_t address, uint32_t count, uint32_t first)
{
    return {op(0x04) | (first * 2) << 16 | count << 10 | (16 * count - 1), address};
}
constexpr command triangle(uint32_t v0, uint32_t v1, uint32_t v2)
{
    return {op(0xBF), (v0 * 2) << 16 | (v1 * 2) << 8 | v2 * 2};
}
constexpr command triangles(uint32_t v00, uint32_t v01, uint32_t v02, uint32_t v10, uint32_t v11, uint32_t v12)
{
    return {op(0xB1) | (v00 * 2) << 16 | (v01 * 2) << 8 | v02 * 2, (v10 * 2) << 16 | (v11 * 2) << 8 | v12 * 2};
}
constexpr command set_geometry_mode(uint32_t mode) { return {op(0xB7), mode}; }
constexpr command clear_geometry_mode(uint32_t mode) { return {op(0xB6), mode}; }
constexpr command texture(uint32_t s, uint32_t t, uint32_t level, uint32_t tile, uint32_t on)
{
    return {op(0xBB) | level << 11 | tile << 8 | on, s << 16 | t};
}
constexpr command matrix(uint32_t address, uint32_t params) { return {op(0x01) | params << 16 | 64, address}; }
constexpr command pop_matrix(uint32_t stack) { return {op(0xBD), stack}; }
constexpr command display_list(uint32_t address) { return {op(0x06), address}; }
constexpr command branch_list(uint32_t address) { return {op(0x06) | 1 << 16, address}; }
constexpr command end_display_list() { return {op(0xB8), 0}; }
constexpr command half1(uint32_t word) { return {op(0xB4), word}; }
constexpr command half2(uint32_t word) { return {op(0xB3), word}; }

// A well-formed depth branch on vertex vtx comparing against the raw depth
// word zval.
constexpr command branch_z(uint32_t vtx, uint32_t zval) { return {op(0xB0) | (vtx * 5) << 12 | vtx * 2, zval}; }

constexpr command load_ucode(uint32_t text, uint32_t data_size) { return {op(0xAF) | (data_size - 1), text}; }

constexpr command move_word(uint32_t index, uint32_t offset, uint32_t data)
{
    return {op(0xBC) | offset << 8 | index, data};
}
constexpr command segment(uint32_t number, uint32_t base) { return move_word(6, number * 4, base); }
constexpr command num_lights(uint32_t count) { return move_word(2, 0, 0x80000000u + 32 * (count + 1)); }

constexpr command move_mem(uint32_t size, uint32_t index, uint32_t address)
{
    return {op(0x03) | index << 16 | size, address};
}
constexpr command look_at_x(uint32_t address) { return move_mem(16, 0x84, address); }
constexpr command look_at_y(uint32_t address) { return move_mem(16, 0x82, address); }
// Light number 1 to 8 (G_MV_L0 to G_MV_L7).
constexpr command light(uint32_t address, uint32_t number) { return move_mem(16, 0x86 + 2 * (number - 1), address); }

// Whole runs, each as its macro expands.

// gsSPTextureRectangle and gsSPTextureRectangleFlip: corners in 10.2, s and
// t in 10.5, slopes in 5.10.
inline command_list texture_rectangle(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile, uint32_t s,
                                      uint32_t t, uint32_t dsdx, uint32_t dtdy)
{
    return {tex_rect(ulx, uly, lrx, lry, tile), half1(fields(s, t)), half2(fields(dsdx, dtdy))};
}

inline command_list texture_rectangle_flip(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile,
                                           uint32_t s, uint32_t t, uint32_t dsdx, uint32_t dtdy)
{
    return {tex_rect_flip(ulx, uly, lrx, lry, tile), half1(fields(s, t)), half2(fields(dsdx, dtdy))};
}

// gsSPSetLightsN for a structure at address with count directional lights:
// the count, the directional lights, the ambient light at the start of the
// structure.
inline command_list set_lights(uint32_t address, uint32_t count)
{
    command_list run{num_lights(count)};
    for (uint32_t j = 1; j <= count; ++j)
        run.push_back(light(address + 8 + 16 * (j - 1), j));
    run.push_back(light(address, count + 1));
    return run;
}

// gsSPForceMatrix: the four parts of the matrix at address, indices
// G_MV_MATRIX_1 to G_MV_MATRIX_4.
inline command_list force_matrix(uint32_t address)
{
    return {move_mem(16, 0x9E, address), move_mem(16, 0x98, address + 16), move_mem(16, 0x9A, address + 32),
            move_mem(16, 0x9C, address + 48)};
}

inline constexpr uint32_t LOADTILE = 7;

// The six commands of gsDPLoadTLUT: count entries at tmem from dram.
inline command_list tlut_load_run(uint32_t count, uint32_t tmem, uint32_t dram)
{
    return {
        set_texture_image(0, 2, 1, dram),   tile_sync(), set_tile(0, 0, 0, tmem, LOADTILE, 0), load_sync(),
        load_tlut_cmd(LOADTILE, count - 1), pipe_sync(),
    };
}

// gsDPLoadTLUT_pal16: the 16-entry palette number pal.
inline command_list tlut_pal16_run(uint32_t pal, uint32_t dram) { return tlut_load_run(16, 256 + 16 * pal, dram); }

// gsDPLoadTLUT_pal256.
inline command_list tlut_pal256_run(uint32_t dram) { return tlut_load_run(256, 256, dram); }

// The macro arguments of a block or tile load. A 4-bit texture has siz 0;
// for a tile load four_bit says the same whatever siz holds. yuv selects the
// line of the YUV macros.
struct texture_load {
    uint32_t timg = 0x06000000;
    uint32_t tmem = 0;
    uint32_t rtile = 0;
    uint32_t fmt = 0;
    uint32_t siz = 2;
    uint32_t width = 32;
    uint32_t height = 32;
    uint32_t pal = 0;
    tile_params tile = {};
    // Tile loads only: the rectangle taken from the image, in texels.
    uint32_t uls = 0, ult = 0, lrs = 31, lrt = 31;
    bool swapped = false; // block loads: dxt 0
    bool yuv = false;
    bool four_bit = false; // tile loads: the image goes in as 8-bit texels
};

// 4-bit and 8-bit textures go through texture memory as 16-bit texels.
constexpr uint32_t block_load_siz(uint32_t siz) { return std::max(siz, uint32_t{2}); }

constexpr int32_t texel_bits(uint32_t siz) { return 4 << siz; }

// The seven commands of a block load of t (gsDPLoadTextureBlock and its
// family).
inline command_list block_load_run(const texture_load &t)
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
        set_tile(t.fmt, siz, 0, t.tmem, LOADTILE, 0, t.tile),
        load_sync(),
        load_block(LOADTILE, 0, 0, static_cast<uint32_t>(lrs), static_cast<uint32_t>(dxt)),
        pipe_sync(),
        set_tile(t.fmt, t.siz, static_cast<uint32_t>(line), t.tmem, t.rtile, t.pal, t.tile),
        set_tile_size(t.rtile, 0, 0, (t.width - 1) * 4, (t.height - 1) * 4),
    };
}

// The seven commands of a tile load of t (gsDPLoadTextureTile and its
// family): width is the image's width, the rectangle (uls, ult)-(lrs, lrt)
// the part loaded. A 4-bit image goes in as 8-bit texels of half the width.
inline command_list tile_load_run(const texture_load &t)
{
    bool four_bit = t.four_bit || t.siz == 0;
    int32_t texels = static_cast<int32_t>(t.lrs) - static_cast<int32_t>(t.uls) + 1;
    int32_t line = 0;
    if (t.yuv)
        line = (texels + 7) / 8;
    else if (four_bit)
        line = (texels / 2 + 7) / 8;
    else
        line = ((t.siz < 2 ? texel_bits(t.siz) : 16) * texels + 63) / 64;
    uint32_t siz = four_bit ? 0 : t.siz;
    uint32_t image_siz = four_bit ? 1 : block_load_siz(t.siz);
    uint32_t image_width = four_bit ? t.width / 2 : t.width;
    uint32_t s_scale = four_bit ? 2 : 4;
    uint32_t l = static_cast<uint32_t>(line);
    return {
        set_texture_image(t.fmt, image_siz, image_width, t.timg),
        set_tile(t.fmt, image_siz, l, t.tmem, LOADTILE, 0, t.tile),
        load_sync(),
        load_tile(LOADTILE, t.uls * s_scale, t.ult * 4, t.lrs * s_scale, t.lrt * 4),
        pipe_sync(),
        set_tile(t.fmt, siz, l, t.tmem, t.rtile, t.pal, t.tile),
        set_tile_size(t.rtile, t.uls * 4, t.ult * 4, t.lrs * 4, t.lrt * 4),
    };
}

// The commands as display-list bytes: big-endian words, w0 first.
inline std::vector<unsigned char> to_bytes(const command_list &list)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(list.size() * 8);
    for (const command &c : list)
        for (uint32_t word : {c.w0, c.w1})
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<unsigned char>(word >> shift));
    return bytes;
}

// Commands of the opcodes that runs begin with or hold, their fields
// mostly zero and now and then random: near misses of runs, malformed
// commands and the odd fold.
inline command_list random_run_commands(uint32_t seed, int count)
{
    std::mt19937 random(seed);
    const uint32_t opcodes[] = {0xFD, 0xF5, 0xE6, 0xF3, 0xE7, 0xF2, 0xE8, 0xF0,
                                0xBC, 0x03, 0xB4, 0xB0, 0xAF, 0xE4, 0xB3};
    command_list list;
    for (int i = 0; i < count; ++i) {
        uint32_t opcode = opcodes[random() % 15];
        uint32_t low = random() % 4 == 0 ? static_cast<uint32_t>(random()) & 0xFFFFFF : 0;
        uint32_t w1 = random() % 2 ? static_cast<uint32_t>(random()) : 0;
        list.push_back({op(opcode) | low, w1});
    }
    return list;
}

} // namespace tessel::encode
