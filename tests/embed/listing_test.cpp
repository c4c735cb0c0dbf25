// The whole listing of a record list: the static form, the named array
// and the dynamic form, as the programs print them, and the layouts they
// refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tessel/tessel.h>

#include "embed/texts.h"

namespace {

// gsSPDisplayList(0x01000000), an unknown command, gsSPEndDisplayList().
const std::vector<unsigned char> LIST = {0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78,
                                         0x9A, 0xBC, 0xDE, 0xF0, 0xB8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

std::string listing_of(const tessel::record_list &records, const char *name, const char *dynamic)
{
    std::string text = "left over";
    EXPECT_EQ(tessel::render_listing(records, {name, dynamic}, &text), 0);
    return text;
}

TEST(embed_listing, EveryForm)
{
    tessel::disassembly_options options;
    options.ignore_errors = true;
    tessel::record_list records;
    ASSERT_EQ(tessel::disassemble_buffer(LIST.data(), LIST.size(), options, &records), 0);
    EXPECT_EQ(listing_of(records, nullptr, nullptr), "{\n"
                                                     "    gsSPDisplayList(0x01000000),\n"
                                                     "    (Gfx){0x12345678, 0x9ABCDEF0},\n"
                                                     "    gsSPEndDisplayList(),\n"
                                                     "}\n");
    EXPECT_EQ(listing_of(records, "a_list", nullptr), "Gfx a_list[] = {\n"
                                                      "    gsSPDisplayList(0x01000000),\n"
                                                      "    (Gfx){0x12345678, 0x9ABCDEF0},\n"
                                                      "    gsSPEndDisplayList(),\n"
                                                      "};\n");
    EXPECT_EQ(listing_of(records, nullptr, "glistp++"), "gSPDisplayList(glistp++, 0x01000000);\n"
                                                        "*(glistp++) = (Gfx){0x12345678, 0x9ABCDEF0};\n"
                                                        "gSPEndDisplayList(glistp++);\n");
    EXPECT_EQ(listing_of(records, nullptr, ""), "gSPDisplayList(, 0x01000000);\n"
                                                "*() = (Gfx){0x12345678, 0x9ABCDEF0};\n"
                                                "gSPEndDisplayList();\n");
}

TEST(embed_listing, EmptyList)
{
    tessel::record_list records;
    EXPECT_EQ(listing_of(records, nullptr, nullptr), "{\n}\n");
    EXPECT_EQ(listing_of(records, "empty", nullptr), "Gfx empty[] = {\n};\n");
    EXPECT_EQ(listing_of(records, nullptr, "glistp++"), "");
}

TEST(embed_listing, LongLinesAndManyRecords)
{
    // A name far longer than a line without names, on every display list
    // of a long list: the text grows past every first guess.
    std::string name(6000, 'n');
    tessel::symbol_names names;
    tessel::symbol_names::entry entry{name, 0x01000000};
    ASSERT_EQ(names.set(&entry, 1), 0);
    tessel::disassembly_options options;
    options.symbols = &names;
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.insert(bytes.end(), LIST.begin(), LIST.begin() + 8);
    tessel::record_list records;
    ASSERT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), options, &records), 0);
    std::string expected = "{\n";
    for (const std::string &text : static_texts(records))
        expected += "    " + text + ",\n";
    expected += "}\n";
    EXPECT_EQ(listing_of(records, nullptr, nullptr), expected);
    EXPECT_EQ(expected.size(), 3000 * (name.size() + 23) + 4);
}

TEST(embed_listing, RefusedLayouts)
{
    tessel::record_list records;
    ASSERT_EQ(tessel::disassemble_buffer(LIST.data(), 8, {}, &records), 0);
    std::string text = "left over";
    for (const char *name : {"", "1st", "int", "a-b"}) {
        EXPECT_EQ(tessel::render_listing(records, {name, nullptr}, &text), -2) << name;
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(tessel::render_listing(records, {"dl", "glistp++"}, &text), -2);
    EXPECT_EQ(tessel::render_listing(records, {}, nullptr), -1);
}

} // namespace
