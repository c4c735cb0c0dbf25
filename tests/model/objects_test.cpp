// The objects made from the walk's uses: merged, cut, named, and settled
// where kinds overlap.
#include "model/objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/microcode.h"
#include "model/model_image.h"

namespace tessel {
namespace {

using namespace encode;
using test::memory_of;
using test::model_image;

struct made {
    std::vector<std::string> lines; // "name kind size" in address order
    std::vector<std::string> warnings;
};

void note_overlap(void *context, const char *later, const char *first)
{
    static_cast<made *>(context)->warnings.push_back(std::string(later) + " in " + first);
}

made make(const model_image &seg, naming names = {nullptr, nullptr})
{
    memory mem = memory_of({{6, &seg}});
    walk_result walk;
    walk_result_init(&walk);
    uint32_t entry = 0x06000000;
    walk_settings settings{disasm_options{&microcode_f3dex}, DEFAULT_MAX_COMMANDS};
    EXPECT_EQ(walk_model(mem, &entry, 1, settings, &walk), WALK_DONE);
    made m;
    model_objects objects;
    model_objects_init(&objects);
    EXPECT_EQ(make_objects(walk, names, {note_overlap, &m}, &objects), 0);
    for (uint64_t i = 0; i < objects.objects.size; ++i) {
        const model_object &o = objects_begin(objects)[i];
        m.lines.push_back(std::string(object_name(objects, o)) + " " + std::to_string(o.size));
    }
    model_objects_free(&objects);
    walk_result_free(&walk);
    return m;
}

TEST(Objects, VerticesLoadedWholeInPartsAndOverlappingAreOneArray)
{
    model_image seg(0x1000);
    seg.list(0, {vertex(0x06000100, 8, 0), vertex(0x06000140, 4, 0), vertex(0x06000170, 4, 0), vertex(0x06000200, 2, 0),
                 vertex(0x06000220, 2, 0), end_display_list()});
    made m = make(seg);
    // 0x100-0x1B0 is one array; 0x200 and 0x220 only touch, and stay two.
    std::vector<std::string> expected{"seg6_dl_06000000 48", "seg6_vertex_06000100 176", "seg6_vertex_06000200 32",
                                      "seg6_vertex_06000220 32"};
    EXPECT_EQ(m.lines, expected);
    EXPECT_TRUE(m.warnings.empty());
}

TEST(Objects, AListEndsWhereTheNextKnownListStarts)
{
    model_image seg(0x100);
    // The entry runs into the list it calls, in the middle of it.
    seg.list(0, {display_list(0x06000010), vertex(0x06000080, 1, 0), end_display_list()});
    made m = make(seg);
    std::vector<std::string> expected{"seg6_dl_06000000 16", "seg6_dl_06000010 8", "seg6_vertex_06000080 16"};
    EXPECT_EQ(m.lines, expected);
}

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
    std::vector<std::string> warnings{"ship_seg6_mtx_06000220 in ship_seg6_vertex_06000200"};
    EXPECT_EQ(m.warnings, warnings);
}

TEST(Objects, SymbolsNameObjectsAtTheirAddressOrThroughASegment)
{
    model_image seg(0x1000);
    seg.list(0, {segment(9, 0x06000400), vertex(0x09000010, 1, 0), move_mem(16, 0x80, 0x06000300), end_display_list()});
    symbol_table symbols;
    symbol_table_init(&symbols);
    // A sized symbol sets the size of the object at its address.
    symbol_entry entries[] = {{"ship_vtx", 8, 0x09000010, 0x40}, {"main_dl", 7, 0x06000000, 0}};
    ASSERT_EQ(symbol_table_build(&symbols, entries, 2), 0);
    made m = make(seg, {&symbols, nullptr});
    std::vector<std::string> expected{"main_dl 32", "seg6_viewport_06000300 16", "ship_vtx 16"};
    EXPECT_EQ(m.lines, expected);
    symbol_entry sized[] = {{"ship_vtx", 8, 0x06000410, 0x40}, {"view", 4, 0x06000300, 0x20}};
    ASSERT_EQ(symbol_table_build(&symbols, sized, 2), 0);
    m = make(seg, {&symbols, nullptr});
    expected = {"seg6_dl_06000000 32", "view 32", "ship_vtx 64"};
    EXPECT_EQ(m.lines, expected);
    symbol_table_free(&symbols);
}

} // namespace
} // namespace tessel
