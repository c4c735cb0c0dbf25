// The streamed passes give exactly the records of disassemble, whatever
// blocks the commands arrive in: folds across block edges, runs cut by the
// end of the input, malformed commands and the end of the display list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/pass_stream.h"
#include "core/passes.h"
#include "core/vector.h"
#include "support/encode.h"
#include "support/support.h"

namespace tessel {
namespace {

using namespace encode;

bool same_record(const macro_rec &a, const macro_rec &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The records the stream gives when the commands arrive block commands at
// a time, and its result.
std::vector<macro_rec> streamed(const std::vector<unsigned char> &bytes, uint64_t block, int32_t *result)
{
    uint64_t count = bytes.size() / 8;
    pass_stream s;
    pass_stream_init(&s);
    std::vector<macro_rec> out;
    for (uint64_t available = 0;;) {
        available = available + block < count ? available + block : count;
        bool complete = available == count;
        while (const macro_rec *rec = pass_stream_next(&s, bytes.data(), available, complete))
            out.push_back(*rec);
        if (complete || !pass_stream_wants_commands(s))
            break;
    }
    while (const macro_rec *rec = pass_stream_next(&s, bytes.data(), count, true))
        out.push_back(*rec);
    *result = pass_stream_result(s);
    return out;
}

void expect_same_as_disassemble(const std::vector<unsigned char> &bytes)
{
    vector records;
    int32_t expected = disassemble(&records, bytes.data(), static_cast<int32_t>(bytes.size() / 8));
    for (uint64_t block : {1, 3, 7, 16, 17, 1000}) {
        int32_t result = -2;
        std::vector<macro_rec> got = streamed(bytes, block, &result);
        EXPECT_EQ(result, expected) << "block " << block;
        ASSERT_EQ(got.size(), records.size) << "block " << block;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(same_record(got[i], *static_cast<macro_rec *>(vector_at(&records, i))))
                << "record " << i << ", block " << block;
    }
    vector_free(&records);
}

command_list runs_back_to_back()
{
    command_list list;
    texture_load t;
    for (int i = 0; i < 12; ++i) {
        append(list, block_load_run(t));
        append(list, tlut_pal16_run(static_cast<uint32_t>(i), 0x02000000));
        append(list, set_lights(0x06000000, 1 + static_cast<uint32_t>(i % 7)));
        append(list, texture_rectangle(0, 0, 64, 64, 0, 32, 64, 1024, 1024));
        list.push_back(pipe_sync());
    }
    return list;
}

TEST(pass_stream, RunsBackToBackAndCutByTheEnd)
{
    command_list list = runs_back_to_back();
    expect_same_as_disassemble(to_bytes(list));
    list.resize(list.size() - 3); // the last light setup loses its end
    expect_same_as_disassemble(to_bytes(list));
}

TEST(pass_stream, StopsWhereTheFirstPassStops)
{
    command_list list = runs_back_to_back();
    command_list malformed = list;
    malformed.insert(malformed.begin() + 40, vertex(0x06000000, 4, 0));
    malformed[40].w0 ^= 1; // a count that does not match its length
    expect_same_as_disassemble(to_bytes(malformed));
    {
        test::flag_scope ignore(true);
        expect_same_as_disassemble(to_bytes(malformed));
    }
    command_list ended = list;
    ended.insert(ended.begin() + 23, end_display_list());
    expect_same_as_disassemble(to_bytes(ended));
}

TEST(pass_stream, RandomCommands)
{
    test::flag_scope ignore(true);
    expect_same_as_disassemble(to_bytes(random_run_commands(7, 4000)));
}

} // namespace
} // namespace tessel
