// The walk over a model's lists: which lists it walks, which objects it
// finds and how big they are, the state it carries, its bounds.
#include "model/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/microcode.h"
#include "model/model_image.h"

namespace tessel {
namespace {

using namespace encode;
using test::memory_of;
using test::model_image;

// Checks the walk that starts at given display lists, follows their calls and branches, and
// records the objects their commands point at. Each test lays commands out in an image, makes a
// memory of it and runs walk_model, mostly through walk(), which copies the finds into a walked
// value. This struct keeps only kind, address and size, so that expected finds can be written out
// and compared, while walked also has the whole records for list ends, counts and texture sizes.
// The tests of palettes use last_found() instead, which returns the last object of a single list.
struct found {
    object_kind kind;
    uint32_t address;
    uint32_t size;
    bool operator==(const found &) const = default;
};

// gtest uses this to print objects that differ. Both numbers come out in hex without 0x, as the
// stream stays in that mode: a list of 16 bytes at 0x06000000 reads dl@6000000+10.
std::ostream &operator<<(std::ostream &os, const found &f)
{
    return os << OBJECT_KIND_NAMES[f.kind] << "@" << std::hex << f.address << "+" << f.size;
}

struct walked {
    walk_status status;
    std::vector<found> objects; // in the order met, one per use
    std::vector<found_object> raw;
    // Its object storage is already freed when walk() returns. Read the objects from the two
    // vectors, and from here only plain fields such as commands, aliases and not_followed.
    walk_result result;
};

walked walk(const memory &mem, std::vector<uint32_t> entries, uint64_t bound = DEFAULT_MAX_COMMANDS,
            const microcode &ucode = microcode_f3dex)
{
    walked w;
    walk_result_init(&w.result);
    walk_settings settings{disasm_options{&ucode}, bound};
    w.status = walk_model(mem, entries.data(), static_cast<uint32_t>(entries.size()), settings, &w.result);
    // The result keeps its objects in an untyped vector, read here as an array of found_object.
    // The copies must be made before walk_result_free below.
    auto *objects = reinterpret_cast<const found_object *>(w.result.objects.begin);
    for (uint64_t i = 0; i < w.result.objects.size; ++i) {
        w.objects.push_back({objects[i].kind, objects[i].address, objects[i].size});
        w.raw.push_back(objects[i]);
    }
    walk_result_free(&w.result);
    return w;
}

TEST(Walk, CallsComeBackAndBranchesDoNot)
{
    model_image seg(0x1000);
    seg.list(0x000, {display_list(0x06000100), branch_list(0x06000200), vertex(0x06000900, 2, 0)})
        .list(0x100, {vertex(0x06000800, 4, 0), end_display_list()})
        .list(0x200, {matrix(0x06000A00, 0), end_display_list()});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    // The vertex load after the branch is never reached.
    std::vector<found> expected{{OBJECT_DL, 0x06000000, 16},
                                {OBJECT_DL, 0x06000100, 16},
                                {OBJECT_VERTEX, 0x06000800, 64},
                                {OBJECT_DL, 0x06000200, 16},
                                {OBJECT_MTX, 0x06000A00, 64}};
    EXPECT_EQ(w.objects, expected);
    // Two commands in each of the three lists; the entry's third command lies past the branch and
    // is not counted.
    EXPECT_EQ(w.result.commands, 6u);
    // A branch finishes a list just as an end command does, so the entry is 16 bytes long and
    // counts as ended.
    EXPECT_EQ(w.raw[0].end, LIST_ENDED);
}

TEST(Walk, LoopsAndSelfCallsStop)
{
    model_image seg(0x400);
    // The list at 0x100 calls its caller, calls itself and branches to itself. Each of these is
    // read as a command but leads to a list already entered in the same state, so the count stays
    // at 2 + 3.
    seg.list(0x000, {display_list(0x06000100), end_display_list()})
        .list(0x100, {display_list(0x06000000), display_list(0x06000100), branch_list(0x06000100)});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{{OBJECT_DL, 0x06000000, 16}, {OBJECT_DL, 0x06000100, 24}};
    EXPECT_EQ(w.objects, expected);
    EXPECT_EQ(w.result.commands, 5u);
}

TEST(Walk, AListEnteredAgainWithTheSameStateIsNotWalkedAgain)
{
    command_list calls(100000, display_list(0x06000100));
    calls.push_back(end_display_list());
    model_image seg(0x100);
    // The image begins with 0x100 bytes and grows as the lists are placed.
    seg.list(0x100, {vertex(0x06000000, 1, 0), end_display_list()}).list(0x200, calls);
    walked w = walk(memory_of({{6, &seg}}), {0x06000200});
    ASSERT_EQ(w.status, WALK_DONE);
    // The 100000 calls and their end command, plus the two commands of the called list, which are
    // read on the first call only.
    EXPECT_EQ(w.result.commands, 100001u + 2u);
    EXPECT_EQ(w.objects.size(), 3u);
}

TEST(Walk, AStateSetInOneListSizesALoadInAnother)
{
    model_image seg(0x2000);
    // The loads carry no address of their own and take the one of the image set in the calling
    // list. The block ends at texel 255, so it has 256 texels of 2 bytes, 512 in all; the palette
    // load ends at colour 15 and takes 16 * 2 = 32 bytes from the same address.
    seg.list(0x000, {set_texture_image(0, 2, 1, 0x06001000), display_list(0x06000100), end_display_list()})
        .list(0x100, {load_block(7, 0, 0, 255, 0), load_tlut_cmd(7, 15), end_display_list()});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{{OBJECT_DL, 0x06000000, 24},
                                {OBJECT_DL, 0x06000100, 24},
                                {OBJECT_TEXTURE, 0x06001000, 512},
                                {OBJECT_PALETTE, 0x06001000, 32}};
    EXPECT_EQ(w.objects, expected);
    // The same list entered in another state is walked again; without a
    // texture image its loads point at nothing.
    walked again = walk(memory_of({{6, &seg}}), {0x06000100});
    // Only the list itself is found, though the walk read the same two loads.
    EXPECT_EQ(again.objects.size(), 1u);
}

TEST(Walk, TheLoadsOfAStateCarryBackFromACall)
{
    // The image set in the called list holds after it comes back.
    model_image seg(0x2000);
    // The corners are in quarter texels, so 31 * 4 and 7 * 4 give 32 by 8 texels, out of an image
    // 64 texels wide.
    seg.list(0x000, {display_list(0x06000100), load_tile(7, 0, 0, 31 * 4, 7 * 4), end_display_list()})
        .list(0x100, {set_texture_image(0, 2, 64, 0x06001000), end_display_list()});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    ASSERT_EQ(w.objects.size(), 3u);
    // Seven rows of 64 texels, then 32 texels of the eighth.
    EXPECT_EQ(w.objects[2], (found{OBJECT_TEXTURE, 0x06001000, (7 * 64 + 32) * 2}));
}

TEST(Walk, FoldedMacrosGiveTheObjectsOfTheirArguments)
{
    texture_load block;
    block.timg = 0x06001000;
    block.siz = 1; // 8-bit, 32 x 32
    texture_load tile;
    tile.timg = 0x06002000;
    tile.width = 64;
    // Here the corner is in whole texels and is itself part of the tile, so 15 and 3 mean 16 by 4
    // texels.
    tile.lrs = 15;
    tile.lrt = 3;
    command_list list;
    for (const command_list &run :
         {set_lights(0x06000800, 2), block_load_run(block), tile_load_run(tile), tlut_pal256_run(0x06003000),
          force_matrix(0x06000900), command_list{end_display_list()}})
        for (command c : run)
            list.push_back(c);
    model_image seg(0x4000);
    seg.list(0, list);
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    // A run of several commands gives one object, sized from the arguments of its macro. Two
    // lights and their ambient part take 40 bytes. The tile takes three full rows of 64 texels and
    // 16 texels of the fourth, at 2 bytes each: 416. A palette of 256 colours takes 512.
    std::vector<found> expected{{OBJECT_DL, 0x06000000, 8 * static_cast<uint32_t>(list.size())},
                                {OBJECT_LIGHTS, 0x06000800, 8 + 2 * 16},
                                {OBJECT_TEXTURE, 0x06001000, 32 * 32},
                                {OBJECT_TEXTURE, 0x06002000, (3 * 64 + 16) * 2},
                                {OBJECT_PALETTE, 0x06003000, 512},
                                {OBJECT_MTX, 0x06000900, 64}};
    EXPECT_EQ(w.objects, expected);
    // The count is of the lights alone, without the ambient part that the size includes.
    EXPECT_EQ(w.raw[1].count, 2u);
    EXPECT_EQ(w.raw[2].width, 32u);
    EXPECT_EQ(w.raw[2].height, 32u);
}

TEST(Walk, ALightAtTheNumberAfterTheLastLightIsTheAmbientPart)
{
    // The number of lights holds through a call; without one known, every
    // gsSPLight is a light.
    model_image seg(0x1000);
    // With two lights counted before the call, number 3 in the called list is the ambient part and
    // has 8 bytes instead of 16. The list at 0x200 is entered by itself in another case, where no
    // count is known and the same number 3 is a whole light.
    seg.list(0x000, {num_lights(2), display_list(0x06000100), light(0x06000900, 1), end_display_list()})
        .list(0x100, {light(0x06000800, 1), light(0x06000810, 2), light(0x06000820, 3), end_display_list()})
        .list(0x200, {light(0x06000830, 3), end_display_list()});
    model_image after_setup(0x1000);
    // Setting one light also sets the count to 1, so number 2 is the ambient part afterwards,
    // while number 1 is still a light.
    command_list setup = set_lights(0x06000400, 1);
    setup.push_back(light(0x06000800, 2));
    setup.push_back(light(0x06000810, 1));
    setup.push_back(end_display_list());
    after_setup.list(0, setup);
    struct {
        const char *what;
        const model_image *image;
        uint32_t entry;
        std::vector<found> lights; // the light and ambient uses, in the order met
    } cases[] = {
        {"counted",
         &seg,
         0x06000000,
         {{OBJECT_LIGHT, 0x06000800, 16},
          {OBJECT_LIGHT, 0x06000810, 16},
          {OBJECT_AMBIENT, 0x06000820, 8},
          {OBJECT_LIGHT, 0x06000900, 16}}},
        {"not counted", &seg, 0x06000200, {{OBJECT_LIGHT, 0x06000830, 16}}},
        {"after gsSPSetLights1",
         &after_setup,
         0x06000000,
         {{OBJECT_AMBIENT, 0x06000800, 8}, {OBJECT_LIGHT, 0x06000810, 16}}},
    };
    for (const auto &c : cases) {
        walked w = walk(memory_of({{6, c.image}}), {c.entry});
        ASSERT_EQ(w.status, WALK_DONE) << c.what;
        // The display lists and the set of lights are dropped, which leaves the two kinds this
        // test tells apart.
        std::vector<found> lights;
        for (const found &f : w.objects)
            if (f.kind == OBJECT_LIGHT || f.kind == OBJECT_AMBIENT)
                lights.push_back(f);
        EXPECT_EQ(lights, c.lights) << c.what;
    }
}

TEST(Walk, AMicrocodeMakesObjectsOnlyWithTheMacrosItHas)
{
    // F3DEX's depth branch (gsDPHalf1 then gsBranchZ) walks its target;
    // Fast3D has no such command, and the rule of F3DEX's does not carry
    // over to it.
    model_image seg(0x200);
    seg.list(0, {half1(0x06000100), branch_z(2, 0x10), end_display_list()})
        .list(0x100, {vertex(0x06000180, 1, 0), end_display_list()});
    // The entry, the list the branch leads to and the vertex loaded there.
    EXPECT_EQ(walk(memory_of({{6, &seg}}), {0x06000000}).objects.size(), 3u);
    EXPECT_NE(object_rule_of(microcode_f3dex, ID_SP_BRANCH_LESS_Z), nullptr);
    for (const microcode *m : {&microcode_f3d, &microcode_f3d_old}) {
        EXPECT_EQ(object_rule_of(*m, ID_SP_BRANCH_LESS_Z), nullptr);
        // Only the depth branch has no rule here; the look-at macro still has one, so the null
        // above is not just an empty table.
        EXPECT_EQ(object_rule_of(*m, ID_SP_LOOK_AT)->kind, OBJECT_LOOKAT);
        EXPECT_EQ(walk(memory_of({{6, &seg}}), {0x06000000}, DEFAULT_MAX_COMMANDS, *m).objects.size(), 1u);
    }
    // gsSPInsertMatrix carries a part of a matrix, not its address.
    EXPECT_EQ(object_rule_of(microcode_f3dex, ID_SP_INSERT_MATRIX), nullptr);
    EXPECT_EQ(object_rule_of(microcode_f3dex2, ID_SP_INSERT_MATRIX), nullptr);
    // For all microcodes and macros, a rule may exist only where the microcode has a row for the
    // macro. The reverse is not asked: a row may go without a rule.
    for (int32_t k = 0; k < microcode_count; ++k)
        for (uint32_t id = 0; id < MACRO_COUNT; ++id)
            EXPECT_TRUE(object_rule_of(*microcodes[k], id) == nullptr || has_row(*microcodes[k], id))
                << microcodes[k]->name << " " << macro_names[id];
}

TEST(Walk, ASegmentCommandRemapsTheRestOfTheWalk)
{
    model_image seg(0x1000);
    // From here segment 7 begins at 0x06000400, so 0x07000010 is recorded as 0x06000410 and the
    // call to 0x07000100 enters the list at 0x500. The mapping holds inside that list too, where
    // 0x07000040 becomes 0x06000440. Objects are recorded under the address they resolve to.
    seg.list(0x000, {segment(7, 0x06000400), vertex(0x07000010, 2, 0), display_list(0x07000100), end_display_list()})
        .list(0x500, {look_at_x(0x07000040), end_display_list()});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{{OBJECT_DL, 0x06000000, 32},
                                {OBJECT_VERTEX, 0x06000410, 32},
                                {OBJECT_DL, 0x06000500, 16},
                                {OBJECT_LOOKAT, 0x06000440, 16}};
    EXPECT_EQ(w.objects, expected);
    // The mapping is still in the result after the walk.
    EXPECT_EQ(w.result.aliases[0x07].segment, 6);
    EXPECT_EQ(w.result.aliases[0x07].offset, 0x400u);
}

TEST(Walk, AddressesInSegmentsNotGivenAreCountedNotFollowed)
{
    model_image seg(0x100);
    seg.list(0, {vertex(0x05000000, 1, 0), display_list(0x05000100), matrix(0x04000000, 0), segment(3, 0x09000000),
                 end_display_list()});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    EXPECT_EQ(w.objects.size(), 1u);
    // The vertex load and the call both name segment 5. Segment 9 stays at zero because it was
    // only given as a base for segment 3, and nothing was addressed through it.
    EXPECT_EQ(w.result.not_followed[5], 2u);
    EXPECT_EQ(w.result.not_followed[4], 1u);
    EXPECT_EQ(w.result.not_followed[9], 0u);
}

// An address is counted once however often the walk meets it: twice in one
// list, and again when a list is walked once more under another state.
TEST(Walk, AnAddressNotFollowedIsCountedOnce)
{
    model_image seg(0x200);
    // The geometry mode is part of the state, so changing it between the calls makes the second
    // one walk the list again. Six loads are read, but they name only two addresses.
    seg.list(0, {display_list(0x06000100), set_geometry_mode(0x4), display_list(0x06000100), end_display_list()})
        .list(0x100,
              {vertex(0x05000000, 1, 0), vertex(0x05000000, 1, 0), vertex(0x05000010, 1, 0), end_display_list()});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    EXPECT_EQ(w.result.not_followed[5], 2u);
}

TEST(Walk, KSeg0AddressesFallInSegmentZero)
{
    model_image ram(0x1000);
    // KSEG0 addresses are mapped straight onto physical memory, so 0x80000800 becomes offset 0x800
    // of segment 0. The entry address is turned in the same way, and both are recorded without the
    // high bit.
    ram.list(0x200, {vertex(0x80000800, 3, 0), end_display_list()});
    walked w = walk(memory_of({{0, &ram}}), {0x80000200});
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{{OBJECT_DL, 0x00000200, 16}, {OBJECT_VERTEX, 0x00000800, 48}};
    EXPECT_EQ(w.objects, expected);
}

TEST(Walk, ObjectsAndListsStopAtTheEndOfTheirSegment)
{
    // Room for three commands. The last 8 bytes stay zero and are read as a command too, so the
    // entry list covers all 24 bytes without meeting an end. The 32 vertices would need 512 bytes
    // from 0x10 but get the 8 that are left.
    model_image seg(0x18);
    seg.list(0, {vertex(0x06000010, 32, 0), display_list(0x06000017)});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    // The list runs off the end; the vertices are cut at it, and the last
    // list, which has no whole command, holds the byte the segment ends in.
    std::vector<found> expected{
        {OBJECT_DL, 0x06000000, 24}, {OBJECT_VERTEX, 0x06000010, 8}, {OBJECT_DL, 0x06000017, 1}};
    EXPECT_EQ(w.objects, expected);
    EXPECT_EQ(w.raw[0].end, LIST_RAN_OFF);
    EXPECT_EQ(w.raw[2].end, LIST_RAN_OFF);
}

TEST(Walk, AMalformedCommandStopsItsList)
{
    model_image seg(0x100);
    // The list ends in front of the command that cannot be read, so it keeps 8 bytes and the
    // second vertex load is not seen.
    seg.list(0, {vertex(0x06000080, 1, 0), {0x07000000, 0}, vertex(0x06000090, 1, 0)});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    ASSERT_EQ(w.objects.size(), 2u);
    EXPECT_EQ(w.objects[0], (found{OBJECT_DL, 0x06000000, 8}));
    EXPECT_EQ(w.raw[0].end, LIST_STOPPED);
}

// A list whose first command cannot be read is still a list, holding that
// command, and it says that it stopped; so does a called one.
TEST(Walk, AListThatStopsAtItsFirstCommandIsKept)
{
    model_image seg(0x100);
    seg.list(0, {{0x07000000, 0}}).list(0x10, {display_list(0x06000020), end_display_list()});
    seg.list(0x20, {{0x07000000, 0}});
    // An entry that stops does not stop the walk: the second entry is still walked, and the status
    // is still WALK_DONE.
    walked w = walk(memory_of({{6, &seg}}), {0x06000000, 0x06000010});
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{{OBJECT_DL, 0x06000000, 8}, {OBJECT_DL, 0x06000010, 16}, {OBJECT_DL, 0x06000020, 8}};
    EXPECT_EQ(w.objects, expected);
    EXPECT_EQ(w.raw[0].end, LIST_STOPPED);
    EXPECT_EQ(w.raw[1].end, LIST_ENDED);
    EXPECT_EQ(w.raw[2].end, LIST_STOPPED);
}

TEST(Walk, HostileInputsEndAtTheBound)
{
    // A cycle of branches ends once it comes round to a list in a state
    // it was in before.
    model_image seg(0x100);
    seg.list(0, {set_texture_image(0, 2, 1, 0x06000000), branch_list(0x06000010)});
    seg.list(0x10, {branch_list(0x06000000)});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000}, 1000);
    EXPECT_EQ(w.status, WALK_DONE);
    // The first round reads the two commands at 0 and the branch at 0x10. Now a texture image is
    // set, which was not so at the start, so the list at 0 is read once more for two commands. The
    // branch to 0x10 then meets a state already seen there, and the walk ends at 3 + 2.
    EXPECT_EQ(w.result.commands, 5u);

    // A call counts as a command read even when its list is not walked again, so 5000 calls pass
    // the bound of 1000.
    command_list calls(5000, display_list(0x06000000));
    model_image many(0x100);
    many.list(0x100, calls).list(0, {end_display_list()});
    EXPECT_EQ(walk(memory_of({{6, &many}}), {0x06000100}, 1000).status, WALK_BOUND);

    // A chain of lists each calling the next, deeper than any stack.
    model_image chain(0x10000);
    for (uint32_t i = 0; i < 2000; ++i)
        chain.list(8 * i, {display_list(0x06000000 + 8 * (i + 1))});
    // Depth ends a walk with the same status as the count. The default bound is not what is met
    // here: an earlier test reads more than 100000 commands under it.
    EXPECT_EQ(walk(memory_of({{6, &chain}}), {0x06000000}).status, WALK_BOUND);
}

TEST(Walk, EntriesAreWalkedInOrderAndAnEntryOutsideTheMemoryFails)
{
    model_image seg(0x100);
    seg.list(0, {end_display_list()}).list(0x10, {end_display_list()});
    // The entries are given against address order to show that the objects follow the order of the
    // entries.
    walked w = walk(memory_of({{6, &seg}}), {0x06000010, 0x06000000});
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{{OBJECT_DL, 0x06000010, 8}, {OBJECT_DL, 0x06000000, 8}};
    EXPECT_EQ(w.objects, expected);
    // The first byte past the segment, a segment that has no memory, and an offset far beyond the
    // end.
    for (uint32_t outside : {0x06000100u, 0x05000000u, 0x0600FFFFu}) {
        // One bad entry fails the walk even after a good one, and failed_entry says which it was.
        walked bad = walk(memory_of({{6, &seg}}), {0x06000000, outside});
        EXPECT_EQ(bad.status, WALK_ENTRY_OUTSIDE);
        EXPECT_EQ(bad.result.failed_entry, outside);
    }
}

TEST(Walk, EachMicrocodeWalksWithItsOwnCommands)
{
    // F3DEX2's call and end commands; its vertex load of n vertices.
    model_image seg(0x100);
    // The vertex word holds the number of vertices from bit 12 up and twice the index after the
    // last one in its low bits. Three vertices loaded from index 0 give 3 << 12 and 6, and an
    // object of 3 * 16 = 48 bytes.
    seg.list(0, {{0xDE000000, 0x06000040}, {0xDF000000, 0}})
        .list(0x40, {{0x01000000 | (3 << 12) | (3 * 2), 0x06000080}, {0xDF000000, 0}});
    walked w = walk(memory_of({{6, &seg}}), {0x06000000}, DEFAULT_MAX_COMMANDS, microcode_f3dex2);
    ASSERT_EQ(w.status, WALK_DONE);
    std::vector<found> expected{
        {OBJECT_DL, 0x06000000, 16}, {OBJECT_DL, 0x06000040, 16}, {OBJECT_VERTEX, 0x06000080, 48}};
    EXPECT_EQ(w.objects, expected);
}

// The walk of one list at 0x06000000 with -i, and what it found last.
found_object last_found(const command_list &list)
{
    model_image seg(0x1000);
    command_list ended = list;
    ended.push_back(end_display_list());
    // The pattern is written after the list and would overwrite whatever reached 0x800, so a list
    // may have at most 256 commands, its end included.
    seg.list(0, ended).pattern(0x800, 0x800);
    memory mem = memory_of({{6, &seg}});
    walk_result result;
    walk_result_init(&result);
    uint32_t entry = 0x06000000;
    walk_model(mem, &entry, 1, walk_settings{disasm_options{&microcode_f3dex, true}, DEFAULT_MAX_COMMANDS}, &result);
    // The record is copied out before the result is freed. The entry list is an object itself, so
    // there is a last one even when the list loads nothing.
    found_object last = *static_cast<const found_object *>(vector_at(&result.objects, result.objects.size - 1));
    walk_result_free(&result);
    return last;
}

// The TLUT mode that a palette load sees: set by gsDPSetTextureLUT, by
// the general othermode-hi command (its mask clears the field, its data
// word sets bits) and by gsDPSetOtherMode.
TEST(Walk, PalettesKeepTheTextureLutModeOfTheirLoad)
{
    struct mode_case {
        const char *name;
        command_list before;
        // The value of the two-bit field at bit 14 of the mode word: 0xC000 >> 14 is 3 and 0x8000
        // >> 14 is 2.
        uint32_t texture_lut;
    };
    // The arguments are a shift, a length and the data. Shift 12 with length 8 clears bits 12 to
    // 19, which hold the field, and its data then leaves 2. Shift 4 with length 8 touches bits 4
    // to 11 only, so the 3 set before it survives. The last form carries the whole mode word in
    // the low 24 bits of its first word.
    const mode_case cases[] = {
        {"none", {}, 0},
        {"IA16", {set_othermode_h(14, 2, 0xC000)}, 3},
        {"RGBA16 then IA16", {set_othermode_h(14, 2, 0x8000), set_othermode_h(14, 2, 0xC000)}, 3},
        {"general form over the field", {set_othermode_h(14, 2, 0xC000), set_othermode_h(12, 8, 0x8000)}, 2},
        {"general form beside the field", {set_othermode_h(14, 2, 0xC000), set_othermode_h(4, 8, 0)}, 3},
        {"general form clearing it", {set_othermode_h(14, 2, 0xC000), set_othermode_h(0, 24, 0)}, 0},
        {"gsDPSetOtherMode", {{0xEF00C000, 0}}, 3},
    };
    for (const mode_case &c : cases) {
        SCOPED_TRACE(c.name);
        command_list list = c.before;
        // The palette load goes last, so that it sees the mode the earlier commands left and is
        // the object last_found() returns.
        append(list, tlut_pal16_run(0, 0x06000800));
        found_object palette = last_found(list);
        ASSERT_EQ(palette.kind, OBJECT_PALETTE);
        EXPECT_EQ(palette.texture_lut, c.texture_lut);
    }
}

// A texture of colour indices takes the palette that texture memory holds
// at its load: the bank its 4-bit load names, all banks for 8 bits.
TEST(Walk, TexturesOfColourIndicesFindTheirPalette)
{
    // Loads an 8 by 8 texture of colour indices, with siz 0 for 4 bits and 1 for 8 bits; pal names
    // the bank that the 4-bit form uses.
    auto ci = [](uint32_t siz, uint32_t pal) {
        texture_load t;
        t.timg = 0x06000C00;
        t.fmt = 2;
        t.siz = siz;
        t.width = 8;
        t.height = 8;
        t.pal = pal;
        return block_load_run(t);
    };
    // Takes the first list by value and appends to that copy, so calls can be nested to chain
    // three runs.
    auto then = [](command_list a, const command_list &b) {
        append(a, b);
        return a;
    };
    struct palette_case {
        const char *name;
        command_list list;
        // The address of the first colour the texture can use and how many there are, both 0 when
        // no palette is found.
        uint32_t palette, colors;
    };
    // Palettes lie in texture memory from word 256, 16 words to a bank, and a bank comes from 16 *
    // 2 = 32 bytes of memory. Bank 5 of a full palette is thus found 160 bytes into it. The load
    // of 32 colours at 256 + 32 fills banks 2 and 3, so bank 3 starts 32 bytes after 0x06000900,
    // at 0x06000920. Where a bank is loaded twice, the later address counts.
    const palette_case cases[] = {
        {"no palette", ci(0, 0), 0, 0},
        {"the bank named", then(tlut_pal16_run(3, 0x06000800), ci(0, 3)), 0x06000800, 16},
        {"a bank of 256 colours", then(tlut_pal256_run(0x06000800), ci(0, 5)), 0x06000800 + 5 * 32, 16},
        {"8-bit indices", then(tlut_pal256_run(0x06000800), ci(1, 0)), 0x06000800, 256},
        {"a load over two banks", then(tlut_load_run(32, 256 + 16 * 2, 0x06000900), ci(0, 3)), 0x06000920, 16},
        {"another bank", then(tlut_pal16_run(2, 0x06000800), ci(0, 3)), 0, 0},
        {"the later load of the bank",
         then(then(tlut_pal16_run(3, 0x06000800), tlut_pal16_run(3, 0x06000840)), ci(0, 3)), 0x06000840, 16},
    };
    for (const palette_case &c : cases) {
        SCOPED_TRACE(c.name);
        found_object texture = last_found(c.list);
        ASSERT_EQ(texture.kind, OBJECT_TEXTURE);
        EXPECT_EQ(texture.palette_colors, c.colors);
        EXPECT_EQ(texture.palette, c.palette);
    }
}

} // namespace
} // namespace tessel
