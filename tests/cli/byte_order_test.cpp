// ROM images in the three byte orders: a byte-swapped or little-endian ROM
// lists exactly as the big-endian one, from a file and from a pipe, with
// -a counting in big-endian order (also where it cuts a 4-byte unit), -n
// and -p. Inputs that do not begin with a ROM header word, and -d data,
// are read as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cli/cli_case.h"

namespace tessel::test {
namespace {

enum class order { big_endian, byte_swapped, little_endian };

const order ORDERS[] = {order::big_endian, order::byte_swapped, order::little_endian};

const char *order_name(order o) { return o == order::big_endian ? "z64" : o == order::byte_swapped ? "v64" : "n64"; }

// A big-endian ROM image in the given order: halfwords or words reversed.
std::string in_order(std::string rom, order o)
{
    size_t unit = o == order::byte_swapped ? 2 : 4;
    if (o != order::big_endian)
        for (size_t i = 0; i + unit <= rom.size(); i += unit)
            std::reverse(rom.begin() + static_cast<std::ptrdiff_t>(i),
                         rom.begin() + static_cast<std::ptrdiff_t>(i + unit));
    return rom;
}

// The header word, the rest of a 0x40-byte header, then a display list:
// a vertex load, a triangle, a palette load of six commands and its end.
const std::string HEADER = hex("80371240 0000000F 80000400 00001444") + std::string(0x30, '\x5A');
const std::string LIST = hex("0400103F06000000 BF00000000000204 FD10000002000000 E800000000000000 "
                             "F500010007000000 E600000000000000 F00000000703C000 E700000000000000 "
                             "B800000000000000");
const std::string ROM = HEADER + LIST + hex("DEADBEEF01234567");

process_result list_rom(const std::string &rom, std::vector<std::string> args, bool pipe)
{
    temp_file file(rom);
    process_setup setup;
    setup.args = std::move(args);
    setup.args.push_back("-f");
    setup.args.push_back(pipe ? "-" : file.path);
    if (pipe)
        setup.input = rom;
    return run_process(TESSEL_BIN, setup);
}

TEST(byte_order, EveryOrderListsTheBigEndianList)
{
    const std::string expected = "{\n"
                                 "    /* 00000040: 0400103F 06000000 */ gsSPVertex(0x06000000, 4, 0),\n"
                                 "    /* 00000048: BF000000 00000204 */ gsSP1Triangle(0, 1, 2, 0),\n"
                                 "    /* 00000050: FD100000 02000000 */ gsDPLoadTLUT_pal16(0, 0x02000000),\n"
                                 "    /* 00000058: E8000000 00000000 */\n"
                                 "    /* 00000060: F5000100 07000000 */\n"
                                 "    /* 00000068: E6000000 00000000 */\n"
                                 "    /* 00000070: F0000000 0703C000 */\n"
                                 "    /* 00000078: E7000000 00000000 */\n"
                                 "    /* 00000080: B8000000 00000000 */ gsSPEndDisplayList(),\n"
                                 "}\n";
    for (order o : ORDERS) {
        for (bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(order_name(o)) + (pipe ? " pipe" : " file"));
            process_result r = list_rom(in_order(ROM, o), {"-p", "-r", "-a", "0x40"}, pipe);
            EXPECT_EQ(r.out, expected);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, 0);
        }
    }
}

// The options that read part of the input, and offsets that cut a 4-byte
// unit, listed from each order as from the big-endian ROM.
TEST(byte_order, OffsetsAndLimitsCountInBigEndianOrder)
{
    const std::vector<std::vector<std::string>> option_sets = {
        {"-i", "-r"},                     // from the header on
        {"-a", "0x40", "-n", "2"},        // the list cut short
        {"-i", "-p", "-r", "-a", "0x41"}, // offsets inside a unit
        {"-i", "-p", "-r", "-a", "0x42"},
        {"-i", "-p", "-r", "-a", "0x3F"},
        {"-i", "-p", "-a", "0x80000000"}, // a negative offset skips nothing
        {"-a", "0x1000"},                 // beyond the end
        {"-g", "glistp++", "-a", "64"},
    };
    for (const auto &options : option_sets) {
        process_result expected = list_rom(ROM, options, false);
        ASSERT_NE(expected.out, "");
        for (order o : ORDERS) {
            for (bool pipe : {false, true}) {
                SCOPED_TRACE(std::string(order_name(o)) + (pipe ? " pipe " : " file ") + options.back());
                process_result r = list_rom(in_order(ROM, o), options, pipe);
                EXPECT_EQ(r.out, expected.out);
                EXPECT_EQ(r.err, expected.err);
                EXPECT_EQ(r.status, expected.status);
            }
        }
    }
}

// A ROM larger than any buffer of the loader, of random commands, with an
// offset that cuts a unit: every unit converted, none lost or repeated.
// No byte is an opcode that ends the list (0xB8, or 0x06 for a branch).
TEST(byte_order, LongRomConvertsEveryUnit)
{
    std::mt19937 random(14);
    std::string rom = hex("80371240");
    while (rom.size() < 300000) {
        auto byte = static_cast<unsigned char>(random() & 0xFF);
        rom += static_cast<char>(byte == 0xB8 || byte == 0x06 ? 0x12 : byte);
    }
    const std::vector<std::string> options = {"-i", "-p", "-r", "-a", "0x1001", "-n", "30000"};
    process_result expected = list_rom(rom, options, false);
    ASSERT_GT(expected.out.size(), 1000000u);
    for (order o : {order::byte_swapped, order::little_endian}) {
        for (bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(order_name(o)) + (pipe ? " pipe" : " file"));
            process_result r = list_rom(in_order(rom, o), options, pipe);
            EXPECT_TRUE(r.out == expected.out) << "the listings differ";
            EXPECT_EQ(r.status, expected.status);
        }
    }
}

// Only the header word at the very start of the input tells a ROM apart:
// near misses, a header after the start and -d data are read as they are.
TEST(byte_order, OtherInputsAreReadAsTheyAre)
{
    const cli_case cases[] = {
        {"near_byte_swapped",
         {"-i", "-f", "@0"},
         listing({"(Gfx){0x37804013, 0x00000001}"}),
         "",
         0,
         {hex("3780401300000001")}},
        {"near_little_endian",
         {"-i", "-f", "@0"},
         listing({"(Gfx){0x40123781, 0x00000001}"}),
         "",
         0,
         {hex("4012378100000001")}},
        {"header_after_the_start",
         {"-i", "-a", "8", "-f", "@0"},
         listing({"(Gfx){0x37804012, 0x00000001}"}),
         "",
         0,
         {hex("0000000000000000 3780401200000001")}},
        {"header_in_hex_data", {"-i", "-d", "3780401200000001"}, listing({"(Gfx){0x37804012, 0x00000001}"}), "", 0},
        {"short_pipe", {"-i", "-f", "-"}, "{\n}\n", "", 0, {}, hex("378040")},
        {"pipe_of_one_command", {"-i", "-f", "-"}, listing({R1_TEXT}), "", 0, {}, hex(R1)},
    };
    for (const cli_case &c : cases) {
        SCOPED_TRACE(c.name);
        expect_case(c, run_case(c));
    }
}

} // namespace
} // namespace tessel::test
