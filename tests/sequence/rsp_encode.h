// Test-only encoders of the commands that rectangle, branch, microcode and
// lighting runs are made of, and helpers that disassemble such runs and
// show each resulting record as its text and command count.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/macro_table.h"
#include "core/passes.h"
#include "core/vector.h"
#include "support/support.h"

namespace tessel::test::rsp {

// One command as its two words.
struct gfx {
    uint32_t w0, w1;
};

constexpr uint32_t op(uint32_t opcode) { return opcode << 24; }

// Corners are raw 10.2 values.
constexpr gfx tex_rect(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile)
{
    return {op(0xE4) | lrx << 12 | lry, tile << 24 | ulx << 12 | uly};
}

constexpr gfx tex_rect_flip(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile)
{
    return {op(0xE5) | lrx << 12 | lry, tile << 24 | ulx << 12 | uly};
}

// The half commands carry two 16-bit fields each (texture coordinates,
// slopes), high field first.
constexpr uint32_t fields(uint32_t hi, uint32_t lo) { return (hi & 0xFFFF) << 16 | (lo & 0xFFFF); }
constexpr gfx half1(uint32_t word) { return {op(0xB4), word}; }
constexpr gfx half2(uint32_t word) { return {op(0xB3), word}; }

// A well-formed depth branch on vertex vtx comparing against the raw depth
// word zval.
constexpr gfx branch_z(uint32_t vtx, uint32_t zval) { return {op(0xB0) | vtx * 5 << 12 | vtx * 2, zval}; }

constexpr gfx load_ucode(uint32_t text, uint32_t data_size) { return {op(0xAF) | (data_size - 1), text}; }

constexpr gfx move_mem(uint32_t index, uint32_t size, uint32_t address)
{
    return {op(0x03) | index << 16 | size, address};
}
constexpr gfx look_at_x(uint32_t address) { return move_mem(0x84, 16, address); }
constexpr gfx look_at_y(uint32_t address) { return move_mem(0x82, 16, address); }
// Light number 1 to 8 (G_MV_L0 to G_MV_L7).
constexpr gfx light(uint32_t address, uint32_t number) { return move_mem(0x86 + 2 * (number - 1), 16, address); }

constexpr gfx move_wd(uint32_t index, uint32_t offset, uint32_t data) { return {op(0xBC) | offset << 8 | index, data}; }
constexpr gfx num_lights(uint32_t count) { return move_wd(2, 0, 0x80000000 + 32 * (count + 1)); }

// A command that no run takes in, to show what follows a run.
constexpr gfx pipe_sync{op(0xE7), 0};

// The light setup of a k-light structure at address: the count, the
// directional lights, the ambient light at the start of the structure.
inline std::vector<gfx> set_lights(uint32_t k, uint32_t address)
{
    std::vector<gfx> run{num_lights(k)};
    for (uint32_t j = 1; j <= k; ++j)
        run.push_back(light(address + 8 + 16 * (j - 1), j));
    run.push_back(light(address, k + 1));
    return run;
}

// One record of the listing.
struct line {
    std::string text;
    int32_t n_gfx;
    bool operator==(const line &) const = default;
};

inline void PrintTo(const line &l, std::ostream *os) { *os << l.text << " [" << l.n_gfx << "]"; }

// Disassembles the commands, expecting success, and returns the records.
// A folded record must leave every slot past its macro's arguments empty.
inline std::vector<line> listing(const std::vector<gfx> &commands)
{
    std::vector<unsigned char> bytes;
    for (const gfx &g : commands) {
        for (uint32_t word : {g.w0, g.w1}) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    vector records;
    EXPECT_EQ(disassemble(&records, bytes.data(), static_cast<int32_t>(commands.size())), 0);
    std::vector<line> lines;
    for (uint64_t i = 0; i < records.size; ++i) {
        const auto &rec = *static_cast<const macro_rec *>(vector_at(&records, i));
        lines.push_back({text_of(rec), rec.n_gfx});
        if (rec.n_gfx > 1) {
            for (int slot = macro_table[rec.id].n_args; slot < MAX_ARGS; ++slot) {
                EXPECT_EQ(rec.arg[slot], 0u) << lines.back().text << " slot " << slot;
                EXPECT_EQ(rec.fmt[slot], nullptr) << lines.back().text << " slot " << slot;
            }
        }
    }
    vector_free(&records);
    return lines;
}

// A run and the listing it must give.
struct run_case {
    const char *name;
    std::vector<gfx> commands;
    std::vector<line> expected;
};

inline void expect_listings(const std::vector<run_case> &cases)
{
    for (const run_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listing(c.commands), c.expected);
    }
}

inline std::vector<macro_rec> decode_run(const std::vector<gfx> &commands)
{
    std::vector<macro_rec> records;
    for (const gfx &g : commands)
        records.push_back(decode_words(g.w0, g.w1));
    return records;
}

// The recogniser folds the whole run, and only when it is handed the whole
// run: one record short of it (the list ending early) leaves every record
// as it was, even though the missing record lies in memory behind the cut.
inline void expect_needs_whole_run(sequence_fn fold, const std::vector<gfx> &run)
{
    std::vector<macro_rec> records = decode_run(run);
    const std::vector<macro_rec> before = records;
    int32_t whole = static_cast<int32_t>(records.size());
    EXPECT_EQ(fold(records.data(), whole - 1), 0);
    EXPECT_EQ(std::memcmp(records.data(), before.data(), sizeof(macro_rec) * records.size()), 0);
    EXPECT_EQ(fold(records.data(), whole), whole - 1);
}

} // namespace tessel::test::rsp
