// The two passes written as plainly as they can be, over the whole list at
// once, and the listing of their records: what the listing's own passes,
// whatever blocks the commands arrive in, are checked against. The first
// pass decodes command after command into a list; the second offers every
// record, front to back, to the recognisers of its macro with all the
// records that follow it up to the next malformed one, and drops the
// records each fold absorbs.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/disasm_options.h"
#include "core/macro_ids.h"
#include "core/passes.h"
#include "main/listing.h"

namespace tessel::test {

struct reference_result {
    std::vector<macro_rec> records;
    int32_t status = 0; // 0, or 1 when the first pass stopped at a malformed command
};

// The passes over count commands of bytes, with the microcode and -i of
// opts. A recogniser is given at most `window` records; with the default it
// is given every clean record to the end of the list, which makes the pass
// quadratic: long lists give it a window that is still far longer than
// any run.
inline reference_result reference_passes(const disasm_options &opts, const unsigned char *bytes, uint64_t count,
                                         uint64_t window = UINT64_MAX)
{
    reference_result result;
    std::vector<macro_rec> &recs = result.records;
    std::vector<bool> malformed;
    for (uint64_t i = 0; i < count; ++i) {
        macro_rec rec;
        int32_t status = decode_gfx(*opts.ucode, &rec, bytes + 8 * i);
        result.status = status != 0 && !opts.ignore_errors ? 1 : 0;
        if (result.status != 0)
            break;
        recs.push_back(rec);
        malformed.push_back(status != 0);
        if (rec.id == ID_SP_END_DISPLAY_LIST || rec.id == ID_SP_BRANCH_LIST)
            break;
    }
    // Records [0, done) are final; [next, size) are still to be offered.
    size_t done = 0;
    for (size_t next = 0; next < recs.size(); ++next) {
        size_t clean = 0;
        while (next + clean < recs.size() && clean < window && !malformed[next + clean])
            ++clean;
        if (clean != 0) {
            auto folded = static_cast<size_t>(apply_sequences(*opts.ucode, &recs[next], static_cast<int32_t>(clean)));
            // The folded record and the clean records after its run move
            // up over the absorbed ones, in front of the rest of the list.
            for (size_t k = clean - folded; k-- > 0;)
                recs[next + folded + k] = recs[next + k];
            next += folded;
        }
        recs[done++] = recs[next];
    }
    recs.resize(done);
    return result;
}

// The whole listing of count commands of bytes in a style, as the command
// line prints it, and the status it ends with.
inline std::string reference_listing(const unsigned char *bytes, uint64_t count, const listing_style &style,
                                     int32_t *status = nullptr, uint64_t window = UINT64_MAX)
{
    reference_result passes = reference_passes(style.opts, bytes, count, window);
    std::string text = style.dynamic == nullptr ? "{\n" : "";
    std::vector<char> line(max_record_length(style));
    uint64_t command = 0;
    for (const macro_rec &rec : passes.records) {
        char *end = render_record(style, style.dynamic != nullptr ? std::strlen(style.dynamic) : 0, command, rec, bytes,
                                  line.data());
        text.append(line.data(), end);
        command += static_cast<uint64_t>(rec.n_gfx);
    }
    if (style.dynamic == nullptr)
        text += "}\n";
    if (status != nullptr)
        *status = passes.status;
    return text;
}

} // namespace tessel::test
