// The pieces of a JSON document, its values written by the library.
#include "main/json_stream.h"

namespace tessel {

json_stream::json_stream(std::size_t room)
    : buffer_(room, '\0'), serializer_(std::make_shared<library_output>(this), ' ', json::error_handler_t::replace)
{
}

void json_stream::grow(std::size_t n)
{
    std::size_t size = buffer_.size();
    buffer_.resize(size + (n > size ? n : size));
}

void json_stream::text(std::string_view s)
{
    // The held string keeps its room, so that this copies without allocating.
    text_value_.get_ref<json::string_t &>().assign(s.data(), s.size());
    serializer_.dump(text_value_, false, false, 0);
}

bool json_stream::text_around(std::string_view before, std::size_t at, std::size_t end, std::string_view after)
{
    auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // T's characters without the quotes.
    std::size_t length = end - at - 2;
    if ((!before.empty() && !ascii(before.back())) || (length != 0 && !ascii(buffer_[end - 2])))
        return false;
    text(before);
    used_ -= 1; // its closing quote
    if (buffer_.size() - used_ < length)
        grow(length);
    std::memcpy(buffer_.data() + used_, buffer_.data() + at + 1, length);
    used_ += length;
    std::size_t quote = used_;
    text(after);
    // after's opening quote
    std::memmove(buffer_.data() + quote, buffer_.data() + quote + 1, used_ - quote - 1);
    used_ -= 1;
    return true;
}

} // namespace tessel
