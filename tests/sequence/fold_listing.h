// Runs both passes over encoded commands and gives back the records they
// leave, as records and as the text of each, and the text the same
// commands have when nothing is folded.
#pragma once

#include <string>
#include <vector>

#include "core/passes.h"
#include "core/vector.h"
#include "sequence/encode.h"
#include "support/support.h"

namespace tessel::test {

inline std::vector<macro_rec> records_of(const gfx_list &commands)
{
    std::vector<unsigned char> bytes = to_bytes(commands);
    vector list;
    disassemble(&list, bytes.data(), static_cast<int32_t>(commands.size()));
    auto *first = reinterpret_cast<macro_rec *>(list.begin);
    std::vector<macro_rec> records(first, first + list.size);
    vector_free(&list);
    return records;
}

inline std::vector<std::string> lines_of(const gfx_list &commands)
{
    std::vector<std::string> lines;
    for (const macro_rec &rec : records_of(commands))
        lines.push_back(text_of(rec));
    return lines;
}

// One line per command, each decoded on its own.
inline std::vector<std::string> unfolded_lines(const gfx_list &commands)
{
    std::vector<std::string> lines;
    for (const gfx &g : commands)
        lines.push_back(decode_text(g.w0, g.w1));
    return lines;
}

} // namespace tessel::test
