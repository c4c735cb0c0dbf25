// A small builder of memory images for the model tests: lists and data
// placed at offsets of one segment's bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "model/memory.h"
#include "support/encode.h"

namespace tessel::test {

struct model_image {
    std::vector<unsigned char> bytes;

    explicit model_image(uint32_t size) : bytes(size, 0) {}

    // The commands at offset.
    model_image &list(uint32_t offset, const encode::command_list &commands)
    {
        std::vector<unsigned char> b = encode::to_bytes(commands);
        return data(offset, b);
    }

    model_image &data(uint32_t offset, const std::vector<unsigned char> &b)
    {
        if (bytes.size() < offset + b.size())
            bytes.resize(offset + b.size());
        for (size_t i = 0; i < b.size(); ++i)
            bytes[offset + i] = b[i];
        return *this;
    }

    // count bytes at offset, each its own offset's low byte plus seed.
    model_image &pattern(uint32_t offset, uint32_t count, unsigned seed = 0)
    {
        std::vector<unsigned char> b(count);
        for (uint32_t i = 0; i < count; ++i)
            b[i] = static_cast<unsigned char>(offset + i + seed);
        return data(offset, b);
    }
};

// Memory with the images given as segments.
inline memory memory_of(std::initializer_list<std::pair<int, const model_image *>> segments)
{
    memory mem;
    for (const auto &[n, image] : segments)
        mem.segments[n] = {image->bytes.data(), image->bytes.size(), true};
    return mem;
}

} // namespace tessel::test
