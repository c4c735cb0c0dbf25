// The microcode option of the embedding interface, seen from outside
// through <tessel/tessel.h> alone: the default, a buffer read by each
// microcode, a value outside the enumeration, and calls with different
// options and microcodes running at the same time.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <tessel/tessel.h>

#include "embed/texts.h"

namespace {

using tessel::microcode_kind;

// 00000000 00000000, C0000000 00000000 and gsDPSetEnvColor(0x7F, 0x00,
// 0xFF, 0x10): the first two mean different things in F3DEX2.
const std::vector<unsigned char> NO_OPS = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0xFB, 0x00, 0x00, 0x00, 0x7F, 0x00, 0xFF, 0x10};

tessel::disassembly_options options_for(microcode_kind kind, bool ignore_errors = false)
{
    tessel::disassembly_options options;
    options.microcode = kind;
    options.ignore_errors = ignore_errors;
    return options;
}

TEST(embed_microcode, DefaultIsF3dex)
{
    EXPECT_EQ(tessel::disassembly_options{}.microcode, microcode_kind::f3dex);
    tessel::record_list by_default, f3dex;
    ASSERT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), {}, &by_default), 0);
    ASSERT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), options_for(microcode_kind::f3dex), &f3dex), 0);
    const std::vector<std::string> expected = {"gsSPNoOp()", "gsDPNoOp()", "gsDPSetEnvColor(0x7F, 0x00, 0xFF, 0x10)"};
    EXPECT_EQ(static_texts(by_default), expected);
    EXPECT_EQ(static_texts(f3dex), expected);
}

// Each list keeps the microcode it was disassembled with, whatever is
// disassembled after it.
TEST(embed_microcode, EachListReadsByItsMicrocode)
{
    tessel::record_list f3dex2, f3d;
    EXPECT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), options_for(microcode_kind::f3dex2), &f3dex2),
              1);
    ASSERT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), options_for(microcode_kind::f3d), &f3d), 0);
    EXPECT_EQ(static_texts(f3dex2), (std::vector<std::string>{"gsDPNoOp()"}));
    EXPECT_EQ(static_texts(f3d),
              (std::vector<std::string>{"gsSPNoOp()", "gsDPNoOp()", "gsDPSetEnvColor(0x7F, 0x00, 0xFF, 0x10)"}));

    ASSERT_EQ(
        tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), options_for(microcode_kind::f3dex2, true), &f3dex2),
        0);
    ASSERT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), {}, &f3d), 0);
    EXPECT_EQ(static_texts(f3dex2), (std::vector<std::string>{"gsDPNoOp()", "(Gfx){0xC0000000, 0x00000000}",
                                                              "gsDPSetEnvColor(0x7F, 0x00, 0xFF, 0x10)"}));
    EXPECT_EQ(tessel::render_dynamic(f3dex2[0], "glistp++"), "gDPNoOp(glistp++)");
}

TEST(embed_microcode, ValueOutsideTheEnumerationIsRefused)
{
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(), {}, &list), 0);
    ASSERT_FALSE(list.empty());
    // The kinds run from 0 to one below the number of lines of the list.
#define TESSEL_COUNT_KIND(...) +1
    constexpr int kinds = 0 TESSEL_MICROCODES(TESSEL_COUNT_KIND);
#undef TESSEL_COUNT_KIND
    for (int value : {-1, kinds, 1000}) {
        EXPECT_EQ(tessel::disassemble_buffer(NO_OPS.data(), NO_OPS.size(),
                                             options_for(static_cast<microcode_kind>(value)), &list),
                  -1)
            << value;
        EXPECT_TRUE(list.empty()) << value;
    }
}

// The texts of every record of a buffer, in both forms.
std::vector<std::string> listing(const std::vector<unsigned char> &bytes, const tessel::disassembly_options &options)
{
    tessel::record_list list;
    std::vector<std::string> texts;
    texts.push_back(std::to_string(tessel::disassemble_buffer(bytes.data(), bytes.size(), options, &list)));
    for (std::size_t i = 0; i < list.size(); ++i) {
        texts.push_back(tessel::render_static(list[i]));
        texts.push_back(tessel::render_dynamic(list[i], "glistp++"));
    }
    return texts;
}

std::vector<unsigned char> repeated(const std::vector<unsigned char> &commands, int times)
{
    std::vector<unsigned char> bytes;
    for (int i = 0; i < times; ++i)
        bytes.insert(bytes.end(), commands.begin(), commands.end());
    return bytes;
}

// Two threads disassemble and print different buffers with different
// options and microcodes at the same time; each gets the listing it gets
// alone.
TEST(embed_microcode, ParallelCallsKeepTheirOwnOptions)
{
    // gsSPTexture with both scales 0x8000 and the no-ops and color.
    const std::vector<unsigned char> texture = {0xBB, 0x00, 0x00, 0x01, 0x80, 0x00, 0x80, 0x00};
    std::vector<unsigned char> first = repeated(texture, 1), second = repeated(NO_OPS, 1);
    first.insert(first.end(), NO_OPS.begin(), NO_OPS.end());
    first = repeated(first, 200);
    second = repeated(second, 300);

    tessel::disassembly_options plain = options_for(microcode_kind::f3dex);
    plain.use_q_macros = false;
    plain.decimal_colors = true;
    tessel::disassembly_options f3dex2 = options_for(microcode_kind::f3dex2, true);

    const std::vector<std::string> first_alone = listing(first, plain);
    const std::vector<std::string> second_alone = listing(second, f3dex2);
    ASSERT_EQ(first_alone[2], "gSPTexture(glistp++, 0x8000, 0x8000, 0, G_TX_RENDERTILE, G_ON)");
    ASSERT_EQ(first_alone[7], "gsDPSetEnvColor(127, 0, 255, 16)");
    ASSERT_EQ(second_alone[1], "gsDPNoOp()");

    bool first_same = true, second_same = true;
    std::thread a([&] {
        for (int i = 0; i < 50; ++i)
            first_same = first_same && listing(first, plain) == first_alone;
    });
    std::thread b([&] {
        for (int i = 0; i < 50; ++i)
            second_same = second_same && listing(second, f3dex2) == second_alone;
    });
    a.join();
    b.join();
    EXPECT_TRUE(first_same);
    EXPECT_TRUE(second_same);
}

} // namespace
