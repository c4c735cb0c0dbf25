// The whole listing of a long record list whose lines hold a name far
// longer than any line without names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tessel/tessel.h>

#include "embed/texts.h"

namespace {

TEST(embed_listing, LongLinesAndManyRecords)
{
    std::string name(6000, 'n');
    tessel::symbol_names names;
    // The address equals the second word of the command below, so every record prints the name in
    // place of the number.
    tessel::symbol_names::entry entry{name, 0x01000000};
    ASSERT_EQ(names.set(&entry, 1), 0);
    tessel::disassembly_options options;
    options.symbols = &names;
    // gsSPDisplayList(0x01000000), 3000 times.
    const std::vector<unsigned char> command = {0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    std::vector<unsigned char> bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.insert(bytes.end(), command.begin(), command.end());
    tessel::record_list records;
    ASSERT_EQ(tessel::disassemble_buffer(bytes.data(), bytes.size(), options, &records), 0);
    std::string expected = "{\n";
    for (const std::string &text : static_texts(records))
        expected += "    " + text + ",\n";
    expected += "}\n";
    // Each line adds 23 characters to the name: 4 of indent, 16 for "gsSPDisplayList(", then ")",
    // a comma and a newline. The braces with their newlines are the other 4. This fails if the
    // name was not used, which comparing two renderings alone would miss.
    EXPECT_EQ(expected.size(), 3000 * (name.size() + 23) + 4);
    std::string text;
    ASSERT_EQ(tessel::render_listing(records, nullptr, nullptr, &text), tessel::error::none);
    EXPECT_EQ(text, expected);
    std::string statements;
    for (const std::string &statement : dynamic_texts(records, "glistp++"))
        statements += statement + ";\n";
    // The string still holds the static listing, so the match also shows that the call replaces
    // its content.
    ASSERT_EQ(tessel::render_listing(records, nullptr, "glistp++", &text), tessel::error::none);
    EXPECT_EQ(text, statements);
}

} // namespace
