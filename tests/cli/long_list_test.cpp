// Long lists through the three programs as users run them, from a file
// and from a pipe, and through the loader feeding the listing in blocks of
// every size: the listing is byte for byte that of the plain passes over
// the whole list, and nothing is lost before the end of the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "core/microcode.h"
#include "main/load.h"
#include "main/run.h"
#include "support/long_lists.h"
#include "support/reference.h"
#include "support/support.h"

namespace tessel::test {
namespace {

// Lists up to this length are checked against the passes that give every
// recogniser the whole rest of the list; longer ones against a window of
// 64 records, which holds every run many times over (the core tests show
// that the two agree).
constexpr size_t WHOLE_REST_UP_TO = 20000;

struct style_case {
    const char *name;
    std::vector<std::string> args;
    bool ignore;
    const char *dynamic;
    bool offsets_and_raw_words;
};

const style_case styles[] = {
    {"plain", {}, false, nullptr, false},
    {"ignore", {"-i"}, true, nullptr, false},
    {"offsets_raw", {"-p", "-r"}, false, nullptr, true},
    {"dynamic", {"-g", "glistp++"}, false, "glistp++", false},
    {"all", {"-i", "-p", "-r", "-g", "g"}, true, "g", true},
};

// A program and the microcode it reads.
struct program {
    const char *binary;
    const microcode *ucode;
};

const program f3dex = {TESSEL_BIN, &microcode_f3dex};
const program programs[] = {{TESSEL_BIN_F3D, &microcode_f3d}, f3dex, {TESSEL_BIN_F3DEX2, &microcode_f3dex2}};

// Under a memory checker, which makes each run slow, the one program: the
// listing path is the same code in all three.
std::vector<program> programs_to_run()
{
    if (!wrapper_words().empty())
        return {f3dex};
    return std::vector<program>(std::begin(programs), std::end(programs));
}

std::string bytes_text(const command_list &list)
{
    std::vector<unsigned char> bytes = encode::to_bytes(list);
    return std::string(bytes.begin(), bytes.end());
}

std::string expected_listing(const program &p, const std::string &bytes, const style_case &s, int32_t *status,
                             uint64_t whole_rest_up_to = WHOLE_REST_UP_TO)
{
    disasm_options opts{p.ucode, s.ignore};
    listing_style style{opts, s.dynamic, s.offsets_and_raw_words, s.offsets_and_raw_words, 0};
    uint64_t count = bytes.size() / 8;
    uint64_t window = count <= whole_rest_up_to ? UINT64_MAX : 64;
    return reference_listing(reinterpret_cast<const unsigned char *>(bytes.data()), count, style, status, window);
}

// Each program on the bytes from a file and from a pipe, in one style.
void expect_listing(const std::string &bytes, const style_case &s, uint64_t whole_rest_up_to = WHOLE_REST_UP_TO)
{
    SCOPED_TRACE(s.name);
    temp_file file(bytes);
    for (const program &p : programs_to_run()) {
        SCOPED_TRACE(p.ucode->name);
        int32_t status = -2;
        std::string expected = expected_listing(p, bytes, s, &status, whole_rest_up_to);
        for (bool pipe : {false, true}) {
            SCOPED_TRACE(pipe ? "pipe" : "file");
            process_setup setup;
            setup.args = s.args;
            setup.args.push_back("-f");
            setup.args.push_back(pipe ? "-" : file.path);
            if (pipe)
                setup.input = bytes;
            process_result r = run_process(p.binary, setup);
            ASSERT_EQ(r.err, "");
            ASSERT_EQ(r.status, status);
            // The listings run to megabytes: compare them without printing both.
            ASSERT_EQ(r.out.size(), expected.size());
            ASSERT_TRUE(r.out == expected);
        }
    }
}

// Fold runs back to back past the first block of the loader, the list
// that once ended early with status 0.
TEST(long_lists, FoldRunsBackToBack)
{
    for (size_t length : {16000, 17000, 40000, 150000}) {
        SCOPED_TRACE(length);
        command_list list = back_to_back_runs(length);
        list.resize(length);
        for (const style_case &s : styles)
            expect_listing(bytes_text(list), s);
    }
}

// The same runs behind 0 to 63 pipe syncs: the loader's first block ends
// at every place in the passes' window. Under a memory checker, which
// makes each run slow, every seventh shift.
TEST(long_lists, FoldRunsAtEveryShift)
{
    command_list runs = back_to_back_runs(17000);
    size_t step = wrapper_words().empty() ? 1 : 7;
    for (size_t shift = 0; shift < 64; shift += step) {
        SCOPED_TRACE(shift);
        command_list list(shift, encode::pipe_sync());
        list.insert(list.end(), runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(17000 - shift));
        expect_listing(bytes_text(list), styles[0], 0);
    }
}

TEST(long_lists, EndOrBranchAtManyPositions)
{
    command_list list = back_to_back_runs(40000);
    for (size_t at : {0, 5, 16383, 16384, 16385, 16390, 20000, 32767, 32768, 39999})
        for (bool branch : {false, true}) {
            SCOPED_TRACE(at);
            expect_listing(bytes_text(ended_at(list, at, branch)), styles[branch ? 2 : 0]);
        }
}

TEST(long_lists, RandomAndDamaged)
{
    std::string random = bytes_text(encode::random_run_commands(3, 60000));
    std::string damaged_runs = bytes_text(damaged(back_to_back_runs(30000), 9, 200));
    for (const style_case &s : styles) {
        expect_listing(random, s);
        expect_listing(damaged_runs, s);
    }
}

// The loader feeding the listing exactly as in the program, in blocks of
// one command to 1 MiB, with and without a last partial block and a cut
// last command.
std::string listed_by_run(const program &p, const std::string &path, const style_case &s, size_t block, int *status)
{
    std::vector<std::string> words = {p.ucode->program};
    words.insert(words.end(), s.args.begin(), s.args.end());
    words.insert(words.end(), {"-f", path});
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    std::FILE *out = std::tmpfile();
    *status = run_with(*p.ucode, static_cast<int>(argv.size()), argv.data(), run_settings{out, block});
    std::string text;
    std::rewind(out);
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;)
        text.append(buf, n);
    std::fclose(out);
    return text;
}

TEST(long_lists, LoaderBlocksOfEverySize)
{
    command_list runs = back_to_back_runs(20000);
    runs.resize(20000);
    std::string whole = bytes_text(runs);
    const std::string inputs[] = {whole, whole.substr(0, whole.size() - 5), bytes_text(ended_at(runs, 16390, false)),
                                  bytes_text(damaged(runs, 4, 100))};
    for (const std::string &bytes : inputs) {
        temp_file file(bytes);
        for (const style_case &s : {styles[0], styles[4]}) {
            int32_t expected_status = -2;
            std::string expected = expected_listing(f3dex, bytes, s, &expected_status);
            for (size_t block : {size_t{8}, size_t{24}, size_t{8003}, READ_BLOCK, READ_BLOCK + 8, MAX_READ_BLOCK}) {
                SCOPED_TRACE(testing::Message() << s.name << ", block " << block << ", " << bytes.size() << " bytes");
                int status = -3;
                std::string got = listed_by_run(f3dex, file.path, s, block, &status);
                EXPECT_EQ(status, expected_status);
                ASSERT_EQ(got.size(), expected.size());
                ASSERT_TRUE(got == expected);
            }
        }
    }
}

// Blocks of 17 to 89 commands and a list a little longer than a few of
// them: every way the last block meets the passes' window.
TEST(long_lists, LoaderBlocksMeetTheWindowEverywhere)
{
    command_list runs = back_to_back_runs(400);
    for (size_t length : {300, 311, 323, 337}) {
        std::string bytes = bytes_text(command_list(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(length)));
        temp_file file(bytes);
        for (const program &p : programs) {
            int32_t expected_status = -2;
            std::string expected = expected_listing(p, bytes, styles[0], &expected_status);
            for (size_t commands = 17; commands < 90; ++commands) {
                SCOPED_TRACE(testing::Message() << p.ucode->name << ", " << length << " commands in blocks of "
                                                << commands);
                int status = -3;
                EXPECT_EQ(listed_by_run(p, file.path, styles[0], 8 * commands, &status), expected);
                EXPECT_EQ(status, expected_status);
            }
        }
    }
}

} // namespace
} // namespace tessel::test
