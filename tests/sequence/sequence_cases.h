// Case helpers of the fold tests: a listing as records with their command
// counts, tables of runs with the listing each gives, the check that a fold
// needs its whole run, and near misses made by changing fields of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/microcode.h"
#include "core/passes.h"
#include "sequence/fold_listing.h"
#include "support/encode.h"
#include "support/support.h"

namespace tessel::test {

// One record of the listing.
struct line {
    std::string text;
    int32_t n_gfx;
    bool operator==(const line &) const = default;
};

inline void PrintTo(const line &l, std::ostream *os) { *os << l.text << " [" << l.n_gfx << "]"; }

// Disassembles the commands, expecting success, and returns the records.
// A folded record must leave every slot past its macro's arguments empty.
inline std::vector<line> listing(const encode::command_list &commands)
{
    int32_t status = -1;
    std::vector<macro_rec> records = records_of(commands, &status);
    EXPECT_EQ(status, 0);
    std::vector<line> lines;
    for (const macro_rec &rec : records) {
        lines.push_back({text_of(rec), rec.n_gfx});
        if (rec.n_gfx > 1) {
            for (int slot = row_of(microcode_f3dex, rec.id).n_args; slot < MAX_ARGS; ++slot) {
                EXPECT_EQ(rec.arg[slot], 0u) << lines.back().text << " slot " << slot;
                EXPECT_EQ(rec.fmt[slot], nullptr) << lines.back().text << " slot " << slot;
            }
        }
    }
    return lines;
}

// A run and the listing it must give.
struct run_case {
    const char *name;
    encode::command_list commands;
    std::vector<line> expected;
};

inline void expect_listings(const std::vector<run_case> &cases)
{
    for (const run_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listing(c.commands), c.expected);
    }
}

// The recogniser of macro id folds the whole run, and only when it is
// handed the whole run: one record short of it (the list ending early)
// leaves every record as it was, even though the missing record lies in
// memory behind the cut.
inline void expect_needs_whole_run(uint32_t id, const encode::command_list &run)
{
    std::vector<macro_rec> records = decode_run(run);
    const std::vector<macro_rec> before = records;
    int32_t whole = static_cast<int32_t>(records.size());
    EXPECT_EQ(fold_as(id, records.data(), whole - 1), 0);
    EXPECT_EQ(std::memcmp(records.data(), before.data(), sizeof(macro_rec) * records.size()), 0);
    EXPECT_EQ(fold_as(id, records.data(), whole), whole - 1);
}

// The lists one after the other.
inline encode::command_list join(std::initializer_list<encode::command_list> parts)
{
    encode::command_list all;
    for (const encode::command_list &part : parts)
        encode::append(all, part);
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
inline encode::command_list edited(encode::command_list commands, const std::vector<field_edit> &edits)
{
    for (const field_edit &e : edits) {
        uint32_t &word = e.word == 0 ? commands[e.command].w0 : commands[e.command].w1;
        word = encode::put(word, e.hi, e.lo, e.value);
    }
    return commands;
}

} // namespace tessel::test
