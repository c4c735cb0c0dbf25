// The three programs print their own names: the first word of every
// diagnostic and the name in line 4 of the usage text, which is the only
// line that differs between them; also when a program is started under
// another name, through a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process.h"

namespace tessel::test {
namespace {

struct program_case {
    const char *name;      // the program's own name
    const char *binary;    // its file in the build
    const char *link_name; // a name to start it under, null for its own
};

// clang-format off
const program_case cases[] = {
    {"tessel.f3d", TESSEL_BIN_F3D, nullptr},
    {"tessel.f3dex", TESSEL_BIN, nullptr},
    {"tessel.f3dex2", TESSEL_BIN_F3DEX2, nullptr},
    {"tessel.f3d", TESSEL_BIN_F3D, "tessel.f3dex"},
    {"tessel.f3dex", TESSEL_BIN, "tessel.f3dex2"},
    {"tessel.f3dex2", TESSEL_BIN_F3DEX2, "disassembler"},
};
// clang-format on

// A folder with a link to a program, removed with the object.
struct linked_program {
    std::string folder;
    std::string path;
    linked_program(const char *binary, const char *link_name)
    {
        char name[] = "/tmp/tessel-names-XXXXXX";
        if (mkdtemp(name) == nullptr)
            std::abort();
        folder = name;
        path = folder + "/" + link_name;
        if (symlink(binary, path.c_str()) != 0)
            std::abort();
    }
    ~linked_program()
    {
        unlink(path.c_str());
        rmdir(folder.c_str());
    }
    linked_program(const linked_program &) = delete;
    linked_program &operator=(const linked_program &) = delete;
};

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

process_result run(const program_case &c, const std::vector<std::string> &args, const char *stdout_path = nullptr)
{
    process_setup setup;
    setup.args = args;
    setup.stdout_path = stdout_path;
    if (c.link_name == nullptr)
        return run_process(c.binary, setup);
    linked_program link(c.binary, c.link_name);
    return run_process(link.path.c_str(), setup);
}

std::ostream &operator<<(std::ostream &os, const program_case &c)
{
    return os << c.name << " started as " << (c.link_name != nullptr ? c.link_name : c.name);
}

class program_names : public ::testing::TestWithParam<program_case> {};

TEST_P(program_names, DiagnosticsBeginWithTheProgramsOwnName)
{
    const std::string name = GetParam().name;
    const struct {
        std::vector<std::string> args;
        std::string err;
        const char *stdout_path = nullptr;
    } diagnostics[] = {
        {{"-x"}, name + ": specify either -f or -d\n"},
        {{"-n"}, name + ": option requires a parameter: -n\n"},
        {{"-n", "0x", "-d"}, name + ": bad number given for -n: 0x\n"},
        {{"-f", "/nonexistent/list.bin"}, name + ": No such file or directory: /nonexistent/list.bin\n"},
        {{"-d", "0g"}, name + ": invalid input data: g\n"},
        {{"-i", "-d", "123456789ABCDEF0"}, name + ": No space left on device: stdout\n", "/dev/full"},
    };
    for (const auto &d : diagnostics) {
        process_result r = run(GetParam(), d.args, d.stdout_path);
        EXPECT_EQ(r.err, d.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 255);
    }
}

// The usage text of tessel.f3dex with the program's name in line 4; the
// three are built from one library, so even line 2's time is the same.
TEST_P(program_names, UsageDiffersOnlyInTheName)
{
    std::vector<std::string> expected = lines_of(run_process(TESSEL_BIN, {}).err);
    ASSERT_EQ(expected.size(), 15u);
    const std::string f3dex_name = "  tessel.f3dex";
    ASSERT_EQ(expected[3].rfind(f3dex_name + " [-x] ", 0), 0u);
    expected[3] = "  " + std::string(GetParam().name) + expected[3].substr(f3dex_name.size());
    process_result r = run(GetParam(), {});
    EXPECT_EQ(r.status, 255);
    std::vector<std::string> lines = lines_of(r.err);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(cases, program_names, ::testing::ValuesIn(cases), [](const auto &info) {
    const program_case &c = info.param;
    std::string name = std::string(c.name) + (c.link_name != nullptr ? std::string("_as_") + c.link_name : "");
    for (char &ch : name)
        ch = ch == '.' ? '_' : ch;
    return name;
});

} // namespace
} // namespace tessel::test
