// Helpers shared by the unit tests: the text of one formatter call, of one
// record, and of one decoded command; and a scope that sets the option
// flags and restores them.
#pragma once

#include <cstdint>
#include <string>

#include "core/flags.h"
#include "core/macro.h"
#include "core/passes.h"
#include "main/listing.h"

namespace tessel::test {

inline std::string fmt_text(arg_fmt fmt, uint32_t value)
{
    char buf[MAX_MACRO_TEXT];
    int32_t n = fmt(buf, value);
    return std::string(buf, static_cast<size_t>(n));
}

inline std::string text_of(const macro_rec &rec)
{
    char buf[MAX_MACRO_TEXT];
    char *end = render_macro(rec, buf);
    return std::string(buf, end);
}

// Decodes one command given as its two words; stores the decoder's status.
inline macro_rec decode_words(uint32_t w0, uint32_t w1, int32_t *status = nullptr)
{
    unsigned char bytes[8] = {
        static_cast<unsigned char>(w0 >> 24), static_cast<unsigned char>(w0 >> 16),
        static_cast<unsigned char>(w0 >> 8),  static_cast<unsigned char>(w0),
        static_cast<unsigned char>(w1 >> 24), static_cast<unsigned char>(w1 >> 16),
        static_cast<unsigned char>(w1 >> 8),  static_cast<unsigned char>(w1),
    };
    macro_rec rec;
    int32_t s = decode_gfx(&rec, bytes);
    if (status != nullptr)
        *status = s;
    return rec;
}

inline std::string decode_text(uint32_t w0, uint32_t w1, int32_t *status = nullptr)
{
    return text_of(decode_words(w0, w1, status));
}

// Sets the option flags for one test and puts the defaults back after it.
struct flag_scope {
    flag_scope(bool ignore = false, bool q_macros = true, bool decimal = false)
    {
        ignore_errors = ignore;
        use_q_macros = q_macros;
        decimal_colors = decimal;
    }
    ~flag_scope()
    {
        ignore_errors = false;
        use_q_macros = true;
        decimal_colors = false;
    }
};

} // namespace tessel::test
