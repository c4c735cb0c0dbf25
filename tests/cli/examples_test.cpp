// The sample display lists in examples/: each one's listing must stay
// exactly the one kept beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process.h"

namespace tessel::test {
namespace {

// Reads the whole file in binary mode, so that the comparison with the program's output is byte
// for byte. A file that cannot be opened gives an empty string, not an error; the test checks for
// that.
std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct example {
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    std::vector<std::string> options;
    const char *list;    // the display list's bytes
    const char *listing; // its expected listing
};

// GoogleTest prints a parameter through this operator.
std::ostream &operator<<(std::ostream &os, const example &e) { return os << e.name; }

// Rows may share a display list: sprite.bin and model.bin each serve two, so changing either
// affects two kept listings.
const example examples[] = {
    {"triangles", {}, "triangles.bin", "triangles.txt"},
    {"model", {}, "model.bin", "model.txt"},
    {"sprite", {}, "sprite.bin", "sprite.txt"},
    {"sprite_dynamic_offsets_raw", {"-p", "-r", "-g", "glistp++"}, "sprite.bin", "sprite.dynamic.txt"},
    {"scene", {}, "scene.bin", "scene.txt"},
    {"model_named", {"--symbols", "@model.symbols", "--name", "model_dl"}, "model.bin", "model.named.txt"},
};

class examples_test : public ::testing::TestWithParam<example> {};

TEST_P(examples_test, ListingIsTheOneKept)
{
    const example &e = GetParam();
    process_setup setup;
    // "@file" is a file of the examples.
    for (const std::string &option : e.options)
        setup.args.push_back(option[0] == '@' ? std::string(TESSEL_EXAMPLES) + "/" + option.substr(1) : option);
    setup.args.push_back("-f");
    setup.args.push_back(std::string(TESSEL_EXAMPLES) + "/" + e.list);
    process_result r = run_process(TESSEL_BIN, setup);
    std::string expected = read_file(std::string(TESSEL_EXAMPLES) + "/" + e.listing);
    // Stops here if the kept listing is missing or empty; otherwise a program that printed nothing
    // would match it.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(samples, examples_test, ::testing::ValuesIn(examples),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessel::test
