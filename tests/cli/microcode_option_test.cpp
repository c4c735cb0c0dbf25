// --microcode: every program lists any microcode of the list, named
// anywhere among the options, with its own name in the diagnostics; the
// later of two counts, and an unknown name is a usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "cli/process.h"

namespace tessel::test {
namespace {

const char *const PROGRAMS[] = {TESSEL_BIN_F3D, TESSEL_BIN, TESSEL_BIN_F3DEX2};

// The no-ops of both kinds, the command of opcode 0xB2 and a Fast3D
// triangle, which the four microcodes read four ways.
const std::vector<std::string> WORDS = {"0000000000000000", "C000000000000000", "B200000012345678", "BF000000000A141E"};

struct named_listing {
    const char *name;
    std::vector<std::string> lines; // with -i
    int status;                     // without -i
};

const named_listing listings[] = {
    {"f3d", {"gsSPNoOp()", "gsDPNoOp()", "(Gfx){0xB2000000, 0x12345678}", "gsSP1Triangle(1, 2, 3, 0)"}, 1},
    {"f3dex",
     {"gsSPNoOp()", "gsDPNoOp()", "gsSPModifyVertex(0, 0x0000, 0x12345678)", "gsSP1Triangle(5, 10, 15, 0)"},
     0},
    {"f3dex2",
     {"gsDPNoOp()", "(Gfx){0xC0000000, 0x00000000}", "(Gfx){0xB2000000, 0x12345678}", "(Gfx){0xBF000000, 0x000A141E}"},
     1},
    {"f3d_old", {"gsSPNoOp()", "gsDPNoOp()", "gsDPHalfCont(0x12345678)", "gsSP1Triangle(1, 2, 3, 0)"}, 0},
};

process_result run(const char *program, std::vector<std::string> args)
{
    process_setup setup;
    setup.args = std::move(args);
    return run_process(program, setup);
}

std::vector<std::string> with_words(std::vector<std::string> args)
{
    args.insert(args.end(), WORDS.begin(), WORDS.end());
    return args;
}

// Every name under every program gives the same listing; without -i the
// listing stops at the first command the microcode does not read.
TEST(microcode_option, EveryNameUnderEveryProgram)
{
    for (const char *program : PROGRAMS) {
        for (const named_listing &l : listings) {
            SCOPED_TRACE(std::string(program) + " --microcode " + l.name);
            process_result ri = run(program, with_words({"--microcode", l.name, "-i", "-d"}));
            EXPECT_EQ(ri.out, listing(l.lines));
            EXPECT_EQ(ri.err, "");
            EXPECT_EQ(ri.status, 0);
            process_result r = run(program, with_words({"--microcode", l.name, "-d"}));
            EXPECT_EQ(r.status, l.status);
        }
    }
}

// Without the option each program lists its own microcode.
TEST(microcode_option, ProgramNameGivesTheDefault)
{
    const char *const own[] = {"f3d", "f3dex", "f3dex2"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(own[k]);
        process_result plain = run(PROGRAMS[k], with_words({"-i", "-d"}));
        process_result named = run(PROGRAMS[k], with_words({"-i", "--microcode", own[k], "-d"}));
        EXPECT_EQ(plain.out, named.out);
        EXPECT_EQ(plain.status, 0);
    }
}

struct option_case {
    const char *name;
    const char *program;
    std::vector<std::string> args;
    std::string out;
    std::string err;
    int status;
};

inline std::ostream &operator<<(std::ostream &os, const option_case &c) { return os << c.name; }

const std::string HALF_CONT = "B200000012345678";
const std::string HALF_CONT_TEXT = "gsDPHalfCont(0x12345678)";

const option_case option_cases[] = {
    // Anywhere among the options, before the data.
    {"first", TESSEL_BIN, {"--microcode", "f3d_old", "-i", "-d", HALF_CONT}, listing({HALF_CONT_TEXT}), "", 0},
    {"between_options",
     TESSEL_BIN,
     {"-x", "--microcode", "f3d_old", "-g", "p", "-d", HALF_CONT},
     "gDPHalfCont(p, 0x12345678);\n",
     "",
     0},
    {"after_d", TESSEL_BIN_F3DEX2, {"-d", "--microcode", "f3d_old", HALF_CONT}, listing({HALF_CONT_TEXT}), "", 0},
    // Given twice, the later one counts, whether or not the first is known.
    {"later_counts",
     TESSEL_BIN,
     {"--microcode", "f3d", "--microcode", "f3d_old", "-d", HALF_CONT},
     listing({HALF_CONT_TEXT}),
     "",
     0},
    {"later_counts_over_unknown",
     TESSEL_BIN,
     {"--microcode", "f3dex3", "--microcode", "f3d_old", "-d", HALF_CONT},
     listing({HALF_CONT_TEXT}),
     "",
     0},
    {"later_counts_back_to_own",
     TESSEL_BIN_F3D,
     {"--microcode", "f3d_old", "--microcode", "f3d", "-d", HALF_CONT},
     listing({}),
     "",
     1},
    // An unknown name, under the name of the program that was run.
    {"unknown",
     TESSEL_BIN_F3D,
     {"--microcode", "f3dex3", "-d", HALF_CONT},
     "",
     "tessel.f3d: unknown microcode: f3dex3\n",
     255},
    {"names_are_lower_case",
     TESSEL_BIN_F3DEX2,
     {"--microcode", "F3DEX", "-d"},
     "",
     "tessel.f3dex2: unknown microcode: F3DEX\n",
     255},
    {"empty_name", TESSEL_BIN, {"--microcode", "", "-d"}, "", "tessel.f3dex: unknown microcode: \n", 255},
    {"unknown_later",
     TESSEL_BIN,
     {"--microcode", "f3d", "--microcode", "x", "-d"},
     "",
     "tessel.f3dex: unknown microcode: x\n",
     255},
    {"missing_parameter",
     TESSEL_BIN,
     {"-d", "--microcode"},
     "",
     "tessel.f3dex: option requires a parameter: --microcode\n",
     255},
    // After the checks of -f, -d and the numbers.
    {"neither_f_nor_d_first", TESSEL_BIN, {"--microcode", "x"}, "", "tessel.f3dex: specify either -f or -d\n", 255},
    {"bad_number_first",
     TESSEL_BIN,
     {"--microcode", "x", "-n", "y", "-d"},
     "",
     "tessel.f3dex: bad number given for -n: y\n",
     255},
};

class microcode_option_case : public testing::TestWithParam<option_case> {};

TEST_P(microcode_option_case, Case)
{
    const option_case &c = GetParam();
    process_result r = run(c.program, c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(cases, microcode_option_case, testing::ValuesIn(option_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The help lists every name with its GBI switch, in the order of the list.
TEST(microcode_option, HelpListsTheNames)
{
    process_result r = run(TESSEL_BIN_F3D, {"--help"});
    ASSERT_EQ(r.status, 0);
    const std::string names = "                  f3d      Fast3D, without a switch\n"
                              "                  f3dex    F3DEX, F3DEX_GBI\n"
                              "                  f3dex2   F3DEX2, F3DEX_GBI_2\n"
                              "                  f3d_old  the old Fast3D, F3D_OLD\n";
    EXPECT_NE(r.out.find("  --microcode <name>\n"), std::string::npos);
    EXPECT_NE(r.out.find(names), std::string::npos) << r.out;
}

} // namespace
} // namespace tessel::test
