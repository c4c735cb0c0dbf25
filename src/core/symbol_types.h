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

// The shape of a symbol of a type of type_length characters (none when
// type_length is 0) and size bytes (0 when unknown).
symbol_shape shape_of(const char *type, size_t type_length, uint32_t size);

// Whether length characters at name are a C identifier, a keyword excepted.
bool is_identifier(const char *name, size_t length);

// Whether length characters at name are a keyword of C.
bool is_keyword(const char *name, size_t length);

} // namespace tessel
