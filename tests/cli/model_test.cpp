// The model mode end to end: the file it writes for a small image, and
// every refusal and error with its message and status, none of which
// writes anything to standard output.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "support/encode.h"

namespace tessel::test {
namespace {

using namespace encode;

// Builds a segment image by laying each list's encoded bytes over a zero-filled string. The
// offsets count from the start of the image, not as segment addresses: offset 0x10 in an image
// given as segment 6 is 0x06000010. An offset beyond the size makes replace throw
// std::out_of_range, while a list that starts inside and runs past the end lengthens the string,
// so the size given must cover the lists for the image to keep that length.
std::string image_bytes(const std::vector<std::pair<uint32_t, command_list>> &lists, size_t size)
{
    // Bytes that no list covers stay zero, and the tests rely on it: the vertex of SMALL at 0x20
    // is expected as all zeros without being encoded.
    std::string bytes(size, '\0');
    for (const auto &[offset, list] : lists) {
        std::vector<unsigned char> b = to_bytes(list);
        bytes.replace(offset, b.size(), std::string(b.begin(), b.end()));
    }
    return bytes;
}

// Replaces each "@N" in the arguments by the path of files[N].
process_result run_model_case(const cli_case &c)
{
    // The pointers let the vector grow without moving a temp_file, and the vector lives until
    // after run_process returns, so the files outlast the program's run.
    std::vector<std::unique_ptr<temp_file>> files;
    for (const auto &contents : c.files)
        files.push_back(std::make_unique<temp_file>(contents));
    process_setup setup;
    // Taken by value, as the replacement below edits the argument while the case itself is const.
    for (std::string a : c.args) {
        // A marker counts at the start of an argument or right after '=', which tells a file from
        // an offset: in "6=@0@0x8" the first "@0" becomes a path, while the second '@' follows
        // another character and stays as the offset's mark. The index is one digit, so a case can
        // refer to files 0 to 9, and a digit with no matching file throws from at(). A lone '@' at
        // the end stops the loop.
        for (size_t at = a.find('@'); at != std::string::npos && at + 1 < a.size(); at = a.find('@', at + 1))
            if (a[at + 1] >= '0' && a[at + 1] <= '9' && (at == 0 || a[at - 1] == '='))
                a.replace(at, 2, files.at(static_cast<size_t>(a[at + 1] - '0'))->path);
        setup.args.push_back(a);
    }
    // Goes to the program's standard input, which the case that gives its segment as "6=-" depends
    // on.
    setup.input = c.input;
    return run_process(TESSEL_BIN, setup);
}

// Two lists and a vertex in 0x30 bytes. The list at 0 calls the one at 0x10, which loads one
// vertex from 0x20. A command takes 8 bytes, so each two-command list fills exactly 0x10 and ends
// where the next object starts. With "@0x8" in the segment option, byte 8 becomes 0x06000000, so
// that model is the first list's end command alone.
const std::string SMALL = image_bytes(
    {{0, {display_list(0x06000010), end_display_list()}}, {0x10, {vertex(0x06000020, 1, 0), end_display_list()}}},
    0x30);

// The complete output for SMALL, compared as a whole, so spacing and order count. The declarations
// come first because a list names arrays that are defined further down, and the objects follow by
// rising address. The second address in each range comment is exclusive: 0x06000010 ends the first
// list and starts the second.
const std::string SMALL_FILE = "// tessel.f3dex: the model of 0x06000000\n"
                               "\n"
                               "extern Gfx seg6_dl_06000000[];\n"
                               "extern Gfx seg6_dl_06000010[];\n"
                               "extern Vtx seg6_vertex_06000020[];\n"
                               "\n"
                               "// 0x06000000 - 0x06000010\n"
                               "Gfx seg6_dl_06000000[] = {\n"
                               "    gsSPDisplayList(seg6_dl_06000010),\n"
                               "    gsSPEndDisplayList(),\n"
                               "};\n"
                               "\n"
                               "// 0x06000010 - 0x06000020\n"
                               "Gfx seg6_dl_06000010[] = {\n"
                               "    gsSPVertex(seg6_vertex_06000020, 1, 0),\n"
                               "    gsSPEndDisplayList(),\n"
                               "};\n"
                               "\n"
                               "// 0x06000020 - 0x06000030\n"
                               "Vtx seg6_vertex_06000020[] = {\n"
                               "    {{{0, 0, 0}, 0, {0, 0}, {0x00, 0x00, 0x00, 0x00}}},\n"
                               "};\n";

// Holds no state; it names the suite and sets its parameter type.
class model : public ::testing::TestWithParam<cli_case> {};

// The single body run for every row of the table below, which the instantiation at the end of the
// namespace supplies.
TEST_P(model, Case)
{
    const cli_case &c = GetParam();
    expect_case(c, run_model_case(c));
}

// Two vertex commands fill all 0x10 bytes and no end command follows, so reading reaches the end
// of the segment. Both addresses lie in segment 5, which the cases using this image leave out,
// hence the count of 2 in their warning.
const std::string RAN_OFF = image_bytes({{0, {vertex(0x05000000, 1, 0), vertex(0x05000010, 1, 0)}}}, 0x10);

// Each row gives the test's name, arguments, expected standard output, expected standard error,
// exit status, file contents for the "@N" markers, and standard input; trailing fields left out
// are empty. The status is 0 for a complete model, 1 in the rows whose list stops early though the
// file is still written, and 255 with empty output for refusals and bad input. Several rows sit
// just past a limit: segment 16, address 0x100000000 as the first beyond 32 bits, and entry
// 0x06000030 as the first byte after SMALL.
const cli_case cases[] = {
    {"small_model", {"--segment", "6=@0", "--follow", "0x06000000"}, SMALL_FILE, "", 0, {SMALL}},
    {"segment_from_stdin", {"--segment", "6=-", "--follow", "0x06000000"}, SMALL_FILE, "", 0, {}, SMALL},
    // Large enough that the model's arrays are made in huge pages: the
    // same file.
    {"large_segment",
     {"--segment", "6=@0", "--follow", "0x06000000"},
     SMALL_FILE,
     "",
     0,
     {SMALL + std::string((8 << 20) - SMALL.size(), '\0')}},
    {"segment_at_offset",
     {"--segment", "6=@0@0x8", "--follow", "0x06000000"},
     "// tessel.f3dex: the model of 0x06000000\n\nextern Gfx seg6_dl_06000000[];\n\n"
     "// 0x06000000 - 0x06000008\nGfx seg6_dl_06000000[] = {\n    gsSPEndDisplayList(),\n};\n",
     "",
     0,
     {SMALL}},
    {"prefix_names",
     {"--segment", "6=@0", "--follow", "0x06000010", "--prefix", "ship"},
     "// tessel.f3dex: the model of 0x06000010\n\nextern Gfx ship_seg6_dl_06000010[];\n"
     "extern Vtx ship_seg6_vertex_06000020[];\n\n"
     "// 0x06000010 - 0x06000020\nGfx ship_seg6_dl_06000010[] = {\n"
     "    gsSPVertex(ship_seg6_vertex_06000020, 1, 0),\n    gsSPEndDisplayList(),\n};\n\n"
     "// 0x06000020 - 0x06000030\nVtx ship_seg6_vertex_06000020[] = {\n"
     "    {{{0, 0, 0}, 0, {0, 0}, {0x00, 0x00, 0x00, 0x00}}},\n};\n",
     "",
     0,
     {SMALL}},
    {"segment_not_given_warns_and_runs_off",
     {"--segment", "6=@0", "--follow", "0x06000000"},
     "// tessel.f3dex: the model of 0x06000000\n\nextern Gfx seg6_dl_06000000[];\n\n"
     "// 0x06000000 - 0x06000010\nGfx seg6_dl_06000000[] = {\n"
     "    gsSPVertex(0x05000000, 1, 0),\n    gsSPVertex(0x05000010, 1, 0),\n"
     "    /* the list runs off the end of segment 6 */\n};\n",
     message("warning: segment 5 is not given: 2 addresses not followed"),
     1,
     {RAN_OFF}},
    // A list that stops at its first command is still listed, and says so.
    {"list_stops_at_its_first_command",
     {"--segment", "6=@0", "--follow", "0x06000000"},
     "// tessel.f3dex: the model of 0x06000000\n\nextern Gfx seg6_dl_06000000[];\n\n"
     "// 0x06000000 - 0x06000008\nGfx seg6_dl_06000000[] = {\n"
     "    /* the list stops before a command it cannot read */\n};\n",
     "",
     1,
     {image_bytes({{0, {{0x07000000, 0}}}}, 0x10)}},
    {"symbols_name_objects_and_addresses_not_followed",
     {"--segment", "6=@0", "--follow", "0x06000000", "--symbols", "@1"},
     "// tessel.f3dex: the model of 0x06000000\n\nextern Gfx seg6_dl_06000000[];\n\n"
     "// 0x06000000 - 0x06000010\nGfx seg6_dl_06000000[] = {\n"
     "    gsSPVertex(far, 1, 0),\n    gsSPVertex(((char *)far + 0x10), 1, 0),\n"
     "    /* the list runs off the end of segment 6 */\n};\n",
     message("warning: segment 5 is not given: 2 addresses not followed"),
     1,
     {RAN_OFF, "far = 0x05000000; // size:0x20\n"}},
    {"symbol_names_an_object",
     {"--segment", "6=@0", "--follow", "0x06000010", "--symbols", "@1"},
     "// tessel.f3dex: the model of 0x06000010\n\nextern Gfx body[];\nextern Vtx body_vtx[];\n\n"
     "// 0x06000010 - 0x06000020\nGfx body[] = {\n"
     "    gsSPVertex(body_vtx, 1, 0),\n    gsSPEndDisplayList(),\n};\n\n"
     "// 0x06000020 - 0x06000030\nVtx body_vtx[] = {\n"
     "    {{{0, 0, 0}, 0, {0, 0}, {0x00, 0x00, 0x00, 0x00}}},\n};\n",
     "",
     0,
     {SMALL, "body = 0x06000010;\nbody_vtx = 0x06000020;\n"}},
    // The refusals, each naming its conflict.
    {"follow_with_f",
     {"--segment", "6=@0", "--follow", "0", "-f", "@0"},
     "",
     message("--follow cannot be used with -f"),
     255,
     {SMALL}},
    {"follow_with_d",
     {"--segment", "6=@0", "--follow", "0", "-d", "00"},
     "",
     message("--follow cannot be used with -d"),
     255,
     {SMALL}},
    {"follow_with_a",
     {"--segment", "6=@0", "--follow", "0", "-a", "8"},
     "",
     message("--follow cannot be used with -a"),
     255,
     {SMALL}},
    {"follow_with_n",
     {"--segment", "6=@0", "--follow", "0", "-n", "8"},
     "",
     message("--follow cannot be used with -n"),
     255,
     {SMALL}},
    {"follow_with_g",
     {"--segment", "6=@0", "--follow", "0", "-g", "p"},
     "",
     message("--follow cannot be used with -g"),
     255,
     {SMALL}},
    {"follow_with_name",
     {"--segment", "6=@0", "--follow", "0", "--name", "x"},
     "",
     message("--follow cannot be used with --name"),
     255,
     {SMALL}},
    {"follow_without_segment", {"--follow", "0"}, "", message("--follow needs --segment"), 255},
    {"segment_without_follow",
     {"--segment", "6=@0", "-d", "00"},
     "",
     message("--segment needs --follow"),
     255,
     {SMALL}},
    {"whole_without_follow", {"--whole", "-d", "00"}, "", message("--whole needs --follow"), 255},
    {"prefix_without_follow", {"--prefix", "p", "-d", "00"}, "", message("--prefix needs --follow"), 255},
    // The prefix begins every name made, so it must begin a C identifier;
    // a keyword does, as the name goes on after it.
    {"prefix_not_a_name",
     {"--segment", "6=@0", "--follow", "0", "--prefix", "3d"},
     "",
     message("bad name for --prefix: 3d"),
     255,
     {SMALL}},
    {"prefix_with_a_dot",
     {"--segment", "6=@0", "--follow", "0", "--prefix", "a.b"},
     "",
     message("bad name for --prefix: a.b"),
     255,
     {SMALL}},
    {"json_with_textures",
     {"--segment", "6=@0", "--follow", "0", "--json", "--textures", "t"},
     "",
     message("--json cannot be used with --textures"),
     255,
     {SMALL}},
    // The faults of the input, found before anything is written.
    {"bad_follow_address",
     {"--segment", "6=@0", "--follow", "0x1G"},
     "",
     message("bad address given for --follow: 0x1G"),
     255,
     {SMALL}},
    {"follow_address_too_large",
     {"--segment", "6=@0", "--follow", "0x100000000"},
     "",
     message("bad address given for --follow: 0x100000000"),
     255,
     {SMALL}},
    {"bad_segment_number",
     {"--segment", "16=f", "--follow", "0x06000000"},
     "",
     message("bad segment given for --segment: 16=f"),
     255},
    {"segment_without_file",
     {"--segment", "6=", "--follow", "0x06000000"},
     "",
     message("bad segment given for --segment: 6="),
     255},
    {"segment_without_number",
     {"--segment", "x=f", "--follow", "0x06000000"},
     "",
     message("bad segment given for --segment: x=f"),
     255},
    {"segment_given_twice",
     {"--segment", "6=@0", "--segment", "6=@0", "--follow", "0x06000000"},
     "",
     message("segment 6 is given twice"),
     255,
     {SMALL}},
    {"missing_segment_file",
     {"--segment", "6=/nonexistent/seg", "--follow", "0x06000000"},
     "",
     message("No such file or directory: /nonexistent/seg"),
     255},
    {"entry_outside_every_segment",
     {"--segment", "6=@0", "--follow", "0x06000030"},
     "",
     message("entry 0x06000030 lies outside every segment given"),
     255,
     {SMALL}},
    {"entry_in_a_segment_not_given",
     {"--segment", "6=@0", "--follow", "0x05000000"},
     "",
     message("entry 0x05000000 lies outside every segment given"),
     255,
     {SMALL}},
    {"trailing_argument",
     {"--segment", "6=@0", "--follow", "0x06000000", "extra"},
     "",
     message("unrecognized option: extra"),
     255,
     {SMALL}},
};

// The README's example: the sample model's list with its data, named by
// its symbols.
TEST(model_example, FileIsTheOneKept)
{
    // A std::string rather than the bare macro, so that the paths below can be joined with +.
    std::string dir = TESSEL_EXAMPLES;
    process_setup setup;
    setup.args = {"--segment", "5=" + dir + "/model.seg5.bin", "--follow", "0x05000000",
                  "--symbols", dir + "/model.symbols",         "--prefix", "model"};
    process_result r = run_process(TESSEL_BIN, setup);
    std::ifstream kept(dir + "/model.c");
    // Reads the file to its end; the empty braces make the end-of-stream iterator.
    std::string expected((std::istreambuf_iterator<char>(kept)), {});
    // A file that cannot be opened reads as an empty string, so this stops the test before a
    // misleading comparison.
    ASSERT_FALSE(expected.empty());
    // Compares the whole text, so a deliberate change to the output format also needs a new
    // model.c in the examples folder.
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Names longer than the room a line of data takes first: every line that
// holds one is written whole, with nothing else in it.
TEST(model_names, LongNamesAreWrittenWhole)
{
    // The list is followed by its data in one image: lights at 0x40 and a vertex at 0x60. The
    // commands have to end below 0x40, or they would become part of the lights' data.
    command_list list = set_lights(0x06000040, 1);
    list.push_back(vertex(0x06000060, 1, 0));
    list.push_back(end_display_list());
    // One vertex takes 0x10 bytes, so the image ends at 0x70 exactly where the vertex does. The
    // lights and the vertex are left as zeros.
    temp_file image(image_bytes({{0, list}}, 0x70));
    // A different letter for each name keeps one name from matching inside another's line.
    std::string dl(700, 'd'), lights(700, 'l'), vertices(700, 'v');
    temp_file symbols(dl + " = 0x06000000;\n" + lights + " = 0x06000040;\n" + vertices + " = 0x06000060;\n");
    process_setup setup;
    setup.args = {"--segment", "6=" + image.path, "--follow", "0x06000000", "--symbols", symbols.path};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // C source holds no NUL byte, and the searches for whole lines below would not notice a stray
    // one elsewhere in the output.
    EXPECT_EQ(r.out.find('\0'), std::string::npos);
    // The newlines are part of what is searched for: the final one proves that nothing follows on
    // the line, and the leading one separates a definition from the extern line, which holds the
    // same type and name. The lights' definition is matched up to its third value. A failure
    // prints the first 40 characters instead of a name of 700.
    for (const std::string &line :
         {"extern Gfx " + dl + "[];\n", "extern Lights1 " + lights + ";\n", "extern Vtx " + vertices + "[];\n",
          "\nGfx " + dl + "[] = {\n", "\nLights1 " + lights + " = gdSPDefLights1(0x00, 0x00, 0x00",
          "\nVtx " + vertices + "[] = {\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line.substr(0, 40);
}

// The row's name becomes the end of the test's name, as in cases/model.Case/small_model.
// GoogleTest therefore needs the names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(cases, model, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::test
