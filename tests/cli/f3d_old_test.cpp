// The old Fast3D end to end, through tessel.f3d --microcode f3d_old: its
// texture rectangles, which end with a gsDPHalf2 and a gsDPHalfCont, the
// runs that come near them, and its perspective scale, a command of its
// own where Fast3D has a moveword. A command that no decoder reads stands
// last in its case: without -i the listing ends before it with status 1;
// with -i it is printed raw and the status is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "cli/process.h"

namespace tessel::test {
namespace {

struct f3d_old_case {
    const char *name;
    std::string words; // commands of 16 hexadecimal digits, separated by blanks
    std::vector<std::string> lines;
    int status; // without -i
};

inline std::ostream &operator<<(std::ostream &os, const f3d_old_case &c) { return os << c.name; }

const std::string RECT = "E4100200000400C0";
const std::string RECT_TEXT = "gsTexRect(qu102(16), qu102(48), qu102(64), qu102(128), G_TX_RENDERTILE)";

const f3d_old_case cases[] = {
    // The rectangle, its coordinates in a gsDPHalf2, its slopes in a
    // gsDPHalfCont.
    {"rectangle",
     RECT + " B300000000000000 B200000004000400",
     {"gsSPTextureRectangle(qu102(16), qu102(48), qu102(64), qu102(128), G_TX_RENDERTILE, 0, 0, qs510(1), qs510(1))"},
     0},
    {"rectangle_coordinates_and_slopes",
     "E40900A000010020 B300000000200040 B2000000FFF00400",
     {"gsSPTextureRectangle(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, qs105(1), qs105(2), "
      "qs510(-0.015625), qs510(1))"},
     0},
    {"rectangle_flip",
     "E50900A000010020 B300000000200040 B2000000FFF00400",
     {"gsSPTextureRectangleFlip(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, qs105(1), qs105(2), "
      "qs510(-0.015625), qs510(1))"},
     0},
    // Bits below the follow-ups' opcodes are no part of any argument; the
    // run folds as Fast3D's does.
    {"follow_ups_with_bits_below_the_opcode",
     RECT + " B312345600000000 B2FFFFFF04000400",
     {"gsSPTextureRectangle(qu102(16), qu102(48), qu102(64), qu102(128), G_TX_RENDERTILE, 0, 0, qs510(1), qs510(1))"},
     0},

    // Near misses: each command on its own.
    {"follow_ups_in_the_other_order",
     RECT + " B200000004000400 B300000000000000",
     {RECT_TEXT, "gsDPHalfCont(0x04000400)", "gsDPHalf2(0x00000000)"},
     0},
    {"continuation_missing",
     RECT + " B300000000000000 B800000000000000",
     {RECT_TEXT, "gsDPHalf2(0x00000000)", "gsSPEndDisplayList()"},
     0},
    {"list_ends_after_the_first_follow_up", RECT + " B300000000000000", {RECT_TEXT, "gsDPHalf2(0x00000000)"}, 0},
    // Fast3D's form, a first and a second half-word, is not the old
    // Fast3D's; a first half-word that a scale can be is the scale.
    {"fast3d_form",
     RECT + " B400000000200040 B300000004000400",
     {RECT_TEXT, "gsDPHalf1(0x00200040)", "gsDPHalf2(0x04000400)"},
     0},
    {"fast3d_form_with_a_small_word",
     RECT + " B400000000000000 B300000004000400",
     {RECT_TEXT, "gsSPPerspNormalize(0)", "gsDPHalf2(0x04000400)"},
     0},

    // The perspective scale: the lone command of opcode 0xB4 with a 16-bit
    // word; any larger word is a first half-word.
    {"persp_normalize", "B400000000008000", {"gsSPPerspNormalize(qu016(0.5))"}, 0},
    {"persp_normalize_largest", "B4FFFFFF0000FFFF", {"gsSPPerspNormalize(qu016(0.999985))"}, 0},
    {"half1_above_a_scale", "B400000000018000", {"gsDPHalf1(0x00018000)"}, 0},
    // The moveword of the perspective index is no macro of its own.
    {"persp_moveword", "BC00000E00001234", {"gsMoveWd(G_MW_PERSPNORM, 0x0000, 0x00001234)"}, 0},
    {"persp_moveword_largest", "BC00000E0000FFFF", {"gsMoveWd(G_MW_PERSPNORM, 0x0000, 0x0000FFFF)"}, 0},
    // The other movewords are Fast3D's.
    {"modify_vertex", "BC00640C00400080", {"gsSPModifyVertex(2, G_MWO_POINT_ST, 0x00400080)"}, 0},
    {"num_lights", "BC00000280000060", {"gsSPNumLights(2)"}, 0},

    // The follow-ups alone.
    {"lone_continuation", "B2FFFFFF12345678", {"gsDPHalfCont(0x12345678)"}, 0},
    {"lone_half2", "B300000012345678", {"gsDPHalf2(0x12345678)"}, 0},
    {"continuation_then_unknown",
     "B200000004000400 B100000000000000",
     {"gsDPHalfCont(0x04000400)", "(Gfx){0xB1000000, 0x00000000}"},
     1},
};

process_result run(const f3d_old_case &c, bool ignore)
{
    process_setup setup;
    setup.args = {"--microcode", "f3d_old"};
    if (ignore)
        setup.args.push_back("-i");
    setup.args.push_back("-d");
    for (const std::string &w : hex_words(c.words))
        setup.args.push_back(w);
    return run_process(TESSEL_BIN_F3D, setup);
}

class f3d_old_listing : public testing::TestWithParam<f3d_old_case> {};

TEST_P(f3d_old_listing, PrintsEachCommandByTheOldFast3d)
{
    const f3d_old_case &c = GetParam();
    std::vector<std::string> plain = c.lines;
    if (c.status != 0)
        plain.pop_back();
    process_result r = run(c, false);
    EXPECT_EQ(r.out, listing(plain));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);

    process_result ri = run(c, true);
    EXPECT_EQ(ri.out, listing(c.lines));
    EXPECT_EQ(ri.err, "");
    EXPECT_EQ(ri.status, 0);
}

INSTANTIATE_TEST_SUITE_P(cases, f3d_old_listing, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Fast3D itself has no continuation command: the old rectangle stops at
// it, and its perspective scale is the moveword.
TEST(f3d_old_listing, Fast3dReadsTheSameWordsOtherwise)
{
    process_setup rect;
    rect.args = {"-d", RECT, "B300000000000000", "B200000004000400"};
    process_result r = run_process(TESSEL_BIN_F3D, rect);
    EXPECT_EQ(r.out, listing({RECT_TEXT, "gsDPHalf2(0x00000000)"}));
    EXPECT_EQ(r.status, 1);

    process_setup scale;
    scale.args = {"-d", "B400000000008000", "BC00000E00008000"};
    process_result s = run_process(TESSEL_BIN_F3D, scale);
    EXPECT_EQ(s.out, listing({"gsDPHalf1(0x00008000)", "gsSPPerspNormalize(qu016(0.5))"}));
    EXPECT_EQ(s.status, 0);
}

// The dynamic forms of the rectangle, the continuation and the scale.
TEST(f3d_old_listing, DynamicForm)
{
    process_setup setup;
    setup.args = {
        "--microcode",      "f3d_old",         "-g", "glistp++", "-d", RECT, "B300000000000000", "B200000004000400",
        "B200000012345678", "B400000000008000"};
    process_result r = run_process(TESSEL_BIN_F3D, setup);
    EXPECT_EQ(r.out, "gSPTextureRectangle(glistp++, qu102(16), qu102(48), qu102(64), qu102(128), G_TX_RENDERTILE, 0, "
                     "0, qs510(1), qs510(1));\n"
                     "gDPHalfCont(glistp++, 0x12345678);\n"
                     "gSPPerspNormalize(glistp++, qu016(0.5));\n");
    EXPECT_EQ(r.status, 0);
}

} // namespace
} // namespace tessel::test
