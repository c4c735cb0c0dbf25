// Helpers shared by the unit tests: the options of a listing, the text of
// one formatter call, of one record, and of one decoded command.
#pragma once

#include <cstdint>
#include <string>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/microcode.h"
#include "core/passes.h"
#include "main/listing.h"

namespace tessel::test {

// The options of a listing of tessel.f3dex with the given flags; the
// defaults are those without -i, -x and -dc.
inline disasm_options options_of(bool ignore = false, bool q_macros = true, bool decimal = false)
{
    return {&microcode_f3dex, ignore, q_macros, decimal};
}

inline std::string fmt_text(arg_fmt fmt, uint32_t value, const disasm_options &opts = options_of())
{
    char buf[MAX_MACRO_TEXT];
    int32_t n = fmt(buf, value, opts);
    return std::string(buf, static_cast<size_t>(n));
}

inline std::string text_of(const macro_rec &rec, const disasm_options &opts = options_of())
{
    char buf[MAX_MACRO_TEXT];
    char *end = render_macro(opts, rec, buf);
    return std::string(buf, end);
}

// Decodes one command given as its two words, by the table of tessel.f3dex;
// stores the decoder's status.
inline macro_rec decode_words(uint32_t w0, uint32_t w1, int32_t *status = nullptr)
{
    unsigned char bytes[8] = {
        static_cast<unsigned char>(w0 >> 24), static_cast<unsigned char>(w0 >> 16),
        static_cast<unsigned char>(w0 >> 8),  static_cast<unsigned char>(w0),
        static_cast<unsigned char>(w1 >> 24), static_cast<unsigned char>(w1 >> 16),
        static_cast<unsigned char>(w1 >> 8),  static_cast<unsigned char>(w1),
    };
    macro_rec rec;
    int32_t s = decode_gfx(microcode_f3dex, &rec, bytes);
    if (status != nullptr)
        *status = s;
    return rec;
}

inline std::string decode_text(uint32_t w0, uint32_t w1, int32_t *status = nullptr)
{
    return text_of(decode_words(w0, w1, status));
}

// Calls the recogniser of tessel.f3dex's row of identity id, as the
// second pass does.
inline int32_t fold_as(uint32_t id, macro_rec *rec, int32_t n)
{
    const macro_def &row = row_of(microcode_f3dex, id);
    return row.handler.fold(rec, n, row);
}

} // namespace tessel::test
