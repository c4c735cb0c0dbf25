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

// 0x%08X, as fmt_hex32 writes it.
int32_t write_number(char *buf, uint32_t address)
{
    buf[0] = '0';
    buf[1] = 'x';
    return 2 + write_hex_width(buf + 2, address, 8);
}

int32_t write_span(char *buf, const char *name, uint32_t length)
{
    std::memcpy(buf, name, length);
    buf[length] = '\0';
    return static_cast<int32_t>(length);
}

int32_t write_name(char *buf, const symbol &s)
{
    std::memcpy(buf, s.name, s.name_length);
    buf[s.name_length] = '\0';
    return static_cast<int32_t>(s.name_length);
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
            n += write_name(buf + n, *s);
            n += write_text(buf + n, " + ");
            n += write_0x(buf + n, address - s->address, 1);
            return n + write_text(buf + n, ")");
        }
    }
    return write_number(buf, address);
}

int32_t fmt_address(char *buf, uint32_t value, const disasm_options &opts)
{
    // Without symbols, exactly fmt_hex32.
    if (opts.symbols == nullptr)
        return write_number(buf, value);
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
