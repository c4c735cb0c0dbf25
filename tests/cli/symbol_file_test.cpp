// Reading symbol files: the line forms that count and those that are
// errors with their line numbers, comments of both kinds, the size
// attribute, several files, an empty and a missing file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "main/symbol_file.h"

namespace tessel::test {
namespace {

struct parsed {
    int status;
    size_t bad_line;
    std::vector<std::string> symbols; // "name address size"
};

parsed parse(const std::string &text)
{
    vector entries;
    vector_init(&entries, sizeof(symbol_entry));
    parsed p{};
    p.status = parse_symbols(text.data(), text.size(), &entries, &p.bad_line);
    for (uint64_t i = 0; i < entries.size; ++i) {
        const auto &e = *static_cast<const symbol_entry *>(vector_at(&entries, i));
        char where[32];
        std::snprintf(where, sizeof where, " %X %X", e.address, e.size);
        p.symbols.push_back(std::string(e.name, e.name_length) + where);
    }
    vector_free(&entries);
    return p;
}

TEST(symbol_file, LinesThatCount)
{
    parsed p = parse("bob_dl = 0x07002C38;\n"
                     "  \tvtx_1=117440512 ;  \r\n"
                     "\n"
                     "// a comment line\n"
                     "/* a comment\n   over lines */ octal = 010; /* and after */\n"
                     "_tex = 0b101; // type:data size:0x40 align:8\n"
                     "lights = 0x06000000; // size:24\n"
                     "notsize = 1; // nosize:4 size:\n");
    EXPECT_EQ(p.status, 1); // "size:" without a number
    EXPECT_EQ(p.bad_line, 9u);
    std::vector<std::string> expected = {"bob_dl 7002C38 0", "vtx_1 7000000 0", "octal 8 0", "_tex 5 40",
                                         "lights 6000000 18"};
    EXPECT_EQ(p.symbols, expected);
}

TEST(symbol_file, BadLinesAndTheirNumbers)
{
    const struct {
        const char *text;
        size_t line;
    } cases[] = {
        {"a = 1;\n1a = 2;\n", 2},           // not an identifier
        {"a = 1\n", 1},                     // no semicolon
        {"a 1;\n", 1},                      // no equals sign
        {"a = ;\n", 1},                     // no value
        {"a = 0x;\n", 1},                   // a prefix without digits
        {"a = 12a;\n", 1},                  // not a number
        {"a = -1;\n", 1},                   // no sign
        {"a = 1; b = 2;\n", 1},             // two on a line
        {"\n\n/* x */ a.b = 1;\n", 3},      // a dot in the name
        {"a = 1; // size:0x\n", 1},         // a bad size
        {"a = 1;\n/* open\n\na = 1;\n", 2}, // a comment that never ends
    };
    for (const auto &c : cases) {
        parsed p = parse(c.text);
        EXPECT_EQ(p.status, c.line == 0 ? 0 : 1) << c.text;
        EXPECT_EQ(p.bad_line, c.line) << c.text;
    }
}

TEST(symbol_file, FilesInOrderEmptyAndMissing)
{
    temp_file first("a = 0x100; // size:0x10\nb = 0x200;\n"), second("c = 0x100;\n"), empty("");
    const char *paths[] = {first.path.c_str(), empty.path.c_str(), second.path.c_str()};
    symbol_table t;
    symbol_table_init(&t);
    ASSERT_EQ(load_symbol_files(&t, paths, 3, "tessel.f3dex"), 0);
    ASSERT_EQ(t.count, 3u);
    const char *name = nullptr;
    uint32_t length = 0;
    ASSERT_TRUE(symbol_name_at(t, 0x100, &name, &length));
    EXPECT_EQ(std::string(name, length), "a"); // the first file's comes first
    EXPECT_STREQ(symbol_holding(t, 0x10F)->name, "a");
    symbol_table_free(&t);

    testing::internal::CaptureStderr();
    const char *missing[] = {"/nonexistent/symbols.txt"};
    EXPECT_EQ(load_symbol_files(&t, missing, 1, "tessel.f3dex"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tessel.f3dex: No such file or directory: /nonexistent/symbols.txt\n");

    temp_file bad("a = 1;\n\nb = x;\n");
    const char *bad_paths[] = {first.path.c_str(), bad.path.c_str()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(load_symbol_files(&t, bad_paths, 2, "tessel.f3dex"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tessel.f3dex: " + bad.path + ":3: bad symbol line\n");
}

} // namespace
} // namespace tessel::test
