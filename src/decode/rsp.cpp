// Decoders of the RSP state commands: the no-op, matrix load and pop,
// geometry mode set and clear, texture scaling and the microcode load.
#include "core/arg_slots.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// The size of one matrix in bytes, the only size a matrix command loads.
constexpr uint32_t MATRIX_SIZE = 64;

} // namespace

int32_t decode_sp_no_op(macro_rec *rec, uint32_t, uint32_t)
{
    start_record(rec, ID_SP_NO_OP);
    return 0;
}

// Neither argument holds the size, so a wrong size cannot be marked: the
// command keeps its raw form, which shows it, rather than read as a clean
// matrix load of other bytes.
int32_t decode_sp_matrix(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (bits(w0, 15, 0) != MATRIX_SIZE)
        return decode_raw(rec, w0, w1);
    start_record(rec, ID_SP_MATRIX);
    set_arg(rec, 0, w1, fmt_structure_address);
    set_arg(rec, 1, bits(w0, 23, 16), fmt_mtx_params);
    return 0;
}

int32_t decode_sp_pop_matrix(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_POP_MATRIX);
    set_arg(rec, 0, w1, fmt_mtx_stack);
    return 0;
}

int32_t decode_sp_set_geometry_mode(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_SET_GEOMETRY_MODE);
    set_arg(rec, 0, w1, fmt_geometry_mode);
    return 0;
}

int32_t decode_sp_clear_geometry_mode(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_CLEAR_GEOMETRY_MODE);
    set_arg(rec, 0, w1, fmt_geometry_mode);
    return 0;
}

int32_t decode_sp_texture(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP_TEXTURE);
    set_arg(rec, 0, bits(w1, 31, 16), fmt_qu016);
    set_arg(rec, 1, bits(w1, 15, 0), fmt_qu016);
    set_arg(rec, 2, bits(w0, 13, 11));
    set_arg(rec, 3, bits(w0, 10, 8), fmt_tile);
    set_arg(rec, 4, bits(w0, 7, 0), fmt_on_off);
    return 0;
}

// The command holds the data size minus one.
int32_t decode_load_ucode(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_LOAD_UCODE);
    set_arg(rec, LOAD_UCODE_TEXT, w1, fmt_address);
    set_arg(rec, LOAD_UCODE_DATA_SIZE, bits(w0, 15, 0) + 1, fmt_hex16);
    return 0;
}

} // namespace tessel
