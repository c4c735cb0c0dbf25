// Round trips of listings through a C compiler: each run of commands is
// listed by the built disassembler of one microcode in both forms, all
// listings are compiled at once, with that microcode's GBI switch, against
// its stand-in header and gbi_extra.h, and the program run compares the
// words that each listing builds with the words it came from.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process.h"
#include "support/encode.h"

namespace tessel::test {

struct gbi_case {
    std::string name; // also part of a C identifier
    encode::command_list commands;
    std::string macro;          // the one macro that the run is listed as
    bool ignore_errors = false; // listed with -i: a command the passes stop at
};

inline std::ostream &operator<<(std::ostream &os, const gbi_case &c) { return os << c.name; }

struct gbi_result {
    std::string listing_error;   // empty when the run was listed as its one macro
    std::string static_listing;  // the lines between the braces
    std::string dynamic_listing; // the statements
    std::string round_trip;      // "ok", or what the compiler or the program said
};

// The program that lists the cases, the stand-in header they compile
// against, the GBI switch they compile with (none: empty), the stem of
// the files of the compile and the microcode the program lists (none: its
// own).
struct gbi_target {
    const char *program;
    const char *standin;
    const char *gbi_switch;
    const char *stem;
    const char *microcode = nullptr;
};

inline const gbi_target f3dex_target = {TESSEL_BIN, "standin.h", "", "round_trip"};

namespace gbi_detail {

inline std::string hex_word(uint32_t w)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", w);
    return text;
}

// The C text of the words a compiled listing must rebuild, and of
// compare(form, got, count), which prints the first command that differs
// and returns 1, or returns 0 when all count commands are the words.
inline void write_word_check(std::ostream &src, const encode::command_list &commands)
{
    src << "static const unsigned int words[] = {";
    for (const encode::command &c : commands)
        src << "0x" << hex_word(c.w0) << "U, 0x" << hex_word(c.w1) << "U, ";
    src << "};\n"
        << R"(
static int compare(const char *form, const Gfx *got, unsigned count)
{
    unsigned i, expected = sizeof words / sizeof words[0] / 2;
    if (count != expected) {
        printf("%s form: %u commands, expected %u\n", form, count, expected);
        return 1;
    }
    for (i = 0; i < count; ++i)
        if (got[i].words.w0 != words[2 * i] || got[i].words.w1 != words[2 * i + 1]) {
            printf("%s form: command %u is %08X %08X, expected %08X %08X\n", form, i, got[i].words.w0,
                   got[i].words.w1, words[2 * i], words[2 * i + 1]);
            return 1;
        }
    return 0;
}
)";
}

inline process_result list(const gbi_target &target, const gbi_case &c, bool dynamic)
{
    process_setup setup;
    if (target.microcode != nullptr)
        setup.args.insert(setup.args.end(), {"--microcode", target.microcode});
    if (c.ignore_errors)
        setup.args.push_back("-i");
    if (dynamic)
        setup.args.insert(setup.args.end(), {"-g", "glistp++"});
    setup.args.push_back("-d");
    for (const encode::command &g : c.commands)
        setup.args.push_back(hex_word(g.w0) + hex_word(g.w1));
    return run_process(target.program, setup);
}

// The dynamic name of a static one: gs... becomes g..., _gs... becomes _g....
inline std::string dynamic_name(const std::string &name)
{
    return name[0] == '_' ? "_g" + name.substr(3) : "g" + name.substr(2);
}

// Checks that both listings are the one macro with the same arguments and
// fills in their texts; returns what is wrong, or nothing.
inline std::string check_listings(const gbi_case &c, const process_result &s, const process_result &d, gbi_result &r)
{
    if (s.status != 0 || d.status != 0 || !s.err.empty() || !d.err.empty())
        return "status " + std::to_string(s.status) + "/" + std::to_string(d.status) + ": " + s.err + d.err;
    const std::string head = "{\n", tail = "}\n";
    if (s.out.size() < head.size() + tail.size() || s.out.compare(0, head.size(), head) != 0 ||
        s.out.compare(s.out.size() - tail.size(), tail.size(), tail) != 0)
        return "static listing without its braces:\n" + s.out;
    r.static_listing = s.out.substr(head.size(), s.out.size() - head.size() - tail.size());
    r.dynamic_listing = d.out;
    const std::string line_head = "    " + c.macro + "(";
    std::string line = r.static_listing;
    if (line.compare(0, line_head.size(), line_head) != 0 || line.find('\n') != line.size() - 1 ||
        line.size() < line_head.size() + 3 || line.compare(line.size() - 3, 3, "),\n") != 0)
        return "not listed as one " + c.macro + ":\n" + r.static_listing;
    std::string args = line.substr(line_head.size(), line.size() - line_head.size() - 3);
    std::string expected = dynamic_name(c.macro) + "(glistp++" + (args.empty() ? "" : ", " + args) + ");\n";
    if (d.out != expected)
        return "dynamic listing differs from the static one:\n" + d.out + "expected:\n" + expected;
    return "";
}

// The C source of the given cases: per case the static listing as an array,
// the dynamic listing as a function filling a buffer, and the words.
inline std::string c_source(const gbi_target &target, const std::vector<const gbi_case *> &cases,
                            const std::map<std::string, gbi_result> &results)
{
    std::ostringstream src;
    src << "#include <stdio.h>\n#include \"" << target.standin << "\"\n#include <tessel/gbi_extra.h>\n\n";
    for (size_t i = 0; i < cases.size(); ++i) {
        const gbi_case &c = *cases[i];
        const gbi_result &r = results.at(c.name);
        src << "/* " << c.name << " */\nstatic Gfx listed_" << i << "[] = {\n"
            << r.static_listing << "};\nstatic Gfx *fill_" << i << "(Gfx *glistp)\n{\n"
            << r.dynamic_listing << "    return glistp;\n}\nstatic const unsigned int words_" << i << "[] = {";
        for (const encode::command &g : c.commands)
            src << "0x" << hex_word(g.w0) << "U, 0x" << hex_word(g.w1) << "U, ";
        src << "};\n\n";
    }
    src << R"(struct round_trip {
    const char *name;
    const Gfx *listed;
    unsigned listed_count;
    Gfx *(*fill)(Gfx *);
    const unsigned int *words;
    unsigned count;
};

static const struct round_trip cases[] = {
)";
    for (size_t i = 0; i < cases.size(); ++i)
        src << "    {\"" << cases[i]->name << "\", listed_" << i << ", sizeof listed_" << i << " / sizeof(Gfx), fill_"
            << i << ", words_" << i << ", sizeof words_" << i << " / sizeof(unsigned int) / 2},\n";
    src << R"(};

static int compare(const struct round_trip *c, const char *form, const Gfx *got, unsigned count)
{
    unsigned i;
    if (count != c->count) {
        printf("%s %s form: %u commands, expected %u\n", c->name, form, count, c->count);
        return 1;
    }
    for (i = 0; i < count; ++i) {
        if (got[i].words.w0 != c->words[2 * i] || got[i].words.w1 != c->words[2 * i + 1]) {
            printf("%s %s form: command %u is %08X %08X, expected %08X %08X\n", c->name, form, i,
                   got[i].words.w0, got[i].words.w1, c->words[2 * i], c->words[2 * i + 1]);
            return 1;
        }
    }
    return 0;
}

int main(void)
{
    static Gfx buffer[64];
    unsigned i, j;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        Gfx *end;
        int bad;
        for (j = 0; j < 64; ++j) {
            buffer[j].words.w0 = 0xDEADBEEFU;
            buffer[j].words.w1 = 0xDEADBEEFU;
        }
        end = cases[i].fill(buffer);
        bad = compare(&cases[i], "static", cases[i].listed, cases[i].listed_count);
        bad |= compare(&cases[i], "dynamic", buffer, (unsigned)(end - buffer));
        if (!bad)
            printf("%s ok\n", cases[i].name);
    }
    return 0;
}
)";
    return src.str();
}

// Runs a command line of the shell with its output and errors together.
inline process_result run_shell(const std::string &command)
{
    process_result r;
    FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        r.out.append(buf, n);
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

inline std::string quoted(const std::filesystem::path &p)
{
    // Appended piece by piece: the compiler warns falsely of an overlap in
    // "'" + text + "'".
    std::string text = "'";
    text += p.string();
    text += '\'';
    return text;
}

// Compiles the cases into one program; the C89 check covers both forms.
inline process_result compile(const gbi_target &target, const std::vector<const gbi_case *> &cases,
                              const std::map<std::string, gbi_result> &results, const std::filesystem::path &stem)
{
    std::filesystem::path source = stem.string() + ".c", program = stem;
    std::ofstream(source) << c_source(target, cases, results);
    std::string gbi_switch = *target.gbi_switch == '\0' ? "" : std::string(" -D") + target.gbi_switch;
    return run_shell(std::string(TESSEL_CC) + " -std=c89 -pedantic-errors -Wall -Wextra -Werror" + gbi_switch + " -I" +
                     quoted(TESSEL_GBI_STANDIN_DIR) + " -I" + quoted(TESSEL_INCLUDE_DIR) + " -o " + quoted(program) +
                     " " + quoted(source));
}

} // namespace gbi_detail

// Lists, compiles and runs every case once; the results by case name.
inline std::map<std::string, gbi_result> run_round_trips(const std::vector<gbi_case> &cases,
                                                         const gbi_target &target = f3dex_target)
{
    using namespace gbi_detail;
    std::map<std::string, gbi_result> results;
    std::vector<const gbi_case *> listed;
    for (const gbi_case &c : cases) {
        gbi_result &r = results[c.name];
        r.listing_error = check_listings(c, list(target, c, false), list(target, c, true), r);
        if (r.listing_error.empty())
            listed.push_back(&c);
        else
            r.round_trip = "not compiled: the listing is wrong";
    }

    if (listed.empty())
        return results;
    std::filesystem::path dir = TESSEL_GBI_WORK_DIR;
    std::filesystem::create_directories(dir);
    std::string stem = target.stem;
    process_result built = compile(target, listed, results, dir / stem);
    if (built.status != 0) {
        // Find the cases that do not compile, each on its own.
        std::vector<const gbi_case *> compiled;
        for (const gbi_case *c : listed) {
            process_result one = compile(target, {c}, results, dir / (stem + "_one_case"));
            if (one.status == 0)
                compiled.push_back(c);
            else
                results[c->name].round_trip = "does not compile:\n" + one.out;
        }
        listed = compiled;
        built = compile(target, listed, results, dir / stem);
        if (built.status != 0) {
            for (const gbi_case *c : listed)
                results[c->name].round_trip = "the cases do not compile together:\n" + built.out;
            return results;
        }
    }

    process_result ran = run_shell(quoted(dir / stem));
    for (const gbi_case *c : listed)
        results[c->name].round_trip = "no result from the program (status " + std::to_string(ran.status) + ")";
    std::istringstream lines(ran.out);
    for (std::string line; std::getline(lines, line);) {
        std::string name = line.substr(0, line.find(' '));
        auto it = results.find(name);
        if (it == results.end())
            continue;
        std::string said = line.substr(std::min(line.size(), name.size() + 1));
        if (it->second.round_trip.rfind("no result", 0) == 0)
            it->second.round_trip = said;
        else
            it->second.round_trip += "; " + said;
    }
    return results;
}

// A case's result: listed as its one macro, and compiled back to its words.
inline void expect_round_trip(const gbi_result &r)
{
    ASSERT_TRUE(r.listing_error.empty()) << r.listing_error;
    EXPECT_TRUE(r.round_trip == "ok") << r.round_trip << "\nstatic listing:\n"
                                      << r.static_listing << "dynamic listing:\n"
                                      << r.dynamic_listing;
}

inline std::string case_name(const testing::TestParamInfo<gbi_case> &info) { return info.param.name; }

} // namespace tessel::test
