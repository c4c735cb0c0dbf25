// --json on the command line: the refusals, errors that leave standard
// output empty, and whole documents of small lists, which show the
// document's shape member by member.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_case.h"
#include "cli/process.h"

namespace tessel::test {
namespace {

struct refusal_case {
    std::vector<std::string> args;
    std::string err;
};

TEST(json_option, RefusalsEndWithStatus255AndNothingListed)
{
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
        SCOPED_TRACE(c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, 255);
    }
}

TEST(json_option, FailedWriteIsAnError)
{
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--json", "-i", "-d", R1},
          {"--json", "--segment", "6=" + std::string(TESSEL_EXAMPLES) + "/model.bin", "--follow", "0x06000000"}}) {
        process_setup setup;
        setup.args = args;
        setup.stdout_path = "/dev/full";
        process_result r = run_process(TESSEL_BIN, setup);
        EXPECT_NE(r.err.find("tessel.f3dex: No space left on device: stdout\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.status, 255);
    }
}

} // namespace
} // namespace tessel::test
