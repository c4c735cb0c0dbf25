// The whole listing of a record list against the listing the programs
// print from the same bytes, static, named and dynamic, in every
// microcode; and the names it refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <tessel/tessel.h>

#include "main/embed_shared.h"
#include "main/listing.h"
#include "main/output.h"
#include "support/encode.h"

namespace {

namespace en = tessel::encode;
using tessel::error;

// The listing as the programs print it: the bytes through the listing that
// follows the input, into a string.
std::string program_listing(const std::vector<unsigned char> &bytes, const tessel::disasm_options &opts,
                            const char *name, const char *dynamic)
{
    tessel::listing_style style{opts, dynamic, false, false, 0, name};
    char *text = nullptr;
    std::size_t length = 0;
    // The stream sets text and length when it is flushed or closed, so neither may be read before
    // the fclose below. The buffer then belongs to this function, which frees it after copying.
    std::FILE *stream = open_memstream(&text, &length);
    tessel::output out;
    EXPECT_TRUE(tessel::output_open(&out, stream, 1 << 22, 1 << 16));
    auto *l = new tessel::listing;
    tessel::listing_begin(l, &out, style);
    // The input points straight at the caller's bytes. The cast is there only because its data
    // pointer is not const.
    tessel::vector input{1, bytes.size(), bytes.size(), const_cast<unsigned char *>(bytes.data())};
    tessel::listing_advance(l, input, true);
    tessel::listing_end(l);
    delete l;
    // The output writes to the stream, so it is closed first, while the stream is still open.
    EXPECT_EQ(tessel::output_close(&out), 0);
    std::fclose(stream);
    std::string listing(text, length);
    std::free(text);
    return listing;
}

TEST(embed_listing_text, TheProgramsListingInEveryForm)
{
    const tessel::microcode_kind kinds[] = {tessel::microcode_kind::f3d, tessel::microcode_kind::f3dex,
                                            tessel::microcode_kind::f3dex2, tessel::microcode_kind::f3d_old};
    const char *names[] = {nullptr, "scene_dl"};
    for (tessel::microcode_kind kind : kinds) {
        // Twelve seeds cover one full cycle of the option pattern below, whose periods are 2, 3
        // and 4. Seed 1 turns on only the q macros; seed 12 turns on ignore_errors and decimal
        // colors and leaves the q macros off.
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            std::vector<unsigned char> bytes = en::to_bytes(en::random_run_commands(seed, 200));
            tessel::disassembly_options options;
            options.microcode = kind;
            options.ignore_errors = seed % 2 == 0;
            options.use_q_macros = seed % 3 != 0;
            options.decimal_colors = seed % 4 == 0;
            tessel::record_list list;
            tessel::listing_result result;
            ASSERT_EQ(tessel::disassemble(bytes.data(), bytes.size(), options, &list, &result), error::none);
            // These are the same settings in the form the programs take, filled by position. They
            // must mirror options field by field, or the two listings would differ for a reason
            // that has nothing to do with rendering.
            tessel::disasm_options opts{tessel::descriptor_of(kind), options.ignore_errors, options.use_q_macros,
                                        options.decimal_colors};
            std::string text;
            for (const char *name : names) {
                // One string serves every rendering of the loop, so text left over from an earlier
                // call would show up as a mismatch.
                ASSERT_EQ(tessel::render_listing(list, name, nullptr, &text), error::none);
                EXPECT_EQ(text, program_listing(bytes, opts, name, nullptr)) << "seed " << seed;
            }
            // The name is null here because a name together with a dynamic pointer is refused.
            ASSERT_EQ(tessel::render_listing(list, nullptr, "glistp++", &text), error::none);
            EXPECT_EQ(text, program_listing(bytes, opts, nullptr, "glistp++")) << "seed " << seed;
        }
    }
}

TEST(embed_listing_text, AnEmptyList)
{
    tessel::record_list list;
    std::string text;
    ASSERT_EQ(tessel::render_listing(list, nullptr, nullptr, &text), error::none);
    EXPECT_EQ(text, "{\n}\n");
    ASSERT_EQ(tessel::render_listing(list, "empty", nullptr, &text), error::none);
    EXPECT_EQ(text, "Gfx empty[] = {\n};\n");
    // Dynamic statements have no braces around them, so an empty list gives an empty string, and
    // the array text from the call before must be gone.
    ASSERT_EQ(tessel::render_listing(list, nullptr, "gp", &text), error::none);
    EXPECT_EQ(text, "");
}

TEST(embed_listing_text, NamesItRefuses)
{
    std::vector<unsigned char> bytes = en::to_bytes({en::vertex(0x06000000, 4, 0), en::end_display_list()});
    tessel::record_list list;
    tessel::listing_result result;
    ASSERT_EQ(tessel::disassemble(bytes.data(), bytes.size(), {}, &list, &result), error::none);
    // A known content shows whether a refused call touches the output string.
    std::string text = "kept";
    // Three refusals follow: a name that starts with a digit, a C keyword, and a valid name given
    // with a dynamic pointer, where no array is declared that could carry it.
    EXPECT_EQ(tessel::render_listing(list, "2bad", nullptr, &text), error::bad_name);
    EXPECT_EQ(tessel::render_listing(list, "int", nullptr, &text), error::bad_name);
    EXPECT_EQ(tessel::render_listing(list, "dl", "gp", &text), error::bad_name);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(tessel::render_listing(list, nullptr, nullptr, nullptr), error::null_argument);
    // The same list still renders after the refusals, and success replaces the kept text.
    ASSERT_EQ(tessel::render_listing(list, "dl", nullptr, &text), error::none);
    EXPECT_EQ(text, "Gfx dl[] = {\n    gsSPVertex(0x06000000, 4, 0),\n    gsSPEndDisplayList(),\n};\n");
}

} // namespace
