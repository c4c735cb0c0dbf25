// Decoders of the movemem command: a viewport, a look-at direction or one
// of the eight lights has its own macro; every other load prints as the
// general form.
#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

uint32_t mv_index(uint32_t w0) { return bits(w0, 23, 16); }
// The size is held as is, unlike the F3DEX2 form, where dma_length has to scale and add one before
// the same comparison with MV_SIZE.
uint32_t mv_size(uint32_t w0) { return bits(w0, 15, 0); }

struct movemem_form {
    uint32_t index;
    decode_fn decode;
};

// Loads picked by one exact index; lights cover a range of indexes and are tested separately.
constexpr movemem_form movemem_forms[] = {
    {MV_VIEWPORT, decode_sp_viewport},
    {MV_LOOKATY, decode_sp_look_at_y},
    {MV_LOOKATX, decode_sp_look_at_x},
};

// Lights sit two indexes apart: MV_L0 + 2 is the second light, while MV_L0 + 1 is refused and
// prints as the general form.
bool is_light_index(uint32_t index) { return index >= MV_L0 && index <= MV_L7 && (index - MV_L0) % 2 == 0; }

} // namespace

int32_t decode_move_mem(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t index = mv_index(w0);
    uint32_t size = mv_size(w0);
    // The specific macros have no length argument, so a load of another size must take the general
    // form or its size would be lost.
    if (size == MV_SIZE) {
        for (const movemem_form &form : movemem_forms) {
            if (form.index == index)
                return form.decode(rec, w0, w1);
        }
        if (is_light_index(index))
            return decode_sp_light(rec, w0, w1);
    }
    start_record(rec, ID_MOVE_MEM);
    set_arg(rec, MOVE_MEM_LENGTH, size, fmt_hex8);
    set_arg(rec, MOVE_MEM_INDEX, index, fmt_mv_index);
    set_arg(rec, MOVE_MEM_ADDRESS, w1, fmt_address);
    // The general form also returns 0, unlike that of the othermode commands, which returns 1.
    return 0;
}

// Ignoring w0, whose layout differs between microcodes, lets the F3DEX2 table share this decoder
// and both look-at ones.
int32_t decode_sp_viewport(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_VIEWPORT);
    set_arg(rec, 0, w1, fmt_structure_address);
    return 0;
}

int32_t decode_sp_look_at_y(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_LOOK_AT_Y);
    set_arg(rec, WORD_VALUE, w1, fmt_structure_address);
    return 0;
}

int32_t decode_sp_look_at_x(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_LOOK_AT_X);
    set_arg(rec, WORD_VALUE, w1, fmt_structure_address);
    return 0;
}

// Lights are numbered from 1.
int32_t decode_sp_light(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    // Index MV_L0 + 4 gives 4 / 2 + 1 = 3. The index is not checked here; decode_move_mem does
    // that first.
    int32_t number = (static_cast<int32_t>(mv_index(w0)) - static_cast<int32_t>(MV_L0)) / 2 + 1;
    start_record(rec, ID_SP_LIGHT);
    set_arg(rec, LIGHT_ADDRESS, w1, fmt_light_address);
    set_arg(rec, LIGHT_NUMBER, static_cast<uint32_t>(number));
    return 0;
}

} // namespace tessel
