// The first pass decodes each command through the decoder of its opcode,
// stopping at the end of the display list or at a malformed command; the
// second pass folds runs of records into sequence macros. Both run over a
// window of the list that moves along it, whether the commands arrive a
// block at a time or are all there.
#include "core/passes.h"

#include <bit>
#include <cstring>

#include "core/basic_format.h"
#include "core/microcode.h"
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

// decode_gfx, compiled into the loops of the first pass.
inline int32_t decode_command(const microcode &ucode, macro_rec *rec, const unsigned char *command)
{
    uint32_t w0 = read_be32(command);
    uint32_t w1 = read_be32(command + 4);
    std::memcpy(rec, &EMPTY_RECORD, sizeof *rec);
    return decoder_row(ucode, w0 >> 24).handler.decode(rec, w0, w1);
}

first_pass_step decode_step(const disasm_options &opts, macro_rec *rec, const unsigned char *command, int32_t *status)
{
    *status = decode_command(*opts.ucode, rec, command);
    if (*status != 0 && !opts.ignore_errors)
        return END_BEFORE;
    return ends_display_list(rec->id) ? ADD_AND_END : ADD_AND_GO_ON;
}

// Offers the run at rec (n records to the end of the list) to the
// recognisers that may start with its record, in table order, each given
// no more records than its runs have: it decides as it would with the
// whole list, and a fold moves none of the records after the run. Returns
// the number of records absorbed; on a fold the folded record ends up as
// the last record of its run, directly before the rest of the list, and
// the ones before it are spent. Out of line, as is decode_ahead, so that
// pass_stream_next, which needs neither for most records, stays short.
[[gnu::noinline]] uint32_t fold_in_place(const microcode &ucode, macro_rec *rec, uint32_t n)
{
    const macro_def *rows = ucode.rows; // not reread after each recogniser
    for (const uint8_t *row = sequence_rows(ucode, rec->id); *row != NO_ROW; ++row) {
        const macro_def &def = rows[*row];
        uint32_t given = n < static_cast<uint32_t>(def.run) ? n : static_cast<uint32_t>(def.run);
        auto folded = static_cast<uint32_t>(def.handler.fold(rec, static_cast<int32_t>(given), def));
        if (folded != 0) {
            // The records the recogniser kept behind rec, none when it
            // folds all it was given, move up with it.
            for (uint32_t k = given - folded; k-- > 0;)
                rec[folded + k] = rec[k];
            return folded;
        }
    }
    return 0;
}

// The number of records from the head on, at most ahead, before the first
// one decoded from a malformed command: no fold takes one in, so that a
// malformed command under -i never hides inside a clean macro.
uint32_t well_formed_ahead(const pass_stream &s, uint32_t ahead)
{
    auto clean = static_cast<uint32_t>(std::countr_zero(s.malformed >> s.head));
    return clean < ahead ? clean : ahead;
}

// Called once less than a window lies ahead: the records ahead move to the
// front of the storage, and commands are decoded until the storage is
// full, the available commands are decoded or the first pass ends. So
// there is always room for more than a window of new records, and a
// complete input always yields a window or the end of the list. The loop
// works on copies of the stream's counters, which the decoders' stores to
// the records could otherwise change for all the compiler knows.
[[gnu::noinline]] void decode_ahead(pass_stream *s, const unsigned char *bytes, uint64_t available, bool complete)
{
    uint32_t head = s->head;
    uint32_t tail = s->tail - head;
    uint64_t malformed = s->malformed;
    if (head != 0) {
        std::memmove(s->recs, s->recs + head, tail * sizeof(macro_rec));
        malformed = head < 64 ? malformed >> head : 0;
    }
    // The marks of the records about to be decoded start clear.
    malformed &= tail < 64 ? (uint64_t{1} << tail) - 1 : ~uint64_t{0};
    uint64_t decoded = s->decoded;
    int32_t status = s->status;
    const disasm_options opts = s->opts;
    bool decoding = true;
    uint64_t left = available > decoded ? available - decoded : 0;
    uint64_t room = STREAM_RECORDS - tail;
    uint64_t count = left < room ? left : room;
    const unsigned char *command = bytes + 8 * decoded;
    macro_rec *rec = s->recs + tail;
    uint64_t bit = tail < 64 ? uint64_t{1} << tail : 0; // the mark of rec
    uint64_t k = 0;                                     // commands decoded by the loop
    while (k < count) {
        first_pass_step step = decode_step(opts, rec, command, &status);
        ++k;
        if (step == END_BEFORE) {
            decoding = false;
            break;
        }
        // Only under ignore_errors: otherwise the list ends before it.
        if (status != 0)
            malformed |= bit;
        bit <<= 1;
        ++rec;
        command += 8;
        if (step == ADD_AND_END) {
            decoding = false;
            break;
        }
    }
    tail = static_cast<uint32_t>(rec - s->recs);
    decoded += k;
    if (complete && decoded == available)
        decoding = false;
    s->head = 0;
    s->tail = tail;
    s->malformed = malformed;
    s->decoded = decoded;
    s->status = status;
    s->decoding = decoding;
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

int32_t decode_gfx(const microcode &ucode, macro_rec *rec, const unsigned char *command)
{
    return decode_command(ucode, rec, command);
}

int32_t apply_sequences(const microcode &ucode, macro_rec *rec, int32_t n)
{
    for (const uint8_t *row = sequence_rows(ucode, rec->id); *row != NO_ROW; ++row) {
        const macro_def &def = ucode.rows[*row];
        int32_t folded = def.handler.fold(rec, n, def);
        if (folded != 0)
            return folded;
    }
    return 0;
}

int32_t disassemble(const disasm_options &opts, vector *records, const unsigned char *bytes, int32_t count)
{
    vector_init(records, sizeof(macro_rec));
    // A negative count reads nothing: the length of bytes is not known.
    uint64_t commands = count > 0 ? static_cast<uint64_t>(count) : 0;
    pass_stream s;
    pass_stream_init(&s, opts);
    while (const macro_rec *rec = pass_stream_next(&s, bytes, commands, true))
        if (vector_push_back(records, 1, rec) == nullptr)
            return -1;
    return pass_stream_why(s, true) == STREAM_ENDED ? pass_stream_result(s) : -1;
}

void pass_stream_init(pass_stream *s, const disasm_options &opts)
{
    s->opts = opts;
    s->malformed = 0;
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
    uint32_t head = s->head;
    const microcode &ucode = *s->opts.ucode;
    if (may_start_run(ucode, s->recs[head].id)) {
        uint32_t clean = s->malformed == 0 ? ahead : well_formed_ahead(*s, ahead);
        if (clean != 0)
            head += fold_in_place(ucode, &s->recs[head], clean);
    }
    s->head = head + 1;
    return &s->recs[head];
}

stream_answer pass_stream_why(const pass_stream &s, bool complete)
{
    if (!s.decoding && s.tail == s.head)
        return STREAM_ENDED;
    return complete ? STREAM_STALLED : STREAM_WANTS_COMMANDS;
}

int32_t pass_stream_result(const pass_stream &s) { return s.status == 0 || s.opts.ignore_errors ? 0 : 1; }

} // namespace tessel
