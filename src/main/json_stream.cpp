// The pieces of a JSON document, its values written by the library.
#include "main/json_stream.h"

namespace tessel {

json_stream::json_stream(std::string *text)
    : text_(text), serializer_(nlohmann::detail::output_adapter<char>(*text), ' ', json::error_handler_t::replace)
{
}

void json_stream::number(std::uint64_t n)
{
    number_.get_ref<json::number_unsigned_t &>() = n;
    serializer_.dump(number_, false, false, 0);
}

void json_stream::text(std::string_view s)
{
    // The held string keeps its room, so that this copies without allocating.
    text_value_.get_ref<json::string_t &>().assign(s.data(), s.size());
    serializer_.dump(text_value_, false, false, 0);
}

} // namespace tessel
