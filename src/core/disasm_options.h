// The options of one disassembly: the microcode and the three output
// flags, and the names for addresses: one constant value that the front
// end or the embedding interface makes and hands to the passes, the listing
// and every formatter. Nothing a listing depends on is kept anywhere else.
#pragma once

namespace tessel {

struct microcode;
struct symbol_table;

struct disasm_options {
    const microcode *ucode;
    bool ignore_errors = false;            // -i: keep decoding past malformed commands
    bool use_q_macros = true;              // cleared by -x: fixed point as conversion macros
    bool decimal_colors = false;           // -dc: color components in decimal
    const symbol_table *symbols = nullptr; // --symbols: names for addresses of data, none when null
};

} // namespace tessel
