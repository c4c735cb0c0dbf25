// Listings with --symbols and --name: every kind of address of data takes
// a reference to its symbol, folded macros among them, while the segment
// base and other numbers stay numbers; offsets into sized symbols; the
// first of two names; the lights structure; references by type and by the
// argument's kind; the named array; and the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "support/encode.h"
#include "support/encode_f3d.h"
#include "support/encode_f3dex2.h"

namespace tessel::test {
namespace {

using namespace encode;

// Turns commands into the data words the program takes after -d: w0 then w1, each padded to eight
// upper-case hex digits, so the order of the list is kept and leading zeros survive. {0xFF10013F,
// 0x06000500} becomes "FF10013F06000500".
std::vector<std::string> hex_words(const command_list &list)
{
    std::vector<std::string> words;
    // Sixteen digits and the terminating zero. The buffer is reused for each command, which is
    // fine because push_back makes a string of its own from it.
    char text[17];
    for (const command &c : list) {
        std::snprintf(text, sizeof text, "%08X%08X", c.w0, c.w1);
        words.push_back(text);
    }
    return words;
}

// One command or run of every kind that holds an address of data, each at
// its own address 0x06000100 * k, and a segment whose base has a name too.
command_list every_address()
{
    // The order here is the order of the lines in every_address_listing, and the k in each address
    // is the hex number in the expected name: 0x06000500 must come out as a_05. A command added
    // here needs a line there and, past 0x15, a longer symbol file.
    command_list l = {vertex(0x06000100, 4, 0), display_list(0x06000200),
                      matrix(0x06000300, 0),    set_texture_image(0, 2, 32, 0x06000400),
                      {0xFF10013F, 0x06000500}, {0xFE000000, 0x06000600}};
    // A run of several commands that lists as the single line gsDPLoadTLUT_pal16(0, a_07), so the
    // name has to survive the folding of the run into one macro.
    append(l, tlut_pal16_run(0, 0x06000700));
    l.push_back(light(0x06000800, 1));
    append(l, set_lights(0x06000900, 1));
    l.push_back(move_mem(16, 0x80, 0x06000A00));
    // Stands alone on purpose: the next command is another look_at_x, so this one lists as
    // gsSPLookAtX(&a_0B), while the X and Y pair after it, 0x10 apart, folds into
    // gsSPLookAt(&a_0C). The address of the Y half does not show in the listing.
    l.push_back(look_at_x(0x06000B00));
    append(l, {look_at_x(0x06000C00), look_at_y(0x06000C10)});
    append(l, force_matrix(0x06000D00));
    // Each half1 carries an address for the command after it. The first gives load_ucode its
    // second argument, so that pair lists as gsSPLoadUcode(a_0E, a_0F); the second gives branch_z
    // its target, a_10. Swapping or separating the pairs changes what they fold into.
    append(l, {half1(0x06000F00), load_ucode(0x06000E00, 0x800), half1(0x06001000), branch_z(3, 0x01FF8000)});
    // This load_ucode has no half1 before it and lists as gsLoadUcode with its size, 0x0800, as a
    // plain number. The segment base equals the address of a_13 exactly, yet must stay 0x06001300,
    // which shows that a match in the symbol file is not enough: the argument has to be an address
    // of data.
    append(l, {move_mem(16, 0x96, 0x06001100), load_ucode(0x06001200, 0x800), segment(6, 0x06001300)});
    // Only the image address is set; the format, size and wrapping in the expected
    // gsDPLoadTextureBlock line come from the defaults of texture_load.
    texture_load t;
    t.timg = 0x06001400;
    append(l, block_load_run(t));
    l.push_back(branch_list(0x06001500));
    return l;
}

// Names each address of every_address by its k in hex: k = 10 gives "a_0A = 0x06000A00;". The
// symbols have neither size nor type, so the kind of argument decides how each is written, such as
// a_01 for vertices, &a_03 for a matrix and &a_08.a for a light.
std::string symbol_file_text()
{
    std::string text = "// every kind of address\n";
    for (int k = 1; k <= 0x15; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "a_%02X = 0x%08X;\n", k, 0x06000000 + 0x100 * k);
        text += line;
    }
    // A second name for the address of a_02. It comes later in the file, and the listing expects
    // gsSPDisplayList(a_02), so the earlier name must win.
    return text + "second_name = 0x06000200;\n";
}

// Compared as a whole, blanks and line ends included. Adjacent literals join, so the three pieces
// of gsDPLoadTextureBlock are one line of output.
const char *every_address_listing = "{\n"
                                    "    gsSPVertex(a_01, 4, 0),\n"
                                    "    gsSPDisplayList(a_02),\n"
                                    "    gsSPMatrix(&a_03, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW),\n"
                                    "    gsDPSetTextureImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, a_04),\n"
                                    "    gsDPSetColorImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 320, a_05),\n"
                                    "    gsDPSetDepthImage(a_06),\n"
                                    "    gsDPLoadTLUT_pal16(0, a_07),\n"
                                    "    gsSPLight(&a_08.a, 1),\n"
                                    "    gsSPSetLights1(a_09),\n"
                                    "    gsSPViewport(&a_0A),\n"
                                    "    gsSPLookAtX(&a_0B),\n"
                                    "    gsSPLookAt(&a_0C),\n"
                                    "    gsSPForceMatrix(&a_0D),\n"
                                    "    gsSPLoadUcode(a_0E, a_0F),\n"
                                    "    gsSPBranchLessZ(a_10, 3, 2, 1, 1023, G_BZ_PERSP),\n"
                                    "    gsMoveMem(0x10, G_MV_TXTATT, a_11),\n"
                                    "    gsLoadUcode(a_12, 0x0800),\n"
                                    "    gsSPSegment(0x06, 0x06001300),\n"
                                    "    gsDPLoadTextureBlock(a_14, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0, "
                                    "G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, "
                                    "G_TX_NOLOD, G_TX_NOLOD),\n"
                                    "    gsSPBranchList(a_15),\n"
                                    "}\n";

TEST(symbols_listing, EveryKindOfAddressTakesItsName)
{
    // The text in the last field becomes a symbol file whose path replaces "@0". The arguments end
    // in -d so that the words appended below are read as data; an option added later must go
    // before it.
    cli_case c{"every_address", {"--symbols", "@0", "-d"}, every_address_listing, "", 0, {symbol_file_text()}};
    for (const std::string &w : hex_words(every_address()))
        c.args.push_back(w);
    expect_case(c, run_case(c));
}

// The same names in the other two programs, for their own encodings.
TEST(symbols_listing, EveryProgramNamesAddresses)
{
    // One file serves both programs. Its symbol has a size but no type, so an address inside it
    // can be written only as a byte offset from the name, not as an element.
    temp_file symbols("vertices = 0x06000000; // size:0x100\n");
    // The same command in two encodings: four vertices from index 0, read from 0x06000040. The
    // first words differ and the second, the address, is the same, so both programs must print one
    // and the same line.
    const struct {
        const char *binary;
        const char *vertex;
    } programs[] = {{TESSEL_BIN_F3D, "0430004006000040"}, {TESSEL_BIN_F3DEX2, "0100400806000040"}};
    for (const auto &p : programs) {
        process_setup setup;
        setup.args = {"--symbols", symbols.path, "-d", p.vertex};
        process_result r = run_process(p.binary, setup);
        EXPECT_EQ(r.out, listing({"gsSPVertex(((char *)vertices + 0x40), 4, 0)"})) << p.binary;
        EXPECT_EQ(r.status, 0);
    }
}

// References by type, and by the kind of argument for symbols without
// one: each run of commands with the line it lists as.
struct reference_case {
    // Several commands when they fold into one macro: set_lights(0x07000000, 2) is a run that
    // lists as the one line gsSPSetLights2(scene_lights).
    command_list commands;
    std::string line;
};

// Lists the runs with symbols through program, all in one listing.
void expect_references(const char *program, const std::string &symbols, const std::vector<reference_case> &cases)
{
    // Since the cases share one listing, the commands of neighbouring cases follow each other
    // directly. A case must therefore not end with commands that could fold with the start of the
    // next one, or the lines no longer match one to one. The file stays in scope until the child
    // has exited, as the child opens it by its path.
    temp_file file(symbols);
    process_setup setup;
    setup.args = {"--symbols", file.path, "-d"};
    std::vector<std::string> lines;
    for (const reference_case &c : cases) {
        for (const std::string &w : hex_words(c.commands))
            setup.args.push_back(w);
        // Added once per case, outside the loop over words, because a whole run gives a single
        // line.
        lines.push_back(c.line);
    }
    process_result r = run_process(program, setup);
    EXPECT_EQ(r.out, listing(lines)) << program;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Attributes in either order, among others that are no concern of the
// symbols.
const std::string TYPED = "scene_lights = 0x07000000; // type:Lights2 size:0x28\n"
                          "lights_list = 0x07000100; // size:0x48 rom:0x1234 type:Lights1\n"
                          "room_mtx = 0x07000200; // type:Mtx size:0x40\n"
                          "mtx_stack = 0x07000300; // type:Mtx size:0x100\n"
                          "room_vp = 0x07000400; // type:Vp size:0x10\n"
                          "room_look_at = 0x07000500; // type:LookAt size:0x20\n"
                          "room_vtx = 0x07000600; // type:Vtx size:0x100\n"
                          "room_dl = 0x07000700; // type:Gfx size:0x40\n"
                          "room_tex = 0x07000800; // align:8 type:u16 size:0x800\n"
                          "room_blob = 0x07001000; // type:data size:0x100\n"
                          "one_light = 0x07001200; // type:Light size:0x10\n"
                          "ambient = 0x07001300; // type:Ambient\n"
                          "lights_nosize = 0x07001400; // type:Lights1\n";

// The type and size together decide the form. Lights2 is 8 + 2 * 16 = 0x28 bytes, so scene_lights
// is one structure: .a at 0, l[0] at 8, l[1] at 0x18. A size of several elements makes an array:
// lights_list is 0x48 = 3 * 0x18 bytes, mtx_stack 0x100 = 4 * 0x40. Without a size, ambient and
// lights_nosize count as one structure.
TEST(symbols_listing, TypedStructuresAndArrays)
{
    texture_load t;
    t.timg = 0x07000840; // element 0x20 of a u16 array
    // An offset becomes an index when it is a multiple of the element size: 0xC0 / 0x40 gives
    // mtx_stack[3], 0x30 / 16 gives room_vtx[3]. Any other, such as 0x38 in room_vtx, becomes a
    // byte offset through char *. The symbol's type outranks the argument, so a matrix at
    // 0x07000610 is still &room_vtx[1]. The light setups take a structure rather than a pointer,
    // hence the *(Lightsn*) around offsets.
    expect_references(
        TESSEL_BIN, TYPED,
        {
            // A lights structure: its parts as lights, itself as the setup's.
            {{light(0x07000000, 3)}, "gsSPLight(&scene_lights.a, 3)"},
            {{light(0x07000008, 1)}, "gsSPLight(&scene_lights.l[0], 1)"},
            {{light(0x07000018, 2)}, "gsSPLight(&scene_lights.l[1], 2)"},
            {{light(0x07000004, 1)}, "gsSPLight(((char *)&scene_lights + 0x4), 1)"},
            {{light(0x07000010, 1)}, "gsSPLight(((char *)&scene_lights + 0x10), 1)"},
            {set_lights(0x07000000, 2), "gsSPSetLights2(scene_lights)"},
            {set_lights(0x07000008, 1), "gsSPSetLights1((*(Lightsn*)((char *)&scene_lights + 0x8)))"},
            {{matrix(0x07000000, 0)}, "gsSPMatrix(&scene_lights, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            // An array of lights structures: its elements.
            {set_lights(0x07000100, 1), "gsSPSetLights1(lights_list[0])"},
            {set_lights(0x07000118, 1), "gsSPSetLights1(lights_list[1])"},
            {set_lights(0x07000120, 1), "gsSPSetLights1((*(Lightsn*)((char *)lights_list + 0x20)))"},
            {{light(0x07000100, 1)}, "gsSPLight(lights_list, 1)"},
            {{light(0x07000130, 1)}, "gsSPLight(&lights_list[2], 1)"},
            {{light(0x07000108, 1)}, "gsSPLight(((char *)lights_list + 0x8), 1)"},
            // Structures, and an array of matrices.
            {{matrix(0x07000200, 0)}, "gsSPMatrix(&room_mtx, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{matrix(0x07000210, 0)},
             "gsSPMatrix(((char *)&room_mtx + 0x10), G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{matrix(0x07000300, 0)}, "gsSPMatrix(mtx_stack, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{matrix(0x070003C0, 0)}, "gsSPMatrix(&mtx_stack[3], G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{matrix(0x07000320, 0)},
             "gsSPMatrix(((char *)mtx_stack + 0x20), G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {force_matrix(0x07000200), "gsSPForceMatrix(&room_mtx)"},
            {force_matrix(0x07000380), "gsSPForceMatrix(&mtx_stack[2])"},
            {{move_mem(16, 0x80, 0x07000400)}, "gsSPViewport(&room_vp)"},
            {{look_at_x(0x07000500), look_at_y(0x07000510)}, "gsSPLookAt(&room_look_at)"},
            {{look_at_y(0x07000510)}, "gsSPLookAtY(((char *)&room_look_at + 0x10))"},
            {{light(0x07001200, 1)}, "gsSPLight(&one_light, 1)"},
            {{light(0x07001300, 2)}, "gsSPLight(&ambient, 2)"},
            {{light(0x07001400, 2)}, "gsSPLight(&lights_nosize.a, 2)"},
            {set_lights(0x07001400, 1), "gsSPSetLights1(lights_nosize)"},
            // Arrays: their start, their elements, the bytes between.
            {{vertex(0x07000600, 4, 0)}, "gsSPVertex(room_vtx, 4, 0)"},
            {{vertex(0x07000630, 4, 0)}, "gsSPVertex(&room_vtx[3], 4, 0)"},
            {{vertex(0x07000638, 4, 0)}, "gsSPVertex(((char *)room_vtx + 0x38), 4, 0)"},
            {{matrix(0x07000610, 0)}, "gsSPMatrix(&room_vtx[1], G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{light(0x07000618, 1)}, "gsSPLight(((char *)room_vtx + 0x18), 1)"},
            {{display_list(0x07000710)}, "gsSPDisplayList(&room_dl[2])"},
            {{display_list(0x07000714)}, "gsSPDisplayList(((char *)room_dl + 0x14))"},
            {{set_texture_image(0, 2, 32, 0x07000802)},
             "gsDPSetTextureImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, "
             "&room_tex[1])"},
            {{set_texture_image(0, 2, 32, 0x07000803)},
             "gsDPSetTextureImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, "
             "((char *)room_tex + 0x3))"},
            {block_load_run(t), "gsDPLoadTextureBlock(&room_tex[32], G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0, "
                                "G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, "
                                "G_TX_NOLOD, G_TX_NOLOD)"},
            // A type of unknown size: an array without elements.
            {{matrix(0x07001000, 0)}, "gsSPMatrix(room_blob, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{matrix(0x07001040, 0)},
             "gsSPMatrix(((char *)room_blob + 0x40), G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{light(0x07001000, 1)}, "gsSPLight(room_blob, 1)"},
            {set_lights(0x07001000, 1), "gsSPSetLights1(room_blob)"},
        });
}

// The sizes probe the rule for lights, 8 + 16 * n bytes with n from 1 to 7. 0x18 fits n = 1 and
// 0x78 fits n = 7; 0x40 leaves 56 after the first 8, no multiple of 16; 0x8 would mean no lights
// at all. u_plain has no size to judge by.
const std::string UNTYPED = "u_lights = 0x07002000; // size:0x18\n"
                            "u_lights7 = 0x07002100; // size:0x78\n"
                            "u_blob = 0x07002200; // size:0x40\n"
                            "u_plain = 0x07002300;\n"
                            "u_small = 0x07002400; // size:0x8\n";

// One symbol takes different forms here: u_blob is &u_blob for a matrix but plain u_blob for
// vertices and lights. With no type there is no element size, so 0x10 into u_blob stays a byte
// offset even as a vertex argument. The last cases lie outside all symbols and keep their numbers,
// with the Lightsn cast where the macro wants a structure.
TEST(symbols_listing, WithoutATypeTheArgumentDecides)
{
    expect_references(
        TESSEL_BIN, UNTYPED,
        {
            // Lights and light arguments: a lights structure when the size
            // fits one, or without a size.
            {{light(0x07002000, 2)}, "gsSPLight(&u_lights.a, 2)"},
            {{light(0x07002008, 1)}, "gsSPLight(&u_lights.l[0], 1)"},
            {{light(0x07002010, 1)}, "gsSPLight(((char *)&u_lights + 0x10), 1)"},
            {{light(0x07002168, 7)}, "gsSPLight(&u_lights7.l[6], 7)"},
            {{light(0x07002300, 1)}, "gsSPLight(&u_plain.a, 1)"},
            {set_lights(0x07002000, 1), "gsSPSetLights1(u_lights)"},
            {set_lights(0x07002100, 7), "gsSPSetLights7(u_lights7)"},
            {set_lights(0x07002004, 1), "gsSPSetLights1((*(Lightsn*)((char *)&u_lights + 0x4)))"},
            // Any other size: an array, as lights pointed into vertices are.
            {{light(0x07002200, 2)}, "gsSPLight(u_blob, 2)"},
            {{light(0x07002208, 1)}, "gsSPLight(((char *)u_blob + 0x8), 1)"},
            {{light(0x07002400, 1)}, "gsSPLight(u_small, 1)"},
            {set_lights(0x07002200, 1), "gsSPSetLights1(u_blob)"},
            {set_lights(0x07002208, 1), "gsSPSetLights1((*(Lightsn*)((char *)u_blob + 0x8)))"},
            // Matrix, viewport and look-at arguments: a structure.
            {{matrix(0x07002200, 0)}, "gsSPMatrix(&u_blob, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {{matrix(0x07002210, 0)},
             "gsSPMatrix(((char *)&u_blob + 0x10), G_MTX_NOPUSH | G_MTX_MUL | "
             "G_MTX_MODELVIEW)"},
            {force_matrix(0x07002300), "gsSPForceMatrix(&u_plain)"},
            {{move_mem(16, 0x80, 0x07002300)}, "gsSPViewport(&u_plain)"},
            {{move_mem(16, 0x80, 0x07002220)}, "gsSPViewport(((char *)&u_blob + 0x20))"},
            {{look_at_x(0x07002000), look_at_y(0x07002010)}, "gsSPLookAt(&u_lights)"},
            {{look_at_x(0x07002300)}, "gsSPLookAtX(&u_plain)"},
            // Every other argument: an array, as always.
            {{vertex(0x07002000, 1, 0)}, "gsSPVertex(u_lights, 1, 0)"},
            {{vertex(0x07002210, 1, 0)}, "gsSPVertex(((char *)u_blob + 0x10), 1, 0)"},
            {{display_list(0x07002300)}, "gsSPDisplayList(u_plain)"},
            {{move_mem(16, 0x96, 0x07002208)}, "gsMoveMem(0x10, G_MV_TXTATT, ((char *)u_blob + 0x8))"},
            // No symbol: the number.
            {{light(0x07003000, 1)}, "gsSPLight(0x07003000, 1)"},
            {{matrix(0x07003000, 0)}, "gsSPMatrix(0x07003000, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
            {set_lights(0x07003000, 1), "gsSPSetLights1((*(Lightsn*)0x07003000))"},
        });
}

// Every light setup, its structure typed and not.
TEST(symbols_listing, EveryLightSetupTakesItsStructure)
{
    // Symbols and cases grow together in the loop, three cases for each k, and one run at the end
    // lists them all.
    std::string symbols;
    std::vector<reference_case> cases;
    for (uint32_t k = 1; k <= 7; ++k) {
        // Symbols are 0x100 apart and the largest structure is 8 + 16 * 7 = 0x78 bytes, so none
        // overlaps the next. For k = 3 the two lie at 0x07000300 and 0x08000300.
        uint32_t typed = 0x07000000 + 0x100 * k, untyped = 0x08000000 + 0x100 * k;
        // Holds both symbol lines, 85 characters at k = 7. snprintf would cut a longer text
        // without an error here, so check the room when extending the format.
        char line[128];
        std::snprintf(line, sizeof line,
                      "typed_%u = 0x%08X; // type:Lights%u size:0x%X\nuntyped_%u = 0x%08X; // "
                      "size:0x%X\n",
                      k, typed, k, 8 + 16 * k, k, untyped, 8 + 16 * k);
        symbols += line;
        std::string macro = "gsSPSetLights" + std::to_string(k);
        std::string n = std::to_string(k);
        cases.push_back({set_lights(typed, k), macro + "(typed_" + n + ")"});
        cases.push_back({set_lights(untyped, k), macro + "(untyped_" + n + ")"});
        // The last light of the untyped structure, where a wrong idea of its size would show
        // first. For k = 7 the offset is 8 + 16 * 6 = 0x68, listed as &untyped_7.l[6].
        cases.push_back({{light(untyped + 8 + 16 * (k - 1), k)},
                         "gsSPLight(&untyped_" + n + ".l[" + std::to_string(k - 1) + "], " + n + ")"});
    }
    expect_references(TESSEL_BIN, symbols, cases);
}

// The other two programs read their own encodings the same way.
TEST(symbols_listing, EveryProgramReadsTypes)
{
    {
        namespace x2 = encode::f3dex2;
        // The two symbol texts can be joined because each ends in a line break and their address
        // ranges do not meet. The commands must come from the x2 builders, as this program has its
        // own encoding; the names and offsets follow the same rules as above.
        expect_references(TESSEL_BIN_F3DEX2, TYPED + UNTYPED,
                          {
                              {{x2::light(0x07000018, 2)}, "gsSPLight(&scene_lights.l[1], 2)"},
                              {{x2::light(0x07002000, 3)}, "gsSPLight(&u_lights.a, 3)"},
                              {{x2::light(0x07002200, 1)}, "gsSPLight(u_blob, 1)"},
                              {x2::set_lights(0x07000118, 1), "gsSPSetLights1(lights_list[1])"},
                              {{x2::matrix(0x07000200, 0)},
                               "gsSPMatrix(&room_mtx, G_MTX_NOPUSH | G_MTX_MUL | "
                               "G_MTX_MODELVIEW)"},
                              {x2::force_matrix(0x07000340), "gsSPForceMatrix(&mtx_stack[1])"},
                              {{x2::viewport(0x07002300)}, "gsSPViewport(&u_plain)"},
                              {{x2::look_at_x(0x07000500), x2::look_at_y(0x07000510)}, "gsSPLookAt(&room_look_at)"},
                              {{x2::display_list(0x07000708)}, "gsSPDisplayList(&room_dl[1])"},
                              {{x2::vertex(0x07000620, 2, 0)}, "gsSPVertex(&room_vtx[2], 2, 0)"},
                          });
    }
    // Here just the vertex command needs the builder from encode::f3d; the others use the shared
    // ones.
    expect_references(TESSEL_BIN_F3D, TYPED + UNTYPED,
                      {
                          {{light(0x07000008, 1)}, "gsSPLight(&scene_lights.l[0], 1)"},
                          {set_lights(0x07002000, 1), "gsSPSetLights1(u_lights)"},
                          {{matrix(0x07002200, 0)}, "gsSPMatrix(&u_blob, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)"},
                          {{move_mem(16, 0x80, 0x07000400)}, "gsSPViewport(&room_vp)"},
                          {{encode::f3d::vertex(0x07000610, 1, 0)}, "gsSPVertex(&room_vtx[1], 1, 0)"},
                      });
}

// Nested on purpose: the other three lie inside big. Bytes 0x40 to 0x4F belong to inner, the
// smallest that holds them and the earlier of two equals, and 0x50 falls back to big. The decimal
// 24 is 0x18, the size of a structure with one light. This must stay above cases, which copies the
// string while it is being initialised.
const std::string SIZED = "big = 0x07000000; // size:0x100\n"
                          "inner = 0x07000040; // type:data size:0x10\n"
                          "same_size_later = 0x07000040; // size:0x10\n"
                          "lights = 0x07000080; // size:24\n";

// Each entry gives the name, arguments, expected output, expected error, exit status and symbol
// files, the last left out when there are none. In the lights case the light is at 0x07000088 and
// the ambient part at 0x07000080, so the structure starts at 0x80; the second run starts 4 bytes
// later and needs the cast. bad_name_before_the_symbols pairs a bad name with a missing file to
// fix which error is reported first.
const cli_case cases[] = {
    {"first_byte_last_byte_one_past",
     {"--symbols", "@0", "-d", "0400103F07000000", "0400103F070000FF", "0400103F07000100"},
     listing({"gsSPVertex(big, 4, 0)", "gsSPVertex(((char *)big + 0xFF), 4, 0)", "gsSPVertex(0x07000100, 4, 0)"}),
     "",
     0,
     {SIZED}},
    {"smallest_then_first_holds",
     {"--symbols", "@0", "-d", "0600000007000041", "060000000700004F", "0600000007000050"},
     listing({"gsSPDisplayList(((char *)inner + 0x1))", "gsSPDisplayList(((char *)inner + 0xF))",
              "gsSPDisplayList(((char *)big + 0x50))"}),
     "",
     0,
     {SIZED}},
    {"lights_inside_a_symbol_point_into_it",
     {"--symbols", "@0", "-d", "BC00000280000040", "0386001007000088", "0388001007000080", "BC00000280000040",
      "038600100700008C", "0388001007000084"},
     listing({"gsSPSetLights1(lights)", "gsSPSetLights1((*(Lightsn*)((char *)&lights + 0x4)))"}),
     "",
     0,
     {SIZED}},
    {"several_files_the_first_name_wins",
     {"--symbols", "@0", "-x", "--symbols", "@1", "-d", "0600000007000000", "0600000007000200"},
     listing({"gsSPDisplayList(big)", "gsSPDisplayList(only_in_second)"}),
     "",
     0,
     {SIZED, "other = 0x07000000;\nonly_in_second = 0x07000200;\n"}},
    {"empty_file_names_nothing",
     {"--symbols", "@0", "-d", "0600000007000000"},
     listing({"gsSPDisplayList(0x07000000)"}),
     "",
     0,
     {""}},
    {"named_array",
     {"--name", "bob_dl", "-d", "B800000000000000"},
     "Gfx bob_dl[] = {\n    gsSPEndDisplayList(),\n};\n",
     "",
     0},
    {"named_array_with_offsets",
     {"-p", "--name", "x", "-d", "B800000000000000"},
     "Gfx x[] = {\n    /* 00000000: */ gsSPEndDisplayList(),\n};\n",
     "",
     0},
    {"name_needs_the_static_listing",
     {"--name", "x", "-g", "g", "-d"},
     "",
     message("--name needs the static listing"),
     255},
    {"bad_name_for_name",
     {"--name", "1 bad name", "-d", "B800000000000000"},
     "",
     message("bad name for --name: 1 bad name"),
     255},
    {"keyword_for_name",
     {"--name", "static", "-d", "B800000000000000"},
     "",
     message("bad name for --name: static"),
     255},
    {"empty_name", {"--name", "", "-d", "B800000000000000"}, "", message("bad name for --name: "), 255},
    {"bad_name_before_the_symbols",
     {"--name", "a-b", "--symbols", "/nonexistent/syms.txt", "-d"},
     "",
     message("bad name for --name: a-b"),
     255},
    {"keyword_in_a_symbol_file",
     {"--symbols", "@0", "-d", "B800000000000000"},
     "",
     message("@0:2: bad symbol line"),
     255,
     {"a = 1;\ndouble = 2;\n"}},
    {"bad_line_with_its_number",
     {"--symbols", "@0", "-d", "B800000000000000"},
     "",
     message("@0:3: bad symbol line"),
     255,
     {"a = 1;\n\nb = two;\n"}},
    {"missing_file",
     {"--symbols", "/nonexistent/syms.txt", "-d"},
     "",
     message("No such file or directory: /nonexistent/syms.txt"),
     255},
    {"symbols_after_the_data_are_data", {"-d", "00", "--symbols"}, "", message("invalid input data: -"), 255},
    {"symbols_as_the_last_option", {"--symbols"}, "", message("option requires a parameter: --symbols"), 255},
};

class symbols_cases : public testing::TestWithParam<cli_case> {};

// Cases whose expected error holds "@0" need the path of the symbol file before the run, so the
// file is made here. All others go to run_case as they are, which fills in the placeholders
// itself.
TEST_P(symbols_cases, Case)
{
    // A copy, because the arguments, files and expected error may be rewritten below.
    cli_case c = GetParam();
    // The diagnostics name the file as given: put its path in place of @0.
    temp_file first(c.files.empty() ? "" : c.files[0]);
    std::string expected_err = c.err;
    // One occurrence is looked for and replaced, so an expected error may name the file once.
    size_t at = expected_err.find("@0");
    if (at != std::string::npos) {
        for (std::string &a : c.args)
            if (a == "@0")
                a = first.path;
        // Replaces the two characters of "@0" and keeps what follows: "@0:2: bad symbol line"
        // becomes the path, then ":2: bad symbol line".
        expected_err.replace(at, 2, first.path);
        // The arguments now hold the real path, so run_case has no file left to supply.
        c.files.clear();
        c.err = expected_err;
    }
    expect_case(c, run_case(c));
}

// The name field becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants each name to be unique, so a new case must follow that.
INSTANTIATE_TEST_SUITE_P(cases, symbols_cases, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<cli_case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::test
