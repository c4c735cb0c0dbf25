// Encoders for display-list commands and whole runs (texture, palette and
// tile loads, texture rectangles, light setups), built from the arguments
// of the macros they expand from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tessel::encode {

// One 64-bit command: w0 carries the opcode in its top byte, w1 mostly an address or packed
// operands. to_bytes writes w0 before w1.
struct command {
    uint32_t w0, w1;
};

using command_list = std::vector<command>;

constexpr uint32_t op(uint32_t opcode) { return opcode << 24; }

// RDP commands.
constexpr command pipe_sync() { return {op(0xE7), 0}; }
constexpr command load_sync() { return {op(0xE6), 0}; }
constexpr command tile_sync() { return {op(0xE8), 0}; }
constexpr command full_sync() { return {op(0xE9), 0}; }

// The width field stores width - 1, so 1 encodes as 0 and 320 as 0x13F; a block load passes 1
// because it reads the image as one continuous stream.
constexpr command texture_image(uint32_t fmt, uint32_t siz, uint32_t width, uint32_t address)
{
    return {op(0xFD) | fmt << 21 | siz << 19 | ((width - 1) & 0xFFF), address};
}

struct tile_params {
    uint32_t cms = 0, cmt = 0, masks = 0, maskt = 0, shifts = 0, shiftt = 0;
};

// Only line and tmem are masked, to nine bits each, and both count 64-bit words. The other
// operands are shifted in as given, so a value too wide for its field would spill into its
// neighbour.
constexpr command set_tile(uint32_t fmt, uint32_t siz, uint32_t line, uint32_t tmem, uint32_t tile, uint32_t palette,
                           const tile_params &t)
{
    return {op(0xF5) | fmt << 21 | siz << 19 | (line & 0x1FF) << 9 | (tmem & 0x1FF),
            tile << 24 | palette << 20 | t.cmt << 18 | t.maskt << 14 | t.shiftt << 10 | t.cms << 8 | t.masks << 4 |
                t.shifts};
}

// gsDPSetTileSize (0xF2), gsDPLoadTile (0xF4) and gsDPLoadBlock (0xF3)
// share one layout; the last field is lrt or dxt.
constexpr command tile_rect(uint32_t opcode, uint32_t tile, uint32_t uls, uint32_t ult, uint32_t lrs, uint32_t last)
{
    return {op(opcode) | (uls & 0xFFF) << 12 | (ult & 0xFFF), tile << 24 | (lrs & 0xFFF) << 12 | (last & 0xFFF)};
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

// count is the index of the last palette entry, not the number of entries: 15 loads sixteen
// colors.
constexpr command load_tlut_cmd(uint32_t tile, uint32_t count)
{
    return {op(0xF0), tile << 24 | (count & 0x3FF) << 14};
}

constexpr command color(uint32_t opcode, uint32_t rgba) { return {op(opcode), rgba}; }
constexpr command prim_color(uint32_t m, uint32_t l, uint32_t rgba) { return {op(0xFA) | m << 8 | l, rgba}; }

// Takes whole pixels and stores them with two fraction bits: 320 << 14 is (320 * 4) << 12. Nothing
// is masked, so coordinates must stay below 1024.
constexpr command fill_rectangle(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry)
{
    return {op(0xF6) | lrx << 14 | lry << 2, ulx << 14 | uly << 2};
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
// Vertex slots are stored doubled, one per byte: slots 0, 1, 2 become 0x00000204. A slot above 127
// would carry into the next byte.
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
// The constant 64 is the size in bytes of a 4x4 fixed-point matrix.
constexpr command matrix(uint32_t address, uint32_t params) { return {op(0x01) | params << 16 | 64, address}; }
constexpr command pop_matrix(uint32_t stack) { return {op(0xBD), stack}; }
constexpr command display_list(uint32_t address) { return {op(0x06), address}; }
// Bit 16 is what sets a branch apart from a call: the current list is not pushed, so execution
// does not come back to it.
constexpr command branch_list(uint32_t address) { return {op(0x06) | 1 << 16, address}; }
constexpr command end_display_list() { return {op(0xB8), 0}; }
// A move_word with index 6, whose offset is the segment number times four, the place of that entry
// in a table of words.
constexpr command segment(uint32_t number, uint32_t base) { return {op(0xBC) | (number * 4) << 8 | 6, base}; }
constexpr command move_word(uint32_t index, uint32_t offset, uint32_t data)
{
    return {op(0xBC) | offset << 8 | index, data};
}
// The count includes the ambient light, hence the + 1: one directional light gives 0x80000040.
constexpr command num_lights(uint32_t count) { return move_word(2, 0, 0x80000000u + 32 * (count + 1)); }
constexpr command move_mem(uint32_t size, uint32_t index, uint32_t address)
{
    return {op(0x03) | index << 16 | size, address};
}
// number starts at 1, and each light moves the index on by 2: light 1 goes to 0x86, light 2 to
// 0x88. The size of 16 bytes matches the spacing set_lights uses.
constexpr command light(uint32_t address, uint32_t number) { return move_mem(16, 0x86 + 2 * (number - 1), address); }
constexpr command half1(uint32_t word) { return {op(0xB4), word}; }
constexpr command half2(uint32_t word) { return {op(0xB3), word}; }

inline void add(command_list &list, std::initializer_list<command> commands)
{
    list.insert(list.end(), commands.begin(), commands.end());
}

// gsSPTextureRectangle: coordinates in 10.2, s and t in 10.5, slopes in 5.10.
inline void texture_rectangle(command_list &list, uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile,
                              uint32_t s, uint32_t t, uint32_t dsdx, uint32_t dtdy)
{
    // The lower right corner goes in the first word and the upper left in the second, with the
    // tile. The two half commands that follow carry the rest of the operands, so the three must
    // stay adjacent and in this order.
    add(list, {{op(0xE4) | (lrx & 0xFFF) << 12 | (lry & 0xFFF), tile << 24 | (ulx & 0xFFF) << 12 | (uly & 0xFFF)},
               half1((s & 0xFFFF) << 16 | (t & 0xFFFF)),
               half2((dsdx & 0xFFFF) << 16 | (dtdy & 0xFFFF))});
}

// gsSPSetLightsN for a structure at address with count directional lights.
inline void set_lights(command_list &list, uint32_t address, uint32_t count)
{
    list.push_back(num_lights(count));
    // The structure starts with 8 bytes of ambient light, so directional light j lies at address +
    // 8 + 16 * (j - 1): 8, 24, 40 and so on.
    for (uint32_t j = 1; j <= count; ++j)
        list.push_back(light(address + 8 + 16 * (j - 1), j));
    // The ambient light comes first in memory but takes the number after the last directional one.
    // With count 0 it is light 1.
    list.push_back(light(address, count + 1));
}

// gsDPLoadTLUT_pal16 of palette pal at dram.
inline void load_tlut_pal16(command_list &list, uint32_t pal, uint32_t dram)
{
    // Palettes sit in the upper half of texture memory, sixteen words each: palette 0 at 256,
    // palette 15 at 496. The syncs keep the tile change and the load from overtaking work still in
    // progress.
    add(list, {texture_image(0, 2, 1, dram), tile_sync(), set_tile(0, 0, 0, 256 + 16 * pal, 7, 0, {}), load_sync(),
               load_tlut_cmd(7, 15), pipe_sync()});
}

// The arguments of a texture block or tile load.
struct texture_load {
    uint32_t timg = 0;
    // Counted in 64-bit words; 256 is the middle of texture memory.
    uint32_t tmem = 0;
    uint32_t rtile = 0;
    uint32_t fmt = 0;
    // A texel has 4 << siz bits: 0 is 4-bit, 1 is 8-bit, 2 is 16-bit and 3 is 32-bit.
    uint32_t siz = 2;
    uint32_t width = 32;
    uint32_t height = 32;
    uint32_t pal = 0;
    tile_params tile;
    bool swapped = false; // loads with dxt 0
    bool yuv = false;
    // The tile rectangle of a tile load, in texels.
    uint32_t uls = 0, ult = 0, lrs = 31, lrt = 31;
};

// The seven commands of a block load (gsDPLoadTextureBlock and its
// family): the load siz is at least 16-bit.
inline void block_load(command_list &list, const texture_load &t)
{
    int32_t w = static_cast<int32_t>(t.width), h = static_cast<int32_t>(t.height);
    int32_t b = 4 << t.siz;
    int32_t d = t.siz <= 1 ? 16 : b;
    // The index of the last load texel, with the texel count rounded up to whole load units. A
    // 32x32 texture at 4 bits gives (1025 * 4 - 1) / 16 - 1 = 255, and at 16 bits 1023.
    int32_t lrs = ((w * h + 1) * b - 1) / d - 1;
    int32_t dxt = 0;
    if (!t.swapped) {
        // A row of at most one 64-bit word advances the line counter on each word, which is 2048.
        // Handling it apart also keeps q below from being 0 for rows shorter than a word.
        if (w * b <= 64) {
            dxt = 2048;
        } else {
            int32_t q = w * b / 64;
            // 2048 divided by the words in a row, rounded up: 32 texels of 16 bits make q = 8 and
            // dxt = 256.
            dxt = (q + 2047) / q;
        }
    }
    // 32-bit texels count as 16 bits here because their two halves are stored in separate halves
    // of texture memory, so a row takes half the words in each.
    int32_t e = t.siz >= 2 ? 16 : b;
    int32_t line = t.yuv ? (w + 7) / 8 : (w * e + 63) / 64;
    uint32_t load_siz = std::max<uint32_t>(t.siz, 2);
    // Tile 7 serves only for the load, with a line of 0; rtile is then set up with the real size,
    // line and palette for drawing. The tile size is in quarter texels, so a width of 32 gives
    // 124.
    add(list, {texture_image(t.fmt, load_siz, 1, t.timg), set_tile(t.fmt, load_siz, 0, t.tmem, 7, 0, t.tile),
               load_sync(), load_block(7, 0, 0, static_cast<uint32_t>(lrs), static_cast<uint32_t>(dxt)), pipe_sync(),
               set_tile(t.fmt, t.siz, static_cast<uint32_t>(line), t.tmem, t.rtile, t.pal, t.tile),
               set_tile_size(t.rtile, 0, 0, (t.width - 1) * 4, (t.height - 1) * 4)});
}

// The seven commands of a tile load (gsDPLoadTextureTile and its family);
// width is the image width. A 4-bit image is loaded as 8-bit texels of half
// the width.
inline void tile_load(command_list &list, const texture_load &t)
{
    bool four_bit = t.siz == 0;
    // lrs is inclusive, so the tile is j + 1 texels wide, and line follows from that width rather
    // than from the image's.
    int32_t j = static_cast<int32_t>(t.lrs) - static_cast<int32_t>(t.uls);
    int32_t m = t.siz <= 1 ? 4 << t.siz : 16;
    int32_t line = t.yuv ? (j + 8) / 8 : four_bit ? ((j + 1) / 2 + 7) / 8 : (m * (j + 1) + 63) / 64;
    uint32_t load_siz = four_bit ? 1 : std::max<uint32_t>(t.siz, 2);
    uint32_t image_width = four_bit ? t.width / 2 : t.width;
    // Halving the texel count for a 4-bit image also halves its s coordinates, so quarter texels
    // become a factor of 2. The t coordinates keep 4, and rtile gets the unhalved size.
    uint32_t s_scale = four_bit ? 2 : 4;
    add(list, {texture_image(t.fmt, load_siz, image_width, t.timg),
               set_tile(t.fmt, load_siz, static_cast<uint32_t>(line), t.tmem, 7, 0, t.tile), load_sync(),
               load_tile(7, t.uls * s_scale, t.ult * 4, t.lrs * s_scale, t.lrt * 4), pipe_sync(),
               set_tile(t.fmt, t.siz, static_cast<uint32_t>(line), t.tmem, t.rtile, t.pal, t.tile),
               set_tile_size(t.rtile, t.uls * 4, t.ult * 4, t.lrs * 4, t.lrt * 4)});
}

// The big-endian bytes of a command list.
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

} // namespace tessel::encode
