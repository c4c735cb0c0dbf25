// Color components and fixed-point fields: the only formatters whose text
// follows the output options, -dc for colors and -x for fixed point.
#include "core/disasm_options.h"
#include "core/text.h"
#include "format/format.h"

namespace tessel {

namespace {

// One fixed-point layout: its conversion macro, whether the raw value is
// two's complement, the weight of one raw unit and the hexadecimal width
// printed without the macros.
struct q_format {
    name_text macro;
    bool is_signed;
    float unit;
    int hex_digits;
};

constexpr q_format QU016 = {"qu016", false, 0x1p-16f, 4};
constexpr q_format QS48 = {"qs48", true, 0x1p-8f, 4};
constexpr q_format QS510 = {"qs510", true, 0x1p-10f, 4};
constexpr q_format QS105 = {"qs105", true, 0x1p-5f, 4};
constexpr q_format QU102 = {"qu102", false, 0x1p-2f, 4};
constexpr q_format QU08 = {"qu08", false, 0x1p-8f, 2};

// "macro(%g)" of the real number, computed in single precision.
int32_t write_q_macro(char *buf, uint32_t value, const q_format &q)
{
    float raw = q.is_signed ? static_cast<float>(static_cast<int32_t>(value)) : static_cast<float>(value);
    float real = raw * q.unit;
    int32_t n = write_text(buf, q.macro);
    buf[n++] = '(';
    n += write_g(buf + n, real);
    return n + write_text(buf + n, ")");
}

// The raw value in hexadecimal, a signed one negative as "-0x...".
int32_t write_q_hex(char *buf, uint32_t value, const q_format &q)
{
    if (q.is_signed && static_cast<int32_t>(value) < 0) {
        buf[0] = '-';
        return 1 + write_0x(buf + 1, 0u - value, q.hex_digits);
    }
    return write_0x(buf, value, q.hex_digits);
}

int32_t write_q(char *buf, uint32_t value, const q_format &q, const disasm_options &opts)
{
    if (value == 0)
        return write_text(buf, "0");
    return opts.use_q_macros ? write_q_macro(buf, value, q) : write_q_hex(buf, value, q);
}

} // namespace

int32_t fmt_color(char *buf, uint32_t value, const disasm_options &opts)
{
    return opts.decimal_colors ? write_udec(buf, value) : fmt_hex8(buf, value, opts);
}

int32_t fmt_qu016(char *buf, uint32_t value, const disasm_options &opts) { return write_q(buf, value, QU016, opts); }
int32_t fmt_qs48(char *buf, uint32_t value, const disasm_options &opts) { return write_q(buf, value, QS48, opts); }
int32_t fmt_qs510(char *buf, uint32_t value, const disasm_options &opts) { return write_q(buf, value, QS510, opts); }
int32_t fmt_qs105(char *buf, uint32_t value, const disasm_options &opts) { return write_q(buf, value, QS105, opts); }
int32_t fmt_qu102(char *buf, uint32_t value, const disasm_options &opts) { return write_q(buf, value, QU102, opts); }
int32_t fmt_qu08(char *buf, uint32_t value, const disasm_options &opts) { return write_q(buf, value, QU08, opts); }

} // namespace tessel
