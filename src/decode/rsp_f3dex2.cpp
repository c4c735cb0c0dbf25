// Decoders of F3DEX2's RSP state commands: the combined geometry-mode
// command and its forms, the matrix load and pop in the DMA form, the
// texture scaling and the DMA between DMEM and DRAM.
#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/dma_form.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// A matrix is 64 bytes; the modelview stack is the index the macros fix
// for popping, at offset 0.
constexpr uint32_t MATRIX_SIZE = 64;
constexpr uint32_t MTX_MODELVIEW = 0;

// F3DEX2 keeps G_MTX_PUSH inverted in the command.
constexpr uint32_t MTX_PUSH = 0x01;

// The clear mask is kept complemented in w0[23:0].
constexpr uint32_t GEOMETRY_MASK = 0x00FFFFFF;
uint32_t clear_mask(uint32_t w0) { return bits(w0, 23, 0) ^ GEOMETRY_MASK; }

bool is_matrix_dma(uint32_t w0) { return dma_length(w0) == MATRIX_SIZE && dma_offset(w0) == 0; }
bool is_pop_dma(uint32_t w0) { return is_matrix_dma(w0) && dma_index(w0) == MV_MMTX_F3DEX2; }

} // namespace

// Load (everything cleared), set (nothing cleared), clear (nothing set),
// then both masks: the first that fits decides.
int32_t decode_sp_geometry_mode(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t kept = bits(w0, 23, 0);
    if (kept == 0)
        return decode_sp_load_geometry_mode(rec, w0, w1);
    if (kept == GEOMETRY_MASK)
        return decode_sp_set_geometry_mode_f3dex2(rec, w0, w1);
    if (w1 == 0)
        return decode_sp_clear_geometry_mode_f3dex2(rec, w0, w1);
    start_record(rec, ID_SP_GEOMETRY_MODE);
    set_arg(rec, 0, clear_mask(w0), fmt_geometry_mode_f3dex2);
    set_arg(rec, 1, w1, fmt_geometry_mode_f3dex2);
    return 0;
}

int32_t decode_sp_load_geometry_mode(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_LOAD_GEOMETRY_MODE);
    set_arg(rec, 0, w1, fmt_geometry_mode_f3dex2);
    return 0;
}

int32_t decode_sp_set_geometry_mode_f3dex2(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_SET_GEOMETRY_MODE);
    set_arg(rec, 0, w1, fmt_geometry_mode_f3dex2);
    return 0;
}

int32_t decode_sp_clear_geometry_mode_f3dex2(macro_rec *rec, uint32_t w0, uint32_t)
{
    start_record(rec, ID_SP_CLEAR_GEOMETRY_MODE);
    set_arg(rec, 0, clear_mask(w0), fmt_geometry_mode_f3dex2);
    return 0;
}

// Neither argument shows the length or the offset, so a command with
// other ones keeps its raw form rather than read as a clean matrix load of
// other bytes.
int32_t decode_sp_matrix_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (!is_matrix_dma(w0))
        return decode_raw(rec, w0, w1);
    start_record(rec, ID_SP_MATRIX);
    set_arg(rec, 0, w1, fmt_structure_address);
    set_arg(rec, 1, bits(w0, 7, 0) ^ MTX_PUSH, fmt_mtx_params_f3dex2);
    return 0;
}

// w1 holds 64 bytes per matrix popped; the macros' stack argument is not
// encoded and prints as the modelview stack. Fixed fields of other values
// show in no argument: unless the count is marked, the raw form shows
// them.
int32_t decode_sp_pop_matrix_n(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    bool whole = w1 % MATRIX_SIZE == 0;
    if (whole && !is_pop_dma(w0))
        return decode_raw(rec, w0, w1);
    if (w1 == MATRIX_SIZE)
        return decode_sp_pop_matrix_f3dex2(rec, w0, w1);
    start_record(rec, ID_SP_POP_MATRIX_N);
    set_arg(rec, 0, MTX_MODELVIEW, fmt_mtx_stack);
    return set_checked_arg(rec, 1, w1 / MATRIX_SIZE, whole);
}

int32_t decode_sp_pop_matrix_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (!is_pop_dma(w0))
        return decode_raw(rec, w0, w1);
    start_record(rec, ID_SP_POP_MATRIX);
    set_arg(rec, 0, MTX_MODELVIEW, fmt_mtx_stack);
    return 0;
}

// The switch is w0[7:1]; F3DEX holds it in w0[7:0].
int32_t decode_sp_texture_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP_TEXTURE);
    set_arg(rec, 0, bits(w1, 31, 16), fmt_qu016);
    set_arg(rec, 1, bits(w1, 15, 0), fmt_qu016);
    set_arg(rec, 2, bits(w0, 13, 11));
    set_arg(rec, 3, bits(w0, 10, 8), fmt_tile);
    set_arg(rec, 4, bits(w0, 7, 1), fmt_on_off);
    return 0;
}

// w0[23] is the direction: 0 reads DRAM into DMEM, 1 writes it back. DMEM
// is addressed in units of 8 bytes; the size is kept less one.
int32_t decode_sp_dma_read(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    if (bits(w0, 23, 23) != 0)
        return decode_sp_dma_write(rec, w0, w1);
    start_record(rec, ID_SP_DMA_READ);
    set_arg(rec, 0, bits(w0, 22, 13) * 8, fmt_hex16);
    set_arg(rec, 1, w1, fmt_hex32);
    set_arg(rec, 2, bits(w0, 11, 0) + 1, fmt_hex16);
    return 0;
}

int32_t decode_sp_dma_write(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    start_record(rec, ID_SP_DMA_WRITE);
    set_arg(rec, 0, bits(w0, 22, 13) * 8, fmt_hex16);
    set_arg(rec, 1, w1, fmt_hex32);
    set_arg(rec, 2, bits(w0, 11, 0) + 1, fmt_hex16);
    return 0;
}

} // namespace tessel
