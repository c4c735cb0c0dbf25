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
                   const char *program = TESSEL_BIN, const char *standin = "standin_model.h")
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
    std::ofstream(source) << "#include \"" << standin << "\"\n#include \"tessel/gbi_extra.h\"\n" << listed.out;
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

// A small model: an entry that calls one list and branches to another,
// vertices loaded whole, in parts and overlapping, folded texture and
// palette loads, a raw block load whose texture image another list sets,
// lights by gsSPSetLights1, a matrix and a look-at, and data that no object
// holds between them.
std::string small_model()
{
    std::string image(0x2000, '\0');
    for (size_t i = 0x800; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 + 3);
    auto put = [&image](uint32_t offset, const command_list &list) {
        std::vector<unsigned char> b = to_bytes(list);
        image.replace(offset, b.size(), std::string(b.begin(), b.end()));
    };
    texture_load block;
    block.timg = 0x06001000;
    block.fmt = 2;
    block.siz = 1;
    block.width = 16;
    block.height = 16;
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

} // namespace
} // namespace tessel::test
