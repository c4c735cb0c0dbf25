// The texts of every record of a list through the embedding interface, in
// the static form and in the dynamic form with a given first argument.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <tessel/tessel.h>

inline std::vector<std::string> static_texts(const tessel::record_list &list)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i)
        texts.push_back(tessel::render_static(list[i]));
    return texts;
}

inline std::vector<std::string> dynamic_texts(const tessel::record_list &list, const char *first_arg)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size(); ++i)
        texts.push_back(tessel::render_dynamic(list[i], first_arg));
    return texts;
}
