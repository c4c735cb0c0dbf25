// End-to-end cases of the command line: option scanning and checks, every
// diagnostic, each way of loading, and both listing forms with offsets and
// raw words. Commands without a decoder print as raw records with -i.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "main/json_document.h"

namespace tessel::test {
namespace {

// A row gives the arguments, the expected standard output, standard error and exit status, then
// file contents, which @0 and @1 in the arguments pick by position, and last the bytes of standard
// input. Status 255 goes with a diagnostic here, 1 with a listing cut short by a command that has
// no decoder. In d_odd_argument_ends_its_bytes the lone digit 2 makes the byte 02 and the 14 zeros
// make seven more, which fill one command of 8 bytes. In file_offset three bytes are skipped,
// eight are listed and the last two are too few for a command.
const cli_case cases[] = {
    // Option scanning and the checks after it.
    {"parameter_missing_g", {"-d", "-g"}, "", message("option requires a parameter: -g"), 255},
    {"parameter_missing_n", {"-n"}, "", message("option requires a parameter: -n"), 255},
    {"parameter_missing_a", {"-i", "-a"}, "", message("option requires a parameter: -a"), 255},
    {"parameter_missing_f", {"-f"}, "", message("option requires a parameter: -f"), 255},
    {"parameter_may_begin_with_dash", {"-i", "-g", "-d", "-d", R1}, "*(-d) = " + R1_TEXT + ";\n", "", 0},
    {"arguments_left_with_f", {"-f", "name", "extra"}, "", message("unrecognized option: extra"), 255},
    {"scan_stops_at_first_non_option", {"x", "-f", "name"}, "", message("specify either -f or -d"), 255},
    {"neither_f_nor_d", {"-x", "-i"}, "", message("specify either -f or -d"), 255},
    {"both_f_and_d", {"-f", "@0", "-d"}, "", message("specify either -f or -d"), 255, {""}},
    {"bad_n_0x", {"-n", "0x", "-d"}, "", message("bad number given for -n: 0x"), 255},
    {"bad_n_empty", {"-n", "", "-d"}, "", message("bad number given for -n: "), 255},
    {"bad_n_octal_9", {"-n", "09", "-d"}, "", message("bad number given for -n: 09"), 255},
    {"bad_n_binary_2", {"-n", "0b2", "-d"}, "", message("bad number given for -n: 0b2"), 255},
    {"bad_n_sign", {"-n", "-1", "-d"}, "", message("bad number given for -n: -1"), 255},
    {"bad_n_suffix", {"-n", "12a", "-d"}, "", message("bad number given for -n: 12a"), 255},
    {"n_checked_before_a", {"-a", "x", "-n", "y", "-d"}, "", message("bad number given for -n: y"), 255},
    {"bad_a", {"-a", "0b", "-d"}, "", message("bad number given for -a: 0b"), 255},
    {"last_repeat_wins", {"-i", "-n", "5", "-n", "1", "-d", R1, R2}, listing({R1_TEXT}), "", 0},
    {"n_binary", {"-i", "-n", "0b1", "-d", R1, R2}, listing({R1_TEXT}), "", 0},
    {"n_octal", {"-i", "-n", "02", "-d", R1, R2, R1}, listing({R1_TEXT, R2_TEXT}), "", 0},
    {"n_hex_upper_prefix", {"-i", "-n", "0X2", "-d", R1, R2, R1}, listing({R1_TEXT, R2_TEXT}), "", 0},
    {"n_zero", {"-n", "0", "-d", R1}, "{\n}\n", "", 0},
    // --help, -h and --version are answered only as the first argument.
    {"help_after_f_is_unrecognized", {"-f", "name", "--help"}, "", message("unrecognized option: --help"), 255},
    {"help_later_ends_the_scan", {"-i", "-h"}, "", message("specify either -f or -d"), 255},
    {"version_after_d_is_data", {"-d", "--version"}, "", message("invalid input data: -"), 255},
    {"h_as_a_parameter_is_a_path", {"-f", "-h"}, "", message("No such file or directory: -h"), 255},

    // Loading hexadecimal data.
    {"d_alone_is_empty", {"-d"}, "{\n}\n", "", 0},
    {"d_odd_digit_makes_a_byte", {"-d", "abc"}, "{\n}\n", "", 0},
    {"d_bad_character", {"-d", "0g"}, "", message("invalid input data: g"), 255},
    {"d_bad_character_checked_past_n", {"-n", "0", "-d", R1, "0g"}, "", message("invalid input data: g"), 255},
    {"d_options_after_data_are_data", {"-d", "00", "-x"}, "", message("invalid input data: -"), 255},
    {"d_options_before_data", {"-d", "-i", R1}, listing({R1_TEXT}), "", 0},
    {"d_pairs_split_over_arguments", {"-i", "-d", "12", "34", "5678", "", "9ABCDEF0"}, listing({R1_TEXT}), "", 0},
    {"d_odd_argument_ends_its_bytes",
     {"-i", "-d", "2", "00000000000000"},
     listing({"(Gfx){0x02000000, 0x00000000}"}),
     "",
     0},
    {"d_offset_skips_bytes",
     {"-i", "-p", "-a", "3", "-d", "AABBCC" + R1 + R2},
     "{\n    /* 00000003: */ " + R1_TEXT + ",\n    /* 0000000B: */ " + R2_TEXT + ",\n}\n",
     "",
     0},
    {"d_offset_wraps_negative",
     {"-i", "-p", "-a", "0x80000000", "-d", R1},
     "{\n    /* 80000000: */ " + R1_TEXT + ",\n}\n",
     "",
     0},

    // Loading files and standard input.
    {"file_missing",
     {"-f", "/nonexistent/list.bin"},
     "",
     message("No such file or directory: /nonexistent/list.bin"),
     255},
    {"file_directory", {"-f", "/"}, "", message("Is a directory: /"), 255},
    {"file_trailing_bytes_dropped",
     {"-i", "-f", "@0"},
     listing({R1_TEXT, R2_TEXT}),
     "",
     0,
     {hex(R1 + R2 + "01020304")}},
    {"file_offset",
     {"-i", "-p", "-a", "3", "-f", "@0"},
     "{\n    /* 00000003: */ " + R1_TEXT + ",\n}\n",
     "",
     0,
     {hex("AABBCC" + R1 + "0102")}},
    {"file_offset_beyond_end", {"-a", "100", "-f", "@0"}, "{\n}\n", "", 0, {hex(R1)}},
    {"file_negative_offset_skips_nothing",
     {"-i", "-p", "-a", "0xFFFFFFF8", "-f", "@0"},
     "{\n    /* FFFFFFF8: */ " + R1_TEXT + ",\n}\n",
     "",
     0,
     {hex(R1)}},
    {"file_n_limits_commands", {"-i", "-n", "1", "-f", "@0"}, listing({R1_TEXT}), "", 0, {hex(R1 + R2)}},
    {"file_last_f_wins", {"-i", "-f", "@0", "-f", "@1"}, listing({R2_TEXT}), "", 0, {hex(R1), hex(R2)}},
    {"stdin_pipe", {"-i", "-f", "-"}, listing({R1_TEXT, R2_TEXT}), "", 0, {}, hex(R1 + R2 + "FF")},
    {"stdin_pipe_offset_skips_by_reading",
     {"-i", "-p", "-a", "8", "-f", "-"},
     "{\n    /* 00000008: */ " + R2_TEXT + ",\n}\n",
     "",
     0,
     {},
     hex(R1 + R2)},
    {"stdin_pipe_offset_beyond_end", {"-a", "0x100", "-f", "-"}, "{\n}\n", "", 0, {}, hex(R1 + R2)},

    // Unrecognised commands and the listing forms.
    {"unrecognised_ends_listing", {"-d", R1}, "{\n}\n", "", 1},
    {"ignore_prints_raw_records", {"-i", "-d", R1, R2}, listing({R1_TEXT, R2_TEXT}), "", 0},
    {"dynamic_raw_record", {"-i", "-g", "glistp++", "-d", R1}, "*(glistp++) = (Gfx){0x12345678, 0x9ABCDEF0};\n", "", 0},
    {"dynamic_empty_text", {"-i", "-g", "", "-d", R1}, "*() = (Gfx){0x12345678, 0x9ABCDEF0};\n", "", 0},
    {"raw_words", {"-i", "-r", "-d", R1}, "{\n    /* 12345678 9ABCDEF0 */ " + R1_TEXT + ",\n}\n", "", 0},
    {"offsets_and_raw_words",
     {"-i", "-p", "-r", "-d", R1, R2},
     "{\n    /* 00000000: 12345678 9ABCDEF0 */ " + R1_TEXT + ",\n    /* 00000008: 02000000 00000001 */ " + R2_TEXT +
         ",\n}\n",
     "",
     0},
    {"dynamic_offsets_and_raw_words",
     {"-i", "-p", "-r", "-g", "g++", "-d", R1},
     "/* 00000000: 12345678 9ABCDEF0 */ *(g++) = " + R1_TEXT + ";\n",
     "",
     0},
};

// The fixture holds no state of its own; a row of the table reaches the test body through
// GetParam().
class front_end : public ::testing::TestWithParam<cli_case> {};

TEST_P(front_end, Case) { expect_case(GetParam(), run_case(GetParam())); }

// The row's name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits and underscores, or GoogleTest rejects the suite when it registers the tests.
INSTANTIATE_TEST_SUITE_P(cases, front_end, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Without arguments the text goes to standard error with status 255, whereas the help asked for by
// an option goes to standard output with status 0.
TEST(front_end_usage, NoArgumentsPrintsTheUsageText)
{
    process_result r = run_process(TESSEL_BIN, {});
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 255);
    std::vector<std::string> lines;
    std::istringstream in(r.err);
    // std::getline drops the newline and accepts a last line without one, so this split cannot
    // tell whether the text ends in a newline; the check at the end of the test does that.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The empty second entry keeps the place of the build date, which changes with the build and
    // is matched by a pattern below. The 0.6 is written out, so a new major or minor number needs
    // an edit here, while VersionIsTheProjectVersion derives it from TESSEL_VERSION.
    const std::vector<std::string> expected = {
        "tessel-0.6: display list disassembler",
        "",
        "usage:",
        "  tessel.f3dex [-x] [-i] [-dc] [-p] [-r] [-g <arg>] [-n <max>] [-a <offset>] { -f <file> | -d <data> }",
        "options:",
        "  -x            do not use fixed-point conversion macros",
        "  -i            do not stop at unrecognized or malformed instructions",
        "  -dc           use decimal numbers for color components",
        "  -p            print offsets",
        "  -r            print raw data",
        "  -g <arg>      generate dynamic macros with <arg> as the first argument",
        "  -n <max>      disassemble at most <max> instructions",
        "  -a <offset>   start disassembling at <offset>",
        "  -f <file>     disassemble <file>, '-' for stdin",
        "  -d <data>     disassemble hexadecimal byte codes from the command line",
    };
    // This has to stop the test on a mismatch, since the loop indexes expected by the line numbers
    // of the output and a longer text would read past its end.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The day takes two places, with a blank before a single digit, so the 5th matches as a
        // blank and a 5. regex_match covers the whole line, so text after the year fails too.
        if (i == 1)
            EXPECT_TRUE(std::regex_match(lines[i], std::regex("build date: [0-2][0-9]:[0-5][0-9]:[0-6][0-9], "
                                                              "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                              "[ 1-3][0-9] [0-9]{4}")))
                << lines[i];
        else
            EXPECT_EQ(lines[i], expected[i]);
    }
    // The output cannot be empty here, because the assertion on the number of lines has passed;
    // back() needs that.
    EXPECT_EQ(r.err.back(), '\n');
}

// The help, on standard output: the usage text's first two lines, a
// synopsis with every option, the program's microcode and GBI switch, each
// option once, and the exit statuses.
TEST(front_end_help, HelpNamesTheMicrocodeAndEveryOptionOnce)
{
    struct program_help {
        const char *binary;
        const char *program;
        // The phrase is searched for with its line break, so wrapping the help's paragraph at
        // another word fails the test.
        const char *microcode;
    };
    const program_help programs[] = {
        {TESSEL_BIN_F3D, "tessel.f3d",
         "the Fast3D microcode, as the GBI macros that\nthe platform's header gives with "
         "neither F3DEX_GBI nor F3DEX_GBI_2 defined."},
        {TESSEL_BIN, "tessel.f3dex",
         "the F3DEX microcode, as the GBI macros that\nthe platform's header gives with "
         "F3DEX_GBI defined."},
        {TESSEL_BIN_F3DEX2, "tessel.f3dex2",
         "the F3DEX2 microcode, as the GBI macros that\nthe platform's header "
         "gives with F3DEX_GBI_2 defined."},
    };
    // The heading comes from one program and is compared with the help of all three, so they must
    // agree on both lines, the build date included.
    std::string usage = run_process(TESSEL_BIN, {}).err;
    std::string heading = usage.substr(0, usage.find("usage:\n"));
    for (const program_help &p : programs) {
        for (const char *option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(p.program) + " " + option);
            process_setup setup;
            // The arguments after the option must have no effect: the help is answered from the
            // first one, and the -f that follows is not acted on.
            setup.args = {option, "-f", "ignored"};
            process_result r = run_process(p.binary, setup);
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.err, "");
            // An assertion, because the substr below starts at heading.size() and would throw
            // std::out_of_range on a shorter output.
            ASSERT_EQ(r.out.compare(0, heading.size(), heading), 0) << r.out;
            std::string program = p.program;
            // The synopsis runs from the end of the heading to the first blank line. Adding 1
            // keeps the newline that ends its last line: with a heading of 60 characters and the
            // pair of newlines at 400, the length is 341.
            EXPECT_EQ(r.out.substr(heading.size(), r.out.find("\n\n") + 1 - heading.size()),
                      "usage:\n  " + program +
                          " [-x] [-i] [-dc] [-p] [-r] [-g <arg>] [-n <max>] [-a <offset>] [--symbols <file>]... "
                          "[--name <name>] [--microcode <name>] [--json] [--segment <n>=<file>[@<offset>]]... "
                          "[--follow <address>]... "
                          "[--prefix <name>] [--whole] [--textures <dir>] { -f <file> | -d <data>... }\n  " +
                          program + " { -h | --help | --version }\n");
            // The newlines on both sides make the sentence start at the beginning of a line and
            // end with one.
            EXPECT_NE(r.out.find("\n" + program + " lists display lists of " + p.microcode + "\n"), std::string::npos);
            for (const char *described :
                 {"-x", "-i", "-dc", "-p", "-r", "-g <arg>", "-n <max>", "-a <offset>", "-f <file>", "-d <data>",
                  "--symbols <file>", "--name <name>", "--json", "-h, --help", "--version"}) {
                // The newline and two blanks tie the match to the start of an entry, so an option
                // named in the synopsis or inside another description does not count.
                std::string line = std::string("\n  ") + described;
                size_t at = r.out.find(line + " ");
                // An option may stand alone on its line, with its description below; then a
                // newline follows it in place of a blank.
                if (at == std::string::npos)
                    at = r.out.find(line + "\n");
                // This must stop the test when nothing is found: npos + 1 wraps to 0, and the
                // search below would start again from the beginning.
                ASSERT_NE(at, std::string::npos) << described;
                // The search starts one character past the first match, so it cannot find the same
                // entry again.
                EXPECT_EQ(r.out.find(line + " ", at + 1), std::string::npos) << described << " twice";
            }
            // The blank after the number keeps a status from matching the start of a longer
            // number.
            for (const char *status : {"\n  0 ", "\n  1 ", "\n  255 "})
                EXPECT_NE(r.out.find(status), std::string::npos) << status;
            EXPECT_EQ(r.out.back(), '\n');
        }
    }
}

// The version is the project's; the usage text names its major and minor
// number.
TEST(front_end_help, VersionIsTheProjectVersion)
{
    process_setup setup;
    // 0g is invalid data, which ends with status 255 when -d is acted on; status 0 here shows that
    // --version is answered before the rest is looked at.
    setup.args = {"--version", "-d", "0g"};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.out, std::string("tessel.f3dex ") + TESSEL_VERSION + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);

    std::string version = TESSEL_VERSION;
    // The inner find gives the first dot and the outer one the next: in 1.2.3 they are at 1 and 3,
    // which leaves 1.2. With a single dot the outer find returns npos and the version stays whole.
    std::string short_version = version.substr(0, version.find('.', version.find('.') + 1));
    process_result usage = run_process(TESSEL_BIN, {});
    EXPECT_EQ(usage.err.substr(0, usage.err.find('\n')), "tessel-" + short_version + ": display list disassembler");
}

// Output held in a buffer can fail as late as the final flush, so a program that left that result
// unchecked would lose its text and still exit with 0.
TEST(front_end_help, FailedWriteIsAnError)
{
    for (const char *option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        process_setup full;
        full.args = {option};
        // On Linux /dev/full opens normally and then refuses writes with ENOSPC, which gives the
        // message expected below.
        full.stdout_path = "/dev/full";
        process_result r = run_process(TESSEL_BIN, full);
        EXPECT_EQ(r.err, "tessel.f3dex: No space left on device: stdout\n");
        EXPECT_EQ(r.status, 255);

        process_setup closed;
        closed.args = {option};
        // Here there is no descriptor to write to, so the error is EBADF and not a full device.
        closed.close_stdout = true;
        r = run_process(TESSEL_BIN, closed);
        EXPECT_EQ(r.err, "tessel.f3dex: Bad file descriptor: stdout\n");
        EXPECT_EQ(r.status, 255);
    }
}

TEST(front_end_output, FailedWriteOfStandardOutputIsAnError)
{
    process_setup setup;
    // R1 has no decoder, so without -i the status would be 1 and the listing empty of commands;
    // with -i a good write would end in 0, which leaves the failed write as the cause of the 255.
    setup.args = {"-i", "-d", R1};
    setup.stdout_path = "/dev/full";
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.err, "tessel.f3dex: No space left on device: stdout\n");
    EXPECT_EQ(r.status, 255);
}

TEST(front_end_output, LongDynamicTextPrintsWhole)
{
    // The length is meant to exceed a fixed line buffer, yet stay below the 131072 bytes that
    // Linux allows for one argument with pages of 4 KiB; a much longer text could not be passed at
    // all.
    std::string first(100000, 'p');
    process_setup setup;
    setup.args = {"-i", "-p", "-r", "-g", first, "-d", R1, R2};
    process_result r = run_process(TESSEL_BIN, setup);
    // Two commands show that the text is repeated in full for the second one, whose offset is 8
    // because a command takes 8 bytes.
    EXPECT_EQ(r.out, "/* 00000000: 12345678 9ABCDEF0 */ *(" + first + ") = " + R1_TEXT + ";\n" +
                         "/* 00000008: 02000000 00000001 */ *(" + first + ") = " + R2_TEXT + ";\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// A build without the JSON library refuses --json once the options are
// read, before any input, in both modes.
TEST(front_end_json, ABuildWithoutJsonRefusesIt)
{
    // json_supported() answers for the build of this test, so the test relies on the program being
    // built with the same setting.
    if (json_supported())
        GTEST_SKIP() << "built with JSON support";
    // The first list holds a valid end command, which would be listed with status 0 if --json were
    // ignored. The second names a file that does not exist, so reading the segment before the
    // check would give another message. The type is spelled out because the loop needs one element
    // type for its braced list.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--json", "-d", "B8000000", "00000000"},
          std::vector<std::string>{"--json", "--segment", "6=/nonexistent", "--follow", "0x06000000"}}) {
        process_setup setup;
        setup.args = args;
        process_result r = run_process(TESSEL_BIN, setup);
        EXPECT_EQ(r.status, 255);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message("--json: this build of tessel has no JSON support"));
    }
}

} // namespace
} // namespace tessel::test
