// The rows of the microcode tables as their lists write them. Every line
// of a list gives a row's kind, then its identity (the name of
// core/macro_ids.h without its ID_), the opcode (of the command, or of the
// first command of a run), the number of arguments printed and the
// handler:
//   DECODE, identity, opcode, arguments, decoder      kind 0
//   VARIANT, identity, opcode, arguments, decoder     kind 1
//   FOLD, identity, opcode, arguments, recogniser, first macro of its runs,
//         commands of a run, variant                  kind 2
//   LOAD, identity, opcode, arguments, recogniser, load_variant
//         kind 2: a texture load, whose runs are the seven commands from
//         gsDPSetTextureImage
#pragma once

#include <cstdint>

#include "core/macro.h"
#include "core/macro_ids.h"

namespace tessel {

// The opcode of the raw row, which no command has.
inline constexpr uint32_t NO_OPCODE = 0xFFFFFFFF;

// Every texture load, block or tile, is a run of seven commands that
// starts with gsDPSetTextureImage.
inline constexpr int32_t TEXTURE_LOAD_RUN = 7;

constexpr macro_def decode_row(uint32_t id, uint32_t opcode, int32_t n_args, decode_fn decoder)
{
    return {macro_names[id], id, KIND_DECODE, opcode, n_args, decoder};
}

constexpr macro_def variant_row(uint32_t id, uint32_t opcode, int32_t n_args, decode_fn decoder)
{
    return {macro_names[id], id, KIND_VARIANT, opcode, n_args, decoder};
}

constexpr macro_def fold_row(uint32_t id, uint32_t opcode, int32_t n_args, sequence_fn fold, uint32_t start,
                             int32_t run, uint32_t variant)
{
    return {macro_names[id], id, KIND_SEQUENCE, opcode, n_args, fold, start, run, variant};
}

// A row of each kind, from what follows the kind in a line.
#define TESSEL_ROW_DECODE(id, opcode, n_args, decoder) ::tessel::decode_row(::tessel::ID_##id, opcode, n_args, decoder)
#define TESSEL_ROW_VARIANT(id, opcode, n_args, decoder)                                                                \
    ::tessel::variant_row(::tessel::ID_##id, opcode, n_args, decoder)
#define TESSEL_ROW_FOLD(id, opcode, n_args, fold, start, run, variant)                                                 \
    ::tessel::fold_row(::tessel::ID_##id, opcode, n_args, fold, ::tessel::ID_##start, run, variant)
#define TESSEL_ROW_LOAD(id, opcode, n_args, fold, variant)                                                             \
    ::tessel::fold_row(::tessel::ID_##id, opcode, n_args, fold, ::tessel::ID_DP_SET_TEXTURE_IMAGE,                     \
                       ::tessel::TEXTURE_LOAD_RUN, variant)
#define TESSEL_ROW(kind, ...) TESSEL_ROW_##kind(__VA_ARGS__)

} // namespace tessel
