// The basic formatters: hexadecimal of three widths, float, signed decimal
// and the mark of an argument that breaks its command's encoding.
#include "core/basic_format.h"

#include <cstring>

#include "core/text.h"

namespace tessel {

namespace {

// "0x" and exactly `digits` digits: a field of that many digits' bits never
// needs more, so this is "0x%0*X" of it.
int32_t write_0x_width(char *buf, uint32_t value, int digits)
{
    buf[0] = '0';
    buf[1] = 'x';
    return 2 + write_hex_width(buf + 2, value, digits);
}

} // namespace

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
