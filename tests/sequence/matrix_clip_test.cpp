// Forced matrices and clip ratios: four movemem commands loading a matrix
// in its four parts fold into gsSPForceMatrix, four clip movewords with
// matching ratios into gsSPClipRatio.
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// Builds short command lists, disassembles them through expect_listings and compares each record's
// text and command count with a listing written by hand. A fold shows as one record counting 4, a
// near miss as separate records counting 1. The last test calls the recognisers directly, with a
// list that stops one record early.
const line sync_text = {"gsDPPipeSync()", 1};

// The list is taken by value, so the caller's run stays as it was and calls can be nested to
// replace several commands. at must be the index of an existing command.
command_list with(command_list run, size_t at, command replacement)
{
    run[at] = replacement;
    return run;
}

TEST(force_matrix, FoldsFourMatrixParts)
{
    command_list matrix_then_sync = force_matrix(0x06000000);
    matrix_then_sync.push_back(pipe_sync());
    // The parts lie 16 bytes apart, so the second run has them at 0xFFFFFFE0, 0xFFFFFFF0,
    // 0x00000000 and 0x00000010. Without 32-bit wrapping the third part would look misplaced.
    expect_listings({
        {"matrix", matrix_then_sync, {{"gsSPForceMatrix(0x06000000)", 4}, sync_text}},
        {"addresses wrap at 32 bits", force_matrix(0xFFFFFFE0), {{"gsSPForceMatrix(0xFFFFFFE0)", 4}}},
    });
}

TEST(force_matrix, NearMissesStayMoveMem)
{
    const command_list matrix = force_matrix(0x06000000);
    const line part[4] = {{"gsMoveMem(0x10, G_MV_MATRIX_1, 0x06000000)", 1},
                          {"gsMoveMem(0x10, G_MV_MATRIX_2, 0x06000010)", 1},
                          {"gsMoveMem(0x10, G_MV_MATRIX_3, 0x06000020)", 1},
                          {"gsMoveMem(0x10, G_MV_MATRIX_4, 0x06000030)", 1}};
    // The swapped parts still have rising addresses; just their indexes trade places. Length 0x110
    // prints as 0x10, so that listing equals the one of an intact matrix, and the four separate
    // records are the only sign that the bits above the low byte were compared.
    expect_listings({
        {"parts 2 and 3 swapped",
         with(with(matrix, 1, move_mem(16, 0x9A, 0x06000010)), 2, move_mem(16, 0x98, 0x06000020)),
         {part[0],
          {"gsMoveMem(0x10, G_MV_MATRIX_3, 0x06000010)", 1},
          {"gsMoveMem(0x10, G_MV_MATRIX_2, 0x06000020)", 1},
          part[3]}},
        {"gap before the last part",
         with(matrix, 3, move_mem(16, 0x9C, 0x06000040)),
         {part[0], part[1], part[2], {"gsMoveMem(0x10, G_MV_MATRIX_4, 0x06000040)", 1}}},
        {"a part of 32 bytes",
         with(matrix, 2, move_mem(32, 0x9A, 0x06000020)),
         {part[0], part[1], {"gsMoveMem(0x20, G_MV_MATRIX_3, 0x06000020)", 1}, part[3]}},
        {"a length whose low byte is 16",
         with(matrix, 0, move_mem(0x110, 0x9E, 0x06000000)),
         {part[0], part[1], part[2], part[3]}},
        {"three parts", {matrix[0], matrix[1], matrix[2]}, {part[0], part[1], part[2]}},
    });
}

constexpr command clip(uint32_t offset, uint32_t data) { return move_word(4, offset, data); }

TEST(clip_ratio, FoldsFourClipWords)
{
    // The last two words hold the ratio negated in 16 bits: 0x10000 - 0xFFFF = 0x0001, and 0x10000
    // - 2 = 0xFFFE.
    expect_listings({
        {"ratio 0xFFFF",
         {clip(4, 0xFFFF), clip(12, 0xFFFF), clip(20, 0x0001), clip(28, 0x0001), pipe_sync()},
         {{"gsSPClipRatio(65535)", 4}, sync_text}},
        {"ratio 2",
         {clip(4, 2), clip(12, 2), clip(20, 0xFFFE), clip(28, 0xFFFE)},
         {{"gsSPClipRatio(FRUSTRATIO_2)", 4}}},
        {"upper halves ignored",
         {clip(4, 0x12340002), clip(12, 0x00000002), clip(20, 0xABCDFFFE), clip(28, 0xFFFFFFFE)},
         {{"gsSPClipRatio(FRUSTRATIO_2)", 4}}},
    });
}

TEST(clip_ratio, NearMissesStayMoveWd)
{
    // In the last case all four data words are right, so the order of the offsets alone prevents
    // the fold.
    expect_listings({
        {"second ratio differs",
         {clip(4, 2), clip(12, 3), clip(20, 0xFFFE), clip(28, 0xFFFE)},
         {{"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, 0x00000002)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNY, 0x00000003)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPX, 0x0000FFFE)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPY, 0x0000FFFE)", 1}}},
        {"positive ratio not negated",
         {clip(4, 2), clip(12, 2), clip(20, 0xFFFE), clip(28, 2)},
         {{"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, 0x00000002)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNY, 0x00000002)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPX, 0x0000FFFE)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPY, 0x00000002)", 1}}},
        {"offsets out of order",
         {clip(12, 2), clip(4, 2), clip(20, 0xFFFE), clip(28, 0xFFFE)},
         {{"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNY, 0x00000002)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, 0x00000002)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPX, 0x0000FFFE)", 1},
          {"gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RPY, 0x0000FFFE)", 1}}},
    });
}

TEST(matrix_and_clip, NeedTheWholeRun)
{
    // A fold returns the number of records it removed: 3 for these runs of four, 0 when handed
    // three.
    expect_needs_whole_run(ID_SP_FORCE_MATRIX, force_matrix(0x06000000));
    expect_needs_whole_run(ID_SP_CLIP_RATIO, {clip(4, 2), clip(12, 2), clip(20, 0xFFFE), clip(28, 0xFFFE)});
}

} // namespace
} // namespace tessel::test
