// --json on the command line: the refusals, errors that leave standard
// output empty, and whole documents of small lists, which show the
// document's shape member by member.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_case.h"
#include "cli/process.h"

namespace tessel::test {
namespace {

// Runs the built programs with --json and compares standard output, standard error and the exit
// status with literal expectations. Each test puts arguments into a process_setup, hands it to
// run_process and reads the three results back. The refusals and the whole documents are tables
// walked by one loop, so a new case is a new row. The failed writes and the odd file name need a
// special device or a renamed file, so those tests prepare their runs themselves.
struct refusal_case {
    std::vector<std::string> args;
    // The whole of standard error with its newline, as it is compared for equality and not
    // searched.
    std::string err;
};

TEST(json_option, RefusalsEndWithStatus255AndNothingListed)
{
    // The rows also settle which complaint wins. An empty name after -g still counts as -g given,
    // and bad data is quoted from the first character that does not fit, so "0g" is reported as
    // "g". The last row asks for segment 7, the top byte of 0x07000000, while only segment 6 is
    // given.
    const refusal_case cases[] = {
        {{"--json", "-g", "glistp++", "-d", R1}, "tessel.f3dex: --json cannot be used with -g\n"},
        {{"-g", "glistp++", "--json", "-i", "-d", R1}, "tessel.f3dex: --json cannot be used with -g\n"},
        {{"--json", "-g", "", "-f", "-"}, "tessel.f3dex: --json cannot be used with -g\n"},
        // In the model mode -g is refused as every option the model does not take.
        {{"--json", "-g", "p", "--segment", "6=x", "--follow", "0"}, "tessel.f3dex: --follow cannot be used with -g\n"},
        {{"--json"}, "tessel.f3dex: specify either -f or -d\n"},
        {{"--json", "-d", "0g"}, "tessel.f3dex: invalid input data: g\n"},
        {{"--json", "-f", "/nonexistent/list.bin"}, "tessel.f3dex: No such file or directory: /nonexistent/list.bin\n"},
        {{"--json", "--segment", "6=" + std::string(TESSEL_EXAMPLES) + "/model.bin", "--follow", "0x07000000"},
         "tessel.f3dex: entry 0x07000000 lies outside every segment given\n"},
    };
    for (const refusal_case &c : cases) {
        process_setup setup;
        setup.args = c.args;
        process_result r = run_process(TESSEL_BIN, setup);
        // A trace labels only the failures raised while it is in scope, so it has to stand before
        // the checks.
        SCOPED_TRACE(c.err);
        // Not even the document's head may appear, or a reader of the output would be left with
        // half a document.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
        // 255 keeps these errors apart from 1, the status of a listing that stops at a command it
        // cannot read.
        EXPECT_EQ(r.status, 255);
    }
}

TEST(json_option, FailedWriteIsAnError)
{
    // One run for the listing mode and one for the model mode. The first element spells out its
    // type because a range-for over a braced list deduces the element type from it; the second can
    // then stay a plain list.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--json", "-i", "-d", R1},
          {"--json", "--segment", "6=" + std::string(TESSEL_EXAMPLES) + "/model.bin", "--follow", "0x06000000"}}) {
        process_setup setup;
        setup.args = args;
        // On Linux this device opens normally and fails every write with "no space left", so the
        // error arises only once the document is being written out.
        setup.stdout_path = "/dev/full";
        process_result r = run_process(TESSEL_BIN, setup);
        // Searched for rather than compared whole, so other text on standard error does not fail
        // the test.
        EXPECT_NE(r.err.find("tessel.f3dex: No space left on device: stdout\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.status, 255);
    }
}

// Paths and names of any bytes: each byte that is not UTF-8 comes as
// U+FFFD, and the document is JSON still.
TEST(json_option, TextsThatAreNotUtf8ComeReplaced)
{
    // U+FFFD in UTF-8: the one bad byte of the name becomes these three in the document.
    const std::string replaced = "\xEF\xBF\xBD";
    // A single end of display list, so the listing itself ends with status 0 and only the file
    // name is out of the ordinary.
    temp_file list(hex("B800000000000000"));
    // The byte 0xFF occurs nowhere in valid UTF-8.
    std::string odd = list.path + "\xFF";
    ASSERT_EQ(std::rename(list.path.c_str(), odd.c_str()), 0);
    process_setup setup;
    setup.args = {"--json", "-f", odd};
    process_result r = run_process(TESSEL_BIN, setup);
    // Renamed back before the checks, so that list.path names the file again when the temp_file
    // goes out of scope, whatever the checks find.
    std::rename(odd.c_str(), list.path.c_str());
    EXPECT_NE(r.out.find("\"file\":\"" + list.path + replaced + "\""), std::string::npos) << r.out;
    EXPECT_EQ(r.status, 0);

    // A prefix begins the objects' names in C, so one that is no name's
    // start is refused before anything is written.
    setup.args = {"--json",   "--prefix",  "\xFF", "--segment", std::string("6=") + TESSEL_EXAMPLES + "/model.bin",
                  "--follow", "0x06000000"};
    // The setup is used a second time with only its arguments replaced.
    r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 255);
}

// The program matters twice: it is named in the document's head and gives the microcode when
// --microcode is absent.
struct document_case {
    const char *program;
    std::vector<std::string> args;
    std::string out;
    // Equals the "status" member of the document. In the f3dex2 row -a 8 skips one command, the
    // vertex load is listed at offset 8, and the unreadable command at 16 gives status 1 and fills
    // "stopped_at".
    int status;
};

// Whole documents: the head, one record a line, the status and where the
// listing stopped; offsets as -p prints them, -a included.
TEST(json_option, DocumentsOfSmallLists)
{
    // clang-format off
    const document_case cases[] = {
        {TESSEL_BIN,
         {"--json", "-d", "0400103F06000000", "B800000000000000"},
         R"j({"mode":"listing","program":"tessel.f3dex","version":")j" TESSEL_VERSION R"j(","microcode":"f3dex","options":{"ignore_errors":false,"q_macros":true,"decimal_colors":false,"offsets":false,"raw_words":false,"symbols":[],"start_offset":0,"max_commands":null,"file":null,"name":null},"records":[)j" "\n"
         R"j({"offset":0,"words":[[67113023,100663296]],"id":110,"macro":"gsSPVertex","args":[{"value":100663296,"text":"0x06000000","marked":false},{"value":4,"text":"4","marked":false},{"value":0,"text":"0","marked":false}],"references":[{"address":100663296,"kind":"vertices"}],"text":"gsSPVertex(0x06000000, 4, 0)","lines":["    gsSPVertex(0x06000000, 4, 0),"]},)j" "\n"
         R"j({"offset":8,"words":[[3087007744,0]],"id":79,"macro":"gsSPEndDisplayList","args":[],"references":[],"text":"gsSPEndDisplayList()","lines":["    gsSPEndDisplayList(),"]})j" "\n"
         R"j(],"status":0,"stopped_at":null})j" "\n",
         0},
        {TESSEL_BIN_F3DEX2,
         {"--json", "-p", "-a", "8", "-d", "0000000000000000", "0100400806000000", "123456789ABCDEF0"},
         R"j({"mode":"listing","program":"tessel.f3dex2","version":")j" TESSEL_VERSION R"j(","microcode":"f3dex2","options":{"ignore_errors":false,"q_macros":true,"decimal_colors":false,"offsets":true,"raw_words":false,"symbols":[],"start_offset":8,"max_commands":null,"file":null,"name":null},"records":[)j" "\n"
         R"j({"offset":8,"words":[[16793608,100663296]],"id":110,"macro":"gsSPVertex","args":[{"value":100663296,"text":"0x06000000","marked":false},{"value":4,"text":"4","marked":false},{"value":0,"text":"0","marked":false}],"references":[{"address":100663296,"kind":"vertices"}],"text":"gsSPVertex(0x06000000, 4, 0)","lines":["    /* 00000008: */ gsSPVertex(0x06000000, 4, 0),"]})j" "\n"
         R"j(],"status":1,"stopped_at":{"offset":16,"words":[305419896,2596069104]}})j" "\n",
         1},
        {TESSEL_BIN,
         {"--json", "--microcode", "f3dex2", "--name", "dl", "-n", "1", "-r", "-i", "-x", "-dc", "-d", "12345678", "9ABCDEF0", "B8"},
         R"j({"mode":"listing","program":"tessel.f3dex","version":")j" TESSEL_VERSION R"j(","microcode":"f3dex2","options":{"ignore_errors":true,"q_macros":false,"decimal_colors":true,"offsets":false,"raw_words":true,"symbols":[],"start_offset":0,"max_commands":1,"file":null,"name":"dl"},"records":[)j" "\n"
         R"j({"offset":0,"words":[[305419896,2596069104]],"id":0,"macro":"Gfx","args":[{"value":305419896,"text":"0x12345678","marked":false},{"value":2596069104,"text":"0x9ABCDEF0","marked":false}],"references":[],"text":"(Gfx){0x12345678, 0x9ABCDEF0}","lines":["    /* 12345678 9ABCDEF0 */ (Gfx){0x12345678, 0x9ABCDEF0},"]})j" "\n"
         R"j(],"status":0,"stopped_at":null})j" "\n",
         0},
        {TESSEL_BIN,
         {"--json", "-d"},
         R"j({"mode":"listing","program":"tessel.f3dex","version":")j" TESSEL_VERSION R"j(","microcode":"f3dex","options":{"ignore_errors":false,"q_macros":true,"decimal_colors":false,"offsets":false,"raw_words":false,"symbols":[],"start_offset":0,"max_commands":null,"file":null,"name":null},"records":[],"status":0,"stopped_at":null})j" "\n",
         0},
    };
    // clang-format on
    for (const document_case &c : cases) {
        process_setup setup;
        setup.args = c.args;
        process_result r = run_process(c.program, setup);
        // Labels a failure with the argument after --json, so every row needs at least two
        // arguments.
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(r.out, c.out);
        // Holds for the row with status 1 too: where the listing stopped is told in the document,
        // not on standard error.
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, c.status);
    }
}

} // namespace
} // namespace tessel::test
