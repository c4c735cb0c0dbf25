// What a symbol names, as far as the references to it go: a single
// structure, an array of elements of a known or unknown size, or nothing
// known, when the symbol has no type and the argument that names it
// decides. Worked out once, from the symbol's type and size, when the
// table is built.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessel {

enum symbol_form : uint8_t {
    FORM_UNTYPED,   // no type given
    FORM_STRUCTURE, // one object of a structure type
    FORM_ARRAY,     // an array of its type
};

// The most directional lights a lights structure holds.
inline constexpr uint8_t MOST_LIGHTS = 7;

struct symbol_shape {
    symbol_form form;
    // An array's element size in bytes, 0 when unknown; a structure's size.
    uint8_t element;
    // The directional lights of a lights structure (of an array of them, for
    // an array): 1 to 7; for a symbol without a type, those that its size
    // makes room for, or MOST_LIGHTS without a size; 0 when it is no lights
    // structure.
    uint8_t lights;
};

// A symbol's type as the table takes it: none, one of the types that
// references know, or any other.
inline constexpr uint8_t TYPE_NONE = 0;
inline constexpr uint8_t TYPE_OTHER = 1;

// The type of the name of length characters at type.
uint8_t type_code(const char *type, size_t length);

// The name of a type that references know; "" for none, "?" for another.
const char *type_name(uint8_t type);

// The shape of a symbol of a type and of size bytes (0 when unknown).
symbol_shape shape_of(uint8_t type, uint32_t size);

// A shape in one byte, as the symbol table keeps it beside a name, and
// back: the form, then the lights of a symbol without a type, or the
// element size among those of the types known (the lights follow from it).
uint8_t pack_shape(symbol_shape shape);
symbol_shape unpack_shape(uint8_t packed);

// pack_shape(shape_of(type, size)), in one look-up.
uint8_t packed_shape_of(uint8_t type, uint32_t size);

// Whether length characters at name are a C identifier, a keyword excepted.
bool is_identifier(const char *name, size_t length);

// Whether length characters at name are a keyword of C.
bool is_keyword(const char *name, size_t length);

} // namespace tessel
