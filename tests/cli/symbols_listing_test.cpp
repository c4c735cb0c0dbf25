// Listings with --symbols and --name: every kind of address of data takes
// its symbol's name, folded macros among them, while the segment base and
// other numbers stay numbers; offsets into sized symbols; the first of two
// names; the lights structure; the named array; and the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "support/encode.h"

namespace tessel::test {
namespace {

using namespace encode;

// Formats each command the way -d takes it: w0 then w1, eight upper-case hex digits apiece with
// leading zeros kept, so a command is one 16-digit argument.
std::vector<std::string> hex_words(const command_list &list)
{
    std::vector<std::string> words;
    // Sixteen digits and the terminating null; a longer format would be cut short by snprintf.
    char text[17];
    for (const command &c : list) {
        std::snprintf(text, sizeof text, "%08X%08X", c.w0, c.w1);
        words.push_back(text);
    }
    return words;
}

// One command or run of every kind that holds an address of data, each at
// its own address 0x06000100 * k, and a segment whose base has a name too.
command_list every_address()
{
    // The steps of 0x100 tie a command to its expected name: the address 0x06000A00 must print as
    // a_0A. An added command needs the next free step here, a higher bound in symbol_file_text()
    // and its line in every_address_listing, in the same order.
    command_list l = {vertex(0x06000100, 4, 0), display_list(0x06000200),
                      matrix(0x06000300, 0),    set_texture_image(0, 2, 32, 0x06000400),
                      {0xFF10013F, 0x06000500}, {0xFE000000, 0x06000600}};
    append(l, tlut_pal16_run(0, 0x06000700));
    l.push_back(light(0x06000800, 1));
    append(l, set_lights(0x06000900, 1));
    l.push_back(move_mem(16, 0x80, 0x06000A00));
    // With no look_at_y directly after it, this one stays gsSPLookAtX(a_0B). The next line's pair,
    // whose second address is 0x10 past the first, folds into one gsSPLookAt(a_0C), so 0x06000C10
    // needs no symbol.
    l.push_back(look_at_x(0x06000B00));
    append(l, {look_at_x(0x06000C00), look_at_y(0x06000C10)});
    append(l, force_matrix(0x06000D00));
    // The half1 words must come directly before their partners, as they carry an address for the
    // folded macro: 0x06000F00 becomes the second argument of gsSPLoadUcode(a_0E, a_0F), and
    // 0x06001000 the target of gsSPBranchLessZ.
    append(l, {half1(0x06000F00), load_ucode(0x06000E00, 0x800), half1(0x06001000), branch_z(3, 0x01FF8000)});
    // These are the unfolded forms: index 0x96 prints as a plain gsMoveMem, where 0x80 above gave
    // gsSPViewport, and a load_ucode without a half1 before it prints as gsLoadUcode with its one
    // address.
    append(l, {move_mem(16, 0x96, 0x06001100), load_ucode(0x06001200, 0x800), segment(6, 0x06001300)});
    texture_load t;
    // Only the image address is set; the format, size and tile arguments in the expected
    // gsDPLoadTextureBlock come from the defaults of texture_load.
    t.timg = 0x06001400;
    append(l, block_load_run(t));
    l.push_back(branch_list(0x06001500));
    return l;
}

std::string symbol_file_text()
{
    std::string text = "// every kind of address\n";
    // Runs from a_01 to a_15 in hex, 21 symbols. a_13 is among them although no listing line shows
    // it: 0x06001300 is the segment base, which must stay a number even though a name for it
    // exists.
    for (int k = 1; k <= 0x15; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "a_%02X = 0x%08X;\n", k, 0x06000000 + 0x100 * k);
        text += line;
    }
    // Shares its address with a_02 and comes later in the file, so the expected
    // gsSPDisplayList(a_02) also checks that the earlier name wins.
    return text + "second_name = 0x06000200;\n";
}

const char *every_address_listing = "{\n"
                                    "    gsSPVertex(a_01, 4, 0),\n"
                                    "    gsSPDisplayList(a_02),\n"
                                    "    gsSPMatrix(a_03, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW),\n"
                                    "    gsDPSetTextureImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, a_04),\n"
                                    "    gsDPSetColorImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 320, a_05),\n"
                                    "    gsDPSetDepthImage(a_06),\n"
                                    "    gsDPLoadTLUT_pal16(0, a_07),\n"
                                    "    gsSPLight(a_08, 1),\n"
                                    "    gsSPSetLights1(a_09),\n"
                                    "    gsSPViewport(a_0A),\n"
                                    "    gsSPLookAtX(a_0B),\n"
                                    "    gsSPLookAt(a_0C),\n"
                                    "    gsSPForceMatrix(a_0D),\n"
                                    "    gsSPLoadUcode(a_0E, a_0F),\n"
                                    "    gsSPBranchLessZ(a_10, 3, 2, 1, 1023, G_BZ_PERSP),\n"
                                    "    gsMoveMem(0x10, G_MV_TXTATT, a_11),\n"
                                    "    gsLoadUcode(a_12, 0x0800),\n"
                                    "    gsSPSegment(0x06, 0x06001300),\n"
                                    "    gsDPLoadTextureBlock(a_14, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0, "
                                    "G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, "
                                    "G_TX_NOLOD, G_TX_NOLOD),\n"
                                    "    gsSPBranchList(a_15),\n"
                                    "}\n";

TEST(symbols_listing, EveryKindOfAddressTakesItsName)
{
    cli_case c{"every_address", {"--symbols", "@0", "-d"}, every_address_listing, "", 0, {symbol_file_text()}};
    // The words go last because -d takes the arguments after it as data; an option added behind
    // them would be read as hex digits.
    for (const std::string &w : hex_words(every_address()))
        c.args.push_back(w);
    expect_case(c, run_case(c));
}

// The same names in the other two programs, for their own encodings.
TEST(symbols_listing, EveryProgramNamesAddresses)
{
    // The size is what lets an address inside the symbol be named: 0x06000040 is 0x40 past the
    // start and below 0x100, which gives the offset form.
    temp_file symbols("vertices = 0x06000000; // size:0x100\n");
    // Both words load 4 vertices to index 0 from the same address, so a single expected listing
    // serves the two encodings.
    const struct {
        const char *binary;
        const char *vertex;
    } programs[] = {{TESSEL_BIN_F3D, "0430004006000040"}, {TESSEL_BIN_F3DEX2, "0100400806000040"}};
    for (const auto &p : programs) {
        process_setup setup;
        setup.args = {"--symbols", symbols.path, "-d", p.vertex};
        process_result r = run_process(p.binary, setup);
        EXPECT_EQ(r.out, listing({"gsSPVertex(((char *)vertices + 0x40), 4, 0)"})) << p.binary;
        EXPECT_EQ(r.status, 0);
    }
}

// The ranges nest: big covers 0x07000000 to 0x070000FF, inner and same_size_later both cover 0x40
// to 0x4F within it, and lights covers 24 bytes, 0x80 to 0x97. The cases below depend on these
// exact bounds.
const std::string SIZED = "big = 0x07000000; // size:0x100\n"
                          "inner = 0x07000040; // type:data size:0x10\n"
                          "same_size_later = 0x07000040; // size:0x10\n"
                          "lights = 0x07000080; // size:24\n";

// At 0x07000041 three symbols hold the address; the smaller size beats big, and inner beats
// same_size_later by coming first. At 0x50 only big is left. In the lights case the first run
// starts at 0x80 and takes the name, while the second starts at 0x84, inside the symbol, and keeps
// its number under a cast.
const cli_case cases[] = {
    {"first_byte_last_byte_one_past",
     {"--symbols", "@0", "-d", "0400103F07000000", "0400103F070000FF", "0400103F07000100"},
     listing({"gsSPVertex(big, 4, 0)", "gsSPVertex(((char *)big + 0xFF), 4, 0)", "gsSPVertex(0x07000100, 4, 0)"}),
     "",
     0,
     {SIZED}},
    {"smallest_then_first_holds",
     {"--symbols", "@0", "-d", "0600000007000041", "060000000700004F", "0600000007000050"},
     listing({"gsSPDisplayList(((char *)inner + 0x1))", "gsSPDisplayList(((char *)inner + 0xF))",
              "gsSPDisplayList(((char *)big + 0x50))"}),
     "",
     0,
     {SIZED}},
    {"lights_inside_a_symbol_keep_the_number",
     {"--symbols", "@0", "-d", "BC00000280000040", "0386001007000088", "0388001007000080", "BC00000280000040",
      "038600100700008C", "0388001007000084"},
     listing({"gsSPSetLights1(lights)", "gsSPSetLights1((*(Lightsn*)0x07000084))"}),
     "",
     0,
     {SIZED}},
    {"several_files_the_first_name_wins",
     {"--symbols", "@0", "-x", "--symbols", "@1", "-d", "0600000007000000", "0600000007000200"},
     listing({"gsSPDisplayList(big)", "gsSPDisplayList(only_in_second)"}),
     "",
     0,
     {SIZED, "other = 0x07000000;\nonly_in_second = 0x07000200;\n"}},
    {"empty_file_names_nothing",
     {"--symbols", "@0", "-d", "0600000007000000"},
     listing({"gsSPDisplayList(0x07000000)"}),
     "",
     0,
     {""}},
    {"named_array",
     {"--name", "bob_dl", "-d", "B800000000000000"},
     "Gfx bob_dl[] = {\n    gsSPEndDisplayList(),\n};\n",
     "",
     0},
    {"named_array_with_offsets",
     {"-p", "--name", "x", "-d", "B800000000000000"},
     "Gfx x[] = {\n    /* 00000000: */ gsSPEndDisplayList(),\n};\n",
     "",
     0},
    {"name_needs_the_static_listing",
     {"--name", "x", "-g", "g", "-d"},
     "",
     message("--name needs the static listing"),
     255},
    {"bad_line_with_its_number",
     {"--symbols", "@0", "-d", "B800000000000000"},
     "",
     message("@0:3: bad symbol line"),
     255,
     {"a = 1;\n\nb = two;\n"}},
    {"missing_file",
     {"--symbols", "/nonexistent/syms.txt", "-d"},
     "",
     message("No such file or directory: /nonexistent/syms.txt"),
     255},
    {"symbols_after_the_data_are_data", {"-d", "00", "--symbols"}, "", message("invalid input data: -"), 255},
    {"symbols_as_the_last_option", {"--symbols"}, "", message("option requires a parameter: --symbols"), 255},
};

class symbols_cases : public testing::TestWithParam<cli_case> {};

TEST_P(symbols_cases, Case)
{
    // A copy, because the arguments, files and expected error may be rewritten below.
    cli_case c = GetParam();
    // The diagnostics name the file as given: put its path in place of @0.
    temp_file first(c.files.empty() ? "" : c.files[0]);
    std::string expected_err = c.err;
    size_t at = expected_err.find("@0");
    // Only a case whose expected error mentions @0 is rewritten here; the others keep their
    // placeholders and files for run_case.
    if (at != std::string::npos) {
        for (std::string &a : c.args)
            if (a == "@0")
                a = first.path;
        // Replaces just the two characters of the placeholder, so "@0:3: bad symbol line" becomes
        // the path followed by ":3: bad symbol line".
        expected_err.replace(at, 2, first.path);
        // The arguments now hold the path of the file made above, so the case has no file of its
        // own left to supply.
        c.files.clear();
        c.err = expected_err;
    }
    expect_case(c, run_case(c));
}

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(cases, symbols_cases, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<cli_case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::test
