// The basic formatters: hexadecimal of three widths, float, signed decimal
// and the mark of an argument that breaks its command's encoding.
#include "core/basic_format.h"

#include <cstring>

#include "core/text.h"

namespace tessel {

int32_t fmt_hex8(char *buf, uint32_t value, const disasm_options &) { return write_0x_width(buf, value & 0xFF, 2); }

int32_t fmt_hex16(char *buf, uint32_t value, const disasm_options &) { return write_0x_width(buf, value & 0xFFFF, 4); }

int32_t fmt_hex32(char *buf, uint32_t value, const disasm_options &) { return write_0x_width(buf, value, 8); }

int32_t fmt_float(char *buf, uint32_t value, const disasm_options &)
{
    float f;
    std::memcpy(&f, &value, sizeof f);
    return write_g(buf, f);
}

int32_t fmt_invalid(char *buf, uint32_t value, const disasm_options &)
{
    int32_t n = write_dec(buf, static_cast<int32_t>(value));
    return n + write_text(buf + n, " /* INVALID */");
}

int32_t fmt_int(char *buf, uint32_t value, const disasm_options &)
{
    return write_dec(buf, static_cast<int32_t>(value));
}

} // namespace tessel
