// Long display lists for the tests of the listing path: fold runs back to
// back, ends and branches at chosen commands, and damage at random.
#pragma once

#include <cstdint>
#include <random>

#include "support/encode.h"

namespace tessel::test {

using encode::command_list;

// Fold runs and pipe syncs only, back to back, until the list holds at
// least `count` commands: block texture loads, pal16 palette loads, light
// setups of one to seven lights and texture rectangles.
inline command_list back_to_back_runs(size_t count)
{
    using namespace encode;
    command_list list;
    texture_load t;
    for (uint32_t i = 0; list.size() < count; ++i) {
        append(list, block_load_run(t));
        append(list, tlut_pal16_run(i % 16, 0x02000000 + 32 * i));
        append(list, set_lights(0x06000000 + 0x100 * i, 1 + i % 7));
        append(list, texture_rectangle(0, 0, 64, 64, 0, 32, 64, 1024, 1024));
        list.push_back(pipe_sync());
    }
    return list;
}

// The list with its command at `at` replaced by an end of the display
// list, or by a branch to another list.
inline command_list ended_at(command_list list, size_t at, bool branch)
{
    list.at(at) = branch ? encode::branch_list(0x06001000) : encode::end_display_list();
    return list;
}

// The list with about one command in `every` changed at random: a flipped
// bit in either word, or a command of another opcode.
inline command_list damaged(command_list list, uint32_t seed, uint32_t every = 50)
{
    std::mt19937 random(seed);
    for (encode::command &c : list) {
        if (random() % every != 0)
            continue;
        switch (random() % 3) {
        case 0:
            c.w0 ^= uint32_t{1} << (random() % 24);
            break;
        case 1:
            c.w1 ^= uint32_t{1} << (random() % 32);
            break;
        default:
            c.w0 = (c.w0 & 0xFFFFFF) | static_cast<uint32_t>(random()) << 24;
            break;
        }
    }
    return list;
}

} // namespace tessel::test
