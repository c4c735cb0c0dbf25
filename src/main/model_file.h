// The C file of a model: the objects the walk found, declared, then
// defined in address order, each list listed as the plain listing lists it
// with references to the objects in place of their addresses.
#pragma once

#include <cstdint>

#include "main/listing.h"
#include "main/output.h"
#include "model/objects.h"

namespace tessel {

struct model_file {
    const char *program;
    const memory *mem;
    const walk_result *walk;
    const model_objects *objects;
    const uint32_t *entries;
    uint32_t entry_count;
    listing_style style; // the microcode, -x, -dc, -i, -p and -r; its symbols are replaced by the objects'
    const char *prefix;  // --prefix, null for none
    bool whole;          // --whole: the bytes of no object as arrays of their own
    // --textures: the folder of the pictures, as the file's #include lines
    // name it; null for none.
    const char *textures = nullptr;
};

// The texture formats by their fmt field, as comments name them with the
// texel size ("RGBA16", "CI4").
inline constexpr const char *IMAGE_FORMAT_NAMES[8] = {"RGBA", "YUV", "CI", "IA", "I", "FMT5", "FMT6", "FMT7"};

// The lines of bytes of a byte array, sixteen a line ("    0x00, 0x01,
// ...,"), as the file's arrays and the .inc.c files of pictures hold them.
void print_byte_lines(const unsigned char *bytes, uint32_t size, output *out);

// The bytes of an object in the memory.
const unsigned char *object_bytes(const model_file &file, const model_object &o);

// The C type of an object as the file defines it: "Lights2", "Vtx", "u8"
// (bytes that do not fit the layout of their kind).
void object_type(const model_file &file, const model_object &o, char (&type)[16]);

// The symbols that the lists' addresses print by: each object at its
// address, then the user's symbols (symbol_entry, null for none) for the
// addresses of no object. An address that reaches an object through another segment
// number (a gsSPSegment, or other top bits) prints as its number: a
// reference would compile to the object's own address.
// 0, or -1 when memory ran out.
int build_references(const model_file &file, const vector *user, symbol_table *out);

// Writes the file through out with the references; returns 0, 1 when a
// list runs off the end of its segment or stops before a command it
// cannot read, or -1 when memory ran out.
int write_model_file(const model_file &file, const symbol_table &references, output *out);

} // namespace tessel
