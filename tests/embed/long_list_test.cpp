// A list of more commands than a signed 32-bit count holds goes through
// the interface's passes whole: 2^31 no-ops in zero-filled pages that the
// system maps without memory behind them, then the end of the list, every
// record counted and none kept.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>

#include "core/macro_ids.h"
#include "main/embed_passes.h"
#include "main/embed_shared.h"

namespace {

// The sanitizers make two billion commands far too slow.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool INSTRUMENTED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool INSTRUMENTED = true;
#else
constexpr bool INSTRUMENTED = false;
#endif
#else
constexpr bool INSTRUMENTED = false;
#endif

TEST(embed_long_list, NothingIsCutOffPastTwoToTheThirtyOne)
{
    if (INSTRUMENTED)
        GTEST_SKIP() << "not under the sanitizers";
    constexpr uint64_t commands = (uint64_t{1} << 31) + 1;
    constexpr std::size_t size = 8 * commands;
    void *mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        GTEST_SKIP() << "no room for a mapping of " << size << " bytes";
    auto *bytes = static_cast<unsigned char *>(mapped);
    // The last command ends the list; all before it are zero: gsSPNoOp.
    bytes[size - 8] = 0xB8;

    uint64_t records = 0;
    uint32_t last = 0;
    tessel::disasm_options opts{tessel::descriptor_of(tessel::microcode_kind::f3dex)};
    tessel::passes_outcome outcome = tessel::run_passes(opts, bytes, commands, [&](const tessel::macro_rec &rec) {
        ++records;
        last = rec.id;
        return true;
    });
    munmap(mapped, size);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.covered, commands);
    EXPECT_EQ(records, commands);
    EXPECT_EQ(last, tessel::ID_SP_END_DISPLAY_LIST);
}

} // namespace
