// A gsDPHalf1 command with the command it feeds: depth branches fold into
// gsSPBranchLessZ or, with a depth range of their own, gsSPBranchLessZrg;
// microcode loads into gsSPLoadUcode or, for other data sizes, the Ex form.
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "core/passes.h"
#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

const line sync_text = {"gsDPPipeSync()", 1};

// Vertex 3; the depth word is half of the depth range, which gives zval 2.
constexpr command branch = branch_z(3, 0x01FF8000);
const line branch_text = {"gsBranchZ(3, 2, 1, 1023, G_BZ_PERSP, 0, 1023)", 1};

TEST(branch_less_z, FoldsHalfWithDepthBranch)
{
    expect_listings({
        {"branch to the half's display list",
         {half1(0x06001000), branch, pipe_sync()},
         {{"gsSPBranchLessZ(0x06001000, 3, 2, 1, 1023, G_BZ_PERSP)", 2}, sync_text}},
        {"depth word 0",
         {half1(0x80000000), branch_z(0, 0)},
         {{"gsSPBranchLessZ(0x80000000, 0, 1, 1, 1023, G_BZ_PERSP)", 2}}},
        {"branch first", {branch, half1(0x06001000)}, {branch_text, {"gsDPHalf1(0x06001000)", 1}}},
        {"something between",
         {half1(0x06001000), pipe_sync(), branch},
         {{"gsDPHalf1(0x06001000)", 1}, sync_text, branch_text}},
    });
}

// The decoded depth branch always holds the default range; a record with
// another range is the ranged macro.
TEST(branch_less_z, OtherDepthRangeGivesRangedForm)
{
    struct range_case {
        uint32_t zmin, zmax;
        const char *text;
    };
    const range_case cases[] = {
        {0, 1023, "gsSPBranchLessZ(0x06001000, 3, 2, 1, 1023, G_BZ_PERSP)"},
        {5, 1023, "gsSPBranchLessZrg(0x06001000, 3, 2, 1, 1023, G_BZ_PERSP, 5, 1023)"},
        {0, 1000, "gsSPBranchLessZrg(0x06001000, 3, 2, 1, 1023, G_BZ_PERSP, 0, 1000)"},
    };
    for (const range_case &c : cases) {
        std::vector<macro_rec> records = decode_run({half1(0x06001000), branch});
        records[1].arg[5] = c.zmin;
        records[1].arg[6] = c.zmax;
        EXPECT_EQ(apply_sequences(microcode_f3dex, records.data(), 2), 1);
        EXPECT_EQ(text_of(records[0]), c.text);
        EXPECT_EQ(records[0].n_gfx, 2);
    }
}

TEST(load_ucode, FoldsHalfWithMicrocodeLoad)
{
    expect_listings({
        {"2 KiB of data",
         {half1(0x04002000), load_ucode(0x04001000, 2048), pipe_sync()},
         {{"gsSPLoadUcode(0x04001000, 0x04002000)", 2}, sync_text}},
        {"one byte less",
         {half1(0x04002000), load_ucode(0x04001000, 2047), pipe_sync()},
         {{"gsSPLoadUcodeEx(0x04001000, 0x04002000, 0x07FF)", 2}, sync_text}},
        {"4 KiB",
         {half1(0x04002000), load_ucode(0x04001000, 4096)},
         {{"gsSPLoadUcodeEx(0x04001000, 0x04002000, 0x1000)", 2}}},
        {"load first",
         {load_ucode(0x04001000, 2048), half1(0x04002000)},
         {{"gsLoadUcode(0x04001000, 0x0800)", 1}, {"gsDPHalf1(0x04002000)", 1}}},
    });
}

TEST(branch_and_ucode, NeedTheWholeRun)
{
    expect_needs_whole_run(ID_SP_BRANCH_LESS_Z, {half1(0x06001000), branch});
    expect_needs_whole_run(ID_SP_BRANCH_LESS_ZRG, {half1(0x06001000), branch});
    expect_needs_whole_run(ID_SP_LOAD_UCODE, {half1(0x04002000), load_ucode(0x04001000, 2048)});
    expect_needs_whole_run(ID_SP_LOAD_UCODE_EX, {half1(0x04002000), load_ucode(0x04001000, 2047)});
}

} // namespace
} // namespace tessel::test
