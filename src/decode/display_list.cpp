// Decoders of the display-list flow commands: the call, the branch, the
// raw form with any other branch flag, and the end of the list.
#include "core/handlers.h"
#include "decode/fields.h"
#include "decode/record.h"
#include "format/format.h"

namespace tessel {

namespace {

constexpr uint32_t DL_PUSH = 0;   // call: return here at the end
constexpr uint32_t DL_NOPUSH = 1; // branch: never return

} // namespace

// A branch flag other than call or branch keeps the raw form, which shows
// the flag; the command is malformed but no argument is marked.
int32_t decode_display_list(macro_rec *rec, uint32_t w0, uint32_t w1)
{
    uint32_t branch = bits(w0, 23, 16);
    if (branch == DL_PUSH)
        return decode_sp_display_list(rec, w0, w1);
    if (branch == DL_NOPUSH)
        return decode_sp_branch_list(rec, w0, w1);
    start_record(rec, ID_DISPLAY_LIST);
    set_arg(rec, 0, w1, fmt_address);
    set_arg(rec, 1, branch);
    return 1;
}

int32_t decode_sp_display_list(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_DISPLAY_LIST);
    set_arg(rec, 0, w1, fmt_address);
    return 0;
}

int32_t decode_sp_branch_list(macro_rec *rec, uint32_t, uint32_t w1)
{
    start_record(rec, ID_SP_BRANCH_LIST);
    set_arg(rec, 0, w1, fmt_address);
    return 0;
}

int32_t decode_sp_end_display_list(macro_rec *rec, uint32_t, uint32_t)
{
    start_record(rec, ID_SP_END_DISPLAY_LIST);
    return 0;
}

} // namespace tessel
