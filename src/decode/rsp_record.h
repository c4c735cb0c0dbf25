// Helpers shared by the RSP command decoders: naming a record's macro,
// setting one argument with its formatter, marking a bad argument, and
// reading a vertex field (twice a vertex index).
#pragma once

#include <cstdint>

#include "core/basic_format.h"
#include "core/macro.h"
#include "core/macro_ids.h"

namespace tessel {

// Every RSP command stands for one macro of one command.
inline void start_record(macro_rec *rec, uint32_t id)
{
    rec->id = id;
    rec->n_gfx = 1;
}

inline void set_arg(macro_rec *rec, int k, uint32_t value, arg_fmt fmt = nullptr)
{
    rec->arg[k] = value;
    rec->fmt[k] = fmt;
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

} // namespace tessel
