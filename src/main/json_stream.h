// A JSON document written piece by piece into a buffer, so that a listing
// of any length needs no document in memory: the fixed shape of the
// document (braces, brackets, commas and the quoted names of members) goes
// in as it stands and numbers in decimal, while every text goes through
// the JSON library's serializer, which escapes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/text.h"

namespace tessel {

// Members in the order they are set.
using json = nlohmann::ordered_json;

class json_stream {
  public:
    // A buffer of room bytes to begin with, grown as the text needs. A text
    // that is not UTF-8, such as a path of other bytes, has each bad byte
    // replaced by U+FFFD: a document is always JSON.
    explicit json_stream(std::size_t room);
    json_stream(const json_stream &) = delete;
    json_stream &operator=(const json_stream &) = delete;

    // Fixed text of the document's shape, which needs no escaping.
    void raw(std::string_view piece)
    {
        if (buffer_.size() - used_ < piece.size())
            grow(piece.size());
        std::memcpy(buffer_.data() + used_, piece.data(), piece.size());
        used_ += piece.size();
    }

    // A number in decimal, as the library writes it.
    void number(std::uint32_t n)
    {
        if (buffer_.size() - used_ < 16)
            grow(16);
        used_ += static_cast<std::size_t>(write_udec(buffer_.data() + used_, n));
    }

    // A text or any value, in the library's compact form.
    void text(std::string_view s);
    void value(const json &v) { serializer_.dump(v, false, false, 0); }

    // Where the next piece goes, for text_around.
    std::size_t mark() const { return used_; }

    // The text before + T + after, where the JSON string of T is what the
    // stream holds from mark at to mark end, as text() wrote it: the
    // library escapes before and after, and T's escaped form is copied. A
    // string escapes piece by piece exactly as it does whole where each
    // piece ends in a whole character, which an ASCII character at the end
    // of before and of T makes sure of; false, with nothing written, where
    // it does not.
    bool text_around(std::string_view before, std::size_t at, std::size_t end, std::string_view after);

    // Takes back the closing brace of the object just written, so that
    // more members follow.
    void reopen() { buffer_[used_ - 1] = ','; }

    // The text written since the last take().
    std::string_view held() const { return {buffer_.data(), used_}; }
    void take() { used_ = 0; }

  private:
    // Where the library's serializer writes: after the text of the stream.
    struct library_output : nlohmann::detail::output_adapter_protocol<char> {
        json_stream *stream;
        explicit library_output(json_stream *s) : stream(s) {}
        void write_character(char c) override { stream->raw({&c, 1}); }
        void write_characters(const char *s, std::size_t n) override { stream->raw({s, n}); }
    };

    void grow(std::size_t n);

    std::string buffer_;
    std::size_t used_ = 0;
    // Held from text to text, so that writing one makes no value of its own.
    json text_value_ = std::string();
    nlohmann::detail::serializer<json> serializer_;
};

} // namespace tessel
