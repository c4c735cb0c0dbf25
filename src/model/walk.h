// The walk: every display list reachable from the entries, in call order,
// depth first, as the RSP runs them, with the state that data sizes depend
// on carried through calls; and every object the lists point at.
#pragma once

#include <cstdint>

#include "core/disasm_options.h"
#include "core/vector.h"
#include "model/memory.h"
#include "model/object_rules.h"

namespace tessel {

// How a walked list ends.
enum list_end : uint8_t {
    LIST_ENDED,   // at gsSPEndDisplayList or gsSPBranchList
    LIST_RAN_OFF, // at the end of its segment, with no end command
    LIST_STOPPED, // before an unrecognised or malformed command
};

// One use of an object as the walk met it, in the order met, each use
// once (a later use equal to one met before adds nothing): the kind, the
// canonical address (see model/memory.h), what the command tells of it,
// and for a list how it ends.
struct found_object {
    uint32_t address;
    uint32_t size;
    object_kind kind;
    list_end end;
    uint32_t fmt;
    uint32_t siz;
    uint32_t width;
    uint32_t height;
    uint32_t count;
    // For a texture of colour indices, the canonical address of the first
    // colour of its palette and the colours it may use (0 when the walk
    // knows no palette for it); for textures and palettes, the TEXTLUT
    // field of the othermode at their load.
    uint32_t palette = 0;
    uint32_t palette_colors = 0;
    uint32_t texture_lut = 0;
    texture_shape drawn = {}; // of a raw block load, the tile that draws it
};

// Where the addresses of one value of the top byte lead: the given
// segment and the offset its offset 0 resolves to, once one is met.
struct address_alias {
    int32_t segment; // -1 while no address with the byte was resolved
    uint32_t offset;
};

struct walk_settings {
    disasm_options listing; // the microcode and -i, which the passes decode by
    uint64_t max_commands;  // the bound on the commands walked in all
};

enum walk_status {
    WALK_DONE,
    WALK_BOUND, // the walk went past its bound
    WALK_OUT_OF_MEMORY,
    WALK_ENTRY_OUTSIDE, // an entry lies outside every segment given
};

struct walk_result {
    vector objects; // found_object, in the order first met
    // Per segment not given, the addresses in it that were not followed,
    // each counted once however often the walk met it.
    uint64_t not_followed[SEGMENT_COUNT];
    address_alias aliases[256];            // by the top byte of an address
    uint64_t commands;                     // walked in all
    uint64_t segment_sizes[SEGMENT_COUNT]; // the bytes of each segment given
    uint32_t failed_entry;                 // the entry of WALK_ENTRY_OUTSIDE
};

void walk_result_init(walk_result *result);
void walk_result_free(walk_result *result);

// The bound a walk takes unless told otherwise.
inline constexpr uint64_t DEFAULT_MAX_COMMANDS = uint64_t{1} << 28;

// Walks from each of count entries in turn, each with the state of an
// entry, and adds what it finds to result.
walk_status walk_model(const memory &mem, const uint32_t *entries, uint32_t count, const walk_settings &settings,
                       walk_result *result);

} // namespace tessel
