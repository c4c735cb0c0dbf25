// Writing addresses of data: a symbol's name where one stands at the
// address, an offset into the smallest sized symbol that holds it, or the
// number as always.
#include "format/address.h"

#include <cstring>

#include "core/disasm_options.h"
#include "core/text.h"
#include "format/format.h"

namespace tessel {

namespace {

int32_t write_span(char *buf, const char *name, uint32_t length)
{
    std::memcpy(buf, name, length);
    buf[length] = '\0';
    return static_cast<int32_t>(length);
}

} // namespace

int32_t write_address(char *buf, uint32_t address, const symbol_table *symbols)
{
    if (symbols != nullptr && symbols->count != 0) {
        const char *name = nullptr;
        uint32_t length = 0;
        if (symbol_name_at(*symbols, address, &name, &length))
            return write_span(buf, name, length);
        if (const symbol *s = symbol_holding(*symbols, address)) {
            int32_t n = write_text(buf, "((char *)");
            n += write_span(buf + n, s->name, s->name_length);
            n += write_text(buf + n, " + ");
            n += write_0x(buf + n, address - s->address, 1);
            return n + write_text(buf + n, ")");
        }
    }
    return write_0x_width(buf, address, 8);
}

int32_t fmt_address(char *buf, uint32_t value, const disasm_options &opts)
{
    // Without symbols, exactly fmt_hex32.
    if (opts.symbols == nullptr)
        return write_0x_width(buf, value, 8);
    return write_address(buf, value, opts.symbols);
}

int32_t write_lights(char *buf, uint32_t address, const symbol_table *symbols)
{
    const char *name = nullptr;
    uint32_t length = 0;
    if (symbols != nullptr && symbols->count != 0 && symbol_name_at(*symbols, address, &name, &length))
        return write_span(buf, name, length);
    int32_t n = write_text(buf, "(*(Lightsn*)");
    n += write_0x(buf + n, address, 8);
    return n + write_text(buf + n, ")");
}

} // namespace tessel
