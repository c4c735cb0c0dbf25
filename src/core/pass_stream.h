// The two passes over commands that arrive a block at a time: the records
// of the list come out one by one, folded, while only a small window of
// them is held. The result is the list that disassemble builds.
#pragma once

#include <cstdint>

#include "core/macro.h"

namespace tessel {

// More records than the longest run any recogniser folds: a recogniser
// given at most this many records from its first one decides exactly as it
// would with the whole rest of the list.
inline constexpr uint32_t SEQUENCE_WINDOW = 16;

// Storage for the window of records; the window moves to its front when it
// reaches its end.
inline constexpr uint32_t STREAM_RECORDS = 64;

struct pass_stream {
    macro_rec recs[STREAM_RECORDS];
    uint32_t head;    // the next record to offer to the recognisers
    uint32_t tail;    // one past the last decoded record
    uint64_t decoded; // commands decoded so far
    bool decoding;    // the first pass goes on
    int32_t status;   // of the most recently decoded command
};

void pass_stream_init(pass_stream *s);

// Sets up passes that begin at command `first` as if the list began
// there. Where the passes over the whole list begin a record at `first`
// and have not ended before it, both give the same records from there on:
// a record's fold depends only on the commands from its own on.
inline void pass_stream_init_at(pass_stream *s, uint64_t first)
{
    pass_stream_init(s);
    s->decoded = first;
}

// Sets up passes that have ended, the last command they decoded having
// given `status`: they give no more records, and their result is that of
// the passes they stand for.
inline void pass_stream_init_ended(pass_stream *s, int32_t status)
{
    pass_stream_init(s);
    s->decoding = false;
    s->status = status;
}

// The next record of the list from the first `available` commands of
// bytes, or null when there is none yet. While `complete` is false more
// commands may follow and null asks for them; once it is true, `available`
// is the number of commands and null means the list has ended. The record
// stays valid until the next call.
const macro_rec *pass_stream_next(pass_stream *s, const unsigned char *bytes, uint64_t available, bool complete);

// False once the first pass has ended: the commands after the first
// `decoded` ones are never read.
inline bool pass_stream_wants_commands(const pass_stream &s) { return s.decoding; }

// The result of the passes once the list has ended: 0, or 1 when decoding
// stopped at a malformed or unrecognised command without ignore_errors.
int32_t pass_stream_result(const pass_stream &s);

} // namespace tessel
