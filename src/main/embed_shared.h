// What the parts of the embedding interface share: the table behind a
// symbol_names, the descriptor of a microcode_kind and what a record holds.
#pragma once

#include <atomic>
#include <cstddef>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/microcode.h"
#include "core/symbols.h"
#include "tessel/tessel.h"

namespace tessel {

// A table of names that no one changes once it is built, shared by the
// symbol_names that made it and the record lists disassembled with it, and
// freed with the last of them.
struct shared_symbols {
    std::atomic<std::size_t> holders;
    symbol_table table;
};

// The descriptor of a microcode_kind, null for a value outside it. The
// kinds and the descriptors come from one list in one order.
const microcode *descriptor_of(microcode_kind kind);

} // namespace tessel

namespace tessel {

// What a record holds: the macro and the options it was disassembled with.
const macro_rec &macro_of(const record &rec);
const disasm_options &options_of(const record &rec);

} // namespace tessel
