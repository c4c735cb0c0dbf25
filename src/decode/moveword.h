// The moveword command by its decoded index and offset, which every
// microcode stores in its own way: a form with a macro of its own, or the
// general form; and the segment form by its offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/macro.h"

namespace tessel {

// A moveword form with a macro of its own; a form that needs offset 0
// leaves any other offset to the general form.
struct moveword_form {
    uint32_t index;
    bool offset_zero;
    decode_fn decode;
};

// What a microcode's moveword command is made of: its forms in the order
// they are tried, and how the general form prints its index and the
// offsets of the light colours.
struct moveword_layout {
    const moveword_form *forms;
    size_t form_count;
    arg_fmt index_format;
    arg_fmt light_color_offset_format;
};

// The form of index and offset that the layout's forms choose, or the
// general form; the status of its decoder.
int32_t decode_moveword_fields(macro_rec *rec, uint32_t w0, uint32_t w1, uint32_t index, uint32_t offset,
                               const moveword_layout &layout);

// gsSPSegment of the offset, four times the segment number 0 to 15, and
// the base w1.
int32_t decode_segment_at(macro_rec *rec, uint32_t offset, uint32_t w1);

} // namespace tessel
