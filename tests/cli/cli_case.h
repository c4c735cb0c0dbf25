// A table-driven case of the command line: arguments, input bytes and
// files, and the exact standard output, standard error and exit status.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "cli/process.h"

namespace tessel::test {

// Bytes from hexadecimal digits; blanks are ignored.
inline std::string hex(const std::string &digits)
{
    std::string bytes, clean;
    for (char c : digits)
        if (c != ' ')
            clean += c;
    for (size_t i = 0; i + 1 < clean.size(); i += 2)
        bytes += static_cast<char>(std::stoi(clean.substr(i, 2), nullptr, 16));
    return bytes;
}

// Hexadecimal arguments from digits with blanks: one argument per word.
inline std::vector<std::string> hex_words(const std::string &digits)
{
    std::vector<std::string> out;
    std::string word;
    for (char c : digits + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

// Two commands whose opcodes no decoder handles, and their raw records.
inline const std::string R1 = "123456789ABCDEF0";
inline const std::string R2 = "0200000000000001";
inline const std::string R1_TEXT = "(Gfx){0x12345678, 0x9ABCDEF0}";
inline const std::string R2_TEXT = "(Gfx){0x02000000, 0x00000001}";

// A static listing of the given record texts.
inline std::string listing(const std::vector<std::string> &lines)
{
    std::string out = "{\n";
    for (const auto &line : lines)
        out += "    " + line + ",\n";
    return out + "}\n";
}

// A diagnostic line.
inline std::string message(const std::string &text) { return "tessel.f3dex: " + text + "\n"; }

struct cli_case {
    const char *name;
    std::vector<std::string> args; // "@0", "@1": the paths of files[0], files[1]
    std::string out;
    std::string err;
    int status;
    std::vector<std::string> files = {}; // contents of temporary files
    std::string input = {};              // standard input, through a pipe
    bool err_is_regex = false;
};

inline std::ostream &operator<<(std::ostream &os, const cli_case &c) { return os << c.name; }

// A temporary file that is removed with the object.
struct temp_file {
    std::string path;
    explicit temp_file(const std::string &contents)
    {
        char name[] = "/tmp/tessel-test-XXXXXX";
        int fd = mkstemp(name);
        if (fd < 0 || write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()))
            std::abort();
        close(fd);
        path = name;
    }
    ~temp_file() { std::remove(path.c_str()); }
    temp_file(const temp_file &) = delete;
    temp_file &operator=(const temp_file &) = delete;
};

inline process_result run_case(const cli_case &c, process_setup setup = {})
{
    std::vector<std::unique_ptr<temp_file>> files;
    for (const auto &contents : c.files)
        files.push_back(std::make_unique<temp_file>(contents));
    for (const auto &a : c.args) {
        if (a.size() == 2 && a[0] == '@' && a[1] >= '0' && a[1] <= '9')
            setup.args.push_back(files.at(static_cast<size_t>(a[1] - '0'))->path);
        else
            setup.args.push_back(a);
    }
    if (!c.input.empty())
        setup.input = c.input;
    return run_process(TESSEL_BIN, setup);
}

inline void expect_case(const cli_case &c, const process_result &r)
{
    EXPECT_EQ(r.out, c.out);
    if (c.err_is_regex)
        EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
    else
        EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

} // namespace tessel::test
