// The objects made from the walk's uses: merged, cut, named, and settled
// where kinds overlap.
#include "model/objects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/microcode.h"
#include "core/symbol_types.h"
#include "model/model_image.h"

namespace tessel {
namespace {

using namespace encode;
using test::memory_of;
using test::model_image;

// Checks how the uses found by a walk become named and sized objects. make() takes an image as
// segment 6, walks it from 0x06000000 with F3DEX, hands the result to make_objects, and copies
// names, sizes, kinds and overlap warnings into a made value for the tests to compare. In it,
// lines holds the name and size of an object and kinds its kind at the same index. The test of
// made names drives the same calls itself, because it needs segment 15 and two prefixes.
struct made {
    std::vector<std::string> lines; // "name kind size" in address order
    std::vector<std::string> warnings;
    std::vector<std::string> kinds; // of each line
};

// make_objects calls this with the made value as context. The first name is the object left out
// and the second the one that keeps the bytes, so a text reads "matrix in vertices".
void note_overlap(void *context, const char *later, const char *first)
{
    static_cast<made *>(context)->warnings.push_back(std::string(later) + " in " + first);
}

made make(const model_image &seg, naming names = {nullptr, nullptr})
{
    // The memory points into seg's own bytes, so seg must neither grow nor go away until the walk
    // is over.
    memory mem = memory_of({{6, &seg}});
    walk_result walk;
    walk_result_init(&walk);
    uint32_t entry = 0x06000000;
    walk_settings settings{disasm_options{&microcode_f3dex}, DEFAULT_MAX_COMMANDS};
    // EXPECT rather than ASSERT, since gtest's fatal checks can stand only in functions that
    // return void.
    EXPECT_EQ(walk_model(mem, &entry, 1, settings, &walk), WALK_DONE);
    made m;
    model_objects objects;
    model_objects_init(&objects);
    EXPECT_EQ(make_objects(walk, names, {note_overlap, &m}, &objects), 0);
    // Names are copied into strings here because the objects that hold them are freed below,
    // before the caller reads them.
    for (uint64_t i = 0; i < objects.objects.size; ++i) {
        const model_object &o = objects_begin(objects)[i];
        m.lines.push_back(std::string(object_name(objects, o)) + " " + std::to_string(o.size));
        m.kinds.push_back(OBJECT_KIND_NAMES[o.kind]);
    }
    model_objects_free(&objects);
    walk_result_free(&walk);
    return m;
}

TEST(Objects, VerticesLoadedWholeInPartsAndOverlappingAreOneArray)
{
    model_image seg(0x1000);
    // A vertex takes 16 bytes. The first load covers 0x100 to 0x180, the second lies inside it,
    // and the third runs from 0x170 to 0x1B0 and extends it, which gives 0xB0 = 176 bytes. The
    // load at 0x200 ends at 0x220, exactly where the next begins, and sharing no byte they are not
    // merged.
    seg.list(0, {vertex(0x06000100, 8, 0), vertex(0x06000140, 4, 0), vertex(0x06000170, 4, 0), vertex(0x06000200, 2, 0),
                 vertex(0x06000220, 2, 0), end_display_list()});
    made m = make(seg);
    // 0x100-0x1B0 is one array; 0x200 and 0x220 only touch, and stay two.
    std::vector<std::string> expected{"seg6_dl_06000000 48", "seg6_vertex_06000100 176", "seg6_vertex_06000200 32",
                                      "seg6_vertex_06000220 32"};
    EXPECT_EQ(m.lines, expected);
    EXPECT_TRUE(m.warnings.empty());
}

// The entry's commands cover 24 bytes, up to the end command at 0x10. Since the call makes 0x10 a
// list of its own, the entry keeps 16 bytes and the called list has the last 8.
TEST(Objects, AListEndsWhereTheNextKnownListStarts)
{
    model_image seg(0x100);
    // The entry runs into the list it calls, in the middle of it.
    seg.list(0, {display_list(0x06000010), vertex(0x06000080, 1, 0), end_display_list()});
    made m = make(seg);
    std::vector<std::string> expected{"seg6_dl_06000000 16", "seg6_dl_06000010 8", "seg6_vertex_06000080 16"};
    EXPECT_EQ(m.lines, expected);
}

// One light with its ambient part takes 8 + 16 = 24 bytes from 0x100, so the light at 0x108 is
// part of it and brings neither an object nor a warning. The matrix at 0x220 starts inside the
// vertices, which cover 0x200 to 0x240; the vertices were met first and stay, and the matrix is
// left out.
TEST(Objects, LightsHoldTheirLightsAndKindsThatOverlapAreNotMerged)
{
    model_image seg(0x1000);
    command_list list;
    for (const command_list &run :
         {set_lights(0x06000100, 1), command_list{light(0x06000108, 1)},
          command_list{vertex(0x06000200, 4, 0), matrix(0x06000220, 0)}, command_list{end_display_list()}})
        for (command c : run)
            list.push_back(c);
    seg.list(0, list);
    made m = make(seg, {nullptr, "ship"});
    std::vector<std::string> expected{"ship_seg6_dl_06000000 56", "ship_seg6_lights_06000100 24",
                                      "ship_seg6_vertex_06000200 64"};
    EXPECT_EQ(m.lines, expected);
    // The prefix is in both names, the one of the object left out included.
    std::vector<std::string> warnings{"ship_seg6_mtx_06000220 in ship_seg6_vertex_06000200"};
    EXPECT_EQ(m.warnings, warnings);
}

// Clusters of overlapping kinds among objects that stand alone: each
// cluster keeps, in the order found, what overlaps nothing kept before
// it, an object past the one left out included, and the objects after a
// cluster keep their places in address order.
TEST(Objects, ClustersSettleAmongObjectsThatStandAlone)
{
    model_image seg(0x1000);
    // The matrix covers 0x230 to 0x270 and overlaps the vertices before it, which end at 0x240, so
    // it goes. The vertices at 0x260 overlap only that matrix and therefore stay. In the second
    // cluster the matrix at 0x510 falls to the vertices that end at 0x520.
    seg.list(0, {vertex(0x06000200, 4, 0), matrix(0x06000230, 0), vertex(0x06000260, 2, 0), vertex(0x06000400, 1, 0),
                 vertex(0x06000500, 2, 0), matrix(0x06000510, 0), vertex(0x06000600, 1, 0), end_display_list()});
    made m = make(seg);
    std::vector<std::string> expected{"seg6_dl_06000000 64",     "seg6_vertex_06000200 64", "seg6_vertex_06000260 32",
                                      "seg6_vertex_06000400 16", "seg6_vertex_06000500 32", "seg6_vertex_06000600 16"};
    EXPECT_EQ(m.lines, expected);
    std::vector<std::string> warnings{"seg6_mtx_06000230 in seg6_vertex_06000200",
                                      "seg6_mtx_06000510 in seg6_vertex_06000500"};
    EXPECT_EQ(m.warnings, warnings);
}

TEST(Objects, AnAmbientPartIsHeldByItsLightsOrStandsAlone)
{
    model_image seg(0x1000);
    // With one light counted, light number 2 is the ambient part. At 0x100 it coincides with the
    // first 8 bytes of the lights set there and is held by them; at 0x300 nothing holds it and it
    // becomes an object of 8 bytes.
    command_list list = set_lights(0x06000100, 1);
    for (command c : {num_lights(1), light(0x06000100, 2), light(0x06000300, 2), end_display_list()})
        list.push_back(c);
    seg.list(0, list);
    made m = make(seg);
    std::vector<std::string> expected{"seg6_dl_06000000 56", "seg6_lights_06000100 24", "seg6_ambient_06000300 8"};
    EXPECT_EQ(m.lines, expected);
    EXPECT_TRUE(m.warnings.empty());
}

// The halves join only when Y lies 16 bytes after X, whichever command comes first: X at 0x100 and
// Y at 0x110 make one object of 32 bytes. With the addresses swapped, or with Y at 0x120, two
// objects of 16 bytes remain.
TEST(Objects, LookAtHalvesSixteenBytesApartAreOneLookAt)
{
    // Not side by side in the list, so that they do not fold.
    struct {
        const char *what;
        // Given without its end command, which the loop adds; three commands thus make a display
        // list of 32 bytes.
        command_list list;
        std::vector<std::string> lines;
    } cases[] = {
        {"X then Y",
         {look_at_x(0x06000100), pipe_sync(), look_at_y(0x06000110)},
         {"seg6_dl_06000000 32", "seg6_lookat_06000100 32"}},
        {"Y then X",
         {look_at_y(0x06000110), pipe_sync(), look_at_x(0x06000100)},
         {"seg6_dl_06000000 32", "seg6_lookat_06000100 32"}},
        {"Y where X would be",
         {look_at_y(0x06000100), pipe_sync(), look_at_x(0x06000110)},
         {"seg6_dl_06000000 32", "seg6_lookat_06000100 16", "seg6_lookat_06000110 16"}},
        {"apart",
         {look_at_x(0x06000100), look_at_y(0x06000120)},
         {"seg6_dl_06000000 24", "seg6_lookat_06000100 16", "seg6_lookat_06000120 16"}},
        {"folded", {look_at_x(0x06000100), look_at_y(0x06000110)}, {"seg6_dl_06000000 24", "seg6_lookat_06000100 32"}},
    };
    for (auto &c : cases) {
        model_image seg(0x1000);
        c.list.push_back(end_display_list());
        seg.list(0, c.list);
        EXPECT_EQ(make(seg).lines, c.lines) << c.what;
    }
}

// A type can make an object larger than its use shows. A lone X half with a LookAt symbol becomes
// 32 bytes, and a set of one light with a Lights3 symbol becomes 8 + 3 * 16 = 56. The kind can
// change as well: a single light under a Lights1 symbol is listed as lights of 24 bytes.
TEST(Objects, ASymbolsTypeSizesTheObjectAtItsAddress)
{
    // Each use alone, then with a symbol of a type and no size at its
    // address; a size given wins over the type's.
    struct {
        const char *type;
        command_list list;
        uint32_t size; // of the object at 0x06000400
        // The symbol's own size, 0 when it gives none. With 0x80 given, two vertices that need 32
        // bytes become an object of 128.
        uint32_t given;
        const char *kind; // of the object made
    } cases[] = {
        {"LookAt", {look_at_x(0x06000400)}, 32, 0, "lookat"},
        {"Lights2", {num_lights(2), light(0x06000400, 3)}, 40, 0, "lights"},
        {"Lights1", {light(0x06000400, 1)}, 24, 0, "lights"},
        {"Lights3", set_lights(0x06000400, 1), 56, 0, "lights"},
        {"Mtx", {matrix(0x06000400, 0)}, 64, 0, "mtx"},
        {"Vp", {move_mem(16, 0x80, 0x06000400)}, 16, 0, "viewport"},
        {"Light", {light(0x06000400, 1)}, 16, 0, "light"},
        {"Ambient", {num_lights(1), light(0x06000400, 2)}, 8, 0, "ambient"},
        {"Vtx", {vertex(0x06000400, 2, 0)}, 32, 0, "vertex"},
        {"Vtx", {vertex(0x06000400, 2, 0)}, 0x80, 0x80, "vertex"},
        {"Mtx", {matrix(0x06000400, 0)}, 0x80, 0x80, "mtx"},
        {"u8", {set_texture_image(0, 2, 1, 0x06000400), load_block(7, 0, 0, 15, 0)}, 0x100, 0x100, "texture"},
        {"u16", {set_texture_image(0, 2, 1, 0x06000400), load_tlut_cmd(7, 15)}, 0x40, 0x40, "palette"},
        {"Gfx", {display_list(0x06000400)}, 0x10, 0x10, "dl"},
    };
    for (auto &c : cases) {
        model_image seg(0x1000);
        c.list.push_back(end_display_list());
        // The short list at 0x400 is there for the Gfx case, whose call walks it; its two commands
        // are the 0x10 bytes expected. The other cases only point at these bytes as data.
        seg.list(0, c.list).list(0x400, {pipe_sync(), end_display_list()});
        symbol_table symbols;
        symbol_table_init(&symbols);
        symbol_entry entry{"it", 2, 0x06000400, c.given, type_code(c.type, std::strlen(c.type))};
        ASSERT_EQ(symbol_table_build(&symbols, &entry, 1), 0);
        made m = make(seg, {&symbols, nullptr});
        // Can go before the checks, as m holds its own copies of the names.
        symbol_table_free(&symbols);
        ASSERT_EQ(m.lines.size(), 2u) << c.type;
        // Index 1, because the entry list at offset 0 comes first in address order.
        EXPECT_EQ(m.lines[1], "it " + std::to_string(c.size)) << c.type;
        EXPECT_EQ(m.kinds[1], c.kind) << c.type;
    }
}

// The names made for objects of every kind, with and without a prefix,
// in a segment of two digits and at the top of it.
TEST(Objects, MadeNamesOfEveryKind)
{
    // Every case has to fit in these 64 bytes or it would be cut at the end of the segment; four
    // vertices and a matrix fill them exactly.
    constexpr uint32_t AT = 0x0F000FC0; // 64 bytes below the end of segment 15
    struct {
        command_list list;
        const char *kind;
    } cases[] = {
        {{display_list(AT)}, "dl"},
        {{vertex(AT, 4, 0)}, "vertex"},
        {{matrix(AT, 0)}, "mtx"},
        {{move_mem(16, 0x80, AT)}, "viewport"},
        {set_lights(AT, 1), "lights"},
        {{light(AT, 1)}, "light"},
        {{look_at_x(AT), look_at_y(AT + 16)}, "lookat"},
        {{set_texture_image(0, 2, 1, AT), load_block(7, 0, 0, 15, 0)}, "texture"},
        {{set_texture_image(0, 2, 1, AT), load_tlut_cmd(7, 15)}, "palette"},
        {{num_lights(1), light(AT, 2)}, "ambient"},
    };
    for (auto &c : cases) {
        model_image seg(0x1000);
        c.list.push_back(end_display_list());
        // The end command at 0xFC0 gives the display list case something to walk.
        seg.list(0, c.list).list(0xFC0, {end_display_list()});
        memory mem = memory_of({{15, &seg}});
        walk_result walk;
        walk_result_init(&walk);
        uint32_t entry = 0x0F000000;
        ASSERT_EQ(walk_model(mem, &entry, 1, {disasm_options{&microcode_f3dex}, DEFAULT_MAX_COMMANDS}, &walk),
                  WALK_DONE);
        // Both rounds make their objects from the same walk result, so it is freed only after the
        // loop. The cast gives the two entries one type, without which the braces could not be
        // deduced as a list.
        for (const char *prefix : {static_cast<const char *>(nullptr), "a_model_of_a_ship_with_a_long_prefix"}) {
            model_objects objects;
            model_objects_init(&objects);
            ASSERT_EQ(make_objects(walk, {nullptr, prefix}, {nullptr, nullptr}, &objects), 0);
            // The entry list and the object at AT, in that order.
            ASSERT_EQ(objects.objects.size, 2u) << c.kind;
            const model_object &o = objects_begin(objects)[1];
            std::string expected = prefix != nullptr ? std::string(prefix) + "_" : "";
            expected += std::string("seg15_") + c.kind + "_0F000FC0";
            EXPECT_EQ(object_name(objects, o), expected);
            // The length takes in the prefix and leaves out any terminator.
            EXPECT_EQ(o.name_length, expected.size());
            model_objects_free(&objects);
        }
        walk_result_free(&walk);
    }
}

TEST(Objects, SymbolsNameObjectsAtTheirAddressOrThroughASegment)
{
    model_image seg(0x1000);
    // Segment 9 stands for 0x06000400, so the vertex at 0x09000010 is really the one at
    // 0x06000410.
    seg.list(0, {segment(9, 0x06000400), vertex(0x09000010, 1, 0), move_mem(16, 0x80, 0x06000300), end_display_list()});
    symbol_table symbols;
    symbol_table_init(&symbols);
    // A sized symbol sets the size of the object at its address.
    symbol_entry entries[] = {{"ship_vtx", 8, 0x09000010, 0x40}, {"main_dl", 7, 0x06000000, 0}};
    ASSERT_EQ(symbol_table_build(&symbols, entries, 2), 0);
    made m = make(seg, {&symbols, nullptr});
    // The symbol at 0x09000010 names the vertex reached through segment 9, but its size of 0x40 is
    // not used: the object keeps the 16 bytes of its one vertex.
    std::vector<std::string> expected{"main_dl 32", "seg6_viewport_06000300 16", "ship_vtx 16"};
    EXPECT_EQ(m.lines, expected);
    // Now the symbols stand at the objects' own addresses and their sizes count: one vertex grows
    // from 16 to 64 bytes and the viewport from 16 to 32. The entry list has no symbol in this
    // table and falls back to a made name.
    symbol_entry sized[] = {{"ship_vtx", 8, 0x06000410, 0x40}, {"view", 4, 0x06000300, 0x20}};
    ASSERT_EQ(symbol_table_build(&symbols, sized, 2), 0);
    m = make(seg, {&symbols, nullptr});
    expected = {"seg6_dl_06000000 32", "view 32", "ship_vtx 64"};
    EXPECT_EQ(m.lines, expected);
    symbol_table_free(&symbols);
}

} // namespace
} // namespace tessel
