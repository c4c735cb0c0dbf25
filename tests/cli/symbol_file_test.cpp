// Reading symbol files: the line forms that count and those that are
// errors with their line numbers, comments of both kinds, the size and
// type attributes, several files, an empty and a missing file, and a pipe.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "cli/cli_case.h"
#include "main/symbol_file.h"

namespace tessel::test {
namespace {

struct parsed {
    int status;
    size_t bad_line;
    std::vector<std::string> symbols; // "name address size", and " type" when it has one ("?": not known)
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
        std::string symbol = std::string(e.name, e.name_length) + where;
        if (e.type != TYPE_NONE)
            symbol.append(" ").append(type_name(e.type));
        p.symbols.push_back(symbol);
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
    std::vector<std::string> expected = {"bob_dl 7002C38 0", "vtx_1 7000000 0", "octal 8 0", "_tex 5 40 ?",
                                         "lights 6000000 18"};
    EXPECT_EQ(p.symbols, expected);
}

// type:T beside size:N in either order, blanks between, other attributes
// ignored; of two, the first counts.
TEST(symbol_file, AttributesInEitherOrder)
{
    parsed p = parse("a = 1; // type:Lights1 size:0x18\n"
                     "b = 2; //size:0x18\ttype:Lights1   rom:0x1234\n"
                     "c = 3; // rom:0x10 type:Mtx align:8\n"
                     "d = 4; /* x */ // size:8 type:Gfx type:Vtx size:16\n"
                     "e = 5; // xtype:Mtx typed:Vtx size:4\n"
                     "f = 6; // type:_my_struct9\n"
                     "g = 7; // Mtx type\n"
                     "if_lights = 8;\n"
                     "h = 9; // type: size:4\n"
                     "i = 10; /**/ // type:u8* size:8\n"
                     "j = 11; // type:int\n");
    EXPECT_EQ(p.status, 0);
    std::vector<std::string> expected = {"a 1 18 Lights1", "b 2 18 Lights1", "c 3 0 Mtx", "d 4 8 Gfx",
                                         "e 5 4",          "f 6 0 ?",        "g 7 0",     "if_lights 8 0",
                                         "h 9 4",          "i A 8 ?",        "j B 0 ?"};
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
        {"a = 1;\nint = 2;\n", 2},          // a keyword
        {"_Bool = 2;\n", 1},                // a keyword
        {"a = 1;\n/* open\n\na = 1;\n", 2}, // a comment that never ends
    };
    for (const auto &c : cases) {
        parsed p = parse(c.text);
        EXPECT_EQ(p.status, c.line == 0 ? 0 : 1) << c.text;
        EXPECT_EQ(p.bad_line, c.line) << c.text;
    }
}

// Lines of the usual form are read in one go, all others in full; a /**/
// before a line sends it to the full reading without changing what it
// says, so both must agree on every line: hand-picked near misses and
// random lines of the characters that matter.
TEST(symbol_file, QuickAndFullReadingsAgree)
{
    std::vector<std::string> lines = {
        "a = 1;",
        "a=1;",
        " \t\ra\v=\f1 ;\r",
        "a = 0X1f; // size:0x10",
        "a = 1; //size:2",
        "a = 1; // xsize:1 size:2",
        "a = 1; // size:",
        "a = 1; // size:abc",
        "a = 1; //\tsize:8\t",
        "a = 1; // type:Mtx size:0x40",
        "a = 1; // size:0x40 type:Mtx",
        "a = 1; // type:Lights1 type:Mtx",
        "a = 1; // type:",
        "a = 1; // type:1",
        "a = 1; // xtype:Mtx",
        "int = 1;",
        "integer = 1;",
        "a = 09;",
        "a = 0b2;",
        "a = 0x1G;",
        "a = 0x;",
        "a = 1",
        "a = 1;;",
        "a = 1; b",
        "a = 1;/",
        "a = 1; / /",
        "a = 1/;",
        "a = 1//;",
        "a = /**/1;",
        "1a = 1;",
        "$a = 1;",
        "a b = 1;",
        "// only a comment",
        "   ",
        "",
        "a = 1;// size:0x10 size:1",
        "_ = 0;",
        std::string("a = 1\0;", 8),
        std::string("a\0 = 1;", 8),
        std::string("a = 1; // size:4\0", 18),
    };
    const char alphabet[] = {'a', '_', '0', '1', 'x', 'b', '=', ';', ' ', '\t', '/', '*',
                             's', 'i', 'z', 'e', ':', 't', 'y', 'p', 'd', 'o',  '\0'};
    uint32_t seed = 12345;
    for (int k = 0; k < 20000; ++k) {
        std::string line;
        for (int n = static_cast<int>(seed >> 28); n-- > 0;) {
            seed = seed * 1103515245 + 12345;
            line += alphabet[(seed >> 16) % sizeof alphabet];
        }
        seed = seed * 1103515245 + 12345;
        lines.push_back(line);
    }
    for (const std::string &line : lines)
        for (const char *end : {"\n", ""}) {
            parsed quick = parse(line + end), full = parse("/**/" + line + end);
            ASSERT_EQ(quick.status, full.status) << line;
            ASSERT_EQ(quick.bad_line, full.bad_line) << line;
            ASSERT_EQ(quick.symbols, full.symbols) << line;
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
    symbol_shape shape{};
    ASSERT_TRUE(symbol_name_at(t, 0x100, &name, &length, &shape));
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

// A file that is no regular file, such as a pipe, is read a block at a
// time to its end: many blocks' worth of symbols, the last one cut short.
TEST(symbol_file, APipeIsReadToItsEnd)
{
    std::string text;
    for (int k = 0; k < 20000; ++k)
        text += "symbol_" + std::to_string(k) + " = " + std::to_string(8 * k) + ";\n";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::thread writer([&] {
        for (size_t at = 0; at < text.size();) {
            ssize_t n = write(ends[1], text.data() + at, std::min<size_t>(text.size() - at, 5000));
            if (n <= 0)
                break;
            at += static_cast<size_t>(n);
        }
        close(ends[1]);
    });
    std::string path = "/dev/fd/" + std::to_string(ends[0]);
    const char *paths[] = {path.c_str()};
    symbol_table t;
    symbol_table_init(&t);
    EXPECT_EQ(read_symbol_files(&t, paths, 1).status, 0);
    writer.join();
    close(ends[0]);
    EXPECT_EQ(t.count, 20000u);
    const char *name = nullptr;
    uint32_t length = 0;
    symbol_shape shape{};
    ASSERT_TRUE(symbol_name_at(t, 8 * 19999, &name, &length, &shape));
    EXPECT_EQ(std::string(name, length), "symbol_19999");
    symbol_table_free(&t);
}

} // namespace
} // namespace tessel::test
