// Decoders of F3DEX2's movemem command, in the DMA form: the viewport has
// an index of its own, the look-at directions and the eight lights are
// offsets inside G_MV_LIGHT; every other load prints as the general form
// with its offset.
#include "core/arg_slots.h"
#include "core/gbi.h"
#include "core/handlers.h"
#include "decode/dma_form.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

// Offsets inside G_MV_LIGHT: the two look-at directions, then light n
// (1 to 8) at 24 * n + 24.
constexpr uint32_t MVO_LOOKATX = 0;
constexpr uint32_t MVO_LOOKATY = 24;
constexpr uint32_t MVO_STRIDE = 24;
constexpr uint32_t MVO_L0 = 48;
constexpr uint32_t MVO_L7 = 216;

struct movemem_form {
    uint32_t index;
    uint32_t offset;
    decode_fn decode;
};

constexpr movemem_form movemem_forms[] = {
    {MV_VIEWPORT_F3DEX2, 0, decode_sp_viewport},
    {MV_LIGHT_F3DEX2, MVO_LOOKATX, decode_sp_look_at_x},
    {MV_LIGHT_F3DEX2, MVO_LOOKATY, decode_sp_look_at_y},
};

bool is_light_offset(uint32_t offset) { return offset >= MVO_L0 && offset <= MVO_L7 && offset % MVO_STRIDE == 0; }

} // namespace

int32_t decode_move_mem_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t length = dma_length(w0);
    uint32_t offset = dma_offset(w0);
    uint32_t index = dma_index(w0);
    if (length == MV_SIZE) {
        for (const movemem_form &form : movemem_forms) {
            if (form.index == index && form.offset == offset)
                return form.decode(rec, w0, w1);
        }
        if (index == MV_LIGHT_F3DEX2 && is_light_offset(offset))
            return decode_sp_light_f3dex2(rec, w0, w1);
    }
    start_record(rec, ID_MOVE_MEM);
    set_arg(rec, MOVE_MEM2_LENGTH, length);
    set_arg(rec, MOVE_MEM2_INDEX, index, fmt_mv_index_f3dex2);
    set_arg(rec, MOVE_MEM2_OFFSET, offset);
    set_arg(rec, MOVE_MEM2_ADDRESS, w1, fmt_address);
    return 0;
}

// Lights are numbered from 1.
int32_t decode_sp_light_f3dex2(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    int32_t number = static_cast<int32_t>(dma_offset(w0) / MVO_STRIDE) - 1;
    start_record(rec, ID_SP_LIGHT);
    set_arg(rec, LIGHT_ADDRESS, w1, fmt_light_address);
    set_arg(rec, LIGHT_NUMBER, static_cast<uint32_t>(number));
    return 0;
}

} // namespace tessel
