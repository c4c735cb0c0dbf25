// A JSON document written piece by piece into a text, so that a listing of
// any length needs no document in memory: the fixed shape of the document
// (braces, brackets, commas and the quoted names of members) goes in as it
// stands, while every number and text goes through the JSON library's
// serializer, which escapes the texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tessel {

// Members in the order they are set.
using json = nlohmann::ordered_json;

class json_stream {
  public:
    // Appends to *text, which must outlive the stream. A text that is not
    // UTF-8, such as a path of other bytes, has each bad byte replaced by
    // U+FFFD: a document is always JSON.
    explicit json_stream(std::string *text);

    // Fixed text of the document's shape, which needs no escaping.
    void raw(std::string_view piece) { text_->append(piece); }

    // A number, a text or any value, in the library's compact form.
    void number(std::uint64_t n);
    void text(std::string_view s);
    void value(const json &v) { serializer_.dump(v, false, false, 0); }

    // Takes back the closing brace of the object just written, so that
    // more members follow.
    void reopen() { text_->back() = ','; }

  private:
    std::string *text_;
    // Held from value to value, so that writing a number or a text makes no
    // value of its own.
    json number_ = std::uint64_t{0};
    json text_value_ = std::string();
    nlohmann::detail::serializer<json> serializer_;
};

} // namespace tessel
