// The types that references know: the structures a display list points
// at, each with its size and the directional lights it holds, and the
// element types of arrays; and the words of C that no name may be.
#include "core/symbol_types.h"

#include <array>
#include <cstring>
#include <string_view>

#include "core/gbi.h"

namespace tessel {

namespace {

struct type_row {
    std::string_view name;
    uint8_t size;
    bool structure;
    uint8_t lights;
};

// Lights0 keeps room for one directional light, as Lights1 does.
constexpr type_row TYPES[] = {
    {"Gfx", 8, false, 0},      {"Vtx", 16, false, 0},     {"Mtx", 64, true, 0},     {"Vp", 16, true, 0},
    {"Light", 16, true, 0},    {"Ambient", 8, true, 0},   {"Lights0", 24, true, 1}, {"Lights1", 24, true, 1},
    {"Lights2", 40, true, 2},  {"Lights3", 56, true, 3},  {"Lights4", 72, true, 4}, {"Lights5", 88, true, 5},
    {"Lights6", 104, true, 6}, {"Lights7", 120, true, 7}, {"LookAt", 32, true, 0},  {"u8", 1, false, 0},
    {"s8", 1, false, 0},       {"Texture", 1, false, 0},  {"u16", 2, false, 0},     {"s16", 2, false, 0},
    {"u32", 4, false, 0},      {"s32", 4, false, 0},      {"f32", 4, false, 0},     {"u64", 8, false, 0},
    {"s64", 8, false, 0},
};

// For each character, the lengths (as bits) of the names in TYPES that
// begin with it: most names of types are none of them, and need no search.
constexpr size_t LONGEST_TYPE = 7;
constexpr bool names_fit()
{
    for (const type_row &row : TYPES) {
        if (row.name.size() > LONGEST_TYPE)
            return false;
    }
    return true;
}
static_assert(names_fit(), "no name in TYPES is longer than LONGEST_TYPE");
constexpr std::array<uint8_t, 128> make_type_firsts()
{
    std::array<uint8_t, 128> firsts{};
    for (const type_row &row : TYPES)
        firsts[static_cast<unsigned char>(row.name[0])] |= static_cast<uint8_t>(1u << row.name.size());
    return firsts;
}
constexpr std::array<uint8_t, 128> TYPE_FIRSTS = make_type_firsts();

const type_row *find_type(std::string_view name)
{
    auto first = static_cast<unsigned char>(name[0]);
    if (name.size() > LONGEST_TYPE || first >= TYPE_FIRSTS.size() || ((TYPE_FIRSTS[first] >> name.size()) & 1) == 0)
        return nullptr;
    for (const type_row &row : TYPES) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

// The directional lights that a symbol without a type and of size bytes
// has room for as a lights structure; 0 when it cannot be one.
uint8_t untyped_lights(uint32_t size)
{
    if (size == 0)
        return MOST_LIGHTS;
    uint32_t lights = (size - AMBIENT_BYTES) / LIGHT_BYTES;
    bool fits = size > AMBIENT_BYTES && (size - AMBIENT_BYTES) % LIGHT_BYTES == 0 && lights <= MOST_LIGHTS;
    return fits ? static_cast<uint8_t>(lights) : 0;
}

// The keywords of C, by length.
constexpr std::string_view KEYWORDS[] = {
    "do",        "if",         "for",           "int",
    "auto",      "case",       "char",          "else",
    "enum",      "goto",       "long",          "void",
    "_Bool",     "break",      "const",         "float",
    "short",     "union",      "while",         "double",
    "extern",    "inline",     "return",        "signed",
    "sizeof",    "static",     "struct",        "switch",
    "_Atomic",   "default",    "typedef",       "_Alignas",
    "_Alignof",  "_Complex",   "_Generic",      "continue",
    "register",  "restrict",   "unsigned",      "volatile",
    "_Noreturn", "_Imaginary", "_Thread_local", "_Static_assert",
};
constexpr size_t LONGEST_KEYWORD = 14;

// Where the keywords of each length begin in KEYWORDS, and end.
constexpr std::array<size_t, LONGEST_KEYWORD + 2> make_keyword_starts()
{
    std::array<size_t, LONGEST_KEYWORD + 2> starts{};
    size_t k = 0;
    for (size_t length = 0; length <= LONGEST_KEYWORD + 1; ++length) {
        starts[length] = k;
        while (k < std::size(KEYWORDS) && KEYWORDS[k].size() == length)
            ++k;
    }
    return starts;
}
constexpr std::array<size_t, LONGEST_KEYWORD + 2> KEYWORD_STARTS = make_keyword_starts();
static_assert(KEYWORD_STARTS[LONGEST_KEYWORD + 1] == std::size(KEYWORDS), "keywords are in length order");

// For each character, the lengths (as bits) of the keywords that begin
// with it, which rule out most names at once.
constexpr std::array<uint16_t, 128> make_keyword_firsts()
{
    std::array<uint16_t, 128> firsts{};
    for (std::string_view keyword : KEYWORDS)
        firsts[static_cast<unsigned char>(keyword[0])] |= static_cast<uint16_t>(1u << keyword.size());
    return firsts;
}
constexpr std::array<uint16_t, 128> KEYWORD_FIRSTS = make_keyword_firsts();

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

} // namespace

uint8_t type_code(const char *type, size_t length)
{
    if (length == 0)
        return TYPE_NONE;
    const type_row *row = find_type(std::string_view(type, length));
    return row == nullptr ? TYPE_OTHER : static_cast<uint8_t>(TYPE_OTHER + 1 + (row - TYPES));
}

const char *type_name(uint8_t type)
{
    if (type == TYPE_NONE)
        return "";
    return type == TYPE_OTHER ? "?" : TYPES[type - TYPE_OTHER - 1].name.data();
}

symbol_shape shape_of(uint8_t type, uint32_t size)
{
    if (type == TYPE_NONE)
        return {FORM_UNTYPED, 0, untyped_lights(size)};
    if (type == TYPE_OTHER)
        return {FORM_ARRAY, 0, 0};
    const type_row &row = TYPES[type - TYPE_OTHER - 1];
    if (row.structure && size <= row.size)
        return {FORM_STRUCTURE, row.size, row.lights};
    return {FORM_ARRAY, row.size, row.lights};
}

namespace {

// The element sizes of the types known, the unknown size first; a packed
// shape holds an index into it.
constexpr uint8_t ELEMENT_SIZES[] = {0, 1, 2, 4, 8, 16, 24, 32, 40, 56, 64, 72, 88, 104, 120};
constexpr int FORM_SHIFT = 4;
constexpr uint8_t LOW_BITS = 0x0F;

constexpr bool sizes_are_known()
{
    for (const type_row &row : TYPES) {
        bool found = false;
        for (uint8_t size : ELEMENT_SIZES)
            found = found || size == row.size;
        // The lights of a lights structure follow from its size.
        uint8_t lights = row.size > AMBIENT_BYTES && (row.size - AMBIENT_BYTES) % LIGHT_BYTES == 0 && row.size >= 24
                             ? static_cast<uint8_t>((row.size - AMBIENT_BYTES) / LIGHT_BYTES)
                             : 0;
        if (!found || (row.lights != 0 && row.lights != lights))
            return false;
    }
    return std::size(ELEMENT_SIZES) <= LOW_BITS + 1;
}
static_assert(sizes_are_known(), "every type's size packs into a shape");

constexpr uint8_t pack(symbol_shape shape)
{
    uint8_t low = shape.lights;
    if (shape.form != FORM_UNTYPED) {
        low = 0;
        while (low < std::size(ELEMENT_SIZES) && ELEMENT_SIZES[low] != shape.element)
            ++low;
    }
    return static_cast<uint8_t>(shape.form << FORM_SHIFT | low);
}

// The packed shapes of the other types and of each one known: of a symbol
// no larger than one (a single object for a structure) and of a larger one.
struct packed_type {
    uint8_t size;
    uint8_t one;
    uint8_t many;
};

constexpr std::array<packed_type, std::size(TYPES) + 1> make_packed_types()
{
    std::array<packed_type, std::size(TYPES) + 1> packed{};
    packed[0] = {0, pack({FORM_ARRAY, 0, 0}), pack({FORM_ARRAY, 0, 0})};
    for (size_t k = 0; k < std::size(TYPES); ++k) {
        const type_row &row = TYPES[k];
        uint8_t many = pack({FORM_ARRAY, row.size, row.lights});
        packed[k + 1] = {row.size, row.structure ? pack({FORM_STRUCTURE, row.size, row.lights}) : many, many};
    }
    return packed;
}
constexpr std::array<packed_type, std::size(TYPES) + 1> PACKED_TYPES = make_packed_types();

// The lights of an array or structure of elements of size bytes.
uint8_t lights_of_size(uint8_t size)
{
    bool lights = size >= 24 && (size - AMBIENT_BYTES) % LIGHT_BYTES == 0;
    return lights ? static_cast<uint8_t>((size - AMBIENT_BYTES) / LIGHT_BYTES) : 0;
}

} // namespace

uint8_t pack_shape(symbol_shape shape) { return pack(shape); }

uint8_t packed_shape_of(uint8_t type, uint32_t size)
{
    if (type == TYPE_NONE)
        return pack({FORM_UNTYPED, 0, untyped_lights(size)});
    const packed_type &p = PACKED_TYPES[type - TYPE_OTHER];
    return size <= p.size ? p.one : p.many;
}

symbol_shape unpack_shape(uint8_t packed)
{
    auto form = static_cast<symbol_form>(packed >> FORM_SHIFT);
    uint8_t low = packed & LOW_BITS;
    if (form == FORM_UNTYPED)
        return {form, 0, low};
    uint8_t element = ELEMENT_SIZES[low];
    return {form, element, lights_of_size(element)};
}

bool is_keyword(const char *name, size_t length)
{
    if (length == 0 || length > LONGEST_KEYWORD)
        return false;
    auto first = static_cast<unsigned char>(name[0]);
    if (first >= KEYWORD_FIRSTS.size() || ((KEYWORD_FIRSTS[first] >> length) & 1) == 0)
        return false;
    for (size_t k = KEYWORD_STARTS[length]; k < KEYWORD_STARTS[length + 1]; ++k) {
        if (KEYWORDS[k][0] == name[0] && std::memcmp(KEYWORDS[k].data(), name, length) == 0)
            return true;
    }
    return false;
}

bool is_identifier(const char *name, size_t length)
{
    if (length == 0 || !is_letter(name[0]))
        return false;
    for (size_t i = 1; i < length; ++i) {
        if (!is_letter(name[i]) && !(name[i] >= '0' && name[i] <= '9'))
            return false;
    }
    return !is_keyword(name, length);
}

} // namespace tessel
