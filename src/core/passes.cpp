// The first pass decodes each command through the decoder of its opcode,
// stopping at the end of the display list or at a malformed command; the
// second pass folds runs of records into sequence macros. Both run either
// over the whole list or, streamed, over a window of it.
#include "core/passes.h"

#include <cstring>

#include "core/basic_format.h"
#include "core/flags.h"
#include "core/macro_table.h"
#include "core/pass_stream.h"

namespace tessel {

namespace {

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A record with every field zero. Copying it compiles to plain stores,
// cheaper for a record this size than clearing it.
constexpr macro_rec EMPTY_RECORD{};

bool ends_display_list(uint32_t id) { return id == ID_SP_BRANCH_LIST || id == ID_SP_END_DISPLAY_LIST; }

// What the first pass does after decoding one command.
enum first_pass_step {
    ADD_AND_GO_ON, // the record joins the list
    ADD_AND_END,   // the record joins the list and ends it
    END_BEFORE,    // the list ends before the record
};

first_pass_step decode_step(macro_rec *rec, const unsigned char *command, int32_t *status)
{
    *status = decode_gfx(rec, command);
    if (*status != 0 && !ignore_errors)
        return END_BEFORE;
    return ends_display_list(rec->id) ? ADD_AND_END : ADD_AND_GO_ON;
}

// Offers rec to its recognisers with the window of records from it, and
// returns the number of records folded into it. The records of the window
// after the absorbed ones are then back in their places, as decoded.
uint32_t fold_at(macro_rec *rec, uint32_t window)
{
    auto folded = static_cast<uint32_t>(apply_sequences(rec, static_cast<int32_t>(window)));
    if (folded > 0)
        std::memmove(rec + 1 + folded, rec + 1, (window - folded - 1) * sizeof(macro_rec));
    return folded;
}

// The second pass over the whole list. Every record, front to back, is
// offered to the recognisers with the records that follow it; a fold
// absorbs the records of its run. Folded records are gathered at the front
// of the list as the pass goes, and a recogniser moves records only inside
// its window, so the pass is linear in the length of the list.
void fold_sequences(vector *records)
{
    auto *rec = static_cast<macro_rec *>(vector_at(records, 0));
    uint64_t size = records->size;
    uint64_t done = 0; // records [0, done) are final
    uint64_t next = 0; // records [next, size) are still to be offered
    while (next < size) {
        uint64_t window = size - next < SEQUENCE_WINDOW ? size - next : SEQUENCE_WINDOW;
        uint32_t folded = fold_at(rec + next, static_cast<uint32_t>(window));
        if (done != next)
            rec[done] = rec[next];
        ++done;
        next += 1 + folded;
    }
    if (done < size)
        vector_erase(records, done, size - done);
}

// Decodes commands until a whole window of records lies ahead of head,
// the available commands are decoded or the first pass ends. When the
// records reach the end of their storage, those ahead of head move to its
// front.
void decode_ahead(pass_stream *s, const unsigned char *bytes, uint64_t available, bool complete)
{
    while (s->tail - s->head < SEQUENCE_WINDOW && s->decoded < available) {
        if (s->tail == STREAM_RECORDS) {
            std::memmove(s->recs, s->recs + s->head, (s->tail - s->head) * sizeof(macro_rec));
            s->tail -= s->head;
            s->head = 0;
        }
        first_pass_step step = decode_step(&s->recs[s->tail], bytes + 8 * s->decoded, &s->status);
        ++s->decoded;
        if (step != END_BEFORE)
            ++s->tail;
        if (step != ADD_AND_GO_ON) {
            s->decoding = false;
            return;
        }
    }
    if (complete && s->decoded == available)
        s->decoding = false;
}

} // namespace

int32_t decode_raw(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    rec->id = ID_GFX;
    rec->n_gfx = 1;
    rec->arg[0] = w0;
    rec->fmt[0] = fmt_hex32;
    rec->arg[1] = w1;
    rec->fmt[1] = fmt_hex32;
    return 1;
}

int32_t decode_gfx(macro_rec *rec, const unsigned char *command)
{
    uint32_t w0 = read_be32(command);
    uint32_t w1 = read_be32(command + 4);
    std::memcpy(rec, &EMPTY_RECORD, sizeof *rec);
    return decoder_row(w0 >> 24).handler.decode(rec, w0, w1);
}

int32_t apply_sequences(macro_rec *rec, int32_t n)
{
    for (const uint8_t *row = sequence_rows(macro_table[rec->id].opcode); *row != MACRO_COUNT; ++row) {
        int32_t folded = macro_table[*row].handler.fold(rec, n);
        if (folded != 0)
            return folded;
    }
    return 0;
}

int32_t disassemble(vector *records, const unsigned char *bytes, int32_t count)
{
    vector_init(records, sizeof(macro_rec));
    int32_t status = 0;

    macro_rec rec;
    for (int64_t i = 0; count < 0 || static_cast<int64_t>(records->size) < count; ++i) {
        first_pass_step step = decode_step(&rec, bytes + 8 * i, &status);
        if (step == END_BEFORE)
            break;
        if (vector_push_back(records, 1, &rec) == nullptr)
            return -1;
        if (step == ADD_AND_END)
            break;
    }

    fold_sequences(records);

    if (status == 0 || ignore_errors)
        return 0;
    return 1;
}

void pass_stream_init(pass_stream *s)
{
    s->head = 0;
    s->tail = 0;
    s->decoded = 0;
    s->decoding = true;
    s->status = 0;
}

const macro_rec *pass_stream_next(pass_stream *s, const unsigned char *bytes, uint64_t available, bool complete)
{
    if (s->decoding && s->tail - s->head < SEQUENCE_WINDOW)
        decode_ahead(s, bytes, available, complete);
    uint32_t ahead = s->tail - s->head;
    // A record is offered only with a whole window after it, or with all
    // the records that are left.
    if (ahead == 0 || (s->decoding && ahead < SEQUENCE_WINDOW))
        return nullptr;
    // The window is every record ahead, so a fold leaves the records after
    // the absorbed ones directly behind rec, as in the list.
    macro_rec *rec = &s->recs[s->head];
    s->tail -= static_cast<uint32_t>(apply_sequences(rec, static_cast<int32_t>(ahead)));
    ++s->head;
    return rec;
}

int32_t pass_stream_result(const pass_stream &s) { return s.status == 0 || ignore_errors ? 0 : 1; }

} // namespace tessel
