// Lighting setups: look-at pairs fold into gsSPLookAt, the two color words
// of one light into gsSPLightColor, and a light count with the lights of
// one structure into gsSPSetLights1 to gsSPSetLights7.
#include <string>

#include <gtest/gtest.h>

#include "core/handlers.h"
#include "sequence/sequence_cases.h"

namespace tessel::test {
namespace {

using namespace encode;

// The sync stands behind many of the runs to show that a fold ends where it should and leaves the
// next command as its own record.
const line sync_text = {"gsDPPipeSync()", 1};

// Takes the list by value, so the sync goes onto a copy.
command_list then_sync(command_list run)
{
    run.push_back(pipe_sync());
    return run;
}

TEST(look_at, FoldsPairOfConsecutiveStructures)
{
    // Y must lie exactly 16 bytes after X, in 32-bit arithmetic: 0xFFFFFFF8 + 16 wraps to
    // 0x00000008 and still folds. A gap of 32 or the reverse order leaves two records.
    expect_listings({
        {"Y 16 bytes after X",
         {look_at_x(0x06000100), look_at_y(0x06000110), pipe_sync()},
         {{"gsSPLookAt(0x06000100)", 2}, sync_text}},
        {"address wraps at 32 bits", {look_at_x(0xFFFFFFF8), look_at_y(0x00000008)}, {{"gsSPLookAt(0xFFFFFFF8)", 2}}},
        {"Y 32 bytes after X",
         {look_at_x(0x06000100), look_at_y(0x06000120)},
         {{"gsSPLookAtX(0x06000100)", 1}, {"gsSPLookAtY(0x06000120)", 1}}},
        {"Y before X",
         {look_at_y(0x06000110), look_at_x(0x06000100)},
         {{"gsSPLookAtY(0x06000110)", 1}, {"gsSPLookAtX(0x06000100)", 1}}},
    });
}

// Index 10 is the one that prints as G_MW_LIGHTCOL in the near misses below.
constexpr command color_word(uint32_t offset, uint32_t color) { return move_word(10, offset, color); }

TEST(light_color, FoldsBothWordsOfOneLight)
{
    // Light n has its first word at offset 32 * (n - 1) and the second 4 bytes on, so light 2 is
    // at 32 and 36, and light 8, the last, at 224 and 228.
    expect_listings({
        {"light 2",
         {color_word(32, 0xFF8000FF), color_word(36, 0xFF8000FF), pipe_sync()},
         {{"gsSPLightColor(LIGHT_2, 0xFF8000FF)", 2}, sync_text}},
        {"light 1",
         {color_word(0, 0x10203040), color_word(4, 0x10203040)},
         {{"gsSPLightColor(LIGHT_1, 0x10203040)", 2}}},
        {"light 8", {color_word(224, 0), color_word(228, 0)}, {{"gsSPLightColor(LIGHT_8, 0x00000000)", 2}}},
    });
}

TEST(light_color, NearMissesStayMoveWd)
{
    // Each row breaks one condition: 24 is no multiple of 32, 256 would be a ninth light, the
    // colors differ in their last byte, and 68 is 2 * 32 + 4, the second word of light 3.
    expect_listings({
        {"offset not a light's",
         {color_word(24, 0xFF8000FF), color_word(28, 0xFF8000FF)},
         {{"gsMoveWd(G_MW_LIGHTCOL, 0x0018, 0xFF8000FF)", 1}, {"gsMoveWd(G_MW_LIGHTCOL, 0x001C, 0xFF8000FF)", 1}}},
        {"past light 8",
         {color_word(256, 0xFF8000FF), color_word(260, 0xFF8000FF)},
         {{"gsMoveWd(G_MW_LIGHTCOL, 0x0100, 0xFF8000FF)", 1}, {"gsMoveWd(G_MW_LIGHTCOL, 0x0104, 0xFF8000FF)", 1}}},
        {"colors differ",
         {color_word(32, 0xFF8000FF), color_word(36, 0xFF8000FE)},
         {{"gsMoveWd(G_MW_LIGHTCOL, G_MWO_aLIGHT_2, 0xFF8000FF)", 1},
          {"gsMoveWd(G_MW_LIGHTCOL, G_MWO_bLIGHT_2, 0xFF8000FE)", 1}}},
        {"second word of another light",
         {color_word(32, 0xFF8000FF), color_word(68, 0xFF8000FF)},
         {{"gsMoveWd(G_MW_LIGHTCOL, G_MWO_aLIGHT_2, 0xFF8000FF)", 1},
          {"gsMoveWd(G_MW_LIGHTCOL, G_MWO_bLIGHT_3, 0xFF8000FF)", 1}}},
    });
}

// The address is passed as text so that the expected digits stand in the test as they must be
// printed.
std::string set_lights_text(uint32_t k, const char *address)
{
    return "gsSPSetLights" + std::to_string(k) + "((*(Lightsn*)" + address + "))";
}

TEST(set_lights, FoldsEveryLightCount)
{
    // A run is the count, k directional lights and the ambient light, hence k + 2 commands: 3 for
    // one light, 9 for seven.
    for (uint32_t k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(listing(then_sync(set_lights(0x06000200, k))),
                  (std::vector<line>{{set_lights_text(k, "0x06000200"), static_cast<int32_t>(k) + 2}, sync_text}));
    }
}

// The argument is the structure's address as it stands, so that the macro
// compiles back to exactly these three commands.
TEST(set_lights, ArgumentIsTheStructureAddress)
{
    // The structure begins with the ambient light, which the run loads last, and the first
    // directional light is 8 bytes in. In the first row the argument is therefore 0x04001088 from
    // the third command, not 0x04001090 from the second.
    expect_listings({
        {"segmented address",
         {{0xBC000002, 0x80000040}, {0x03860010, 0x04001090}, {0x03880010, 0x04001088}},
         {{"gsSPSetLights1((*(Lightsn*)0x04001088))", 3}}},
        {"top of the address space", set_lights(0xFFFFFFF0, 1), {{set_lights_text(1, "0xFFFFFFF0"), 3}}},
        {"kernel address", set_lights(0x80123450, 3), {{set_lights_text(3, "0x80123450"), 5}}},
    });
}

TEST(set_lights, NearMissesStayLights)
{
    const line one_light = {"gsSPLight(0x04001090, 1)", 1};
    // A fold needs directional lights numbered from 1 in order, the first 8 bytes after the
    // ambient light and the next 16 bytes further on, then the ambient light numbered one above
    // the count. In the last row the second light wraps from 0xFFFFFFF8 to 0x00000008; unlike a
    // look-at pair, such a structure stays unfolded.
    expect_listings({
        {"count says two lights",
         {num_lights(2), light(0x04001090, 1), light(0x04001088, 2), pipe_sync()},
         {{"gsSPNumLights(2)", 1}, one_light, {"gsSPLight(0x04001088, 2)", 1}, sync_text}},
        {"ambient light with the wrong number",
         {num_lights(1), light(0x04001090, 1), light(0x04001088, 3)},
         {{"gsSPNumLights(1)", 1}, one_light, {"gsSPLight(0x04001088, 3)", 1}}},
        {"directional light not behind the ambient light",
         {num_lights(1), light(0x040010A0, 1), light(0x04001088, 2)},
         {{"gsSPNumLights(1)", 1}, {"gsSPLight(0x040010A0, 1)", 1}, {"gsSPLight(0x04001088, 2)", 1}}},
        {"directional lights numbered out of order",
         {num_lights(2), light(0x04001090, 2), light(0x040010A0, 1), light(0x04001088, 3)},
         {{"gsSPNumLights(2)", 1},
          {"gsSPLight(0x04001090, 2)", 1},
          {"gsSPLight(0x040010A0, 1)", 1},
          {"gsSPLight(0x04001088, 3)", 1}}},
        {"ambient light missing", {num_lights(1), light(0x04001090, 1)}, {{"gsSPNumLights(1)", 1}, one_light}},
        {"structure passing the top of the address space",
         {num_lights(2), light(0xFFFFFFF8, 1), light(0x00000008, 2), light(0xFFFFFFF0, 3)},
         {{"gsSPNumLights(2)", 1},
          {"gsSPLight(0xFFFFFFF8, 1)", 1},
          {"gsSPLight(0x00000008, 2)", 1},
          {"gsSPLight(0xFFFFFFF0, 3)", 1}}},
    });
}

TEST(lighting, AdjacentRunsFoldOneAfterAnother)
{
    // No sync separates the three setups, so each fold has to stop at its own last command: nine
    // commands become records of 2, 2, 4 and 1.
    command_list commands = {look_at_x(0x06000100), look_at_y(0x06000110), color_word(0, 0x11223344),
                             color_word(4, 0x11223344)};
    append(commands, set_lights(0x06000200, 2));
    commands.push_back(pipe_sync());
    EXPECT_EQ(listing(commands), (std::vector<line>{{"gsSPLookAt(0x06000100)", 2},
                                                    {"gsSPLightColor(LIGHT_1, 0x11223344)", 2},
                                                    {set_lights_text(2, "0x06000200"), 4},
                                                    sync_text}));
}

TEST(lighting, NeedsTheWholeRun)
{
    expect_needs_whole_run(ID_SP_LOOK_AT, {look_at_x(0x06000100), look_at_y(0x06000110)});
    // Both words carry the same color, since a pair with different colors wouldn't fold even when
    // complete.
    expect_needs_whole_run(ID_SP_LIGHT_COLOR, {color_word(32, 1), color_word(36, 1)});
    // One and seven lights are the shortest and the longest run of the family.
    expect_needs_whole_run(ID_SP_SET_LIGHTS1, set_lights(0x06000200, 1));
    expect_needs_whole_run(ID_SP_SET_LIGHTS7, set_lights(0x06000200, 7));
}

} // namespace
} // namespace tessel::test
