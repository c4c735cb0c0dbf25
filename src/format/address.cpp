// Writing addresses of data: a reference to the symbol at the address or
// to the smallest sized symbol that holds it, as its shape and the
// argument's kind read it, or the number as always.
#include "format/address.h"

#include <cstring>

#include "core/disasm_options.h"
#include "core/gbi.h"
#include "core/text.h"
#include "format/format.h"

namespace tessel {

namespace {

// The symbol an address falls in, and where in it.
struct place {
    const char *name;
    uint32_t length;
    uint32_t offset;
    symbol_shape shape;
};

bool find_place(const symbol_table *symbols, uint32_t address, place *p)
{
    if (symbols == nullptr || symbols->count == 0)
        return false;
    p->offset = 0;
    if (symbol_name_at(*symbols, address, &p->name, &p->length, &p->shape))
        return true;
    const symbol *s = symbol_holding(*symbols, address);
    if (s == nullptr)
        return false;
    *p = {s->name, s->name_length, address - s->address, s->shape};
    return true;
}

// How the symbol reads as the argument: one structure, with the
// directional lights it holds when it is a lights structure; or an array,
// with its element size (0 unknown) and, for an array of lights
// structures, their lights.
struct reading {
    bool structure;
    uint8_t element;
    uint8_t lights;
};

reading read_as(symbol_shape shape, address_kind kind)
{
    switch (shape.form) {
    case FORM_STRUCTURE:
        return {true, 0, shape.lights};
    case FORM_ARRAY:
        return {false, shape.element, shape.lights};
    case FORM_UNTYPED:
        break;
    }
    if (kind == ADDRESS_STRUCTURE)
        return {true, 0, 0};
    bool lights = (kind == ADDRESS_LIGHT || kind == ADDRESS_LIGHTS) && shape.lights != 0;
    return {lights, 0, lights ? shape.lights : uint8_t{0}};
}

int32_t write_span(char *buf, const char *name, uint32_t length)
{
    std::memcpy(buf, name, length);
    buf[length] = '\0';
    return static_cast<int32_t>(length);
}

// prefix NAME suffix.
int32_t write_name(char *buf, const char *prefix, const place &p, const char *suffix)
{
    int32_t n = write_text(buf, prefix);
    n += write_span(buf + n, p.name, p.length);
    return n + write_text(buf + n, suffix);
}

// At the start NAME, or &NAME for a structure; past it the element
// &NAME[i] when element, else the byte ((char *)NAME + 0xOFF), or
// ((char *)&NAME + 0xOFF) for a structure.
int32_t write_at(char *buf, const place &p, bool structure, bool element, uint32_t index)
{
    if (element && p.offset != 0) {
        int32_t n = write_name(buf, "&", p, "[");
        n += write_udec(buf + n, index);
        return n + write_text(buf + n, "]");
    }
    if (p.offset == 0)
        return write_name(buf, structure ? "&" : "", p, "");
    int32_t n = write_name(buf, structure ? "((char *)&" : "((char *)", p, " + ");
    n += write_0x(buf + n, p.offset, 1);
    return n + write_text(buf + n, ")");
}

// The ambient part at offset 0, light i at 8 + 16 * i; false elsewhere.
bool write_light(char *buf, const place &p, uint8_t lights, int32_t *n)
{
    if (p.offset == 0) {
        *n = write_name(buf, "&", p, ".a");
        return true;
    }
    uint32_t light = (p.offset - AMBIENT_BYTES) / LIGHT_BYTES;
    if (p.offset < AMBIENT_BYTES || (p.offset - AMBIENT_BYTES) % LIGHT_BYTES != 0 || light >= lights)
        return false;
    *n = write_name(buf, "&", p, ".l[");
    *n += write_udec(buf + *n, light);
    *n += write_text(buf + *n, "]");
    return true;
}

int32_t write_symbol(char *buf, const place &p, address_kind kind)
{
    reading r = read_as(p.shape, kind);
    bool boundary = !r.structure && r.element != 0 && p.offset % r.element == 0;
    uint32_t index = boundary ? p.offset / r.element : 0;
    if (kind == ADDRESS_LIGHTS) {
        // The structure itself: a structure or an array by its name, an
        // element of an array of lights structures by its index, any other
        // byte through a cast.
        if (p.offset == 0 && (r.structure || r.lights == 0))
            return write_name(buf, "", p, "");
        if (boundary && r.lights != 0) {
            int32_t n = write_name(buf, "", p, "[");
            n += write_udec(buf + n, index);
            return n + write_text(buf + n, "]");
        }
        int32_t n = write_text(buf, "(*(Lightsn*)");
        n += write_at(buf + n, p, r.structure, false, 0);
        return n + write_text(buf + n, ")");
    }
    int32_t n = 0;
    if (kind == ADDRESS_LIGHT && r.structure && r.lights != 0 && write_light(buf, p, r.lights, &n))
        return n;
    return write_at(buf, p, r.structure, boundary, index);
}

} // namespace

int32_t write_reference(char *buf, uint32_t address, const symbol_table *symbols, address_kind kind)
{
    place p{};
    if (find_place(symbols, address, &p))
        return write_symbol(buf, p, kind);
    if (kind != ADDRESS_LIGHTS)
        return write_0x_width(buf, address, 8);
    int32_t n = write_text(buf, "(*(Lightsn*)");
    n += write_0x(buf + n, address, 8);
    return n + write_text(buf + n, ")");
}

int32_t fmt_address(char *buf, uint32_t value, const disasm_options &opts)
{
    // Without symbols, exactly fmt_hex32.
    if (opts.symbols == nullptr)
        return write_0x_width(buf, value, 8);
    return write_reference(buf, value, opts.symbols, ADDRESS_DATA);
}

int32_t fmt_structure_address(char *buf, uint32_t value, const disasm_options &opts)
{
    if (opts.symbols == nullptr)
        return write_0x_width(buf, value, 8);
    return write_reference(buf, value, opts.symbols, ADDRESS_STRUCTURE);
}

int32_t fmt_light_address(char *buf, uint32_t value, const disasm_options &opts)
{
    if (opts.symbols == nullptr)
        return write_0x_width(buf, value, 8);
    return write_reference(buf, value, opts.symbols, ADDRESS_LIGHT);
}

} // namespace tessel
