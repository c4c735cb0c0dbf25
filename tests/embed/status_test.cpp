// What a listing says of itself through the embedding interface: where it
// stopped and why, the faults as errors, their texts, the names of the
// reference kinds and the version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <tessel/model.h>
#include <tessel/tessel.h>

#include "core/macro.h"
#include "core/vector.h"
#include "support/encode.h"

namespace {

namespace en = tessel::encode;
using tessel::error;

// One listing and how it should end. The records and the commands are counted separately, because
// a fold would make them differ.
struct stop_case {
    const char *what;
    en::command_list commands;
    bool ignore_errors;
    // 1 when the listing stopped at a command it could not take, 0 when it reached an end command
    // or the end of the buffer.
    int status;
    bool stopped;
    std::size_t records;
    // An index into commands. The test turns it into a byte offset and also reads the expected
    // words from it, so it must be in range when stopped is set. It is 0 and unused otherwise.
    std::size_t stopped_command; // when stopped
};

// The rows come in contrasting pairs: the odd vertex field stops the listing without ignore_errors
// and gives a third record with it. In the malformed first command, 0x0400103E, the count of 4
// needs a length of 64 less one, 0x3F, but the field holds 0x3E. In the run that would fold, the
// commands before the malformed one remain as three records of their own.
const stop_case STOP_CASES[] = {
    {"an unknown opcode after two records",
     {en::vertex(0x06000000, 4, 0), en::triangle(1, 2, 3), {0x12345678, 0x9ABCDEF0}, en::end_display_list()},
     false,
     1,
     true,
     2,
     2},
    {"a malformed command: an odd vertex field",
     {en::vertex(0x06000000, 4, 0), {0xBF000000, 0x00020407}, en::end_display_list()},
     false,
     1,
     true,
     1,
     1},
    {"a malformed first command", {{0x0400103E, 0x06000000}, en::end_display_list()}, false, 1, true, 0, 0},
    {"the malformed command inside a run that would fold",
     {en::pipe_sync(), en::tile_sync(), en::half1(0x06000000), {0xB0000001, 0x00000000}},
     false,
     1,
     true,
     3,
     3},
    {"the same under -i",
     {en::vertex(0x06000000, 4, 0), {0xBF000000, 0x00020407}, en::end_display_list()},
     true,
     0,
     false,
     3,
     0},
    {"the end of the list before an unknown command",
     {en::vertex(0x06000000, 4, 0), en::end_display_list(), {0x12345678, 0x9ABCDEF0}},
     false,
     0,
     false,
     2,
     0},
    {"the end of the buffer without an end command",
     {en::vertex(0x06000000, 4, 0), en::triangle(1, 2, 3)},
     false,
     0,
     false,
     2,
     0},
};

TEST(embed_status, WhereAListingStopped)
{
    for (const stop_case &c : STOP_CASES) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = en::to_bytes(c.commands);
        tessel::disassembly_options options;
        options.ignore_errors = c.ignore_errors;
        tessel::record_list list;
        tessel::listing_result result;
        // Stopping is no error of the call: it returns none, and the result tells how the listing
        // ended.
        ASSERT_EQ(tessel::disassemble(bytes.data(), bytes.size(), options, &list, &result), error::none);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.stopped, c.stopped);
        EXPECT_EQ(list.size(), c.records);
        if (c.stopped) {
            // For the first row, two records of one command each come before the stop, so the
            // offset is 16 and the words are those of the unknown command.
            EXPECT_EQ(result.stopped_offset, 8 * c.stopped_command);
            EXPECT_EQ(result.stopped_words[0], c.commands[c.stopped_command].w0);
            EXPECT_EQ(result.stopped_words[1], c.commands[c.stopped_command].w1);
        } else {
            EXPECT_EQ(result.stopped_offset, 0u);
        }
        // The older call agrees on the status and the records.
        tessel::record_list again;
        // This call has only its return value to report with: 0 or 1 is the status of the listing,
        // and the test below shows -1 for a fault.
        EXPECT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), options, &again), c.status);
        EXPECT_EQ(again.size(), list.size());
    }
}

TEST(embed_status, FaultsAreNamed)
{
    std::vector<unsigned char> bytes = en::to_bytes({en::end_display_list()});
    tessel::record_list list;
    tessel::listing_result result;
    tessel::disassembly_options bad;
    bad.microcode = static_cast<tessel::microcode_kind>(99);
    EXPECT_EQ(tessel::disassemble(bytes.data(), 8, {}, nullptr, &result), error::null_argument);
    EXPECT_EQ(tessel::disassemble(bytes.data(), 8, {}, &list, nullptr), error::null_argument);
    EXPECT_EQ(tessel::disassemble(nullptr, 8, {}, &list, &result), error::null_argument);
    // Seven bytes hold no whole command, so there is nothing to read and a null buffer is
    // accepted. With 8 bytes, as above, it is a fault.
    EXPECT_EQ(tessel::disassemble(nullptr, 7, {}, &list, &result), error::none);
    EXPECT_EQ(tessel::disassemble(bytes.data(), 8, bad, &list, &result), error::bad_microcode);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(tessel::disassemble_buffer(bytes.data(), 8, bad, &list), -1);
    EXPECT_EQ(tessel::disassemble_buffer(nullptr, 8, {}, &list), -1);

    // Gives the list one record, so that index 0 is valid and only the null pointer is at fault in
    // the first call below, and index 1 is the first one past the end.
    ASSERT_EQ(tessel::disassemble(bytes.data(), 8, {}, &list, &result), error::none);
    tessel::record_info info;
    EXPECT_EQ(tessel::describe(list, 0, nullptr), error::null_argument);
    EXPECT_EQ(tessel::describe(list, 1, &info), error::bad_index);
    EXPECT_EQ(tessel::describe(tessel::record_list{}, 0, &info), error::bad_index);
}

// The storage of the records cannot grow past its first few records.
struct failing_growth {
    // Behaves as realloc does when it fails: it returns null and leaves the old block as it was,
    // so the owner still has to free it. Requests for up to four records go through.
    static void *grow(void *block, std::size_t bytes)
    {
        return bytes <= 4 * sizeof(tessel::macro_rec) ? std::realloc(block, bytes) : nullptr;
    }
    // Replaces a hook shared by the whole program, so nothing else may grow such storage at the
    // same time. The destructor puts std::realloc back even when a fatal assertion leaves the test
    // early. It does not remember an earlier hook, so two of these must not be nested.
    failing_growth() { tessel::vector_realloc = grow; }
    ~failing_growth() { tessel::vector_realloc = std::realloc; }
};

TEST(embed_status, RunningOutOfMemoryIsNamedAndLeavesTheListEmpty)
{
    en::command_list commands(100, en::pipe_sync());
    std::vector<unsigned char> bytes = en::to_bytes(commands);
    tessel::record_list list;
    tessel::listing_result result;
    // Fills the list first, so that finding it empty after the failure shows that the old record
    // was dropped too.
    ASSERT_EQ(tessel::disassemble(bytes.data(), 8, {}, &list, &result), error::none);
    ASSERT_EQ(list.size(), 1u);
    failing_growth failing;
    // A hundred syncs need far more than the room of four records, so growing fails partway
    // through the listing.
    EXPECT_EQ(tessel::disassemble(bytes.data(), bytes.size(), {}, &list, &result), error::out_of_memory);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), {}, &list), -1);
    // The hook is still in place, but one record fits within its limit. The same list can be used
    // again after a failure.
    EXPECT_EQ(tessel::disassemble(bytes.data(), 8, {}, &list, &result), error::none);
    EXPECT_EQ(list.size(), 1u);
}

TEST(embed_status, ModelFaultsAreNamed)
{
    std::vector<unsigned char> image = en::to_bytes({en::end_display_list()});
    tessel::model_segment segment{6, image.data(), image.size()};
    tessel::model_segment outside_range{16, image.data(), image.size()};
    std::uint32_t entry = 0x06000000, outside = 0x05000000;
    tessel::model_options bad;
    bad.listing.microcode = static_cast<tessel::microcode_kind>(99);
    tessel::model_options tight;
    // Even the single end command of the image passes a limit of zero.
    tight.max_commands = 0;
    tessel::model m;
    EXPECT_EQ(tessel::error_of(m.build(&outside_range, 1, &entry, 1, {})), error::bad_segment);
    EXPECT_EQ(tessel::error_of(m.build(&segment, 1, &outside, 1, {})), error::entry_outside);
    EXPECT_EQ(tessel::error_of(m.build(&segment, 1, &entry, 1, tight)), error::bound);
    EXPECT_EQ(tessel::error_of(m.build(&segment, 1, nullptr, 1, {})), error::null_argument);
    EXPECT_EQ(tessel::error_of(m.build(nullptr, 1, &entry, 1, {})), error::null_argument);
    EXPECT_EQ(tessel::error_of(m.build(&segment, 1, &entry, 1, bad)), error::bad_microcode);
    // The status is converted directly, as this test does not make a build run out of memory.
    EXPECT_EQ(tessel::error_of(tessel::model_status::out_of_memory), error::out_of_memory);

    tessel::record_list list;
    tessel::listing_result result;
    EXPECT_EQ(m.records(0, &list, &result), error::bad_index); // the model holds nothing
    // The same model builds after the faults above. The image is one list, so object 0 exists and
    // index 1 is the first bad one.
    ASSERT_EQ(tessel::error_of(m.build(&segment, 1, &entry, 1, {})), error::none);
    EXPECT_EQ(m.records(0, &list, &result), error::none);
    EXPECT_EQ(m.records(1, &list, &result), error::bad_index);
    EXPECT_EQ(m.records(0, nullptr, &result), error::null_argument);
    EXPECT_EQ(m.records(0, &list, nullptr), error::null_argument);
}

TEST(embed_status, TextsOfTheErrors)
{
    // Written out by hand: a new error code has to be added here to be checked.
    const error all[] = {error::none,      error::out_of_memory, error::null_argument, error::bad_microcode,
                         error::bad_index, error::bad_segment,   error::entry_outside, error::bound,
                         error::internal,  error::bad_name};
    std::set<std::string> texts;
    for (error e : all) {
        std::string text = tessel::error_text(e);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), std::string::npos);
        texts.insert(text);
    }
    // A set drops equal strings, so the sizes match only if no two errors share a text.
    EXPECT_EQ(texts.size(), std::size(all));
    EXPECT_STREQ(tessel::error_text(error::out_of_memory), "out of memory");
    // A value outside the enumeration gives an empty string and not a null pointer; EXPECT_STREQ
    // tells the two apart.
    EXPECT_STREQ(tessel::error_text(static_cast<error>(99)), "");
}

TEST(embed_status, NamesOfTheReferenceKinds)
{
    using tessel::reference_kind;
    EXPECT_STREQ(tessel::reference_kind_name(reference_kind::list), "list");
    EXPECT_STREQ(tessel::reference_kind_name(reference_kind::vertices), "vertices");
    EXPECT_STREQ(tessel::reference_kind_name(reference_kind::lookat), "lookat");
    EXPECT_STREQ(tessel::reference_kind_name(reference_kind::microcode), "microcode");
    EXPECT_STREQ(tessel::reference_kind_name(reference_kind::other), "other");
    // As with the error texts, an unknown kind gives an empty string, so a caller can print the
    // result without a check.
    EXPECT_STREQ(tessel::reference_kind_name(static_cast<reference_kind>(99)), "");
}

// Compares the characters and not the pointers, so the library and this test may each hold their
// own copy of the string.
TEST(embed_status, VersionAsTheProgramsPrintIt) { EXPECT_STREQ(tessel::version(), TESSEL_VERSION); }

} // namespace
