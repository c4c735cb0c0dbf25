// The first pass decodes each command through the decoder of its opcode,
// stopping at the end of the display list or at a malformed command; the
// second pass folds runs of records into sequence macros.
#include "core/passes.h"

#include <cstring>

#include "core/basic_format.h"
#include "core/flags.h"
#include "core/macro_table.h"

namespace tessel {

namespace {

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool ends_display_list(uint32_t id) { return id == ID_SP_BRANCH_LIST || id == ID_SP_END_DISPLAY_LIST; }

// More records than the longest run any recogniser folds: a recogniser
// given at most this many records from its first one decides exactly as it
// would with the whole rest of the list.
constexpr uint64_t SEQUENCE_WINDOW = 16;

// The second pass. Every record, front to back, is offered to the
// recognisers with the records that follow it; a fold absorbs the records
// of its run. Folded records are gathered at the front of the list as the
// pass goes, and a recogniser moves records only inside its window, so the
// pass is linear in the length of the list.
void fold_sequences(vector *records)
{
    auto *rec = static_cast<macro_rec *>(vector_at(records, 0));
    uint64_t size = records->size;
    uint64_t done = 0; // records [0, done) are final
    uint64_t next = 0; // records [next, size) are still to be offered
    while (next < size) {
        uint64_t window = size - next < SEQUENCE_WINDOW ? size - next : SEQUENCE_WINDOW;
        uint64_t folded = static_cast<uint64_t>(apply_sequences(rec + next, static_cast<int32_t>(window)));
        if (done != next)
            rec[done] = rec[next];
        ++done;
        // The rest of the window meets the records after it again.
        if (folded > 0)
            std::memmove(rec + next + 1 + folded, rec + next + 1, (window - folded - 1) * sizeof(macro_rec));
        next += 1 + folded;
    }
    if (done < size)
        vector_erase(records, done, size - done);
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
    std::memset(rec, 0, sizeof *rec);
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
        status = decode_gfx(&rec, bytes + 8 * i);
        if (status != 0 && !ignore_errors)
            break;
        if (vector_push_back(records, 1, &rec) == nullptr)
            return -1;
        if (ends_display_list(rec.id))
            break;
    }

    fold_sequences(records);

    if (status == 0 || ignore_errors)
        return 0;
    return 1;
}

} // namespace tessel
