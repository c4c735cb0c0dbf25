// A listing made with a symbol file, pasted into C where those symbols
// stand at their addresses, compiles and rebuilds its commands: the static
// form with the symbols as constant addresses, the dynamic form with real
// storage that the linker places at them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gbi/round_trip.h"

namespace tessel::test {
namespace {

using namespace gbi_detail;
using namespace encode;

// Checks that a listing printed with symbol names is valid C and yields the commands it was made
// from. commands() builds a list whose addresses lie in six symbols, listed() has the tool print
// it in a static or a dynamic form, and program() wraps both texts in one C source. The test
// writes the symbol file, then compiles, links and runs that source, whose exit status reports a
// difference. The symbol file, NAMES and the storage must agree: six symbols, 0x100 bytes apart,
// in the same order.
const char *SYMBOLS = "big = 0x07000000; // size:0x100\n"
                      "lights = 0x07000100;\n"
                      "branch_dl = 0x07000200;\n"
                      "ucode_text = 0x07000300;\n"
                      "ucode_data = 0x07000400;\n"
                      "attributes = 0x07000500;\n";

// Each symbol's storage in the dynamic form: 256 bytes from 0x07000000 on.
const char *STORAGE = "union tessel_slot {\n    unsigned char bytes[0x100];\n    Lightsn lights;\n};\n"
                      "__attribute__((section(\".tessel_symbols\"))) union tessel_slot tessel_symbols[6];\n";
// In address order, because program() ties entry k to tessel_symbols[k] at 0x07000000 + k * 0x100:
// branch_dl, entry 2, lands at 0x07000200.
const char *NAMES[] = {"big", "lights", "branch_dl", "ucode_text", "ucode_data", "attributes"};

// Uses each symbol at least once; big serves twice, at its start for the palette and 0x10 bytes in
// for the texture. Each half1 carries the address for the command after it, so the two must stay
// next to each other.
command_list commands()
{
    texture_load t;
    t.timg = 0x07000010; // inside big
    command_list list = block_load_run(t);
    append(list, tlut_pal16_run(1, 0x07000000));
    append(list, set_lights(0x07000100, 1));
    append(list, {half1(0x07000200), branch_z(3, 0x01FF8000)});
    append(list, {half1(0x07000400), load_ucode(0x07000300, 0x800)});
    list.push_back(move_mem(16, 0x96, 0x07000500));
    return list;
}

// Each command becomes one argument, its two words in hex joined. A failed run is reported but
// still returns its text, since the check is not a fatal one.
std::string listed(const std::string &symbols_path, bool dynamic, const command_list &list)
{
    process_setup setup;
    setup.args = {"--symbols", symbols_path};
    if (dynamic)
        setup.args.insert(setup.args.end(), {"-g", "glistp++"});
    setup.args.push_back("-d");
    for (const command &c : list)
        setup.args.push_back(hex_word(c.w0) + hex_word(c.w1));
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

std::string program(const std::string &static_listing, const std::string &dynamic_listing, const command_list &list)
{
    std::ostringstream src;
    src << "#include <stdio.h>\n#include \"standin.h\"\n#include <tessel/gbi_extra.h>\n\n" << STORAGE;
    // The static form: each name a constant address.
    src << "#define big ((unsigned char *)0x07000000)\n#define lights (*(Lightsn *)0x07000100)\n"
        << "#define branch_dl ((Gfx *)0x07000200)\n#define ucode_text ((unsigned char *)0x07000300)\n"
        << "#define ucode_data ((unsigned char *)0x07000400)\n#define attributes ((unsigned char *)0x07000500)\n"
        << "static Gfx listed[] = " << static_listing << ";\n";
    // The static array is initialised by now, so the constant names can go. Defining them anew
    // with other bodies and no #undef would break the build.
    for (const char *name : NAMES)
        src << "#undef " << name << "\n";
    // The dynamic form: each name its storage.
    for (int k = 0; k < 6; ++k)
        src << "#define " << NAMES[k] << " (tessel_symbols[" << k << "]." << (k == 1 ? "lights" : "bytes") << ")\n";
    // The pasted commands advance glistp, so the returned pointer minus the buffer is the count
    // that main compares.
    src << "static Gfx *fill(Gfx *glistp)\n{\n" << dynamic_listing << "    return glistp;\n}\n";
    write_word_check(src, list);
    src << R"(

int main(void)
{
    static Gfx buffer[64];
    unsigned count = (unsigned)(fill(buffer) - buffer);
    int bad = compare("static", listed, sizeof listed / sizeof listed[0]);
    bad |= compare("dynamic", buffer, count);
    if ((unsigned long)&tessel_symbols[0] != 0x07000000UL) {
        printf("the symbols are not at their addresses\n");
        bad = 1;
    }
    return bad;
}
)";
    return src.str();
}

TEST(symbols_round_trip, NamedListingRebuildsItsCommands)
{
    std::filesystem::path dir = std::filesystem::path(TESSEL_GBI_WORK_DIR) / "symbols";
    std::filesystem::create_directories(dir);
    std::filesystem::path symbols = dir / "symbols.txt", source = dir / "listing.c", binary = dir / "listing";
    std::ofstream(symbols) << SYMBOLS;
    command_list list = commands();
    std::string static_listing = listed(symbols.string(), false, list);
    std::string dynamic_listing = listed(symbols.string(), true, list);
    // Every address is a name.
    for (const std::string &text : {static_listing, dynamic_listing}) {
        // The addresses in commands() run from 0x07000000 to 0x07000500, so one left as a number
        // would show these digits.
        EXPECT_EQ(text.find("0x070"), std::string::npos) << text;
        EXPECT_NE(text.find("((char *)big + 0x10)"), std::string::npos) << text;
    }
    std::ofstream(source) << program(static_listing, dynamic_listing, list);
    // With -no-pie the linked addresses hold at run time, and --section-start puts slot 0 at the
    // address of big; main checks that this happened. A warning about the pasted text fails the
    // build.
    process_result built = run_shell(std::string(TESSEL_CC) + " -std=c99 -pedantic-errors -Wall -Wextra -Werror -I" +
                                     quoted(TESSEL_GBI_STANDIN_DIR) + " -I" + quoted(TESSEL_INCLUDE_DIR) +
                                     " -no-pie -Wl,--section-start=.tessel_symbols=0x07000000 -o " + quoted(binary) +
                                     " " + quoted(source));
    // Fatal, as without a binary there is nothing to run below.
    ASSERT_EQ(built.status, 0) << built.out.substr(0, 4000) << static_listing << dynamic_listing;
    process_result ran = run_shell(quoted(binary));
    EXPECT_EQ(ran.status, 0) << ran.out << static_listing << dynamic_listing;
}

} // namespace
} // namespace tessel::test
