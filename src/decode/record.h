// Helpers shared by the decoders: naming a record's macro, marking a bad
// argument, and reading a vertex field (twice a vertex index). One argument
// is set with set_arg of the core.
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
