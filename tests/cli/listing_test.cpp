// End-to-end cases of decoded listings: where the list ends, malformed
// commands with and without -i, folded records with offsets and raw words,
// and the two output-style options.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_case.h"

namespace tessel::test {
namespace {

// A 16-entry palette load at 0x02000000: six commands that fold into one.
const std::string PALETTE = "FD10000002000000 E800000000000000 F500010007000000 E600000000000000 "
                            "F00000000703C000 E700000000000000";
// The palette run in its static form, without indentation, comma or newline, so each case adds the
// layout of its own style; with -g the macro is spelled differently and that case writes it out.
// The address is the second word of the run's first command. The 16 entries come from F0000000
// 0703C000, whose bits from 14 up to 23 hold 15, the count less one, which run_cut_by_n prints as
// it stands.
const std::string PALETTE_TEXT = "gsDPLoadTLUT_pal16(0, 0x02000000)";

// Builds an argument list: the options first, then the digits of the commands. Every case puts -d
// last among its options so that the digits follow it directly. The options are taken by value, so
// appending changes only this function's copy.
std::vector<std::string> args(std::vector<std::string> options, const std::string &digits)
{
    // The order must be kept, because a group of digits need not be a whole command: in
    // "BB000001800080 00" the last byte stands apart, yet the expected text reads the second word
    // as 80008000, two scales of 0x8000, or 0.5 each.
    for (auto &w : hex_words(digits))
        options.push_back(w);
    // A parameter taken by value is moved out on return, so the strings are not copied again.
    return options;
}

// The last number is 1 where a malformed command ends the list without -i, and 0 in the other
// rows. A vertex command is well formed when its length agrees with its count: in 0400103F the
// count is 4 and the low bits are 0x3F, 4 * 16 - 1, so 0400103E is malformed. Offsets count input
// bytes, not printed lines: the six folded commands take 48 bytes, so the next record stands at
// 0x30. The table must stay below PALETTE and PALETTE_TEXT, since strings in one source file are
// constructed in order of definition and the rows read both.
const cli_case cases[] = {
    {"vertex_then_end", args({"-d"}, "0400103F06000000 B800000000000000"),
     "{\n    gsSPVertex(0x06000000, 4, 0),\n    gsSPEndDisplayList(),\n}\n", "", 0},
    {"offsets_and_raw_words", args({"-p", "-r", "-d"}, "0600000001000000 B800000000000000"),
     "{\n    /* 00000000: 06000000 01000000 */ gsSPDisplayList(0x01000000),\n"
     "    /* 00000008: B8000000 00000000 */ gsSPEndDisplayList(),\n}\n",
     "", 0},
    {"dynamic", args({"-g", "glistp++", "-d"}, "0600000001000000 B800000000000000"),
     "gSPDisplayList(glistp++, 0x01000000);\ngSPEndDisplayList(glistp++);\n", "", 0},
    {"dynamic_empty_text", args({"-g", "", "-d"}, "0400103F06000000"), "gSPVertex(, 0x06000000, 4, 0);\n", "", 0},
    {"dynamic_folded_macro", args({"-g", "p", "-d"}, PALETTE), "gDPLoadTLUT_pal16(p, 0, 0x02000000);\n", "", 0},
    {"end_hides_what_follows", args({"-d"}, "B800000000000000 0400103E06000000 12345678"),
     "{\n    gsSPEndDisplayList(),\n}\n", "", 0},
    {"branch_ends_the_list", args({"-d"}, "0601000006001000 0400103E06000000"),
     "{\n    gsSPBranchList(0x06001000),\n}\n", "", 0},
    {"call_does_not_end_the_list", args({"-d"}, "0600000006001000 0400103F06000000"),
     "{\n    gsSPDisplayList(0x06001000),\n    gsSPVertex(0x06000000, 4, 0),\n}\n", "", 0},
    {"malformed_ends_after_folding", args({"-d"}, PALETTE + " 0400103E06000000 E700000000000000"),
     "{\n    " + PALETTE_TEXT + ",\n}\n", "", 1},
    {"malformed_first", args({"-d"}, "0400103E06000000"), "{\n}\n", "", 1},
    {"malformed_printed_with_i", args({"-i", "-d"}, "0400103E06000000 E700000000000000"),
     "{\n    gsSPVertex(0x06000000, 4 /* INVALID */, 0),\n    gsDPPipeSync(),\n}\n", "", 0},
    {"unrecognised_form_printed_with_i", args({"-i", "-d"}, "BA00140100000000"),
     "{\n    gsSPSetOtherModeHi(G_MDSFT_CYCLETYPE, 1, G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | "
     "G_TF_POINT | G_TT_NONE | G_TL_TILE | G_TD_CLAMP | G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE),\n}\n",
     "", 0},
    {"folding_around_malformed_with_i", args({"-i", "-d"}, PALETTE + " 0400103E06000000 " + PALETTE),
     "{\n    " + PALETTE_TEXT + ",\n    gsSPVertex(0x06000000, 4 /* INVALID */, 0),\n    " + PALETTE_TEXT + ",\n}\n",
     "", 0},
    // Under -i no fold takes in a malformed command, and a malformed
    // command that marks no argument keeps its raw form: nothing reads as
    // a clean macro that would rebuild other bytes.
    {"branch_fold_stops_at_malformed_with_i", args({"-i", "-d"}, "B400000006001000 B000F00701FF8000"),
     "{\n    gsDPHalf1(0x06001000),\n    gsBranchZ(3 /* INVALID */, 2, 1, 1023, G_BZ_PERSP, 0, 1023),\n}\n", "", 0},
    {"branch_folds_when_well_formed", args({"-d"}, "B400000006001000 B000F00601FF8000"),
     "{\n    gsSPBranchLessZ(0x06001000, 3, 2, 1, 1023, G_BZ_PERSP),\n}\n", "", 0},
    {"lights_fold_stops_at_marked_count_with_i",
     args({"-i", "-d"}, "BC00000280000041 0386001006000008 0388001006000000"),
     "{\n    gsSPNumLights(1 /* INVALID */),\n    gsSPLight(0x06000008, 1),\n    gsSPLight(0x06000000, 2),\n}\n", "",
     0},
    {"matrix_of_wrong_size_is_raw_with_i", args({"-i", "-d"}, "0100400806000000"),
     "{\n    (Gfx){0x01004008, 0x06000000},\n}\n", "", 0},
    {"matrix_of_wrong_size_ends_the_list", args({"-d"}, "0100400806000000"), "{\n}\n", "", 1},
    {"folded_offsets_advance", args({"-p", "-d"}, PALETTE + " E700000000000000"),
     "{\n    /* 00000000: */ " + PALETTE_TEXT + ",\n    /* 00000030: */ gsDPPipeSync(),\n}\n", "", 0},
    {"folded_raw_words", args({"-r", "-a", "8", "-p", "-d"}, "0000000000000000 " + PALETTE),
     "{\n    /* 00000008: FD100000 02000000 */ " + PALETTE_TEXT +
         ",\n    /* 00000010: E8000000 00000000 */\n    /* 00000018: F5000100 07000000 */\n"
         "    /* 00000020: E6000000 00000000 */\n    /* 00000028: F0000000 0703C000 */\n"
         "    /* 00000030: E7000000 00000000 */\n}\n",
     "", 0},
    {"run_cut_by_n", args({"-n", "5", "-d"}, PALETTE),
     "{\n    gsDPSetTextureImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 1, 0x02000000),\n    gsDPTileSync(),\n"
     "    gsDPSetTile(G_IM_FMT_RGBA, G_IM_SIZ_4b, 0, 0x0100, G_TX_LOADTILE, 0, G_TX_NOMIRROR | G_TX_WRAP, "
     "G_TX_NOMASK, G_TX_NOLOD, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOLOD),\n    gsDPLoadSync(),\n"
     "    gsDPLoadTLUTCmd(G_TX_LOADTILE, 15),\n}\n",
     "", 0},
    {"fixed_point_and_colors", args({"-d"}, "BB000001800080 00 FB0000007F00FF10"),
     "{\n    gsSPTexture(qu016(0.5), qu016(0.5), 0, G_TX_RENDERTILE, G_ON),\n"
     "    gsDPSetEnvColor(0x7F, 0x00, 0xFF, 0x10),\n}\n",
     "", 0},
    {"x_prints_fixed_point_in_hex", args({"-x", "-d"}, "BB000001800080 00 FB0000007F00FF10"),
     "{\n    gsSPTexture(0x8000, 0x8000, 0, G_TX_RENDERTILE, G_ON),\n    gsDPSetEnvColor(0x7F, 0x00, 0xFF, 0x10),\n}\n",
     "", 0},
    {"dc_prints_colors_in_decimal", args({"-dc", "-x", "-d"}, "BB000001800080 00 FB0000007F00FF10"),
     "{\n    gsSPTexture(0x8000, 0x8000, 0, G_TX_RENDERTILE, G_ON),\n    gsDPSetEnvColor(127, 0, 255, 16),\n}\n", "",
     0},
};

// Holds no state of its own; it gives the suite its name and lets GetParam return one row of the
// table. GoogleTest makes a new object for each row, so nothing carries over between cases.
class decoded_listing : public ::testing::TestWithParam<cli_case> {};

// One body serves the whole table: the row that supplies the arguments to run_case also supplies
// what expect_case checks the result against. A new case therefore needs only a new row.
TEST_P(decoded_listing, Case) { expect_case(GetParam(), run_case(GetParam())); }

// Names each test after its row, as in cases/decoded_listing.Case/dynamic, where the default would
// be the row's index and would shift when a row is inserted. Row names must therefore be unique
// and hold only letters, digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(cases, decoded_listing, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::test
