// A named listing made with the symbols of a project that declares its
// data as projects do (lights as LightsN structures, matrices as Mtx, a
// viewport, a look-at, vertices as Vtx [], lists as Gfx [], a texture as
// unsigned short []), each object in a section that the link places at its
// address, compiles in that project and rebuilds its commands: with a
// symbol file that gives each object's type and size, and with one that
// gives only the sizes, for each of the three programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gbi/round_trip.h"
#include "support/encode_f3d.h"
#include "support/encode_f3dex2.h"

namespace tessel::test {
namespace {

using namespace gbi_detail;
using namespace encode;

// One entry feeds four places: the symbol file, the C declaration in the generated program, the
// link flag that sets its section's address, and the address check at run time. An object added to
// the table therefore reaches all of them, but the command lists and the expected references must
// be extended by hand.
struct project_object {
    const char *name;
    const char *declaration; // the C type before the name, and what follows it
    const char *array;
    // The type as the symbol file spells it, which may differ from the declaration: room_tex is
    // declared as unsigned short and typed u16.
    const char *type;
    uint32_t address;
    // In bytes and for the whole object, so an array counts every element: mtx_stack is 4 * 0x40 =
    // 0x100.
    uint32_t size;
};

// The ranges must not overlap, since each object becomes a section linked at its address. All
// start with 0x0700, which lets the test find an address left as a number by searching a listing
// for "0x070".
constexpr uint32_t SCENE_LIGHTS = 0x07000000, ROOM_LIGHTS = 0x07000100, BIG_LIGHTS = 0x07000200, ROOM_MTX = 0x07000300,
                   MTX_STACK = 0x07000400, ROOM_VP = 0x07000500, ROOM_LOOK_AT = 0x07000600, ROOM_VTX = 0x07000700,
                   SUB_DL = 0x07000800, ROOM_TEX = 0x07001000;

// The light sizes follow from an 8-byte ambient part and 16 bytes per light: Lights2 is 8 + 2 * 16
// = 0x28, Lights7 is 8 + 7 * 16 = 0x78.
const project_object objects[] = {
    {"scene_lights", "Lights2", "", "Lights2", SCENE_LIGHTS, 0x28},
    {"room_lights", "Lights1", "", "Lights1", ROOM_LIGHTS, 0x18},
    {"big_lights", "Lights7", "", "Lights7", BIG_LIGHTS, 0x78},
    {"room_mtx", "Mtx", "", "Mtx", ROOM_MTX, 0x40},
    {"mtx_stack", "Mtx", "[4]", "Mtx", MTX_STACK, 0x100},
    {"room_vp", "Vp", "", "Vp", ROOM_VP, 0x10},
    {"room_look_at", "LookAt", "", "LookAt", ROOM_LOOK_AT, 0x20},
    {"room_vtx", "Vtx", "[16]", "Vtx", ROOM_VTX, 0x100},
    {"sub_dl", "Gfx", "[8]", "Gfx", SUB_DL, 0x40},
    {"room_tex", "unsigned short", "[1024]", "u16", ROOM_TEX, 0x800},
};

std::string symbol_file(bool typed)
{
    std::string text = "// the project's symbols\n";
    for (const project_object &o : objects) {
        // Must hold the longest line: snprintf would cut a longer one and drop its newline,
        // joining it to the next symbol.
        char line[160];
        if (typed)
            std::snprintf(line, sizeof line, "%s = 0x%08X; // type:%s size:0x%X\n", o.name, o.address, o.type, o.size);
        else
            std::snprintf(line, sizeof line, "%s = 0x%08X; // size:0x%X\n", o.name, o.address, o.size);
        text += line;
    }
    return text;
}

// The program, its stand-in, and the commands it lists: the light setups,
// lights and their ambient parts, a light in the vertices, matrices,
// elements of arrays, the viewport, the look-at, a list and a texture.
struct project_target {
    const char *program;
    const char *standin;
    // Macro to define when compiling the generated program; an empty string adds no -D option.
    const char *gbi_switch;
    command_list commands;
};

command_list texture_run()
{
    // The image starts inside the array, 0x40 bytes in, which is element 0x40 / 2 = 32 and so
    // &room_tex[32] when the type is known.
    texture_load t;
    t.timg = ROOM_TEX + 0x40;
    return block_load_run(t);
}

// Serves two programs whose lists here differ only in how a vertex command is encoded, so the
// caller passes that encoder.
command_list f3dex_commands(command (*vertex_of)(uint32_t, uint32_t, uint32_t))
{
    command_list l = set_lights(SCENE_LIGHTS, 2);
    append(l, set_lights(BIG_LIGHTS, 7));
    // Covers both parts of a light structure: offset 8 of room_lights is l[0], offset 0 is the
    // ambient part a, and 0x18 into scene_lights is 8 + 16, so l[1]. The last address falls in the
    // middle of a vertex, where no member fits and a byte offset from room_vtx is expected.
    append(l,
           {light(ROOM_LIGHTS + 8, 1), light(ROOM_LIGHTS, 2), light(SCENE_LIGHTS + 0x18, 2), light(ROOM_VTX + 8, 1)});
    append(l, {matrix(ROOM_MTX, 0), matrix(MTX_STACK + 0x40, 1), move_mem(16, 0x80, ROOM_VP)});
    append(l, force_matrix(MTX_STACK + 0x80));
    // The two look-at halves stay adjacent, 16 bytes apart, because the listing is expected to
    // show them as one gsSPLookAt. Then come an element and the start of each array: 0x30 is
    // vertex 3 and 8 is command 1 of sub_dl.
    append(l, {look_at_x(ROOM_LOOK_AT), look_at_y(ROOM_LOOK_AT + 16), vertex_of(ROOM_VTX, 4, 0),
               vertex_of(ROOM_VTX + 0x30, 4, 0), display_list(SUB_DL + 8), display_list(SUB_DL)});
    append(l, texture_run());
    return l;
}

// Uses the same objects, offsets and order as f3dex_commands, so the same expected references hold
// for this program too.
command_list f3dex2_commands()
{
    namespace x2 = encode::f3dex2;
    command_list l = x2::set_lights(SCENE_LIGHTS, 2);
    append(l, x2::set_lights(BIG_LIGHTS, 7));
    append(l, {x2::light(ROOM_LIGHTS + 8, 1), x2::light(ROOM_LIGHTS, 2), x2::light(SCENE_LIGHTS + 0x18, 2),
               x2::light(ROOM_VTX + 8, 1)});
    append(l, {x2::matrix(ROOM_MTX, 0), x2::matrix(MTX_STACK + 0x40, 1), x2::viewport(ROOM_VP)});
    append(l, x2::force_matrix(MTX_STACK + 0x80));
    append(l, {x2::look_at_x(ROOM_LOOK_AT), x2::look_at_y(ROOM_LOOK_AT + 16), x2::vertex(ROOM_VTX, 4, 0),
               x2::vertex(ROOM_VTX + 0x30, 4, 0), x2::display_list(SUB_DL + 8), x2::display_list(SUB_DL)});
    append(l, texture_run());
    return l;
}

// The static form is named room_dl because the generated program compares an array of that name;
// the dynamic form writes through glistp++, the pointer that program declares.
std::string listed(const project_target &target, const std::string &symbols_path, bool dynamic)
{
    process_setup setup;
    setup.args = {"--symbols", symbols_path};
    if (dynamic)
        setup.args.insert(setup.args.end(), {"-g", "glistp++"});
    else
        setup.args.insert(setup.args.end(), {"--name", "room_dl"});
    setup.args.push_back("-d");
    // Each command is one argument, its two words in hex run together.
    for (const command &c : target.commands)
        setup.args.push_back(hex_word(c.w0) + hex_word(c.w1));
    process_result r = run_process(target.program, setup);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value; after a failure
    // the caller goes on with whatever output there was.
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// Builds a C program that holds the original words, both listings and the checks, and exits with 0
// only if both forms give the same words and each object lies at its address.
std::string program(const project_target &target, const std::string &named, const std::string &dynamic)
{
    std::ostringstream src;
    src << "#include <stdio.h>\n#include \"" << target.standin << "\"\n#include <tessel/gbi_extra.h>\n\n";
    // A section of its own lets the linker place each object separately; the name must match the
    // one in link_flags.
    for (const project_object &o : objects)
        src << o.declaration << " " << o.name << o.array << " __attribute__((section(\".tessel_" << o.name
            << "\")));\n";
    // Two words per command, w0 then w1, so compare() halves the element count to get the number
    // of commands.
    src << "\nstatic const unsigned int words[] = {";
    for (const command &c : target.commands)
        src << "0x" << hex_word(c.w0) << "U, 0x" << hex_word(c.w1) << "U, ";
    // Both listings are pasted into the body of main, after buffer and glistp are declared. The
    // dynamic one advances glistp, so glistp - buffer is its command count; buffer has room for 64
    // commands and must grow if the lists outgrow it.
    src << "};\n"
        << R"(
static int compare(const char *form, const Gfx *got, unsigned count)
{
    unsigned i, expected = sizeof words / sizeof words[0] / 2;
    if (count != expected) {
        printf("%s form: %u commands, expected %u\n", form, count, expected);
        return 1;
    }
    for (i = 0; i < count; ++i)
        if (got[i].words.w0 != words[2 * i] || got[i].words.w1 != words[2 * i + 1]) {
            printf("%s form: command %u is %08X %08X, expected %08X %08X\n", form, i, got[i].words.w0,
                   got[i].words.w1, words[2 * i], words[2 * i + 1]);
            return 1;
        }
    return 0;
}

static int at(const char *name, const void *object, unsigned long address)
{
    if ((unsigned long)object == address)
        return 0;
    printf("%s is not at %08lX\n", name, address);
    return 1;
}

int main(void)
{
    static Gfx buffer[64];
    Gfx *glistp = buffer;
    int bad;
)" << named
        << dynamic << "    bad = compare(\"named\", room_dl, sizeof room_dl / sizeof room_dl[0]);\n"
        << "    bad |= compare(\"dynamic\", buffer, (unsigned)(glistp - buffer));\n";
    // Results are combined with |= so that one run reports every mismatch.
    for (const project_object &o : objects)
        src << "    bad |= at(\"" << o.name << "\", &" << o.name << ", 0x" << hex_word(o.address) << "UL);\n";
    src << "    return bad;\n}\n";
    return src.str();
}

std::string link_flags()
{
    // The addresses are absolute, so the executable must not be position-independent, or it could
    // be loaded elsewhere and the object addresses would no longer equal the command words.
    std::string flags = " -no-pie";
    for (const project_object &o : objects)
        flags += std::string(" -Wl,--section-start=.tessel_") + o.name + "=0x" + hex_word(o.address);
    return flags;
}

struct project_case {
    // Also names the case's files and the test itself, so it must be unique and use only letters,
    // digits and underscores.
    const char *name;
    project_target target;
    bool typed;
    std::vector<std::string> references; // texts the named listing holds
};

// Makes GoogleTest print a case by its name.
std::ostream &operator<<(std::ostream &os, const project_case &c) { return os << c.name; }

// Matched as substrings; those that end in a comma leave the remaining arguments unchecked here,
// to be covered by the comparison of words.
const std::vector<std::string> typed_references = {
    "gsSPSetLights2(scene_lights)",
    "gsSPSetLights7(big_lights)",
    "gsSPLight(&room_lights.l[0], 1)",
    "gsSPLight(&room_lights.a, 2)",
    "&scene_lights.l[1]",
    "((char *)room_vtx + 0x8)",
    "gsSPMatrix(&room_mtx,",
    "gsSPMatrix(&mtx_stack[1],",
    "gsSPViewport(&room_vp)",
    "gsSPForceMatrix(&mtx_stack[2])",
    "gsSPLookAt(&room_look_at)",
    "gsSPVertex(room_vtx,",
    "gsSPVertex(&room_vtx[3],",
    "gsSPDisplayList(&sub_dl[1])",
    "gsSPDisplayList(sub_dl)",
    "(&room_tex[32],",
};

// Without types, an offset into an array stays in bytes: 0x30 into room_vtx is a char pointer sum
// instead of &room_vtx[3]. Lights are still expected to resolve to their members.
const std::vector<std::string> untyped_references = {
    "gsSPSetLights2(scene_lights)",
    "gsSPSetLights7(big_lights)",
    "gsSPLight(&room_lights.l[0], 1)",
    "gsSPLight(&room_lights.a, 2)",
    "&scene_lights.l[1]",
    "((char *)room_vtx + 0x8)",
    "gsSPMatrix(&room_mtx,",
    "gsSPMatrix(((char *)&mtx_stack + 0x40),",
    "gsSPViewport(&room_vp)",
    "gsSPForceMatrix(((char *)&mtx_stack + 0x80))",
    "gsSPLookAt(&room_look_at)",
    "gsSPVertex(((char *)room_vtx + 0x30),",
    "gsSPDisplayList(((char *)sub_dl + 0x8))",
    "(((char *)room_tex + 0x40),",
};

project_target f3dex_project() { return {TESSEL_BIN, "standin_f3dex.h", "", f3dex_commands(encode::vertex)}; }
project_target f3d_project() { return {TESSEL_BIN_F3D, "standin_f3d.h", "", f3dex_commands(encode::f3d::vertex)}; }
project_target f3dex2_project() { return {TESSEL_BIN_F3DEX2, "standin_f3dex2.h", "F3DEX_GBI_2", f3dex2_commands()}; }

class project_symbols : public testing::TestWithParam<project_case> {};

TEST_P(project_symbols, NamedListingCompilesInTheProject)
{
    const project_case &c = GetParam();
    std::filesystem::path dir = std::filesystem::path(TESSEL_GBI_WORK_DIR) / "project";
    std::filesystem::create_directories(dir);
    std::filesystem::path symbols = dir / (std::string(c.name) + ".symbols"),
                          source = dir / (std::string(c.name) + ".c"), binary = dir / c.name;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program reads it.
    std::ofstream(symbols) << symbol_file(c.typed);
    std::string named = listed(c.target, symbols.string(), false);
    std::string dynamic = listed(c.target, symbols.string(), true);
    // Every address is a reference to its object.
    EXPECT_EQ(named.find("0x070"), std::string::npos) << named;
    EXPECT_EQ(dynamic.find("0x070"), std::string::npos) << dynamic;
    // Only the named form is searched; the dynamic one is checked by compiling and running it.
    for (const std::string &reference : c.references)
        EXPECT_NE(named.find(reference), std::string::npos) << reference << "\n" << named;
    std::ofstream(source) << program(c.target, named, dynamic);
    std::string gbi_switch = *c.target.gbi_switch == '\0' ? "" : std::string(" -D") + c.target.gbi_switch;
    // Warnings count as errors, so a listing that compiles with a mismatched pointer type still
    // fails.
    process_result built =
        run_shell(std::string(TESSEL_CC) + " -std=c99 -pedantic-errors -Wall -Wextra -Werror" + gbi_switch + " -I" +
                  quoted(TESSEL_GBI_STANDIN_DIR) + " -I" + quoted(TESSEL_INCLUDE_DIR) + link_flags() + " -o " +
                  quoted(binary) + " " + quoted(source));
    // Stops here, because the directory is not emptied and a binary from an earlier run could
    // otherwise be executed in place of the one that failed to build.
    ASSERT_EQ(built.status, 0) << built.out.substr(0, 4000) << named << dynamic;
    process_result ran = run_shell(quoted(binary));
    EXPECT_EQ(ran.status, 0) << ran.out << named << dynamic;
}

// Each program runs with both kinds of symbol file, and the expected references depend only on the
// kind.
INSTANTIATE_TEST_SUITE_P(programs, project_symbols,
                         testing::Values(project_case{"f3dex_typed", f3dex_project(), true, typed_references},
                                         project_case{"f3dex_untyped", f3dex_project(), false, untyped_references},
                                         project_case{"f3d_typed", f3d_project(), true, typed_references},
                                         project_case{"f3d_untyped", f3d_project(), false, untyped_references},
                                         project_case{"f3dex2_typed", f3dex2_project(), true, typed_references},
                                         project_case{"f3dex2_untyped", f3dex2_project(), false, untyped_references}),
                         [](const testing::TestParamInfo<project_case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::test
