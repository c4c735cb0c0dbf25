// Encoders of F3DEX2 commands, the inverse of its decoders: each builds
// one command's two words, or a whole run as its macro expands, from the
// macro's arguments. The RDP commands are those of encode.h. Shared by the
// tests and the benchmark generator.
#pragma once

#include <cstdint>

#include "encode.h"

namespace tessel::encode::f3dex2 {

// Twice a vertex index in each of the three bytes of a 24-bit field.
constexpr uint32_t vertex_fields(uint32_t a, uint32_t b, uint32_t c) { return (a * 2) << 16 | (b * 2) << 8 | c * 2; }

// The count and the slot after the last vertex.
constexpr command vertex(uint32_t address, uint32_t count, uint32_t first)
{
    return {op(0x01) | count << 12 | (first + count) << 1, address};
}
constexpr command triangle(uint32_t v0, uint32_t v1, uint32_t v2) { return {op(0x05) | vertex_fields(v0, v1, v2), 0}; }
constexpr command triangles(uint32_t v00, uint32_t v01, uint32_t v02, uint32_t v10, uint32_t v11, uint32_t v12)
{
    return {op(0x06) | vertex_fields(v00, v01, v02), vertex_fields(v10, v11, v12)};
}
constexpr command quadrangle(uint32_t v0, uint32_t v1, uint32_t v2, uint32_t v3)
{
    return {op(0x07) | vertex_fields(v0, v1, v2), vertex_fields(v0, v2, v3)};
}
constexpr command line(uint32_t v0, uint32_t v1, uint32_t width)
{
    return {op(0x08) | (v0 * 2) << 16 | (v1 * 2) << 8 | width, 0};
}

// The DMA form: the length in bytes, the offset in bytes, the index.
constexpr uint32_t dma_w0(uint32_t opcode, uint32_t length, uint32_t offset, uint32_t index)
{
    return op(opcode) | ((length - 1) / 8) << 19 | (offset / 8) << 8 | index;
}

// The matrix parameters hold G_MTX_PUSH inverted; a pop holds 64 bytes a
// matrix.
constexpr command matrix(uint32_t address, uint32_t params) { return {dma_w0(0xDA, 64, 0, params ^ 1), address}; }
constexpr command pop_matrix(uint32_t count) { return {dma_w0(0xD8, 64, 0, 2), 64 * count}; }

// The clear mask complemented in w0, the set mask in w1.
constexpr command geometry_mode(uint32_t clear, uint32_t set) { return {op(0xD9) | (~clear & 0xFFFFFF), set}; }

constexpr command texture(uint32_t s, uint32_t t, uint32_t level, uint32_t tile, uint32_t on)
{
    return {op(0xD7) | level << 11 | tile << 8 | on << 1, s << 16 | t};
}

constexpr command dma_io(uint32_t write, uint32_t dmem, uint32_t dram, uint32_t size)
{
    return {op(0xD6) | write << 23 | (dmem / 8) << 13 | (size - 1), dram};
}

constexpr command move_word(uint32_t index, uint32_t offset, uint32_t data)
{
    return {op(0xDB) | index << 16 | offset, data};
}
constexpr command segment(uint32_t number, uint32_t base) { return move_word(6, number * 4, base); }
constexpr command num_lights(uint32_t count) { return move_word(2, 0, 24 * count); }
constexpr command light_color(uint32_t number, uint32_t half, uint32_t color)
{
    return move_word(10, 24 * (number - 1) + half, color);
}

constexpr command move_mem(uint32_t length, uint32_t index, uint32_t offset, uint32_t address)
{
    return {dma_w0(0xDC, length, offset, index), address};
}
constexpr command viewport(uint32_t address) { return move_mem(16, 8, 0, address); }
constexpr command look_at_x(uint32_t address) { return move_mem(16, 10, 0, address); }
constexpr command look_at_y(uint32_t address) { return move_mem(16, 10, 24, address); }
constexpr command light(uint32_t address, uint32_t number) { return move_mem(16, 10, 24 * number + 24, address); }

// The set-othermode commands hold 32 - shift - length and length - 1.
constexpr command set_othermode(uint32_t opcode, uint32_t shift, uint32_t length, uint32_t data)
{
    return {op(opcode) | ((32 - shift - length) & 0xFF) << 8 | ((length - 1) & 0xFF), data};
}
constexpr command set_othermode_l(uint32_t shift, uint32_t length, uint32_t data)
{
    return set_othermode(0xE2, shift, length, data);
}
constexpr command set_othermode_h(uint32_t shift, uint32_t length, uint32_t data)
{
    return set_othermode(0xE3, shift, length, data);
}

constexpr command display_list(uint32_t address) { return {op(0xDE), address}; }
constexpr command branch_list(uint32_t address) { return {op(0xDE) | 1 << 16, address}; }
constexpr command end_display_list() { return {op(0xDF), 0}; }
constexpr command sp_no_op() { return {op(0xE0), 0}; }
constexpr command half1(uint32_t word) { return {op(0xE1), word}; }
constexpr command half2(uint32_t word) { return {op(0xF1), word}; }
constexpr command branch_z(uint32_t vtx, uint32_t zval) { return {op(0x04) | (vtx * 5) << 12 | vtx * 2, zval}; }
constexpr command load_ucode(uint32_t text, uint32_t data_size) { return {op(0xDD) | (data_size - 1), text}; }

// gsSPSetLightsN for a structure at address with count directional lights.
inline command_list set_lights(uint32_t address, uint32_t count)
{
    command_list run{num_lights(count)};
    for (uint32_t j = 1; j <= count; ++j)
        run.push_back(light(address + 8 + 16 * (j - 1), j));
    run.push_back(light(address, count + 1));
    return run;
}

// gsSPForceMatrix: the whole matrix into G_MV_MATRIX, forced by a moveword.
inline command_list force_matrix(uint32_t address)
{
    return {move_mem(64, 14, 0, address), move_word(12, 0, 0x00010000)};
}

inline command_list texture_rectangle(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile, uint32_t s,
                                      uint32_t t, uint32_t dsdx, uint32_t dtdy)
{
    return {tex_rect(ulx, uly, lrx, lry, tile), half1(fields(s, t)), half2(fields(dsdx, dtdy))};
}

} // namespace tessel::encode::f3dex2
