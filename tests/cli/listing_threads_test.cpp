// Listing on threads gives the listing of one pass byte for byte: chunks
// cut through runs and between them, chunk passes that run out of commands
// or text before meeting the next chunk, a held output that pauses the
// joiner, the end of the list and malformed commands inside a chunk, in
// every listing style. The reference is the same listing with no threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "cli/process.h"
#include "main/listing.h"
#include "main/output.h"
#include "support/encode.h"
#include "support/support.h"

namespace tessel {
namespace {

using namespace encode;

struct listed {
    std::string text;
    int32_t status;
};

// The listing of bytes, arriving `block` commands at a time as a file's
// blocks do (0: all at once), into an output buffer of `capacity` bytes
// (0: the command line's).
listed list_bytes(const std::vector<unsigned char> &bytes, const listing_style &style, const thread_settings &threads,
                  size_t block, size_t capacity)
{
    char *data = nullptr;
    size_t size = 0;
    std::FILE *file = open_memstream(&data, &size);
    size_t room = max_record_length(style);
    output out;
    EXPECT_TRUE(
        output_open(&out, file, capacity != 0 ? capacity : room + (4 << 20), capacity != 0 ? capacity : 1 << 20));
    listing l;
    listing_begin(&l, &out, style);
    l.threads = threads;

    vector kept;
    vector_init(&kept, 1);
    for (size_t at = 0; block != 0 && at < bytes.size() && listing_wants_commands(l);) {
        size_t n = bytes.size() - at < 8 * block ? bytes.size() - at : 8 * block;
        vector_push_back(&kept, n, bytes.data() + at);
        at += n;
        listing_advance(&l, kept, false);
    }
    if (block == 0)
        vector_push_back(&kept, bytes.size(), bytes.data());
    listing_advance(&l, kept, true);
    listed result{"", listing_end(&l)};
    EXPECT_EQ(output_close(&out), 0);
    std::fclose(file);
    result.text.assign(data, size);
    std::free(data);
    vector_free(&kept);
    return result;
}

thread_settings no_threads() { return thread_settings{}; }

thread_settings threads(uint32_t helpers, uint64_t chunk, uint64_t overlap, size_t text_budget = 1 << 20)
{
    thread_settings s{};
    s.threads = helpers;
    s.chunk = chunk;
    s.overlap = overlap;
    s.warm_up = 0;
    s.min_commands = 1;
    s.min_held = 1;
    s.text_budget = text_budget;
    return s;
}

const listing_style STYLES[] = {
    {nullptr, false, false, 0},
    {nullptr, true, true, 0x40},
    {"glistp++", true, false, 0},
    {"g", false, true, 0},
};

// A warm-up on the caller alone and the shortest stretches for threads.
thread_settings warmed_up(thread_settings s, uint64_t warm_up, uint64_t min_commands, uint64_t min_held)
{
    s.warm_up = warm_up;
    s.min_commands = min_commands;
    s.min_held = min_held;
    return s;
}

// Chunks shorter than the runs, no overlap (every chunk's passes stop
// before offering a record), little text per chunk, the usual shapes, and
// a warm-up.
const thread_settings SETTINGS[] = {
    threads(1, 1, 0),
    threads(2, 3, 2),
    threads(3, 7, 16),
    threads(3, 17, 64),
    threads(7, 40, 64, 300),
    threads(2, 64, 64),
    warmed_up(threads(2, 16, 16), 50, 30, 100),
};

void expect_same_on_threads(const std::vector<unsigned char> &bytes)
{
    for (const listing_style &style : STYLES) {
        listed expected = list_bytes(bytes, style, no_threads(), 0, 0);
        for (const thread_settings &s : SETTINGS) {
            // Whole input at once; in blocks; in blocks into an output that
            // holds only a few records.
            for (auto [block, capacity] : {std::pair<size_t, size_t>{0, 0}, {97, 0}, {33, 0}}) {
                if (capacity == 0 && block == 33)
                    capacity = 3 * max_record_length(style);
                listed got = list_bytes(bytes, style, s, block, capacity);
                EXPECT_EQ(got.status, expected.status);
                ASSERT_EQ(got.text, expected.text)
                    << "chunk " << s.chunk << ", overlap " << s.overlap << ", block " << block << ", style "
                    << (style.dynamic != nullptr ? style.dynamic : "static") << (style.raw_words ? " -r" : "");
            }
        }
    }
}

// Runs that fold, back to back and between single commands, so that chunk
// edges fall inside runs at every position.
command_list mixed_runs(uint32_t seed, int count)
{
    std::mt19937 random(seed);
    command_list list;
    texture_load t;
    for (int i = 0; i < count; ++i) {
        switch (random() % 8) {
        case 0:
            append(list, block_load_run(t));
            break;
        case 1:
            append(list, tlut_pal16_run(random() % 16, 0x02000000));
            break;
        case 2:
            append(list, set_lights(0x06000000, 1 + random() % 7));
            break;
        case 3:
            append(list, texture_rectangle(0, 0, 64, 64, 0, 32, 64, 1024, 1024));
            break;
        case 4:
            append(list, tile_load_run(t));
            break;
        case 5:
            list.push_back(triangles(1, 2, 3, 4, 5, 6));
            break;
        case 6:
            list.push_back(vertex(0x06000000, 1 + random() % 32, 0));
            break;
        default:
            list.push_back(pipe_sync());
            break;
        }
    }
    return list;
}

TEST(listing_threads, RunsAcrossChunkEdges)
{
    expect_same_on_threads(to_bytes(mixed_runs(1, 300)));
    // A run cut by the end of the input.
    command_list cut = mixed_runs(2, 200);
    append(cut, set_lights(0x06000000, 7));
    cut.resize(cut.size() - 2);
    expect_same_on_threads(to_bytes(cut));
}

TEST(listing_threads, EndOfListAndMalformedCommandsInsideAChunk)
{
    command_list list = mixed_runs(3, 300);
    for (std::ptrdiff_t at : {40, 90, 517, 700}) {
        for (command end : {end_display_list(), branch_list(0x06001000)}) {
            command_list ended = list;
            ended.insert(ended.begin() + at, end);
            expect_same_on_threads(to_bytes(ended));
        }
    }

    command_list malformed = list;
    for (size_t at : {size_t{300}, size_t{301}, size_t{650}}) {
        malformed.insert(malformed.begin() + static_cast<std::ptrdiff_t>(at), vertex(0x06000000, 4, 0));
        malformed[at].w0 ^= 1; // a count that does not match its length
    }
    expect_same_on_threads(to_bytes(malformed));
    test::flag_scope ignore(true);
    expect_same_on_threads(to_bytes(malformed));
}

TEST(listing_threads, RandomCommands)
{
    test::flag_scope ignore(true);
    expect_same_on_threads(to_bytes(random_run_commands(11, 1500)));
}

// The command line lists a long input on its threads: the same text as
// the listing with none.
TEST(listing_threads, CommandLineListsLongInputsExactly)
{
    command_list list;
    for (uint32_t seed = 0; list.size() < 400000; ++seed)
        append(list, mixed_runs(seed, 1000));
    std::vector<unsigned char> bytes = to_bytes(list);
    // Its own file: the same case may run at once under valgrind.
    std::string path = ::testing::TempDir() + "listing_threads_long_" + std::to_string(getpid()) + ".bin";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);

    for (const listing_style &style : {STYLES[0], STYLES[1]}) {
        std::vector<std::string> args;
        if (style.offsets)
            args = {"-p", "-r", "-a", "0x40"};
        args.push_back("-f");
        args.push_back(path);
        test::process_result run = test::run_process(TESSEL_BIN, {args, ""});
        std::vector<unsigned char> rest(bytes.begin() + (style.offsets ? 0x40 : 0), bytes.end());
        listed expected = list_bytes(rest, style, no_threads(), 0, 0);
        EXPECT_EQ(run.status, expected.status);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out == expected.text) << "the listings differ";
    }
    // The chunks' texts go out past the buffer: their write errors count.
    test::process_setup full{{"-f", path}, ""};
    full.stdout_path = "/dev/full";
    test::process_result run = test::run_process(TESSEL_BIN, full);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, "tessel.f3dex: No space left on device: stdout\n");
    std::remove(path.c_str());
}

} // namespace
} // namespace tessel
