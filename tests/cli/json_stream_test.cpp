// The JSON stream behind --json: its texts are the library's own escaping
// of them, a text put together around an escaped one is exactly the
// escaping of the whole, and the buffer grows past its first room.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "main/json_stream.h"

namespace tessel {
namespace {

// The pieces one after the other (appended, which GCC's warnings about
// operator+ on strings leave alone).
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string s;
    for (std::string_view piece : pieces)
        s.append(piece);
    return s;
}

std::string library_text(const std::string &s) { return json(s).dump(-1, ' ', false, json::error_handler_t::replace); }

// Pieces that escape differently or break a character: quotes, control
// characters, whole and cut UTF-8 sequences, bytes that are never UTF-8.
const std::vector<std::string> PIECES = {
    "", "a", "\"", "\\", "\x01", "\n", "\x7F", "\xC3\xA9", "\xC3", "\xA9", "\xFF", "\xE2\x82\xAC", "\xE2\x82",
};

TEST(json_stream, TextsAreTheLibrarysEscaping)
{
    json_stream doc(1); // grown at once
    std::string expected;
    for (const std::string &a : PIECES)
        for (const std::string &b : PIECES) {
            doc.text(joined({a, b}));
            expected.append(library_text(joined({a, b})));
        }
    doc.raw(",");
    doc.number(0);
    doc.raw(",");
    doc.number(4294967295u);
    expected.append(",0,4294967295");
    EXPECT_EQ(doc.held(), expected);
}

TEST(json_stream, TextAroundAnEscapedTextIsTheEscapingOfTheWhole)
{
    int together = 0;
    for (const std::string &before : PIECES)
        for (const std::string &a : PIECES)
            for (const std::string &b : PIECES)
                for (const std::string &after : {std::string(","), std::string("\xA9,"), std::string()}) {
                    std::string middle = joined({"(", a, b});
                    json_stream doc(64);
                    doc.raw("[");
                    std::size_t at = doc.mark();
                    doc.text(middle);
                    std::size_t end = doc.mark();
                    doc.raw(",");
                    std::string expected = joined({"[", library_text(middle), ","});
                    if (doc.text_around(joined({"  ", before}), at, end, after)) {
                        ++together;
                        expected.append(library_text(joined({"  ", before, middle, after})));
                    }
                    ASSERT_EQ(doc.held(), expected) << "before " << before << ", middle " << middle;
                }
    // The texts of the listing, which end in ASCII, are always put together.
    EXPECT_GT(together, 1000);
    json_stream doc(8);
    doc.text("gsSPEndDisplayList()");
    ASSERT_TRUE(doc.text_around("    /* 00000000: */ ", 0, doc.mark(), ","));
    EXPECT_EQ(doc.held(), "\"gsSPEndDisplayList()\"\"    /* 00000000: */ gsSPEndDisplayList(),\"");
}

TEST(json_stream, ValuesReopenedAndTakenInBlocks)
{
    json_stream doc(4);
    doc.value(json{{"mode", "listing"}, {"file", "a\"b"}});
    doc.reopen();
    doc.raw("\"status\":");
    doc.number(1);
    doc.raw("}");
    EXPECT_EQ(doc.held(), "{\"mode\":\"listing\",\"file\":\"a\\\"b\",\"status\":1}");
    doc.take();
    doc.text("x");
    EXPECT_EQ(doc.held(), "\"x\"");
}

} // namespace
} // namespace tessel
