// The two passes over commands that may arrive a block at a time: the
// records of the list come out one by one, folded, while only a small
// window of them is held. Every caller goes through them: the command
// line as its input arrives, disassemble over a whole buffer.
#pragma once

#include <cstdint>

#include "core/disasm_options.h"
#include "core/macro.h"

namespace tessel {

// More records than the longest run any recogniser folds: a recogniser
// given at most this many records from its first one decides exactly as it
// would with the whole rest of the list.
inline constexpr uint32_t SEQUENCE_WINDOW = 16;

// Storage for the window of records. Whenever less than a window lies
// ahead, the records ahead move to its front, so that there is room for
// more than a window of new ones.
inline constexpr uint32_t STREAM_RECORDS = 64;

struct pass_stream {
    macro_rec recs[STREAM_RECORDS];
    uint64_t malformed;  // bit k: recs[k] was decoded from a malformed command
    uint32_t head;       // the next record to offer to the recognisers
    uint32_t tail;       // one past the last decoded record
    uint64_t decoded;    // commands decoded so far
    bool decoding;       // the first pass goes on
    int32_t status;      // of the most recently decoded command
    disasm_options opts; // the microcode whose tables the passes use, and -i
};

void pass_stream_init(pass_stream *s, const disasm_options &opts);

// The next record of the list from the first `available` commands of
// bytes, or null when there is none: pass_stream_why tells why. While
// `complete` is false more commands may follow; once it is true,
// `available` is the number of commands. The record stays valid until the
// next call.
const macro_rec *pass_stream_next(pass_stream *s, const unsigned char *bytes, uint64_t available, bool complete);

// Why pass_stream_next, called with complete as given, found no record.
enum stream_answer {
    STREAM_WANTS_COMMANDS, // no record yet: the input is not complete
    STREAM_ENDED,          // the list has ended; there are no more records
    STREAM_STALLED,        // complete input, yet neither a record nor the end: a fault of the passes
};
stream_answer pass_stream_why(const pass_stream &s, bool complete);

// False once the first pass has ended: the commands after the first
// `decoded` ones are never read.
inline bool pass_stream_wants_commands(const pass_stream &s) { return s.decoding; }

// The result of the passes once the list has ended: 0, or 1 when decoding
// stopped at a malformed or unrecognised command without -i.
int32_t pass_stream_result(const pass_stream &s);

} // namespace tessel
