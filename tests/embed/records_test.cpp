// Records as data: offsets, words, identities, argument values and marks,
// and the addresses a record references with their kinds, against the
// words of hand-built lists in every microcode; and on random lists, that
// the data and the text of each record agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <tessel/tessel.h>

#include "core/macro_ids.h"
#include "support/encode.h"
#include "support/encode_f3d.h"
#include "support/encode_f3dex2.h"

namespace {

namespace en = tessel::encode;
using en::command_list;
using tessel::microcode_kind;
using tessel::reference_kind;

// Two references are equal when both address and kind are equal. The vectors of them are compared
// element by element, so their order counts too.
struct reference {
    uint32_t address;
    reference_kind kind;
    bool operator==(const reference &) const = default;
};

// One record of a list: where it starts (in commands) and how many it
// covers, its macro, its argument values (empty: not checked), which of
// them are marked, and its references.
struct record_case {
    // Printed through SCOPED_TRACE when a check fails, so it has to tell one row from another.
    const char *what;
    microcode_kind microcode;
    bool ignore_errors;
    command_list commands;
    // Counts records, while first_command counts commands. The two part as soon as an earlier
    // record covers more than one command, so a new row has to work out each on its own.
    std::size_t index;
    std::size_t first_command;
    std::size_t command_count;
    uint32_t macro_id;
    const char *macro;
    // The values are the decoded arguments, not the raw fields. The colour image row holds 0x13F
    // in its low bits, the width less one, so its value is 320. A row that leaves this empty still
    // has its macro, words, marks and references checked.
    std::vector<uint32_t> values;
    // Positions in the argument list, counted from 0 and in rising order. Empty means that no
    // argument may be marked, and this is checked. In the Fast3D row, 0x04300041 has a count field
    // of 3, which means four vertices or 0x40 bytes, but its length field is 0x41, so the count,
    // argument 1, is marked.
    std::vector<std::size_t> marked;
    // In the order in which the record gives them: the microcode load has its text first, then its
    // data. Empty means that the record must reference nothing.
    std::vector<reference> references;
};

// Lets a row mix single commands with encoders that return a whole run: a single command is
// wrapped in braces to make a run of one. The runs are laid end to end in the order given, so
// positions add up: one sync before a block load puts the load at command 1.
command_list join(std::initializer_list<command_list> runs)
{
    command_list all;
    for (const command_list &run : runs)
        en::append(all, run);
    return all;
}

// Gives two words for each command, w0 before w1, so seven commands give 14 words. The range is
// not checked: first + count must not pass the end of the commands.
std::vector<uint32_t> words_of(const command_list &commands, std::size_t first, std::size_t count)
{
    std::vector<uint32_t> words;
    for (std::size_t k = first; k < first + count; ++k) {
        words.push_back(commands[k].w0);
        words.push_back(commands[k].w1);
    }
    return words;
}

// Both tests that use the table get their list here, so they decode a row with the same options.
// The result pointer must not be null, since disassemble refuses that.
tessel::record_list disassembled(const record_case &c, tessel::listing_result *result)
{
    tessel::disassembly_options options;
    options.microcode = c.microcode;
    options.ignore_errors = c.ignore_errors;
    // This buffer is gone when the function returns, while the callers go on to describe and
    // render the records. The records therefore must not depend on the input bytes staying alive.
    std::vector<unsigned char> bytes = en::to_bytes(c.commands);
    tessel::record_list list;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a list cannot do. After a failure the callers still get the list, so they check its
    // size before they index it.
    EXPECT_EQ(tessel::disassemble(bytes.data(), bytes.size(), options, &list, result), tessel::error::none);
    return list;
}

// Sets only the address and the size. The other fields keep the defaults of texture_load, and the
// row that uses this expects them to fold into gsDPLoadTextureBlock.
en::texture_load rgba16_block()
{
    en::texture_load t;
    t.timg = 0x07001000;
    t.width = 16;
    t.height = 16;
    return t;
}

// The fields stand in the order of record_case; the three numbers after the commands are the
// record's index, its first command and its command count. MarkedArgumentsPrintTheirMark takes row
// 11, the odd vertex field, by position, so add new rows after it or change the index there. Rows
// with malformed or unknown commands set ignore_errors, as the listing would otherwise stop before
// the record they check.
const record_case RECORD_CASES[] = {
    {"vertices after a sync",
     microcode_kind::f3dex,
     false,
     {en::pipe_sync(), en::vertex(0x06000100, 4, 2), en::end_display_list()},
     1,
     1,
     1,
     tessel::ID_SP_VERTEX,
     "gsSPVertex",
     {0x06000100, 4, 2},
     {},
     {{0x06000100, reference_kind::vertices}}},
    {"a folded block load covers its seven commands",
     microcode_kind::f3dex,
     false,
     join({{en::pipe_sync()}, en::block_load_run(rgba16_block()), {en::end_display_list()}}),
     1,
     1,
     7,
     tessel::ID_DP_LOAD_TEXTURE_BLOCK,
     "gsDPLoadTextureBlock",
     {},
     {},
     {{0x07001000, reference_kind::texture}}},
    {"a palette load",
     microcode_kind::f3dex,
     false,
     join({en::tlut_pal16_run(2, 0x07002000), {en::end_display_list()}}),
     0,
     0,
     6,
     tessel::ID_DP_LOAD_TLUT_PAL16,
     "gsDPLoadTLUT_pal16",
     {2, 0x07002000},
     {},
     {{0x07002000, reference_kind::palette}}},
    {"a lights structure",
     microcode_kind::f3dex,
     false,
     join({en::set_lights(0x08000040, 1), {en::end_display_list()}}),
     0,
     0,
     3,
     tessel::ID_SP_SET_LIGHTS1,
     "gsSPSetLights1",
     {0x08000040},
     {},
     {{0x08000040, reference_kind::lights}}},
    {"one light",
     microcode_kind::f3dex,
     false,
     {en::light(0x08000048, 1), en::end_display_list()},
     0,
     0,
     1,
     tessel::ID_SP_LIGHT,
     "gsSPLight",
     {0x08000048, 1},
     {},
     {{0x08000048, reference_kind::lights}}},
    {"a microcode load references its text and its data",
     microcode_kind::f3dex,
     false,
     {en::half1(0x00200000), en::load_ucode(0x00100000, 0x800), en::end_display_list()},
     0,
     0,
     2,
     tessel::ID_SP_LOAD_UCODE,
     "gsSPLoadUcode",
     {0x00100000, 0x00200000},
     {},
     {{0x00100000, reference_kind::microcode}, {0x00200000, reference_kind::microcode}}},
    {"a matrix, then a call",
     microcode_kind::f3dex,
     false,
     {en::matrix(0x0D000000, 0), en::display_list(0x06001000), en::end_display_list()},
     1,
     1,
     1,
     tessel::ID_SP_DISPLAY_LIST,
     "gsSPDisplayList",
     {0x06001000},
     {},
     {{0x06001000, reference_kind::list}}},
    {"a matrix",
     microcode_kind::f3dex,
     false,
     {en::matrix(0x0D000000, 0), en::end_display_list()},
     0,
     0,
     1,
     tessel::ID_SP_MATRIX,
     "gsSPMatrix",
     {},
     {},
     {{0x0D000000, reference_kind::matrix}}},
    {"a depth branch references the list it branches to",
     microcode_kind::f3dex,
     false,
     {en::half1(0x06003000), en::branch_z(5, 0x1000), en::end_display_list()},
     0,
     0,
     2,
     tessel::ID_SP_BRANCH_LESS_Z,
     "gsSPBranchLessZ",
     {},
     {},
     {{0x06003000, reference_kind::list}}},
    {"a texture image on its own",
     microcode_kind::f3dex,
     false,
     {en::set_texture_image(0, 2, 32, 0x07004000), en::end_display_list()},
     0,
     0,
     1,
     tessel::ID_DP_SET_TEXTURE_IMAGE,
     "gsDPSetTextureImage",
     {0, 2, 32, 0x07004000},
     {},
     {{0x07004000, reference_kind::texture}}},
    {"a colour image is other data",
     microcode_kind::f3dex,
     false,
     {{0xFF10013Fu, 0x0F000000}, en::end_display_list()},
     0,
     0,
     1,
     tessel::ID_DP_SET_COLOR_IMAGE,
     "gsDPSetColorImage",
     {0, 2, 320, 0x0F000000},
     {},
     {{0x0F000000, reference_kind::other}}},
    {"an odd vertex field is marked under -i",
     microcode_kind::f3dex,
     true,
     {en::vertex(0x06000000, 8, 0), {0xBF000000, 0x00020407}},
     1,
     1,
     1,
     tessel::ID_SP1_TRIANGLE,
     "gsSP1Triangle",
     {1, 2, 3, 0},
     {2},
     {}},
    {"a command shown raw",
     microcode_kind::f3dex,
     true,
     {{0x12345678, 0x9ABCDEF0}},
     0,
     0,
     1,
     tessel::ID_GFX,
     "Gfx",
     {0x12345678, 0x9ABCDEF0},
     {},
     {}},
    {"Fast3D vertices",
     microcode_kind::f3d,
     false,
     {en::f3d::vertex(0x06000000, 4, 0), en::f3d::triangle(1, 2, 3), en::end_display_list()},
     0,
     0,
     1,
     tessel::ID_SP_VERTEX,
     "gsSPVertex",
     {0x06000000, 4, 0},
     {},
     {{0x06000000, reference_kind::vertices}}},
    {"a Fast3D count field that does not match is marked",
     microcode_kind::f3d,
     true,
     {{0x04300041, 0x06000000}},
     0,
     0,
     1,
     tessel::ID_SP_VERTEX,
     "gsSPVertex",
     {},
     {1},
     {{0x06000000, reference_kind::vertices}}},
    {"the old Fast3D's texture rectangle covers its three commands",
     microcode_kind::f3d_old,
     false,
     {en::tile_sync(),
      {0xE4028028, 0x000140A0},
      {0xB3000000, 0x00200040},
      {0xB2000000, 0x04000400},
      en::end_display_list()},
     1,
     1,
     3,
     tessel::ID_SP_TEXTURE_RECTANGLE,
     "gsSPTextureRectangle",
     {},
     {},
     {}},
    {"F3DEX2 vertices",
     microcode_kind::f3dex2,
     false,
     {en::f3dex2::vertex(0x06000200, 3, 1), en::f3dex2::end_display_list()},
     0,
     0,
     1,
     tessel::ID_SP_VERTEX,
     "gsSPVertex",
     {0x06000200, 3, 1},
     {},
     {{0x06000200, reference_kind::vertices}}},
    {"an F3DEX2 viewport",
     microcode_kind::f3dex2,
     false,
     {en::f3dex2::viewport(0x08000100), en::f3dex2::end_display_list()},
     0,
     0,
     1,
     tessel::ID_SP_VIEWPORT,
     "gsSPViewport",
     {0x08000100},
     {},
     {{0x08000100, reference_kind::viewport}}},
    {"an F3DEX2 look-at pair folds into one record",
     microcode_kind::f3dex2,
     false,
     {en::f3dex2::look_at_x(0x08000200), en::f3dex2::look_at_y(0x08000210), en::f3dex2::end_display_list()},
     0,
     0,
     2,
     tessel::ID_SP_LOOK_AT,
     "gsSPLookAt",
     {0x08000200},
     {},
     {{0x08000200, reference_kind::lookat}}},
    {"an F3DEX2 matrix",
     microcode_kind::f3dex2,
     false,
     {en::f3dex2::matrix(0x0D000040, 0), en::f3dex2::end_display_list()},
     0,
     0,
     1,
     tessel::ID_SP_MATRIX,
     "gsSPMatrix",
     {},
     {},
     {{0x0D000040, reference_kind::matrix}}},
};

TEST(embed_records, RecordsAsData)
{
    for (const record_case &c : RECORD_CASES) {
        SCOPED_TRACE(c.what);
        tessel::listing_result result;
        tessel::record_list list = disassembled(c, &result);
        // Guards the indexing below. A fatal failure leaves the whole test, so the rows after a
        // short list are not run.
        ASSERT_LT(c.index, list.size());
        tessel::record_info info;
        ASSERT_EQ(tessel::describe(list, c.index, &info), tessel::error::none);
        // A command is 8 bytes long, so a record that starts at command 1 has offset 8.
        EXPECT_EQ(info.offset, 8 * c.first_command);
        // Checks the extent of the record as well as its content: a block load that failed to fold
        // would give 2 words here and not 14.
        EXPECT_EQ(info.words, words_of(c.commands, c.first_command, c.command_count));
        EXPECT_EQ(info.macro_id, c.macro_id);
        EXPECT_EQ(info.macro, c.macro);
        EXPECT_EQ(info.text, tessel::render_static(list[c.index]));
        // The arguments are split into plain values and marked positions, so that a row can state
        // each on its own and a mismatch prints as a short list.
        std::vector<uint32_t> values;
        std::vector<std::size_t> marked;
        for (std::size_t k = 0; k < info.args.size(); ++k) {
            values.push_back(info.args[k].value);
            if (info.args[k].marked)
                marked.push_back(k);
        }
        // Rows without values skip only this comparison; the marks and the references below are
        // compared for every row.
        if (!c.values.empty()) {
            EXPECT_EQ(values, c.values);
        }
        EXPECT_EQ(marked, c.marked);
        std::vector<reference> references;
        // Copied into the local type, which has the comparison that the vectors need.
        for (const tessel::reference_info &r : info.references)
            references.push_back({r.address, r.kind});
        EXPECT_EQ(references, c.references);
    }
}

TEST(embed_records, MarkedArgumentsPrintTheirMark)
{
    // Taken by position, see the table. Its second word 0x00020407 holds each vertex index
    // doubled: 02 gives 1, 04 gives 2, and 07 gives 3 with a bit left over, so only the third
    // index is marked.
    const record_case &c = RECORD_CASES[11];
    tessel::listing_result result;
    tessel::record_list list = disassembled(c, &result);
    tessel::record_info info;
    // Record 1 is the triangle; record 0 is the vertex load before it.
    ASSERT_EQ(tessel::describe(list, 1, &info), tessel::error::none);
    // Fatal, because the lines below index the arguments directly.
    ASSERT_EQ(info.args.size(), 4u);
    // The mark is part of the argument's text and follows the decoded value, so the full text of
    // the record carries it in the same place.
    EXPECT_EQ(info.args[2].text, "3 /* INVALID */");
    EXPECT_EQ(info.args[1].text, "2");
    EXPECT_EQ(info.text, "gsSP1Triangle(1, 2, 3 /* INVALID */, 0)");
}

TEST(embed_records, TheIdentityOfAMacroIsTheSameInEveryMicrocode)
{
    // The same two macros in each microcode's own encoding. F3DEX2 needs its own end command as
    // well, while the other two lists share one encoder for it.
    const std::pair<microcode_kind, command_list> lists[] = {
        {microcode_kind::f3d, {en::f3d::vertex(0x06000000, 4, 0), en::end_display_list()}},
        {microcode_kind::f3dex, {en::vertex(0x06000000, 4, 0), en::end_display_list()}},
        {microcode_kind::f3dex2, {en::f3dex2::vertex(0x06000000, 4, 0), en::f3dex2::end_display_list()}},
    };
    for (const auto &[microcode, commands] : lists) {
        tessel::disassembly_options options;
        options.microcode = microcode;
        std::vector<unsigned char> bytes = en::to_bytes(commands);
        tessel::record_list list;
        tessel::listing_result result;
        ASSERT_EQ(tessel::disassemble(bytes.data(), bytes.size(), options, &list, &result), tessel::error::none);
        // Two records show that both commands were decoded. Without ignore_errors, a command
        // encoded for another microcode could end the listing early.
        ASSERT_EQ(list.size(), 2u);
        tessel::record_info vertex, end;
        ASSERT_EQ(tessel::describe(list, 0, &vertex), tessel::error::none);
        ASSERT_EQ(tessel::describe(list, 1, &end), tessel::error::none);
        // Each list is compared with the same constants, which makes the identities equal to one
        // another too.
        EXPECT_EQ(vertex.macro_id, tessel::ID_SP_VERTEX);
        EXPECT_EQ(end.macro_id, tessel::ID_SP_END_DISPLAY_LIST);
        EXPECT_EQ(end.macro, "gsSPEndDisplayList");
        // A macro without arguments still prints its parentheses.
        EXPECT_TRUE(end.args.empty());
        EXPECT_EQ(end.text, "gsSPEndDisplayList()");
    }
}

// The text of a record put together from its macro and the texts of its
// arguments.
std::string text_of(const tessel::record_info &info)
{
    bool raw = info.macro == "Gfx";
    std::string text = raw ? "(Gfx){" : info.macro + "(";
    for (std::size_t k = 0; k < info.args.size(); ++k)
        text += (k != 0 ? ", " : "") + info.args[k].text;
    return text + (raw ? "}" : ")");
}

// On random lists, with and without -i and -x, for every microcode: the
// records cover the commands in order, each record's words are its
// commands', its text is its macro with the texts of its arguments, a
// marked argument's text carries the mark, and every reference is the value
// of one of its arguments.
TEST(embed_records, DataAndTextAgreeOnRandomLists)
{
    for (microcode_kind microcode :
         {microcode_kind::f3d, microcode_kind::f3dex, microcode_kind::f3dex2, microcode_kind::f3d_old}) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // The generator is not told the microcode, so each one meets commands that may be
            // unknown or malformed to it.
            command_list commands = en::random_run_commands(seed, 300);
            std::vector<unsigned char> bytes = en::to_bytes(commands);
            tessel::disassembly_options options;
            options.microcode = microcode;
            // The two options follow different bits of the seed, so four seeds in a row cover all
            // four combinations: seed 1 sets both, 2 neither, 3 only ignore_errors, 4 only
            // use_q_macros. Forty seeds give ten lists for each.
            options.ignore_errors = seed % 2 == 1;
            options.use_q_macros = seed % 4 < 2;
            tessel::record_list list;
            tessel::listing_result result;
            ASSERT_EQ(tessel::disassemble(bytes.data(), bytes.size(), options, &list, &result), tessel::error::none);
            // The number of commands covered by the records so far. Each record must start exactly
            // here, which rules out gaps and overlaps.
            uint64_t command = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                tessel::record_info info;
                ASSERT_EQ(tessel::describe(list, i, &info), tessel::error::none);
                // Fatal, since after one wrong offset every later comparison in the list would be
                // off as well.
                ASSERT_EQ(info.offset, 8 * command) << "seed " << seed << " record " << i;
                // A folded record covers several commands, and its words must be two for each of
                // them. The count is settled before it is used to pick the expected words and to
                // move on.
                ASSERT_EQ(info.words.size(), 2u * static_cast<std::size_t>(tessel::n_gfx(list[i])));
                EXPECT_EQ(info.words, words_of(commands, command, info.words.size() / 2));
                EXPECT_EQ(info.text, tessel::render_static(list[i]));
                // Compares the text built from the parts with the text describe gives, while the
                // line above compares that same text with the renderer.
                EXPECT_EQ(text_of(info), info.text) << "seed " << seed << " record " << i;
                // Checked both ways: a marked argument must end with the mark, and an unmarked one
                // must not.
                for (const tessel::argument_info &arg : info.args)
                    EXPECT_EQ(arg.marked, arg.text.ends_with(" /* INVALID */")) << info.text;
                for (const tessel::reference_info &r : info.references) {
                    // The data does not say which argument a reference comes from, so any argument
                    // with the same value will do.
                    bool held = false;
                    for (const tessel::argument_info &arg : info.args)
                        held = held || arg.value == r.address;
                    EXPECT_TRUE(held) << info.text;
                }
                command += info.words.size() / 2;
            }
            // A listing that stops must do so at the first command that no record covers. One that
            // does not stop may end at an end command with commands left over, so nothing is asked
            // about the rest.
            if (result.stopped) {
                EXPECT_EQ(result.stopped_offset, 8 * command);
            }
        }
    }
}

// One list described by several threads at once: describe only reads it.
TEST(embed_records, ThreadsDescribeOneListAtOnce)
{
    std::vector<unsigned char> bytes = en::to_bytes(en::random_run_commands(7, 2000));
    tessel::disassembly_options options;
    // Keeps malformed and unknown commands from stopping the listing, so that the threads have
    // more records to go through.
    options.ignore_errors = true;
    tessel::record_list list;
    tessel::listing_result result;
    ASSERT_EQ(tessel::disassemble(bytes.data(), bytes.size(), options, &list, &result), tessel::error::none);
    // Used both alone and in the threads. Each call has its own record_info and its own result;
    // only the list is shared, by reference.
    auto texts = [&list] {
        std::vector<std::string> all;
        tessel::record_info info;
        for (std::size_t i = 0; i < list.size(); ++i) {
            tessel::describe(list, i, &info);
            // The offset is added so that equal macros at different places give different strings,
            // and a mixed-up record shows.
            all.push_back(info.text + " @" + std::to_string(info.offset));
        }
        return all;
    };
    // Made before any thread starts, as the answer that each thread has to repeat.
    std::vector<std::string> alone = texts();
    std::vector<std::string> seen[4];
    std::vector<std::thread> threads;
    // Each thread writes to its own element of the array, which is a fixed one, so no element
    // moves while a thread holds a reference to it.
    for (auto &s : seen)
        threads.emplace_back([&s, &texts] { s = texts(); });
    // All threads must be joined before their results are read, and before the locals they refer
    // to go away.
    for (std::thread &t : threads)
        t.join();
    for (const auto &s : seen)
        EXPECT_EQ(s, alone);
}

} // namespace
