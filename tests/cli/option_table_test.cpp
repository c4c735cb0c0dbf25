// The table of options against what is made of it: the scanner finds every
// option by its names, the synopses hold the options they should, and the
// manual page's synopsis and option list say what the table says.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "main/option_table.h"

namespace tessel::test {
namespace {

std::string synopsis(const char *program, bool all)
{
    char *text = nullptr;
    size_t size = 0;
    std::FILE *file = open_memstream(&text, &size);
    print_synopsis(file, program, all);
    std::fclose(file);
    std::string result(text, size);
    std::free(text);
    return result;
}

std::string name_of(const option_row &row)
{
    char text[64];
    format_option_name(row, text, sizeof text);
    return text;
}

TEST(option_table, EveryOptionIsFoundByEachOfItsNamesWhereItIsScanned)
{
    for (size_t i = 0; i < OPTION_COUNT; ++i) {
        const option_row &row = OPTION_ROWS[i];
        SCOPED_TRACE(row.name);
        bool alone = row.place == option_place::alone;
        EXPECT_EQ(find_option(row.name, alone), &row);
        EXPECT_EQ(find_option(row.name, !alone), nullptr);
        if (row.alias != nullptr) {
            EXPECT_EQ(find_option(row.alias, alone), &row);
        }
        EXPECT_NE(row.help, nullptr);
        EXPECT_EQ(alone ? row.answer != nullptr : row.store != nullptr, true);
        // An option shows an argument exactly when it takes one, or when
        // its data are the arguments after the options.
        EXPECT_EQ(row.argument != nullptr, row.takes != option_argument::none);
    }
    for (const char *other : {"-X", "--symbol", "-", "", "-dd", "--help=1"})
        EXPECT_EQ(find_option(other, false), nullptr) << other;
}

// The full synopsis names every option and alias once; the usage text's
// only the options it has a line for.
TEST(option_table, SynopsesHoldTheirOptions)
{
    std::string all = synopsis("tessel.f3dex", true);
    std::string usage = synopsis("tessel.f3dex", false);
    EXPECT_EQ(
        usage,
        "  tessel.f3dex [-x] [-i] [-dc] [-p] [-r] [-g <arg>] [-n <max>] [-a <offset>] { -f <file> | -d <data> }\n");
    for (size_t i = 0; i < OPTION_COUNT; ++i) {
        const option_row &row = OPTION_ROWS[i];
        for (const char *name : {row.name, row.alias}) {
            if (name == nullptr)
                continue;
            std::regex word("[[{|] " + std::string(name) + "[\\] .]|\\[" + std::string(name) + "[\\] ]");
            auto count = [&](const std::string &text) {
                return std::distance(std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator());
            };
            EXPECT_EQ(count(all), 1) << name << " in " << all;
            EXPECT_EQ(count(usage), row.usage != nullptr ? 1 : 0) << name << " in " << usage;
        }
    }
}

// The text of a manual page line without its font changes and escapes.
std::string plain(std::string text)
{
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    text = std::regex_replace(text, std::regex(R"(\\~)"), " ");
    text = std::regex_replace(text, std::regex(R"(\\&)"), "");
    return text;
}

// The arguments of a font macro line such as .BI \-g " arg", each quoted
// one as one, joined as the macro prints them: with blanks for .B and .I,
// directly for those that alternate fonts.
std::string macro_text(const std::string &line)
{
    std::istringstream in(line);
    std::string macro;
    in >> macro;
    std::vector<std::string> args;
    for (std::string rest; in >> std::ws, !in.eof();) {
        if (in.peek() == '"') {
            in.get();
            std::getline(in, rest, '"');
        } else {
            in >> rest;
        }
        args.push_back(plain(rest));
    }
    std::string joined;
    for (const std::string &arg : args) {
        if (macro.size() == 2 && !joined.empty())
            joined.push_back(' ');
        joined.append(arg);
    }
    return joined;
}

std::vector<std::string> man_page_lines()
{
    std::ifstream in(TESSEL_MAN_PAGE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A section of the manual page: the lines after its .SH line up to the
// next one.
std::vector<std::string> section(const std::vector<std::string> &lines, const std::string &name)
{
    std::vector<std::string> result;
    bool inside = false;
    for (const std::string &line : lines) {
        if (line.rfind(".SH ", 0) == 0) {
            if (inside)
                break;
            inside = line == ".SH " + name;
        } else if (inside) {
            result.push_back(line);
        }
    }
    return result;
}

TEST(option_table, ManualPageSynopsisIsTheHelpSynopsis)
{
    std::vector<std::string> lines = section(man_page_lines(), "SYNOPSIS");
    ASSERT_FALSE(lines.empty());
    std::string man;
    for (const std::string &line : lines) {
        if (line.rfind(".PP", 0) == 0)
            break;
        if (line == ".YS") {
            man.push_back('\n');
            continue;
        }
        bool first = line.rfind(".SY ", 0) == 0;
        man.append(first ? "  " : " ");
        man.append(plain(first ? line.substr(4) : line));
    }
    std::string expected = std::regex_replace(synopsis("program", true), std::regex("<([a-z]+)>"), "$1");
    EXPECT_EQ(man, expected);
}

// Every option has a tagged paragraph in OPTIONS, in the order of the
// table, its tag the option's name with its argument.
TEST(option_table, ManualPageListsTheOptionsOfTheTable)
{
    std::vector<std::string> lines = section(man_page_lines(), "OPTIONS");
    std::vector<std::string> tags;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == ".TP")
            tags.push_back(macro_text(lines[i + 1]));
    std::vector<std::string> expected;
    for (size_t i = 0; i < OPTION_COUNT; ++i)
        expected.push_back(std::regex_replace(name_of(OPTION_ROWS[i]), std::regex("<([a-z]+)>"), "$1"));
    EXPECT_EQ(tags, expected);
}

} // namespace
} // namespace tessel::test
