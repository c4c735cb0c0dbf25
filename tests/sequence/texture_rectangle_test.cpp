// Texture rectangles: a rectangle command and its two half commands fold
// into one gsSPTextureRectangle or gsSPTextureRectangleFlip, and nothing
// folds without both halves in order.
#include <gtest/gtest.h>

#include "core/handlers.h"
#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// Corners 4, 8, 36 and 40 pixels.
constexpr command rect = tex_rect(0x010, 0x020, 0x090, 0x0A0, 0);
// Tile 2 prints as a plain number while tile 0 of rect prints as G_TX_RENDERTILE, so a fold that
// lost the tile would show in the text.
constexpr command flip = tex_rect_flip(0x010, 0x020, 0x090, 0x0A0, 2);
const line corners_text = {"gsTexRect(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE)", 1};
const line sync_text = {"gsDPPipeSync()", 1};

TEST(texture_rectangle, FoldsRectangleWithItsHalves)
{
    // Texture coordinates have 5 fraction bits and slopes 10, both signed: 32 / 32 = 1, 64 / 32 =
    // 2, 1024 / 1024 = 1, -32 / 1024 = -0.03125 and 512 / 1024 = 0.5. Zero fields print as a bare
    // 0, without the conversion macro. The pair of rectangles in a row checks that the second
    // starts its own fold right after the first.
    expect_listings({
        {"s 1.0, t 2.0, slopes 1.0",
         {rect, half1(fields(32, 64)), half2(fields(1024, 1024)), pipe_sync()},
         {{"gsSPTextureRectangle(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, qs105(1), qs105(2), "
           "qs510(1), qs510(1))",
           3},
          sync_text}},
        {"signed fields",
         {rect, half1(fields(-32, 64)), half2(fields(1024, -32))},
         {{"gsSPTextureRectangle(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, qs105(-1), qs105(2), "
           "qs510(1), qs510(-0.03125))",
           3}}},
        {"flipped, tile kept",
         {flip, half1(fields(32, -32)), half2(fields(-1024, 512)), pipe_sync()},
         {{"gsSPTextureRectangleFlip(qu102(4), qu102(8), qu102(36), qu102(40), 2, qs105(1), qs105(-1), qs510(-1), "
           "qs510(0.5))",
           3},
          sync_text}},
        {"two rectangles in a row",
         {rect, half1(0), half2(0), flip, half1(0), half2(0)},
         {{"gsSPTextureRectangle(qu102(4), qu102(8), qu102(36), qu102(40), G_TX_RENDERTILE, 0, 0, 0, 0)", 3},
          {"gsSPTextureRectangleFlip(qu102(4), qu102(8), qu102(36), qu102(40), 2, 0, 0, 0, 0)", 3}}},
    });
}

TEST(texture_rectangle, NeedsBothHalvesInOrder)
{
    // Unfolded halves print their raw word, high field first: 32 and 64 give 0x00200040, 1024
    // twice gives 0x04000400. In the swapped case both halves are present, so their order alone
    // prevents the fold.
    expect_listings({
        {"second half missing",
         {rect, half1(fields(32, 64)), pipe_sync()},
         {corners_text, {"gsDPHalf1(0x00200040)", 1}, sync_text}},
        {"halves swapped",
         {rect, half2(fields(32, 64)), half1(fields(1024, 1024))},
         {corners_text, {"gsDPHalf2(0x00200040)", 1}, {"gsDPHalf1(0x04000400)", 1}}},
        {"list ends after the first half", {rect, half1(fields(32, 64))}, {corners_text, {"gsDPHalf1(0x00200040)", 1}}},
    });
}

TEST(texture_rectangle, NeedsTheWholeRun)
{
    // Both macros are checked by id, and each must refuse the rectangle with just its first half,
    // although the second lies in memory behind the cut.
    expect_needs_whole_run(ID_SP_TEXTURE_RECTANGLE, {rect, half1(fields(32, 64)), half2(fields(1024, 1024))});
    expect_needs_whole_run(ID_SP_TEXTURE_RECTANGLE_FLIP, {flip, half1(fields(32, 64)), half2(fields(1024, 1024))});
}

} // namespace
} // namespace tessel::test
