// End-to-end cases of hostile input: offsets and counts at the ends of their
// range, huge argument vectors and texts, files that fail to read, standard
// streams closed or full, and every opcode with arbitrary words.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_case.h"

namespace tessel::test {
namespace {

// Drives the disassembler to the edges of what its command line and streams can carry and compares
// the results. The first table uses the same row layout as the front end cases; stream_cases adds
// closed or redirected standard streams. Later tests build inputs too large for a table row, and
// the last group feeds generated commands and checks the shape of the listing instead of its
// macros. Numbers wrap to 32 bits and are then taken as signed: 4294967297 as a count is 1, and
// 0x80000000 is negative and means no limit.
const cli_case cases[] = {
    // Offsets and counts at the ends of their range.
    {"file_offset_far_beyond_end", {"-p", "-a", "0x7FFFFFFF", "-f", "@0"}, "{\n}\n", "", 0, {hex(R1 + R2)}},
    {"pipe_offset_far_beyond_end", {"-p", "-a", "0x7FFFFFFF", "-f", "-"}, "{\n}\n", "", 0, {}, hex(R1 + R2)},
    {"d_offset_far_beyond_end", {"-a", "0x7FFFFFFF", "-d", R1, R2}, "{\n}\n", "", 0},
    {"pipe_negative_offset_skips_nothing",
     {"-i", "-p", "-a", "0x80000000", "-f", "-"},
     "{\n    /* 80000000: */ " + R1_TEXT + ",\n}\n",
     "",
     0,
     {},
     hex(R1)},
    {"offsets_wrap_past_ffffffff",
     {"-i", "-p", "-a", "0xFFFFFFFC", "-d", R1, R2},
     "{\n    /* FFFFFFFC: */ " + R1_TEXT + ",\n    /* 00000004: */ " + R2_TEXT + ",\n}\n",
     "",
     0},
    {"offset_above_32_bits_wraps",
     {"-i", "-p", "-a", "0x100000008", "-f", "@0"},
     "{\n    /* 00000008: */ " + R2_TEXT + ",\n}\n",
     "",
     0,
     {hex(R1 + R2)}},
    {"offset_of_twenty_digits_wraps",
     {"-p", "-a", "99999999999999999999", "-d"}, // 0x630FFFFF after wrapping
     "{\n}\n",
     "",
     0},
    {"n_largest_file", {"-i", "-n", "0x7FFFFFFF", "-f", "@0"}, listing({R1_TEXT, R2_TEXT}), "", 0, {hex(R1 + R2)}},
    {"n_largest_pipe", {"-i", "-n", "0x7FFFFFFF", "-f", "-"}, listing({R1_TEXT, R2_TEXT}), "", 0, {}, hex(R1 + R2)},
    {"n_largest_d", {"-i", "-n", "0x7FFFFFFF", "-d", R1, R2}, listing({R1_TEXT, R2_TEXT}), "", 0},
    {"n_negative_is_no_limit", {"-i", "-n", "0x80000000", "-d", R1, R2}, listing({R1_TEXT, R2_TEXT}), "", 0},
    {"n_above_32_bits_wraps", {"-i", "-n", "4294967297", "-d", R1, R2}, listing({R1_TEXT}), "", 0},

    // Hexadecimal data: empty and odd arguments, bad characters.
    {"d_empty_arguments_only", {"-d", "", "", ""}, "{\n}\n", "", 0},
    {"d_single_digit_arguments",
     {"-i", "-d", "2", "3", "4", "5", "6", "7", "8", "9"},
     listing({"(Gfx){0x02030405, 0x06070809}"}),
     "",
     0},
    {"d_odd_argument_bad_last_digit", {"-d", "abg"}, "", message("invalid input data: g"), 255},
    {"d_bad_first_digit_of_second_argument", {"-d", R1, "g0"}, "", message("invalid input data: g"), 255},
    {"d_high_byte", {"-d", "0\xff"}, "", message("invalid input data: \xff"), 255},
    {"d_format_directive", {"-d", "%n"}, "", message("invalid input data: %"), 255},

    // Texts that a careless format would interpret.
    {"g_format_directives", {"-i", "-g", "%s%n%x%%", "-d", R1}, "*(%s%n%x%%) = " + R1_TEXT + ";\n", "", 0},
    {"unrecognized_format_directives", {"-f", "@0", "%s%n"}, "", message("unrecognized option: %s%n"), 255, {""}},
    {"bad_n_format_directives", {"-n", "%n", "-d"}, "", message("bad number given for -n: %n"), 255},

    // Files that cannot be read, and endless ones.
    {"file_empty_path", {"-f", ""}, "", message("No such file or directory: "), 255},
    {"file_directory_with_offset", {"-a", "8", "-f", "/"}, "", message("Is a directory: /"), 255},
    {"file_read_error", {"-f", "/proc/self/mem"}, "", message("Input/output error: /proc/self/mem"), 255},
    {"file_read_error_after_seek",
     {"-a", "8", "-f", "/proc/self/mem"},
     "",
     message("Input/output error: /proc/self/mem"),
     255},
    {"file_empty_device", {"-f", "/dev/null"}, "{\n}\n", "", 0},
    {"endless_file_bounded_by_n",
     {"-r", "-n", "3", "-f", "/dev/zero"},
     listing({"/* 00000000 00000000 */ gsSPNoOp()", "/* 00000000 00000000 */ gsSPNoOp()",
              "/* 00000000 00000000 */ gsSPNoOp()"}),
     "",
     0},
    {"endless_file_seek_far",
     {"-p", "-n", "2", "-a", "0x7FFFFFF8", "-f", "/dev/zero"},
     listing({"/* 7FFFFFF8: */ gsSPNoOp()", "/* 80000000: */ gsSPNoOp()"}),
     "",
     0},
    {"endless_file_n_zero", {"-n", "0", "-f", "/dev/zero"}, "{\n}\n", "", 0},
};

// Separate from the front end fixture, so the hostile rows can be selected by their own suite
// name.
class hostile : public ::testing::TestWithParam<cli_case> {};

// Rows on endless devices finish because -n bounds the reading: with -n 3 on /dev/zero, three
// commands of 8 zero bytes are listed and the program ends. Printed offsets wrap like the parsed
// ones, so after 0xFFFFFFFC comes 0xFFFFFFFC + 8 = 0x00000004.
TEST_P(hostile, Case) { expect_case(GetParam(), run_case(GetParam())); }

INSTANTIATE_TEST_SUITE_P(cases, hostile, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(hostile_file, UnreadableFileIsAnOpenError)
{
    // The effective user matters, since root may open a file whatever its mode bits say and the
    // expected error would not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not keep root from reading";
    temp_file file(hex(R1));
    // Mode 0 denies reading to the owner as well. If chmod failed, the file would stay readable
    // and the test would prove nothing, hence the ASSERT.
    ASSERT_EQ(chmod(file.path.c_str(), 0), 0);
    process_setup setup;
    setup.args = {"-f", file.path};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message("Permission denied: " + file.path));
    EXPECT_EQ(r.status, 255);
}

// Standard streams closed or full: the exact diagnostic, once, and the
// listing nowhere else.
struct stream_case {
    const char *name;
    std::vector<std::string> args;
    // The closed mode gives the child no descriptor 0 at all, which differs from an empty pipe:
    // reading fails with an error instead of reaching the end of input.
    stdin_mode in;
    bool close_stdout;
    bool close_stderr;
    // A null pointer leaves standard output captured for comparison. With a path the output goes
    // there, so out is empty in those rows.
    const char *stdout_path;
    std::string out;
    // Empty in both rows that close standard error. There the status alone tells a failed run from
    // a good one.
    std::string err;
    int status;
};

// Prints the row's name in failure messages in place of the struct's raw bytes.
std::ostream &operator<<(std::ostream &os, const stream_case &c) { return os << c.name; }

// A closed stream matters at the moment it is used. Standard input is not touched with -n 0 or -d,
// so those rows succeed. An empty dynamic listing has no text to write and gives 0 even with
// standard output closed, whereas a static one would at least need its braces. When an error comes
// before the listing, that error is reported and not the state of standard output.
const stream_case stream_cases[] = {
    {"stdin_closed",
     {"-f", "-"},
     stdin_mode::closed,
     false,
     false,
     nullptr,
     "",
     message("Bad file descriptor: stdin"),
     255},
    {"stdin_closed_while_skipping",
     {"-a", "8", "-f", "-"},
     stdin_mode::closed,
     false,
     false,
     nullptr,
     "",
     message("Bad file descriptor: stdin"),
     255},
    {"stdin_closed_not_read_for_n_zero",
     {"-n", "0", "-f", "-"},
     stdin_mode::closed,
     false,
     false,
     nullptr,
     "{\n}\n",
     "",
     0},
    {"stdin_closed_unused_by_d",
     {"-i", "-d", R1},
     stdin_mode::closed,
     false,
     false,
     nullptr,
     listing({R1_TEXT}),
     "",
     0},
    {"stdout_closed",
     {"-i", "-d", R1},
     stdin_mode::pipe,
     true,
     false,
     nullptr,
     "",
     message("Bad file descriptor: stdout"),
     255},
    {"stdout_closed_dynamic",
     {"-i", "-g", "g", "-d", R1},
     stdin_mode::pipe,
     true,
     false,
     nullptr,
     "",
     message("Bad file descriptor: stdout"),
     255},
    {"stdout_closed_empty_dynamic_listing_writes_nothing",
     {"-g", "g", "-d"},
     stdin_mode::pipe,
     true,
     false,
     nullptr,
     "",
     "",
     0},
    {"stdout_closed_error_before_listing",
     {"-d", "0g"},
     stdin_mode::pipe,
     true,
     false,
     nullptr,
     "",
     message("invalid input data: g"),
     255},
    {"stdout_closed_and_stdin_closed",
     {"-f", "-"},
     stdin_mode::closed,
     true,
     false,
     nullptr,
     "",
     message("Bad file descriptor: stdin"),
     255},
    {"stderr_closed_error", {"-d", "0g"}, stdin_mode::pipe, false, true, nullptr, "", "", 255},
    {"stderr_closed_listing", {"-i", "-d", R1}, stdin_mode::pipe, false, true, nullptr, listing({R1_TEXT}), "", 0},
    {"stdout_full_dynamic",
     {"-i", "-g", "g", "-d", R1},
     stdin_mode::pipe,
     false,
     false,
     "/dev/full",
     "",
     message("No space left on device: stdout"),
     255},
    {"stdout_full_error_before_listing",
     {"-n", "x", "-d"},
     stdin_mode::pipe,
     false,
     false,
     "/dev/full",
     "",
     message("bad number given for -n: x"),
     255},
};

class hostile_streams : public ::testing::TestWithParam<stream_case> {};

TEST_P(hostile_streams, Case)
{
    const stream_case &c = GetParam();
    // When the tests run the program under a wrapper, closing standard error would disturb the
    // wrapper itself, so these rows are skipped.
    if (c.close_stderr && !wrapper_words().empty())
        GTEST_SKIP() << "the wrapper needs standard error to start";
    process_setup setup;
    setup.args = c.args;
    setup.in = c.in;
    setup.close_stdout = c.close_stdout;
    setup.close_stderr = c.close_stderr;
    // The pointer refers to a string literal in the table, so it stays valid for the whole run.
    setup.stdout_path = c.stdout_path;
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(cases, hostile_streams, ::testing::ValuesIn(stream_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// With standard output closed, the file opened for reading takes its
// descriptor; the listing must not end up in that file.
TEST(hostile_streams_file, ClosedStdoutLeavesTheInputFileAlone)
{
    temp_file file(hex(R1 + R2));
    process_setup setup;
    setup.args = {"-i", "-f", file.path};
    setup.close_stdout = true;
    process_result r = run_process(TESSEL_BIN, setup);
    // POSIX open() returns the lowest free descriptor, which is 1 here. If the program took that
    // number for its standard output, the write would go to the input file or fail with another
    // message.
    EXPECT_EQ(r.err, message("Bad file descriptor: stdout"));
    EXPECT_EQ(r.status, 255);
    std::FILE *f = std::fopen(file.path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The file should hold 16 bytes. The larger buffer lets text appended to it show up in the
    // comparison instead of being cut away.
    char buf[64];
    size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    // The string is built with an explicit length because the commands contain zero bytes, which
    // would end a C string early.
    EXPECT_EQ(std::string(buf, n), hex(R1 + R2));
}

// A listing of several output blocks to a full device fails with one
// diagnostic, not one per block.
TEST(hostile_streams_file, LargeListingToFullDeviceFailsOnce)
{
    process_setup setup;
    setup.args = {"-i", "-f", "-"};
    // 40000 commands at 35 characters a line make about 1.4 million characters of listing, far
    // more than a usual output buffer, so writes fail while the listing is still being produced
    // and not just at the end.
    for (int i = 0; i < 40000; ++i)
        setup.input += hex(R1);
    setup.stdout_path = "/dev/full";
    process_result r = run_process(TESSEL_BIN, setup);
    // An exact comparison, so a second copy of the message would fail the test.
    EXPECT_EQ(r.err, message("No space left on device: stdout"));
    EXPECT_EQ(r.status, 255);
}

// Huge argument vectors and texts.
TEST(hostile_arguments, FortyThousandDataArguments)
{
    process_setup setup;
    setup.args = {"-i", "-p", "-d"};
    std::string expected = "{\n";
    for (int i = 0; i < 40000; ++i) {
        setup.args.push_back(R1);
        char offset[16];
        // Commands are 8 bytes long, so the last offset is 8 * 39999 = 0x0004E1F8. Eight digits
        // and the terminator fit the 16 characters.
        std::snprintf(offset, sizeof offset, "%08X", 8 * i);
        expected += "    /* " + std::string(offset) + ": */ " + R1_TEXT + ",\n";
    }
    expected += "}\n";
    process_result r = run_process(TESSEL_BIN, setup);
    // One line for each command and two for the braces. This count fails with a readable number
    // where the comparison below just says that the texts differ.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 40002);
    // EXPECT_TRUE keeps googletest from printing two texts of several megabytes on failure, which
    // EXPECT_EQ would do.
    EXPECT_TRUE(r.out == expected) << "the listing of 40000 commands differs";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(hostile_arguments, TwentyThousandRepeatedOptions)
{
    process_setup setup;
    // Each round adds two options and the parameter of -g, so 30000 arguments stand before -d.
    for (int i = 0; i < 10000; ++i) {
        setup.args.push_back("-i");
        setup.args.push_back("-g");
        // The last round has i = 9999 and passes odd, which must win over the 9999 texts before
        // it.
        setup.args.push_back(i % 2 == 0 ? "even" : "odd");
    }
    setup.args.push_back("-d");
    setup.args.push_back(R1);
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.out, "*(odd) = " + R1_TEXT + ";\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Twelve lines of over 100,000 characters each: more than one output block,
// every line whole.
TEST(hostile_arguments, LongDynamicTextOverManyBlocks)
{
    std::string first(100000, 'q');
    process_setup setup;
    setup.args = {"-i", "-g", first, "-d"};
    std::string expected;
    for (int i = 0; i < 12; ++i) {
        // Alternating the two commands makes a lost, repeated or swapped line change the expected
        // text.
        setup.args.push_back(i % 2 == 0 ? R1 : R2);
        expected += "*(" + first + ") = " + (i % 2 == 0 ? R1_TEXT : R2_TEXT) + ";\n";
    }
    process_result r = run_process(TESSEL_BIN, setup);
    // The sizes are compared first so that a cut listing shows how much is missing. Each line has
    // 100000 + 37 characters, and twelve of them make 1200444.
    EXPECT_EQ(r.out.size(), expected.size());
    EXPECT_TRUE(r.out == expected) << "the long lines differ";
    EXPECT_EQ(r.status, 0);
}

// Every opcode but the two that end the list, with arbitrary words, and
// runs that fold: with -i -p -r the listing has one comment per command, in
// order, holding that command's offset and words, whatever the decoders and
// recognisers make of them.
std::string arbitrary_commands()
{
    // The runs hold 7, 6, 3 and 3 commands, each written as two words. They come first, so folding
    // is tried on well-formed input before the arbitrary commands begin.
    const char *runs[] = {
        "FD100000 06000000 F5100000 07014050 E6000000 00000000 F3000000 073FF100 "
        "E7000000 00000000 F5101000 00014050 F2000000 0007C07C", // a texture block load
        "FD100000 06002000 E8000000 00000000 F5000100 07000000 E6000000 00000000 "
        "F0000000 0703C000 E7000000 00000000",                   // a palette load
        "E42801E0 00000000 B4000000 00000000 B3000000 04000400", // a texture rectangle
        "BC000002 80000040 03860010 06000008 03880010 06000000", // one light
    };
    std::string bytes;
    for (const char *run : runs)
        bytes += hex(run);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    uint32_t state = 12345;
    auto next = [&state] {
        // Unsigned arithmetic wraps modulo 2 to the 32 by definition; with a signed type the
        // overflow would be undefined.
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after short
        // periods. The first state is 0xD3DC167E, so the first byte is 0xDC.
        return static_cast<unsigned char>(state >> 16);
    };
    // Eight rounds of 254 opcodes add 2032 commands to the 19 of the runs, 2051 in total.
    for (int round = 0; round < 8; ++round) {
        for (int opcode = 0; opcode < 256; ++opcode) {
            // Either opcode would end the listing before the commands behind it, and the count of
            // comments would no longer match the input.
            if (opcode == 0xB8 || opcode == 0x06)
                continue;
            bytes += static_cast<char>(opcode);
            // Seven bytes complete the 8-byte command. Round 0 fills them with zeros and round 1
            // with 0xFF, the two ends of each field; the other six rounds draw on the generator,
            // whose state runs on, so the rounds differ.
            for (int i = 0; i < 7; ++i)
                bytes += static_cast<char>(round == 0 ? 0 : round == 1 ? 0xFF : next());
        }
    }
    return bytes;
}

// A newline at the end of the text does not produce an extra empty line, so the result can be
// counted directly.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves this function but not the
// calling test, which is why both callers make this their last step.
void expect_one_comment_per_command(const std::string &bytes, const std::vector<std::string> &lines,
                                    const std::string &indent)
{
    size_t commands = bytes.size() / 8;
    // Guards the indexing of lines in the loop and catches a command that a fold swallowed without
    // leaving its comment.
    ASSERT_EQ(lines.size(), commands);
    // The groups capture the offset and the two words. The text after the comment is optional,
    // since a command taken into a fold may leave just its comment on the line; where there is
    // text it must be printable ASCII.
    const std::regex shape(indent + "/\\* ([0-9A-F]{8}): ([0-9A-F]{8}) ([0-9A-F]{8}) \\*/( [ -~]+)?");
    for (size_t k = 0; k < commands; ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[k], m, shape)) << "line " << k << ": " << lines[k];
        char expected[32];
        // Builds a big-endian word from four bytes, so 12 34 56 78 becomes 0x12345678. The cast to
        // unsigned char is needed where char is signed: 0xFF would otherwise be -1, which the
        // braces do not allow to convert to uint32_t.
        auto word = [&](size_t at) {
            return (uint32_t{static_cast<unsigned char>(bytes[at])} << 24) |
                   (uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 16) |
                   (uint32_t{static_cast<unsigned char>(bytes[at + 2])} << 8) |
                   uint32_t{static_cast<unsigned char>(bytes[at + 3])};
        };
        // Command k starts at byte 8 * k and its second word 4 bytes later. For k = 1 that is
        // offset 00000008 with words at 8 and 12. The text has 27 characters and fits the buffer
        // with its terminator.
        std::snprintf(expected, sizeof expected, "%08X: %08X %08X", static_cast<unsigned>(8 * k), word(8 * k),
                      word(8 * k + 4));
        ASSERT_EQ(m[1].str() + ": " + m[2].str() + " " + m[3].str(), expected) << "line " << k;
    }
}

TEST(hostile_commands, StaticListingHasOneCommentPerCommand)
{
    std::string bytes = arbitrary_commands();
    // The first member takes the arguments and the second the bytes fed to standard input, which
    // -f - reads. Without -i the first unrecognized command would end the listing.
    process_setup setup{{"-i", "-p", "-r", "-f", "-"}, bytes};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> lines = lines_of(r.out);
    // Needed before the first and last lines are read and stripped below; with fewer than two
    // lines the iterator range would be invalid.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "{");
    EXPECT_EQ(lines.back(), "}");
    // Removes the braces so that what is left corresponds to the commands one to one.
    expect_one_comment_per_command(bytes, {lines.begin() + 1, lines.end() - 1}, "    ");
}

TEST(hostile_commands, DynamicListingHasOneCommentPerCommand)
{
    std::string bytes = arbitrary_commands();
    // Adds -x and -dc to the -g form, so the same commands also pass through the printing without
    // fixed-point macros and with decimal colors.
    process_setup setup{{"-i", "-x", "-dc", "-p", "-r", "-g", "gp++", "-f", "-"}, bytes};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    // The dynamic form has neither braces nor indentation, so the lines are passed on unchanged
    // with an empty indent.
    expect_one_comment_per_command(bytes, lines_of(r.out), "");
}

} // namespace
} // namespace tessel::test
