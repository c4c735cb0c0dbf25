// Model files compiled back: each image's file compiles with the stand-in
// header and gbi_extra.h for a big-endian MIPS target, which lays data out
// as the N64 does; each object is linked at its address, and the bytes of
// the linked image must be those of the memory image, object by object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "gbi/round_trip.h"
#include "support/encode.h"
#include "support/encode_f3d.h"
#include "support/encode_f3dex2.h"
#include "texture/texture.h"

namespace tessel::test {
namespace {

using namespace encode;
using gbi_detail::quoted;
using gbi_detail::run_shell;

constexpr const char *CROSS = "mips-linux-gnu-";

bool have_cross_compiler()
{
    return run_shell(std::string("command -v ") + CROSS + "gcc >/dev/null && command -v " + CROSS + "ld >/dev/null")
               .status == 0;
}

struct placed {
    std::string name;
    uint32_t begin, end;
};

// The objects of a file: the name under each address-range comment.
std::vector<placed> objects_of(const std::string &file)
{
    std::vector<placed> out;
    std::regex range("^// 0x([0-9A-F]{8}) - 0x([0-9A-F]{8})$"),
        definition("^[A-Za-z0-9_]+ ([A-Za-z0-9_]+)(\\[\\])? =.*");
    std::istringstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, range))
            out.push_back({"", static_cast<uint32_t>(std::stoul(m[1], nullptr, 16)),
                           static_cast<uint32_t>(std::stoul(m[2], nullptr, 16))});
        else if (!out.empty() && out.back().name.empty() && std::regex_match(line, m, definition))
            out.back().name = m[1];
    }
    return out;
}

struct round_trip {
    std::string file;    // the model file
    std::string problem; // empty when every object rebuilt its bytes
};

std::string read_file(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the image as segment `segment`, lists it from the entries with
// the program, compiles and links the file, and compares.
round_trip rebuild(const std::string &stem, const std::string &image, int segment, const std::vector<std::string> &args,
                   const char *program = TESSEL_BIN, const char *standin = "standin_model.h",
                   const char *define = nullptr)
{
    std::filesystem::path dir = std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model";
    std::filesystem::create_directories(dir);
    std::filesystem::path seg = dir / (stem + ".bin"), source = dir / (stem + ".c"), object = dir / (stem + ".o"),
                          script = dir / (stem + ".ld"), linked = dir / (stem + ".elf"), bytes = dir / (stem + ".out");
    std::ofstream(seg, std::ios::binary) << image;
    std::string command = std::string(program) + " --segment " + std::to_string(segment) + "=" + quoted(seg);
    for (const std::string &a : args)
        command += " " + a;
    process_result listed = run_shell(command + " 2>/dev/null");
    round_trip r{listed.out, ""};
    if (listed.status != 0)
        return {listed.out, "the program failed: " + std::to_string(listed.status)};
    std::ofstream(source) << (define != nullptr ? std::string("#define ") + define + "\n" : std::string())
                          << "#include \"" << standin << "\"\n#include \"tessel/gbi_extra.h\"\n"
                          << listed.out;
    process_result compiled =
        run_shell(std::string(CROSS) + "gcc -std=c99 -pedantic-errors -Wall -Wextra -Werror -O0 -G0 -fno-pic " +
                  "-mno-abicalls -fno-common -fdata-sections -I" + quoted(TESSEL_GBI_STANDIN_DIR) + " -I" +
                  quoted(TESSEL_INCLUDE_DIR) + " -c -o " + quoted(object) + " " + quoted(source));
    if (compiled.status != 0)
        return {listed.out, "does not compile:\n" + compiled.out};
    std::vector<placed> objects = objects_of(listed.out);
    std::ofstream ld(script);
    ld << "SECTIONS {\n";
    for (const placed &o : objects)
        ld << "  .data." << o.name << " 0x" << std::hex << o.begin << " : { *(.data." << o.name << ") }\n";
    ld << "  /DISCARD/ : { *(*) }\n}\n";
    ld.close();
    process_result link =
        run_shell(std::string(CROSS) + "ld -e 0 -o " + quoted(linked) + " -T " + quoted(script) + " " + quoted(object) +
                  " && " + CROSS + "objcopy -O binary " + quoted(linked) + " " + quoted(bytes));
    if (link.status != 0)
        return {listed.out, "does not link:\n" + link.out};
    std::string built = read_file(bytes);
    uint32_t first = objects.empty() ? 0 : objects.front().begin;
    for (const placed &o : objects) {
        uint32_t offset = o.begin & 0x00FFFFFF, size = o.end - o.begin;
        if (o.begin - first + size > built.size() || built.compare(o.begin - first, size, image, offset, size) != 0)
            r.problem += o.name + " does not rebuild its bytes\n";
    }
    return r;
}

// A segment of 0x2000 bytes for a model image: zero where its lists go,
// and bytes that are not zero from 0x800 on, where its data goes.
std::string model_segment()
{
    std::string image(0x2000, '\0');
    for (size_t i = 0x800; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 + 3);
    return image;
}

void put_list(std::string *image, uint32_t offset, const command_list &list)
{
    std::vector<unsigned char> b = to_bytes(list);
    image->replace(offset, b.size(), std::string(b.begin(), b.end()));
}

// The block load of a CI8 texture of 16 x 16 at 0x06001000.
texture_load ci8_texture_block()
{
    texture_load block;
    block.timg = 0x06001000;
    block.fmt = 2;
    block.siz = 1;
    block.width = 16;
    block.height = 16;
    return block;
}

// A small model: an entry that calls one list and branches to another,
// vertices loaded whole, in parts and overlapping, folded texture and
// palette loads, a raw block load whose texture image another list sets,
// lights by gsSPSetLights1, a matrix and a look-at, and data that no object
// holds between them.
std::string small_model()
{
    std::string image = model_segment();
    auto put = [&image](uint32_t offset, const command_list &list) { put_list(&image, offset, list); };
    texture_load block = ci8_texture_block();
    command_list entry;
    for (const command_list &run : {command_list{display_list(0x06000200), vertex(0x06000800, 8, 0),
                                                 vertex(0x06000840, 4, 0), vertex(0x06000870, 4, 0)},
                                    block_load_run(block), tlut_pal16_run(0, 0x06001200), set_lights(0x06001300, 1),
                                    command_list{matrix(0x06001500, 0), look_at_x(0x06001600), look_at_y(0x06001610),
                                                 set_texture_image(0, 2, 1, 0x06001400), branch_list(0x06000300)}})
        for (command c : run)
            entry.push_back(c);
    put(0, entry);
    put(0x200, {triangle(0, 1, 2), end_display_list()});
    put(0x300, {load_block(7, 0, 0, 63, 0), end_display_list()});
    // The lights: an ambient colour and one light, each with its copy.
    const unsigned char lights[24] = {0x10, 0x20, 0x30, 0, 0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0,
                                      0x40, 0x50, 0x60, 0, 0x49, 0x49, 0x49, 0, 0,    0,    0,    0};
    image.replace(0x1300, sizeof lights, reinterpret_cast<const char *>(lights), sizeof lights);
    // The look-at's two lights, whose last four bytes no initializer sets.
    image.replace(0x160C, 4, 4, '\0');
    image.replace(0x161C, 4, 4, '\0');
    return image;
}

TEST(model_round_trip, EveryObjectRebuildsItsBytes)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    round_trip r = rebuild("small", small_model(), 6, {"--follow", "0x06000000"});
    EXPECT_EQ(r.problem, "") << r.file;
    EXPECT_NE(r.file.find("Lights1 seg6_lights_06001300 = gdSPDefLights1("), std::string::npos) << r.file;
    EXPECT_NE(r.file.find("// CI8 16 x 16"), std::string::npos) << r.file;
    EXPECT_NE(r.file.find("gsSPMatrix(&seg6_mtx_06001500, "), std::string::npos) << r.file;
    EXPECT_NE(r.file.find("gsSPLookAt(&seg6_lookat_06001600)"), std::string::npos) << r.file;
}

TEST(model_round_trip, WithWholeTheFileRebuildsTheWholeSegment)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    std::string image = small_model();
    round_trip r = rebuild("whole", image, 6, {"--follow", "0x06000000", "--whole", "--prefix", "ship"});
    EXPECT_EQ(r.problem, "") << r.file;
    std::string built = read_file(std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / "whole.out");
    EXPECT_TRUE(built == image) << "the linked image differs from the segment";
    EXPECT_NE(r.file.find("u8 ship_seg6_unknown_060000C8[] = {"), std::string::npos) << r.file;
}

// The commands that each microcode encodes in its own way, for images built
// with that microcode's own lists.
struct microcode_encoders {
    const char *name;
    const char *program;
    const char *standin;
    const char *define; // a macro the stand-in header selects its microcode by
    std::vector<std::string> options;
    command (*display_list)(uint32_t);
    command (*branch_list)(uint32_t);
    command (*end_display_list)();
    command (*vertex)(uint32_t, uint32_t, uint32_t);
    command (*triangle)(uint32_t, uint32_t, uint32_t);
    command (*matrix)(uint32_t, uint32_t);
    command (*viewport)(uint32_t);
    command (*look_at_x)(uint32_t);
    command (*look_at_y)(uint32_t);
    command (*light)(uint32_t, uint32_t);
    command_list (*set_lights)(uint32_t, uint32_t);
    command (*segment)(uint32_t, uint32_t);
    command_list (*texture_rectangle)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                      uint32_t);
};

command f3d_triangle(uint32_t v0, uint32_t v1, uint32_t v2) { return f3d::triangle(v0, v1, v2); }
command f3dex_viewport(uint32_t address) { return move_mem(16, 0x80, address); }

// The old Fast3D's rectangle: the coordinates in a gsDPHalf2, the slopes in
// a gsDPHalfCont.
command_list old_texture_rectangle(uint32_t ulx, uint32_t uly, uint32_t lrx, uint32_t lry, uint32_t tile, uint32_t s,
                                   uint32_t t, uint32_t dsdx, uint32_t dtdy)
{
    return {tex_rect(ulx, uly, lrx, lry, tile), {op(0xB3), fields(s, t)}, {op(0xB2), fields(dsdx, dtdy)}};
}

const microcode_encoders fast3d = {"f3d",
                                   TESSEL_BIN_F3D,
                                   "standin_model_f3d.h",
                                   nullptr,
                                   {},
                                   display_list,
                                   branch_list,
                                   end_display_list,
                                   f3d::vertex,
                                   f3d_triangle,
                                   matrix,
                                   f3dex_viewport,
                                   look_at_x,
                                   look_at_y,
                                   light,
                                   set_lights,
                                   segment,
                                   texture_rectangle};
const microcode_encoders fast3d_old = {"f3d_old",
                                       TESSEL_BIN_F3D,
                                       "standin_model_f3d.h",
                                       "F3D_OLD",
                                       {"--microcode", "f3d_old"},
                                       display_list,
                                       branch_list,
                                       end_display_list,
                                       f3d::vertex,
                                       f3d_triangle,
                                       matrix,
                                       f3dex_viewport,
                                       look_at_x,
                                       look_at_y,
                                       light,
                                       set_lights,
                                       segment,
                                       old_texture_rectangle};
const microcode_encoders f3dex = {"f3dex",      TESSEL_BIN,     "standin_model.h", nullptr,   {},
                                  display_list, branch_list,    end_display_list,  vertex,    triangle,
                                  matrix,       f3dex_viewport, look_at_x,         look_at_y, light,
                                  set_lights,   segment,        texture_rectangle};
const microcode_encoders f3dex2_encoders = {"f3dex2",
                                            TESSEL_BIN_F3DEX2,
                                            "standin_model_f3dex2.h",
                                            "F3DEX_GBI_2",
                                            {},
                                            f3dex2::display_list,
                                            f3dex2::branch_list,
                                            f3dex2::end_display_list,
                                            f3dex2::vertex,
                                            f3dex2::triangle,
                                            f3dex2::matrix,
                                            f3dex2::viewport,
                                            f3dex2::look_at_x,
                                            f3dex2::look_at_y,
                                            f3dex2::light,
                                            f3dex2::set_lights,
                                            f3dex2::segment,
                                            f3dex2::texture_rectangle};

// A model of every kind of object, in the microcode's own commands: an
// entry that calls a list, a list that calls another and branches to a
// third; vertices loaded whole, in parts and overlapping; a block-loaded
// CI8 texture with its palette, a tile-loaded RGBA16 texture, a raw tile
// load drawn by a rectangle and a raw block load whose texture image the
// caller set; lights by
// gsSPSetLights1 and gsSPSetLights2, single lights and an ambient part
// inside a lights object, a light alone and an ambient part alone; a
// matrix, a viewport, a look-at, a look-at of two halves set apart and a
// lone half; and data that no object holds.
std::string every_object_model(const microcode_encoders &e)
{
    std::string image = model_segment();
    auto put = [&image](uint32_t offset, const command_list &list) { put_list(&image, offset, list); };
    texture_load block = ci8_texture_block();
    texture_load tile;
    tile.timg = 0x06001A00;
    tile.width = 16;
    tile.height = 8;
    tile.lrs = 15;
    tile.lrt = 7;
    command_list entry{e.display_list(0x06000200), e.vertex(0x06000800, 8, 0), e.vertex(0x06000840, 4, 0),
                       e.vertex(0x06000870, 4, 0), e.triangle(0, 1, 2)};
    append(entry, block_load_run(block));
    append(entry, tlut_pal16_run(0, 0x06001200));
    append(entry, tile_load_run(tile));
    append(entry, e.set_lights(0x06001300, 1));
    append(entry, e.set_lights(0x06001900, 2));
    append(entry, {e.light(0x06001308, 1), e.light(0x06001300, 2), e.light(0x06001800, 2), e.matrix(0x06001500, 0),
                   e.viewport(0x06001700), e.look_at_x(0x06001600), e.look_at_y(0x06001610), e.light(0x06001D00, 3),
                   e.look_at_y(0x06001D30), e.look_at_x(0x06001D20), e.look_at_x(0x06001D60),
                   set_texture_image(0, 2, 1, 0x06001400), e.display_list(0x06000280), e.end_display_list()});
    put(0, entry);
    put(0x200, {e.triangle(0, 1, 2), e.display_list(0x06000380), e.end_display_list()});
    command_list drawn{set_texture_image(0, 2, 16, 0x06001C00), set_tile(0, 2, 4, 0, 7, 0),
                       load_tile(7, 0, 0, 15 * 4, 3 * 4)};
    append(drawn, e.texture_rectangle(0x10, 0x20, 0x50, 0x30, 7, 0, 0, 0x400, 0x400));
    drawn.push_back(e.end_display_list());
    put(0x380, drawn);
    put(0x280, {e.vertex(0x06000880, 2, 0), e.branch_list(0x06000300)});
    put(0x300, {load_block(7, 0, 0, 63, 0), e.end_display_list()});
    // The lights: an ambient colour and its lights, each with its copy.
    const unsigned char lights[24] = {0x10, 0x20, 0x30, 0, 0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0,
                                      0x40, 0x50, 0x60, 0, 0x49, 0x49, 0x49, 0, 0,    0,    0,    0};
    image.replace(0x1300, sizeof lights, reinterpret_cast<const char *>(lights), sizeof lights);
    image.replace(0x1900, sizeof lights, reinterpret_cast<const char *>(lights), sizeof lights);
    image.replace(0x1918, 16, reinterpret_cast<const char *>(lights) + 8, 16);
    // The look-at's two lights and the lone light, whose last four bytes
    // no initializer sets.
    for (uint32_t tail : {0x160C, 0x161C, 0x180C, 0x1D2C, 0x1D3C, 0x1D6C, 0x1D7C})
        image.replace(tail, 4, 4, '\0');
    return image;
}

class model_round_trip_each : public testing::TestWithParam<const microcode_encoders *> {};

TEST_P(model_round_trip_each, EveryObjectRebuildsItsBytes)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    const microcode_encoders &e = *GetParam();
    std::vector<std::string> args = e.options;
    args.insert(args.end(), {"--follow", "0x06000000"});
    round_trip r =
        rebuild(std::string("every_") + e.name, every_object_model(e), 6, args, e.program, e.standin, e.define);
    EXPECT_EQ(r.problem, "") << r.file;
    for (const char *expected :
         {"Gfx seg6_dl_06000300[] = {", "Vtx seg6_vertex_06000800[] = {",
          "Lights1 seg6_lights_06001300 = gdSPDefLights1(", "Lights2 seg6_lights_06001900 = gdSPDefLights2(",
          "Light seg6_light_06001800 = {", "// CI8 16 x 16", "// RGBA16 16 x 8", "Mtx seg6_mtx_06001500 = {",
          "Vp seg6_viewport_06001700 = {", "LookAt seg6_lookat_06001600 = {", "&seg6_lights_06001300.l[0]",
          "&seg6_lights_06001300.a", "u8 seg6_texture_06001C00[] = {", "u8 seg6_palette_06001200[] = {",
          "Ambient seg6_ambient_06001D00 = {", "LookAt seg6_lookat_06001D20 = {", "u8 seg6_lookat_06001D60[] = {"})
        EXPECT_NE(r.file.find(expected), std::string::npos) << expected << "\n" << r.file;
}

TEST_P(model_round_trip_each, WithWholeTheFileRebuildsTheWholeSegment)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    const microcode_encoders &e = *GetParam();
    std::string image = every_object_model(e), stem = std::string("every_whole_") + e.name;
    std::vector<std::string> args = e.options;
    args.insert(args.end(), {"--follow", "0x06000000", "--whole", "--prefix", "ship"});
    round_trip r = rebuild(stem, image, 6, args, e.program, e.standin, e.define);
    EXPECT_EQ(r.problem, "") << r.file;
    std::string built = read_file(std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / (stem + ".out"));
    EXPECT_TRUE(built == image) << "the linked image differs from the segment\n" << r.file;
}

// A model of textures: folded block loads of CI4 textures under two
// palettes (one RGBA16, one under the TLUT mode IA16) and of a CI8 one
// under a palette of 256 colours, a folded tile load of RGBA16, a raw tile
// load of IA8, a raw tile load that reads part of its last row, a raw
// block load of unknown dimensions, a YUV texture, a raw block load of
// CI4 that a tile set before it draws; and from a second
// entry a CI8 texture that no palette goes with.
std::string pictures_model()
{
    std::string image = model_segment();
    auto put = [&image](uint32_t offset, const command_list &list) { put_list(&image, offset, list); };
    auto texture = [](uint32_t timg, uint32_t fmt, uint32_t siz, uint32_t width, uint32_t height, uint32_t pal) {
        texture_load t;
        t.timg = timg;
        t.fmt = fmt;
        t.siz = siz;
        t.width = width;
        t.height = height;
        t.pal = pal;
        t.lrs = width - 1;
        t.lrt = height - 1;
        return t;
    };
    command_list entry{set_othermode_h(14, 2, 0x8000)};
    append(entry, tlut_pal16_run(1, 0x06001A00));
    append(entry, block_load_run(texture(0x06001000, 2, 0, 16, 16, 1)));
    append(entry, tlut_pal256_run(0x06001B00));
    append(entry, block_load_run(texture(0x06001100, 2, 1, 16, 8, 0)));
    append(entry, tile_load_run(texture(0x06001200, 0, 2, 16, 8, 0)));
    append(entry, {set_texture_image(3, 1, 16, 0x06001400), set_tile(3, 1, 2, 0, 7, 0), load_tile(7, 0, 0, 60, 12)});
    append(entry, {set_texture_image(4, 1, 32, 0x06001500), load_tile(7, 0, 0, 60, 4)});
    append(entry, {set_texture_image(0, 2, 1, 0x06001600), load_block(7, 0, 0, 31, 0)});
    append(entry, {set_texture_image(1, 2, 8, 0x06001680), load_tile(7, 0, 0, 28, 4)});
    // A raw block load of CI4 texels, drawn by tile 0 as set before it.
    append(entry, {set_tile(2, 0, 1, 0, 0, 1), set_tile_size(0, 0, 0, 15 * 4, 7 * 4),
                   set_texture_image(2, 2, 1, 0x06001900), set_tile(2, 2, 0, 0, 7, 0), load_block(7, 0, 0, 31, 0)});
    append(entry, {set_othermode_h(14, 2, 0xC000)});
    append(entry, tlut_pal16_run(2, 0x06001E00));
    append(entry, block_load_run(texture(0x06001700, 2, 0, 8, 8, 2)));
    entry.push_back(end_display_list());
    put(0, entry);
    command_list second = block_load_run(texture(0x06001800, 2, 1, 8, 8, 0));
    second.push_back(end_display_list());
    put(0x600, second);
    return image;
}

struct png_chunks {
    std::string palette; // PLTE: red, green, blue of each entry
    std::string alpha;   // tRNS
};

// The palette chunks of a PNG file, read by their layout: the signature,
// then chunks of a length, a type, the data and a check.
png_chunks palette_chunks(const std::string &png)
{
    png_chunks out;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = 0;
        for (int k = 0; k < 4; ++k)
            length = length << 8 | static_cast<unsigned char>(png[at + k]);
        std::string type = png.substr(at + 4, 4);
        if (type == "PLTE")
            out.palette = png.substr(at + 8, length);
        else if (type == "tRNS")
            out.alpha = png.substr(at + 8, length);
        at += 12 + length;
    }
    return out;
}

TEST(model_pictures, TexturesAsPicturesRebuildTheWholeSegment)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    if (!texture_png_supported())
        GTEST_SKIP() << "built without PNG support";
    std::filesystem::path pictures = std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / "pictures" / "tex";
    std::filesystem::remove_all(pictures.parent_path());
    std::string image = pictures_model();
    std::vector<std::string> args{"--follow",
                                  "0x06000000",
                                  "--follow",
                                  "0x06000600",
                                  "--whole",
                                  "--textures",
                                  quoted(std::filesystem::path(pictures.string() + "/"))};
    round_trip r = rebuild("pictures", image, 6, args);
    ASSERT_EQ(r.problem, "") << r.file;
    std::string built = read_file(std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / "pictures.out");
    EXPECT_TRUE(built == image) << "the linked image differs from the segment\n" << r.file;

    struct expected_picture {
        const char *name;
        texture_format format;
        uint32_t address, width, height;
    };
    const expected_picture expected[] = {
        {"texture_06001000", TEXTURE_CI4, 0x1000, 16, 16},    {"texture_06001100", TEXTURE_CI8, 0x1100, 16, 8},
        {"texture_06001200", TEXTURE_RGBA16, 0x1200, 16, 8},  {"texture_06001400", TEXTURE_IA8, 0x1400, 16, 4},
        {"texture_06001700", TEXTURE_CI4, 0x1700, 8, 8},      {"texture_06001900", TEXTURE_CI4, 0x1900, 16, 8},
        {"texture_06001800", TEXTURE_CI8, 0x1800, 8, 8},      {"palette_06001A00", TEXTURE_RGBA16, 0x1A00, 16, 1},
        {"palette_06001B00", TEXTURE_RGBA16, 0x1B00, 256, 1}, {"palette_06001E00", TEXTURE_IA16, 0x1E00, 16, 1},
    };
    for (const expected_picture &e : expected) {
        std::string stem = std::string("seg6_") + e.name + "." + texture_format_name(e.format);
        std::string include = "u8 seg6_" + std::string(e.name) + "[] = {\n#include \"" + pictures.string() + "/" +
                              stem + ".inc.c\"\n};\n";
        EXPECT_NE(r.file.find(include), std::string::npos) << include << r.file;
        png_texture read;
        texture_error error;
        ASSERT_EQ(read_png((pictures / (stem + ".png")).c_str(), e.format, nullptr, &read, &error), 0) << error.message;
        EXPECT_EQ(read.width, e.width) << stem;
        EXPECT_EQ(read.height, e.height) << stem;
        std::string bytes(reinterpret_cast<const char *>(read.bytes), read.size);
        EXPECT_TRUE(bytes == image.substr(e.address, read.size)) << stem << " does not read back to its bytes";
        free_png_texture(&read);
    }
    for (const char *why :
         {"// no picture: the walk does not know its dimensions\nu8 seg6_texture_06001600[]",
          "// no picture: the loads cover only part of an image of 32 x 2\nu8 seg6_texture_06001500[]",
          "// no picture: no picture format holds YUV16 texels\nu8 seg6_texture_06001680[]"})
        EXPECT_NE(r.file.find(why), std::string::npos) << why << "\n" << r.file;

    // The pictures of colour indices show the palettes loaded before them:
    // the second bank for the first CI4 texture, all 256 colours for the
    // CI8 one, IA16 colours for the second CI4; none, a grey ramp, for
    // the texture of the second entry.
    auto colors_of = [&image](uint32_t address, uint32_t count, bool ia16) {
        texture_palette palette{reinterpret_cast<const unsigned char *>(image.data()) + address, count, ia16};
        png_chunks c;
        for (uint32_t i = 0; i < count; ++i) {
            unsigned char rgba[4];
            palette_color(palette, i, rgba);
            c.palette.append(reinterpret_cast<const char *>(rgba), 3);
            c.alpha += static_cast<char>(rgba[3]);
        }
        return c;
    };
    auto chunks_of = [&pictures](const char *stem) { return palette_chunks(read_file(pictures / stem)); };
    png_chunks ci4 = chunks_of("seg6_texture_06001000.ci4.png"), want = colors_of(0x1A00, 16, false);
    EXPECT_TRUE(ci4.palette == want.palette && ci4.alpha.size() <= 16 &&
                ci4.alpha == want.alpha.substr(0, ci4.alpha.size()));
    png_chunks ci8 = chunks_of("seg6_texture_06001100.ci8.png");
    EXPECT_TRUE(ci8.palette.substr(0, 3 * 256) == colors_of(0x1B00, 256, false).palette);
    EXPECT_TRUE(chunks_of("seg6_texture_06001900.ci4.png").palette == colors_of(0x1B20, 16, false).palette);
    png_chunks ia16 = chunks_of("seg6_texture_06001700.ci4.png");
    EXPECT_TRUE(ia16.palette == colors_of(0x1E00, 16, true).palette);
    std::string ramp;
    for (int i = 0; i < 256; ++i)
        ramp.append(3, static_cast<char>(i));
    EXPECT_TRUE(chunks_of("seg6_texture_06001800.ci8.png").palette == ramp);
}

// Names, types and sizes from a symbol file: untyped names, a size larger
// than the loads reach, structure types that size what the commands do
// not, a name that reaches an object through a segment.
constexpr const char *EVERY_SYMBOLS = "every_entry = 0x06000000;\n"
                                      "ship_tex = 0x06001000;\n"
                                      "ship_vtx = 0x06000800; // size:0xC0\n"
                                      "ship_lights = 0x06001300; // type:Lights1\n"
                                      "ship_mtx = 0x06001500; // type:Mtx size:0x40\n"
                                      "ship_ambient = 0x06001D00; // type:Ambient\n"
                                      "ship_half = 0x06001D60; // type:LookAt\n";

TEST_P(model_round_trip_each, ASymbolFileNamesAndSizesTheObjects)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    const microcode_encoders &e = *GetParam();
    std::filesystem::path symbols = std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / "every.symbols";
    std::filesystem::create_directories(symbols.parent_path());
    std::ofstream(symbols) << EVERY_SYMBOLS;
    std::vector<std::string> args = e.options;
    args.insert(args.end(), {"--follow", "0x06000000", "--symbols", quoted(symbols)});
    round_trip r =
        rebuild(std::string("named_") + e.name, every_object_model(e), 6, args, e.program, e.standin, e.define);
    EXPECT_EQ(r.problem, "") << r.file;
    for (const char *expected :
         {"Gfx every_entry[] = {", "u8 ship_tex[] = {", "// 0x06000800 - 0x060008C0\nVtx ship_vtx[] = {",
          "Lights1 ship_lights = gdSPDefLights1(", "&ship_lights.l[0]", "&ship_lights.a", "Mtx ship_mtx = {",
          "&ship_mtx", "Ambient ship_ambient = {", "// 0x06001D60 - 0x06001D80\nLookAt ship_half = {"})
        EXPECT_NE(r.file.find(expected), std::string::npos) << expected << "\n" << r.file;
}

// A gsSPSegment that maps segment 9 onto a part of segment 6: the objects
// it leads to are those of segment 6, a remapped vertex load into the
// middle of an array among them; the remapped addresses print as numbers,
// so that the file rebuilds the segment's bytes, named or not.
std::string remapped_model(const microcode_encoders &e)
{
    std::string image = model_segment();
    put_list(&image, 0,
             {e.segment(9, 0x06000400), e.vertex(0x09000410, 4, 0), e.display_list(0x09000100), e.matrix(0x09000A00, 0),
              e.vertex(0x06000800, 2, 0), e.end_display_list()});
    put_list(&image, 0x500, {e.vertex(0x09000420, 2, 0), e.triangle(0, 1, 2), e.end_display_list()});
    return image;
}

TEST_P(model_round_trip_each, ASegmentRemapRebuildsTheSegment)
{
    if (!have_cross_compiler())
        GTEST_SKIP() << "no " << CROSS << "gcc";
    const microcode_encoders &e = *GetParam();
    std::filesystem::path symbols = std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / "remapped.symbols";
    std::filesystem::create_directories(symbols.parent_path());
    std::ofstream(symbols) << "remapped_dl = 0x06000500;\nremapped_mtx = 0x06000E00; // type:Mtx\n";
    std::string image = remapped_model(e), stem = std::string("remapped_") + e.name;
    for (bool named : {false, true}) {
        std::vector<std::string> args = e.options;
        args.insert(args.end(), {"--follow", "0x06000000", "--whole"});
        if (named)
            args.insert(args.end(), {"--symbols", quoted(symbols)});
        round_trip r = rebuild(stem, image, 6, args, e.program, e.standin, e.define);
        EXPECT_EQ(r.problem, "") << r.file;
        std::string built = read_file(std::filesystem::path(TESSEL_GBI_WORK_DIR) / "model" / (stem + ".out"));
        EXPECT_TRUE(built == image) << "the linked image differs from the segment\n" << r.file;
        std::vector<const char *> expected = {"// 0x06000800 - 0x06000850\nVtx seg6_vertex_06000800[] = {",
                                              "gsSPVertex(0x09000410, 4, 0)", "Gfx seg6_dl_06000500[] = {",
                                              "Mtx seg6_mtx_06000E00 = {"};
        if (named)
            expected = {"Gfx remapped_dl[] = {", "Mtx remapped_mtx = {", "gsSPVertex(0x09000420, 2, 0)"};
        for (const char *text : expected)
            EXPECT_NE(r.file.find(text), std::string::npos) << text << "\n" << r.file;
    }
}

INSTANTIATE_TEST_SUITE_P(microcodes, model_round_trip_each,
                         testing::Values(&fast3d, &fast3d_old, &f3dex, &f3dex2_encoders),
                         [](const testing::TestParamInfo<const microcode_encoders *> &info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace tessel::test
