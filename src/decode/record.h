// Helpers shared by the decoders: naming a record's macro, marking a bad
// argument, and reading a vertex field (twice a vertex index) and the
// three of a triangle. One argument
// is set with set_arg of the core.
#pragma once

#include <cstdint>

#include "core/basic_format.h"
#include "core/macro.h"
#include "core/macro_ids.h"
#include "decode/fields.h"

namespace tessel {

// Every RSP command stands for one macro of one command.
inline void start_record(macro_rec *rec, uint32_t id)
{
    rec->id = id;
    rec->n_gfx = 1;
}

// An argument that is marked invalid unless ok; returns 1 when marked.
inline int32_t set_checked_arg(macro_rec *rec, int k, uint32_t value, bool ok, arg_fmt fmt = nullptr)
{
    set_arg(rec, k, value, ok ? fmt : fmt_invalid);
    return ok ? 0 : 1;
}

// A field that holds twice a vertex index: the index, marked when odd.
inline int32_t set_vertex_arg(macro_rec *rec, int k, uint32_t field)
{
    return set_checked_arg(rec, k, field >> 1, (field & 1) == 0);
}

// The triangle whose three vertex fields are bits 23 to 0 of w, from slot
// k on, and its flag, 0. Fields are even in well-formed commands: when all
// three are, only the indexes are stored, as the zeroed record holds the
// rest.
inline int32_t set_triangle_args(macro_rec *rec, int k, uint32_t w)
{
    if ((w & 0x010101) == 0) {
        rec->arg[k] = bits(w, 23, 17);
        rec->arg[k + 1] = bits(w, 15, 9);
        rec->arg[k + 2] = bits(w, 7, 1);
        return 0;
    }
    int32_t bad = set_vertex_arg(rec, k, bits(w, 23, 16));
    bad |= set_vertex_arg(rec, k + 1, bits(w, 15, 8));
    bad |= set_vertex_arg(rec, k + 2, bits(w, 7, 0));
    set_arg(rec, k + 3, 0);
    return bad;
}

} // namespace tessel
