// Whole dynamic listings of random and damaged lists, made with -i, pasted
// into a C function and compiled with the companion header: every line
// compiles, raw records among them, and every line that shows each bit of
// its commands stores exactly those commands. A line shows each bit when
// it marks no argument invalid and flipping any one bit of its commands
// changes its text; lines whose macro the stand-in header lacks are
// stepped over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/passes.h"
#include "core/vector.h"
#include "gbi/round_trip.h"
#include "support/encode_f3d.h"
#include "support/long_lists.h"
#include "support/support.h"

namespace tessel::test {
namespace {

using namespace gbi_detail;

// The program that lists, its microcode, the stand-in and GBI switch
// (none: empty) that its listings compile with, and the name of the
// microcode when it is not the program's own.
struct dynamic_target {
    const char *program;
    const microcode *ucode;
    const char *standin;
    const char *gbi_switch;
    const char *microcode_name = nullptr;
};

const dynamic_target f3dex = {TESSEL_BIN, &microcode_f3dex, "standin.h", ""};
const dynamic_target f3dex2 = {TESSEL_BIN_F3DEX2, &microcode_f3dex2, "standin_f3dex2.h", "F3DEX_GBI_2"};
const dynamic_target f3d = {TESSEL_BIN_F3D, &microcode_f3d, "standin_f3d.h", ""};
const dynamic_target f3d_old = {TESSEL_BIN_F3D, &microcode_f3d_old, "standin_f3d.h", "F3D_OLD", "f3d_old"};

struct listed_line {
    uint32_t offset;    // of its first command
    uint32_t commands;  // how many it stands for
    std::string macro;  // the name it begins with, empty for a raw record
    std::string text;   // the statement
    bool exact = false; // it shows every bit of its commands
};

// The listing text of commands alone, under -i.
std::string text_of_commands(const dynamic_target &target, const std::vector<unsigned char> &bytes)
{
    const disasm_options opts = {target.ucode, true, true, false};
    vector records;
    disassemble(opts, &records, bytes.data(), static_cast<int32_t>(bytes.size() / 8));
    std::string text;
    for (uint64_t i = 0; i < records.size; ++i)
        text += test::text_of(*static_cast<const macro_rec *>(vector_at(&records, i)), opts) + "\n";
    vector_free(&records);
    return text;
}

bool shows_every_bit(const dynamic_target &target, const std::vector<unsigned char> &bytes)
{
    std::string text = text_of_commands(target, bytes);
    std::vector<unsigned char> flipped = bytes;
    for (size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
        flipped[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
        bool same = text_of_commands(target, flipped) == text;
        flipped[bit / 8] = bytes[bit / 8];
        if (same)
            return false;
    }
    return true;
}

// The lines of a listing made with -p -g glistp++, each with its offset.
std::vector<listed_line> parse(const std::string &listing, size_t total_commands)
{
    std::vector<listed_line> lines;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        listed_line l;
        l.offset = static_cast<uint32_t>(std::stoul(line.substr(3, 8), nullptr, 16));
        l.text = line.substr(16);
        if (l.text.compare(0, 2, "*(") != 0)
            l.macro = l.text.substr(0, l.text.find('('));
        lines.push_back(l);
    }
    for (size_t k = 0; k < lines.size(); ++k) {
        uint32_t end = k + 1 < lines.size() ? lines[k + 1].offset : static_cast<uint32_t>(8 * total_commands);
        lines[k].commands = (end - lines[k].offset) / 8;
    }
    return lines;
}

// A C program that stores the lines through glistp and prints, for every
// exact line, whether it stored its commands.
std::string program(const dynamic_target &target, const std::vector<listed_line> &lines,
                    const std::vector<unsigned char> &bytes)
{
    std::ostringstream src;
    src << "#include <stdio.h>\n#include \"" << target.standin << "\"\n#include <tessel/gbi_extra.h>\n\n"
        << "static const unsigned int words[] = {\n";
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        src << "0x"
            << hex_word(uint32_t{bytes[i]} << 24 | uint32_t{bytes[i + 1]} << 16 | uint32_t{bytes[i + 2]} << 8 |
                        bytes[i + 3])
            << "U,\n";
    src << "};\nstatic Gfx buffer[" << bytes.size() / 8 + 1 << "];\nstatic Gfx *ends[" << lines.size() + 1
        << "];\nstatic int compiled[" << lines.size() + 1 << "];\n\nstatic void fill(Gfx *glistp)\n{\n";
    for (size_t k = 0; k < lines.size(); ++k) {
        const listed_line &l = lines[k];
        if (l.macro.empty())
            src << l.text << "\ncompiled[" << k << "] = 1;\n";
        else
            src << "#ifdef " << l.macro << "\n"
                << l.text << "\ncompiled[" << k << "] = 1;\n#else\nglistp += " << l.commands << ";\n#endif\n";
        src << "ends[" << k << "] = glistp;\n";
    }
    src << "}\n\nint main(void)\n{\n    unsigned k, i, start = 0, exact = 0, wrong = 0;\n"
        << "    static const unsigned char is_exact[] = {";
    for (const listed_line &l : lines)
        src << (l.exact ? "1," : "0,");
    src << "0};\n    fill(buffer);\n    for (k = 0; k < " << lines.size() << "; ++k) {\n"
        << R"(        unsigned end = (unsigned)(ends[k] - buffer);
        if (compiled[k] && is_exact[k]) {
            ++exact;
            for (i = start; i < end; ++i)
                if (buffer[i].words.w0 != words[2 * i] || buffer[i].words.w1 != words[2 * i + 1]) {
                    printf("line %u: command %u is %08X %08X, expected %08X %08X\n", k, i, buffer[i].words.w0,
                           buffer[i].words.w1, words[2 * i], words[2 * i + 1]);
                    ++wrong;
                    break;
                }
        }
        start = end;
    }
    printf("%u exact lines, %u wrong\n", exact, wrong);
    return wrong != 0;
}
)";
    return src.str();
}

void expect_listing_rebuilds(const dynamic_target &target, const std::string &name,
                             const std::vector<unsigned char> &bytes)
{
    SCOPED_TRACE(name);
    std::filesystem::path dir = std::filesystem::path(TESSEL_GBI_WORK_DIR) / ("dynamic_" + name);
    std::filesystem::create_directories(dir);
    std::filesystem::path input = dir / "input.bin", source = dir / "listing.c", binary = dir / "listing";
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    process_setup setup;
    setup.args = {"-i", "-p", "-g", "glistp++", "-f", input.string()};
    if (target.microcode_name != nullptr)
        setup.args.insert(setup.args.begin(), {"--microcode", target.microcode_name});
    process_result listed = run_process(target.program, setup);
    ASSERT_EQ(listed.status, 0) << listed.err;

    std::vector<listed_line> lines = parse(listed.out, bytes.size() / 8);
    {
        for (listed_line &l : lines) {
            auto first = bytes.begin() + 8 * static_cast<std::ptrdiff_t>(l.offset / 8);
            // A marked argument says that its field does not rebuild.
            bool marked = l.text.find("/* INVALID */") != std::string::npos;
            l.exact = l.macro.empty() ||
                      (!marked && shows_every_bit(target, std::vector<unsigned char>(first, first + 8 * l.commands)));
        }
    }
    std::ofstream(source) << program(target, lines, bytes);
    std::string gbi_switch = *target.gbi_switch == '\0' ? "" : std::string(" -D") + target.gbi_switch;
    // The raw records are compound literals, which need C99; they leave the
    // braces of the union's first member out, as an initialiser may.
    process_result built =
        run_shell(std::string(TESSEL_CC) + " -std=c99 -pedantic-errors -Wall -Wextra -Wno-missing-braces -Werror" +
                  gbi_switch + " -I" + quoted(TESSEL_GBI_STANDIN_DIR) + " -I" + quoted(TESSEL_INCLUDE_DIR) + " -o " +
                  quoted(binary) + " " + quoted(source));
    ASSERT_EQ(built.status, 0) << built.out.substr(0, 4000);
    process_result ran = run_shell(quoted(binary));
    EXPECT_EQ(ran.status, 0) << ran.out.substr(0, 4000);
}

// Commands of opcodes that no decoder reads, mixed into the random runs:
// raw records everywhere.
std::vector<unsigned char> with_raw_commands(encode::command_list list, uint32_t seed)
{
    std::mt19937 random(seed);
    const uint32_t raw_opcodes[] = {0x02, 0x05, 0x07, 0x12, 0x7F, 0xB2, 0xC8, 0xCF, 0xD5, 0xDF, 0xF1};
    for (size_t i = 0; i < list.size(); i += 1 + random() % 5)
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i),
                    {raw_opcodes[random() % 11] << 24 | (static_cast<uint32_t>(random()) & 0xFFFFFF),
                     static_cast<uint32_t>(random())});
    return encode::to_bytes(list);
}

TEST(dynamic_listing, RandomListsRebuildTheirCommands)
{
    expect_listing_rebuilds(f3dex, "random", with_raw_commands(encode::random_run_commands(21, 1500), 1));
}

TEST(dynamic_listing, DamagedListsRebuildTheirCommands)
{
    expect_listing_rebuilds(f3dex, "damaged", encode::to_bytes(damaged(back_to_back_runs(2000), 5, 10)));
}

// Commands of every F3DEX2 opcode, their fields mostly zero and now and
// then random, and the opcodes of F3DEX's RSP commands, which are raw here.
std::vector<unsigned char> random_f3dex2_commands(uint32_t seed, int count)
{
    std::mt19937 random(seed);
    const uint32_t opcodes[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xD6, 0xD7, 0xD8, 0xD9,
                                0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xF1, 0xB4, 0xBC};
    constexpr uint32_t opcode_count = sizeof opcodes / sizeof opcodes[0];
    encode::command_list list;
    for (int i = 0; i < count; ++i) {
        uint32_t opcode = opcodes[random() % opcode_count];
        uint32_t low = random() % 3 == 0 ? static_cast<uint32_t>(random()) & 0xFFFFFF : 0;
        uint32_t w1 = random() % 2 ? static_cast<uint32_t>(random()) : 0;
        list.push_back({opcode << 24 | low, w1});
    }
    return encode::to_bytes(list);
}

TEST(dynamic_listing, RandomF3dex2ListsRebuildTheirCommands)
{
    expect_listing_rebuilds(f3dex2, "random_f3dex2", random_f3dex2_commands(33, 1500));
}

// Fast3D's own commands with random arguments, now and then out of range,
// among the moveword and geometry-mode commands and the F3DEX opcodes that
// Fast3D lacks.
encode::command_list random_f3d_commands(uint32_t seed, int count)
{
    namespace f3d = encode::f3d;
    std::mt19937 random(seed);
    auto below = [&random](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    encode::command_list list;
    for (int i = 0; i < count; ++i) {
        uint32_t word = static_cast<uint32_t>(random());
        switch (below(9)) {
        case 0:
            list.push_back(f3d::vertex(0x06000000 + 16 * below(4096), 1 + below(16), below(16)));
            break;
        case 1:
            list.push_back(f3d::triangle(below(26), below(26), below(26), below(4) ? 0 : below(256)));
            break;
        case 2:
            list.push_back(f3d::line(below(26), below(26), below(2) ? 0 : below(256), below(4) ? 0 : below(256)));
            break;
        case 3:
            list.push_back(f3d::cull_display_list(below(16), below(16)));
            break;
        case 4:
            list.push_back(f3d::modify_vertex(below(16), below(40), word));
            break;
        case 5:
            list.push_back(below(2) ? encode::set_geometry_mode(word) : encode::clear_geometry_mode(word));
            break;
        case 6:
            list.push_back(encode::move_word(2 * below(8), below(2) ? 0 : 4 * below(64), word));
            break;
        case 7:
            list.push_back({encode::op(0xAF + below(4)) | (word & 0xFFFFFF), word});
            break;
        default:
            list.push_back(encode::segment(below(16), word & 0x0FFFFFF0));
            break;
        }
    }
    return list;
}

TEST(dynamic_listing, Fast3dListsRebuildTheirCommands)
{
    expect_listing_rebuilds(f3d, "f3d_random", encode::to_bytes(random_f3d_commands(7, 1500)));
    expect_listing_rebuilds(f3d, "f3d_damaged", encode::to_bytes(damaged(random_f3d_commands(8, 1500), 6, 5)));
}

// Fast3D's random commands among old Fast3D rectangles, whole, broken off
// or in Fast3D's form, and the commands of opcodes 0xB2 to 0xB4 alone with
// words that are scales or not.
encode::command_list random_f3d_old_commands(uint32_t seed, int count)
{
    std::mt19937 random(seed);
    auto below = [&random](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    encode::command_list list = random_f3d_commands(seed + 1, count);
    for (size_t i = 0; i < list.size(); i += 1 + below(6)) {
        uint32_t word = static_cast<uint32_t>(random());
        uint32_t small = word & 0xFFFF;
        encode::command first =
            below(2) ? encode::tex_rect(below(4096), below(4096), below(4096), below(4096), below(8))
                     : encode::tex_rect_flip(below(4096), below(4096), below(4096), below(4096), below(8));
        encode::command_list insert;
        switch (below(6)) {
        case 0:
            insert = {first, {encode::op(0xB3), word}, {encode::op(0xB2), static_cast<uint32_t>(random())}};
            break;
        case 1:
            insert = {first, {encode::op(0xB3), word}};
            break;
        case 2:
            insert = {first, {encode::op(0xB4), below(2) ? small : word}, {encode::op(0xB3), word}};
            break;
        default:
            insert = {{encode::op(0xB2 + below(3)) | (below(4) ? 0 : word & 0xFFFFFF), below(2) ? small : word}};
            break;
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), insert.begin(), insert.end());
    }
    return list;
}

TEST(dynamic_listing, OldFast3dListsRebuildTheirCommands)
{
    expect_listing_rebuilds(f3d_old, "f3d_old_random", encode::to_bytes(random_f3d_old_commands(11, 1200)));
    expect_listing_rebuilds(f3d_old, "f3d_old_damaged",
                            encode::to_bytes(damaged(random_f3d_old_commands(12, 1200), 6, 5)));
}

} // namespace
} // namespace tessel::test
