// Writing the model's C file: the first line, the declarations, then each
// object under its address range in the layout of its kind.
#include "main/model_file.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/gbi.h"
#include "core/symbols.h"
#include "core/text.h"
#include "main/model_lines.h"
#include "main/model_pictures.h"

namespace tessel {

const unsigned char *object_bytes(const model_file &file, const model_object &o)
{
    const segment_bytes &s = file.mem->segments[segment_of(o.address)];
    return s.bytes + offset_of(o.address);
}

namespace {

int16_t s16(const unsigned char *p) { return static_cast<int16_t>(p[0] << 8 | p[1]); }
uint32_t u32(const unsigned char *p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
int s8(unsigned char c) { return static_cast<signed char>(c); }

// The room a line printed beside the lists' lines takes first; a longer
// one, with a long name in it, is printed again into room of its length.
constexpr size_t MAX_DATA_LINE = 512;

[[gnu::format(printf, 2, 3)]] void print(output *out, const char *format, ...)
{
    char *p = output_reserve(out, MAX_DATA_LINE);
    std::va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    int n = std::vsnprintf(p, MAX_DATA_LINE, format, args);
    if (n >= static_cast<int>(MAX_DATA_LINE)) {
        p = output_reserve(out, static_cast<size_t>(n) + 1);
        n = std::vsnprintf(p, static_cast<size_t>(n) + 1, format, again);
    }
    va_end(again);
    va_end(args);
    output_commit(out, p + (n > 0 ? n : 0));
}

void print_text(output *out, const char *text, size_t length)
{
    output_commit(out, put_text(output_reserve(out, length), text, length));
}

// With --textures, the bytes of a picture from its .inc.c file; true when
// the object has one. Otherwise a comment says why it has none.
bool print_picture(const model_file &file, const model_object &o, const char *name, output *out)
{
    picture_plan plan = plan_picture(file, o);
    if (plan.fault != PICTURE_OK) {
        char why[160];
        int n = no_picture_text(o, plan, why, sizeof why);
        print_text(out, why, static_cast<size_t>(n));
        return false;
    }
    const char *parts[] = {
        "u8 ",           name, "[] = {\n#include \"", file.textures, "/", name, ".", texture_format_name(plan.format),
        ".inc.c\"\n};\n"};
    for (const char *part : parts)
        print_text(out, part, std::strlen(part));
    return true;
}

// A line of texts, the object's name among them, as one piece; each part
// is copied with its zero, which the next overwrites.
void print_line(output *out, std::initializer_list<name_text> texts)
{
    size_t length = 1;
    for (name_text text : texts)
        length += static_cast<size_t>(text.length);
    char *p = output_reserve(out, length);
    for (name_text text : texts)
        p += write_text(p, text);
    output_commit(out, p);
}

// The object's name, whose length it holds.
name_text name_of(const model_object &o, const char *name) { return {name, static_cast<int32_t>(o.name_length)}; }

void print_bytes(const model_file &file, const model_object &o, const char *name, output *out)
{
    bool picture = o.kind == OBJECT_TEXTURE || o.kind == OBJECT_PALETTE;
    if (picture && o.width != 0 && o.height != 0)
        print(out, "// %s%u %u x %u\n", IMAGE_FORMAT_NAMES[o.fmt & 7], 4u << (o.siz & 3), o.width, o.height);
    if (picture && file.textures != nullptr && print_picture(file, o, name, out))
        return;
    print_line(out, {"u8 ", name_of(o, name), "[] = {\n"});
    print_byte_lines(object_bytes(file, o), o.size, out);
    print_text(out, "};\n", 3);
}

// Lines of data are written this many to one reservation of room: a small
// part of any output's block.
constexpr uint32_t LINES_A_RESERVATION = 32;

void print_vertices(const model_file &file, const model_object &o, const char *name, output *out)
{
    print_line(out, {"Vtx ", name_of(o, name), "[] = {\n"});
    const unsigned char *b = object_bytes(file, o);
    for (uint32_t left = o.size / 16; left != 0;) {
        uint32_t lines = left < LINES_A_RESERVATION ? left : LINES_A_RESERVATION;
        output_commit(out, put_vertex_lines(output_reserve(out, lines * VERTEX_LINE_ROOM), b, lines));
        b += 16 * lines;
        left -= lines;
    }
    print_text(out, "};\n", 3);
}

void print_matrix(const model_file &file, const model_object &o, const char *name, output *out)
{
    const unsigned char *b = object_bytes(file, o);
    print_line(out, {"Mtx ", name_of(o, name), " = {{"});
    // {0x%08X, 0x%08X, 0x%08X, 0x%08X} four times, with ", " between.
    char *p = output_reserve(out, 4 * 60 + 8);
    for (int row = 0; row < 4; ++row) {
        p = row != 0 ? put_text(p, ", {", 3) : put_text(p, "{", 1);
        for (int k = 0; k < 4; ++k, b += 4) {
            p += write_0x_width(p, u32(b), 8);
            p = k < 3 ? put_text(p, ", ", 2) : put_text(p, "}", 1);
        }
    }
    output_commit(out, put_text(p, "}};\n", 4));
}

void print_viewport(const model_file &file, const model_object &o, const char *name, output *out)
{
    const unsigned char *b = object_bytes(file, o);
    print(out, "Vp %s = {{{%d, %d, %d, %d}, {%d, %d, %d, %d}}};\n", name, s16(b), s16(b + 2), s16(b + 4), s16(b + 6),
          s16(b + 8), s16(b + 10), s16(b + 12), s16(b + 14));
}

// The initializer of an ambient part (8 bytes) or of a light (16).
// A pad byte, of type char, which may be signed or not: a value above 127
// as a cast, which keeps its bits either way.
struct pad_text {
    char text[12];
};

pad_text pad(unsigned char c)
{
    pad_text t;
    std::snprintf(t.text, sizeof t.text, c < 0x80 ? "%u" : "(char)0x%02X", c);
    return t;
}

void print_light_value(const unsigned char *b, bool directional, output *out)
{
    print(out, "{{{0x%02X, 0x%02X, 0x%02X}, %s, {0x%02X, 0x%02X, 0x%02X}, %s", b[0], b[1], b[2], pad(b[3]).text, b[4],
          b[5], b[6], pad(b[7]).text);
    if (directional)
        print(out, ", {%d, %d, %d}, %s", s8(b[8]), s8(b[9]), s8(b[10]), pad(b[11]).text);
    print_text(out, "}}", 2);
}

// Whether every copy of a colour equals it and every pad is 0, as
// gdSPDefLightsN makes them.
bool plain_lights(const unsigned char *b, uint32_t count)
{
    if (std::memcmp(b, b + 4, 3) != 0 || b[3] != 0 || b[7] != 0)
        return false;
    for (uint32_t j = 0; j < count; ++j) {
        const unsigned char *l = b + 8 + 16 * j;
        if (std::memcmp(l, l + 4, 3) != 0 || l[3] != 0 || l[7] != 0 || l[11] != 0)
            return false;
        for (int k = 12; k < 16; ++k)
            if (l[k] != 0)
                return false;
    }
    return true;
}

void print_lights(const model_file &file, const model_object &o, const char *name, output *out)
{
    const unsigned char *b = object_bytes(file, o);
    uint32_t count = (o.size - 8) / 16;
    if (plain_lights(b, count)) {
        print(out, "Lights%u %s = gdSPDefLights%u(0x%02X, 0x%02X, 0x%02X", count, name, count, b[0], b[1], b[2]);
        for (uint32_t j = 0; j < count; ++j) {
            const unsigned char *l = b + 8 + 16 * j;
            print(out, ", 0x%02X, 0x%02X, 0x%02X, %d, %d, %d", l[0], l[1], l[2], s8(l[8]), s8(l[9]), s8(l[10]));
        }
        print_text(out, ");\n", 3);
        return;
    }
    print(out, "Lights%u %s = {", count, name);
    print_light_value(b, false, out);
    print_text(out, ", {", 3);
    for (uint32_t j = 0; j < count; ++j) {
        if (j != 0)
            print_text(out, ", ", 2);
        print_light_value(b + 8 + 16 * j, true, out);
    }
    print_text(out, "}};\n", 4);
}

// The bytes of a light past its direction's pad print nowhere in its
// initializer; a light whose last four bytes are not 0 prints as bytes.
bool light_tail_clear(const unsigned char *l) { return l[12] == 0 && l[13] == 0 && l[14] == 0 && l[15] == 0; }

void print_light(const model_file &file, const model_object &o, const char *name, output *out)
{
    print(out, "Light %s = ", name);
    print_light_value(object_bytes(file, o), true, out);
    print_text(out, ";\n", 2);
}

void print_ambient(const model_file &file, const model_object &o, const char *name, output *out)
{
    print(out, "Ambient %s = ", name);
    print_light_value(object_bytes(file, o), false, out);
    print_text(out, ";\n", 2);
}

void print_look_at(const model_file &file, const model_object &o, const char *name, output *out)
{
    const unsigned char *b = object_bytes(file, o);
    print(out, "LookAt %s = {{", name);
    print_light_value(b, true, out);
    print_text(out, ", ", 2);
    print_light_value(b + 16, true, out);
    print_text(out, "}};\n", 4);
}

using printer = void (*)(const model_file &file, const model_object &o, const char *name, output *out);

// Whether an object's bytes fit its kind's layout: its size and, for a
// structure, an address as aligned as its type, so that the objects laid
// out in address order by the compiler lie where they came from.
using fits_fn = bool (*)(const model_object &o, const unsigned char *bytes);

bool aligned(const model_object &o) { return o.address % 8 == 0; }

bool fits_list(const model_object &o, const unsigned char *) { return o.size % 8 == 0 && aligned(o); }
bool fits_vertices(const model_object &o, const unsigned char *) { return o.size % 16 == 0 && aligned(o); }
bool fits_matrix(const model_object &o, const unsigned char *) { return o.size == 64 && aligned(o); }
bool fits_viewport(const model_object &o, const unsigned char *) { return o.size == 16 && aligned(o); }

bool fits_lights(const model_object &o, const unsigned char *b)
{
    if (o.size < 24 || o.size > 8 + 16 * 7 || (o.size - 8) % 16 != 0 || !aligned(o))
        return false;
    for (uint32_t at = 8; at < o.size; at += 16)
        if (!light_tail_clear(b + at))
            return false;
    return true;
}

bool fits_light(const model_object &o, const unsigned char *b)
{
    return o.size == 16 && aligned(o) && light_tail_clear(b);
}

bool fits_ambient(const model_object &o, const unsigned char *) { return o.size == AMBIENT_BYTES && aligned(o); }

bool fits_look_at(const model_object &o, const unsigned char *b)
{
    return o.size == 32 && aligned(o) && light_tail_clear(b) && light_tail_clear(b + 16);
}

void print_list(const model_file &file, const model_object &o, const char *name, output *out);

// How each kind prints, by object_kind: the C type (for lights, with its
// count after it), whether it is an array, when its bytes fit, and how.
struct kind_layout {
    const char *type;
    bool array;
    fits_fn fits;
    printer print;
};

constexpr kind_layout KIND_LAYOUTS[OBJECT_KIND_COUNT] = {
    {"Gfx", true, fits_list, print_list},
    {"Vtx", true, fits_vertices, print_vertices},
    {"Mtx", false, fits_matrix, print_matrix},
    {"Vp", false, fits_viewport, print_viewport},
    {"Lights", false, fits_lights, print_lights},
    {"Light", false, fits_light, print_light},
    {"LookAt", false, fits_look_at, print_look_at},
    {"u8", true, nullptr, print_bytes},
    {"u8", true, nullptr, print_bytes},
    {"Ambient", false, fits_ambient, print_ambient},
};

constexpr kind_layout BYTES_LAYOUT = {"u8", true, nullptr, print_bytes};

const kind_layout &layout_of(const model_file &file, const model_object &o)
{
    if (o.kind >= OBJECT_KIND_COUNT)
        return BYTES_LAYOUT;
    const kind_layout &l = KIND_LAYOUTS[o.kind];
    return l.fits == nullptr || l.fits(o, object_bytes(file, o)) ? l : BYTES_LAYOUT;
}

void print_list(const model_file &file, const model_object &o, const char *name, output *out)
{
    listing_style style = file.style;
    style.name = name;
    style.start_offset = static_cast<int32_t>(offset_of(o.address));
    listing l;
    listing_begin(&l, out, style);
    vector bytes{1, o.size, o.size, const_cast<unsigned char *>(object_bytes(file, o))};
    listing_advance(&l, bytes, true);
    if (o.end == LIST_RAN_OFF)
        print(out, "    /* the list runs off the end of segment %d */\n", segment_of(o.address));
    else if (o.end == LIST_STOPPED)
        print(out, "    /* the list stops before a command it cannot read */\n");
    listing_end(&l);
}

// The C type of an object in the layout it fits, with its length.
name_text type_text(const kind_layout &l, const model_object &o, char (&type)[16])
{
    int32_t length = write_text(type, l.type);
    // A lights object that fits its layout holds 1 to 7 lights.
    if (&l == &KIND_LAYOUTS[OBJECT_LIGHTS])
        length += write_udec(type + length, (o.size - 8) / 16);
    return {type, length};
}

// "extern TYPE NAME[];" or, for a structure, "extern TYPE NAME;".
void print_declaration(const model_file &file, const model_object &o, const char *name, output *out)
{
    const kind_layout &l = layout_of(file, o);
    char type[16] = {};
    // Every type is at most seven characters ("Lights7"): one move of eight.
    name_text t = type_text(l, o, type);
    char *p = output_reserve(out, 7 + 8 + 1 + o.name_length + 5);
    std::memcpy(p, "extern ", 7);
    std::memcpy(p + 7, type, 8);
    p += 7 + t.length;
    *p++ = ' ';
    p = put_text(p, name, o.name_length);
    std::memcpy(p, l.array ? "[];\n" : ";\n\0\0", 4);
    output_commit(out, p + (l.array ? 4 : 2));
}

void print_definition(const model_file &file, const model_object &o, const char *name, output *out)
{
    // "\n// 0x%08X - 0x%08X\n"
    char *p = put_text(output_reserve(out, 32), "\n// ", 4);
    p += write_0x_width(p, o.address, 8);
    p = put_text(p, " - ", 3);
    p += write_0x_width(p, o.address + o.size, 8);
    *p++ = '\n';
    output_commit(out, p);
    layout_of(file, o).print(file, o, name, out);
}

using item_fn = void (*)(const model_file &file, const model_object &o, const char *name, output *out);

// The bytes from address to end that no object holds, with --whole, as
// an array of their own: PREFIX_segN_unknown_AAAAAAAA.
void unknown_bytes(const model_file &file, uint32_t address, uint32_t end, item_fn each, output *out)
{
    if (!file.whole || end <= address)
        return;
    model_object gap{address, end - address, OBJECT_KIND_COUNT, LIST_ENDED, 0, 0, 0, 0, 0, 0, 0, 0};
    char name[48];
    int length = std::snprintf(name, sizeof name, "seg%d_unknown_%08X", segment_of(address), address);
    gap.name_length = static_cast<uint32_t>(length);
    if (file.prefix == nullptr) {
        each(file, gap, name, out);
        return;
    }
    size_t prefix = std::strlen(file.prefix);
    char *joined = static_cast<char *>(std::malloc(prefix + sizeof name + 1));
    if (joined == nullptr)
        return;
    length = std::snprintf(joined, prefix + sizeof name + 1, "%s_%s", file.prefix, name);
    gap.name_length = static_cast<uint32_t>(length);
    each(file, gap, joined, out);
    std::free(joined);
}

// Each object in address order, and with --whole the bytes between them.
void for_each_item(const model_file &file, item_fn each, output *out)
{
    const model_object *objects = objects_begin(*file.objects);
    uint64_t count = file.objects->objects.size, i = 0;
    for (int n = 0; n < SEGMENT_COUNT; ++n) {
        const segment_bytes &s = file.mem->segments[n];
        uint32_t cursor = static_cast<uint32_t>(n) << 24;
        for (; i < count && segment_of(objects[i].address) == n; ++i) {
            unknown_bytes(file, cursor, objects[i].address, each, out);
            each(file, objects[i], object_name(*file.objects, objects[i]), out);
            cursor = objects[i].address + objects[i].size;
        }
        if (s.given)
            unknown_bytes(file, cursor, (static_cast<uint32_t>(n) << 24) + static_cast<uint32_t>(s.size), each, out);
    }
}

} // namespace

void print_byte_lines(const unsigned char *bytes, uint32_t size, output *out)
{
    for (uint32_t left = size; left != 0;) {
        char *p = output_reserve(out, LINES_A_RESERVATION * BYTE_LINE_ROOM);
        for (uint32_t lines = 0; left != 0 && lines < LINES_A_RESERVATION; ++lines) {
            uint32_t count = left < 16 ? left : 16;
            p = put_byte_line(p, bytes, count);
            bytes += count;
            left -= count;
        }
        output_commit(out, p);
    }
}

void object_type(const model_file &file, const model_object &o, char (&type)[16])
{
    type_text(layout_of(file, o), o, type);
}

namespace {

// The places of the type codes that build_references works out once a
// type: one for each kind's layout, one for bytes, then Lights1 to
// Lights7.
constexpr size_t BYTES_TYPE = OBJECT_KIND_COUNT;
constexpr size_t TYPE_SLOTS = BYTES_TYPE + 1 + MOST_LIGHTS;
constexpr uint8_t CODE_UNKNOWN = 0xFF;

// The type code of the object as the file defines it.
uint8_t reference_type(const model_file &file, const model_object &o, uint8_t (&codes)[TYPE_SLOTS])
{
    const kind_layout &l = layout_of(file, o);
    size_t slot = &l == &BYTES_LAYOUT ? BYTES_TYPE : static_cast<size_t>(&l - KIND_LAYOUTS);
    // A lights object that fits its layout holds 1 to 7 lights.
    if (&l == &KIND_LAYOUTS[OBJECT_LIGHTS])
        slot = BYTES_TYPE + (o.size - 8) / 16;
    if (codes[slot] == CODE_UNKNOWN) {
        char type[16];
        object_type(file, o, type);
        codes[slot] = type_code(type, std::strlen(type));
    }
    return codes[slot];
}

} // namespace

int build_references(const model_file &file, const vector *user, symbol_table *out)
{
    const model_objects &m = *file.objects;
    uint64_t users = user != nullptr ? user->size : 0;
    uint64_t count = m.objects.size + users;
    if (count == 0)
        return 0;
    if (count > SIZE_MAX / sizeof(symbol_entry))
        return -1;
    auto *entries = static_cast<symbol_entry *>(std::malloc(static_cast<size_t>(count) * sizeof(symbol_entry)));
    if (entries == nullptr)
        return -1;
    const model_object *objects = objects_begin(m);
    uint8_t codes[TYPE_SLOTS];
    std::memset(codes, CODE_UNKNOWN, sizeof codes);
    for (uint64_t i = 0; i < m.objects.size; ++i) {
        const model_object &o = objects[i];
        // Typed as the file defines the object, so that a reference to a
        // structure reads &NAME and one into an array NAME[i].
        entries[i] = {object_name(m, o), o.name_length, o.address, o.size, reference_type(file, o, codes)};
    }
    // After the objects, which win at their addresses.
    if (users != 0)
        std::memcpy(entries + m.objects.size, user->begin, static_cast<size_t>(users) * sizeof(symbol_entry));
    int status = symbol_table_build(out, entries, static_cast<size_t>(count), SYMBOL_SLOTS);
    std::free(entries);
    return status;
}

int write_model_file(const model_file &file, const symbol_table &references, output *out)
{
    model_file with = file;
    with.style.opts.symbols = &references;
    print(out, "// %s: the model of", file.program);
    for (uint32_t i = 0; i < file.entry_count; ++i)
        print(out, "%s 0x%08X", i != 0 ? "," : "", file.entries[i]);
    print_text(out, "\n\n", 2);
    for_each_item(with, print_declaration, out);
    for_each_item(with, print_definition, out);
    const model_object *objects = objects_begin(*file.objects);
    for (uint64_t i = 0; i < file.objects->objects.size; ++i)
        if (objects[i].kind == OBJECT_DL && objects[i].end != LIST_ENDED)
            return 1;
    return 0;
}

} // namespace tessel
