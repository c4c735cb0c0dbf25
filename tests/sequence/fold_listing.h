// Runs both passes over encoded commands and gives back the records they
// leave, as records and as the text of each; and the records and text the
// same commands have when each is decoded on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/passes.h"
#include "core/vector.h"
#include "support/encode.h"
#include "support/support.h"

namespace tessel::test {

// Stores the status of the passes in *status when it is given.
inline std::vector<macro_rec> records_of(const encode::command_list &commands, int32_t *status = nullptr)
{
    std::vector<unsigned char> bytes = encode::to_bytes(commands);
    vector list;
    int32_t result = disassemble(options_of(), &list, bytes.data(), static_cast<int32_t>(commands.size()));
    if (status != nullptr)
        *status = result;
    auto *first = reinterpret_cast<macro_rec *>(list.begin);
    std::vector<macro_rec> records(first, first + list.size);
    vector_free(&list);
    return records;
}

inline std::vector<std::string> lines_of(const encode::command_list &commands)
{
    std::vector<std::string> lines;
    for (const macro_rec &rec : records_of(commands))
        lines.push_back(text_of(rec));
    return lines;
}

// One record per command, each decoded on its own.
inline std::vector<macro_rec> decode_run(const encode::command_list &commands)
{
    std::vector<macro_rec> records;
    for (const encode::command &c : commands)
        records.push_back(decode_words(c.w0, c.w1));
    return records;
}

// One line per command, each decoded on its own.
inline std::vector<std::string> unfolded_lines(const encode::command_list &commands)
{
    std::vector<std::string> lines;
    for (const encode::command &c : commands)
        lines.push_back(decode_text(c.w0, c.w1));
    return lines;
}

} // namespace tessel::test
