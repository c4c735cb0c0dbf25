// Addresses by name: exact names, offsets into sized symbols, the number
// without a symbol, the lights structure, and the references that a
// symbol's type and the argument's kind choose.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "format/address.h"

namespace tessel {
namespace {

// Builds a table of three symbols for one test and frees it when the test's scope ends.
struct named {
    symbol_table t;
    named()
    {
        symbol_table_init(&t);
        // Each entry is the name, its length, the address and the size; they are not in address
        // order.
        const symbol_entry entries[] = {
            {"bob_seg7_vertex_07002C38", 24, 0x07002C38, 0},
            {"castle_tree", 11, 0x09000000, 0x800},
            {"bob_lights", 10, 0x07001000, 0x18},
        };
        EXPECT_EQ(symbol_table_build(&t, entries, 3), 0);
    }
    ~named() { symbol_table_free(&t); }
};

// Calls either writer through its pointer and checks that the returned length agrees with the
// terminated text.
std::string text(int32_t (*write)(char *, uint32_t, const symbol_table *), uint32_t address,
                 const symbol_table *symbols)
{
    char buf[256];
    int32_t n = write(buf, address, symbols);
    EXPECT_EQ(std::strlen(buf), static_cast<size_t>(n));
    return std::string(buf, static_cast<size_t>(n));
}

TEST(address, NamesOffsetsAndNumbers)
{
    named s;
    // castle_tree is 0x800 bytes long, so 0x090007FF is its last address and 0x09000800 is already
    // outside, printed as a number.
    const struct {
        uint32_t address;
        const char *text;
    } cases[] = {
        {0x07002C38, "bob_seg7_vertex_07002C38"},
        {0x09000000, "castle_tree"},
        {0x09000001, "((char *)castle_tree + 0x1)"},
        {0x090007FF, "((char *)castle_tree + 0x7FF)"},
        {0x09000800, "0x09000800"},
        {0x07002C3C, "0x07002C3C"}, // an unsized symbol holds nothing
        {0x00000000, "0x00000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(write_address, c.address, &s.t), c.text);
    EXPECT_EQ(text(write_address, 0x07002C38, nullptr), "0x07002C38");
}

TEST(address, LightsTakeTheStructureItself)
{
    named s;
    EXPECT_EQ(text(write_lights, 0x07001000, &s.t), "bob_lights");
    // Inside a symbol the lights argument becomes a cast and a dereference. bob_lights is written
    // with & because a structure does not turn into a pointer by itself, as an array does;
    // castle_tree is written without it.
    EXPECT_EQ(text(write_lights, 0x07001008, &s.t), "(*(Lightsn*)((char *)&bob_lights + 0x8))");
    EXPECT_EQ(text(write_lights, 0x09000010, &s.t), "(*(Lightsn*)((char *)castle_tree + 0x10))");
    EXPECT_EQ(text(write_lights, 0x09000800, &s.t), "(*(Lightsn*)0x09000800)");
    EXPECT_EQ(text(write_lights, 0x07001000, nullptr), "(*(Lightsn*)0x07001000)");
}

} // namespace
} // namespace tessel
