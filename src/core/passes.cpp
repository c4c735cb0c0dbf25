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

    for (uint64_t i = 0; i < records->size; ++i) {
        auto *at = static_cast<macro_rec *>(vector_at(records, i));
        int32_t folded = apply_sequences(at, static_cast<int32_t>(records->size - i));
        vector_erase(records, records->size - folded, folded);
    }

    if (status == 0 || ignore_errors)
        return 0;
    return 1;
}

} // namespace tessel
