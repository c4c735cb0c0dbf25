// A build without libpng: the PNG functions fail with a line that says so.
#include <gtest/gtest.h>

#include <string>

#include "texture/texture.h"

namespace tessel {
namespace {

TEST(TexturePngAbsent, EveryFunctionSaysThereIsNoPngSupport)
{
    EXPECT_FALSE(texture_png_supported());
    texture_error error{};
    const unsigned char bytes[2] = {};
    EXPECT_EQ(write_png("a.png", TEXTURE_I8, 1, 1, bytes, nullptr, &error), -1);
    EXPECT_EQ(std::string(error.message), "a.png: this build of tessel has no PNG support");
    png_texture t;
    EXPECT_EQ(read_png("b.png", TEXTURE_I8, nullptr, &t, &error), -1);
    EXPECT_EQ(t.bytes, nullptr);
    EXPECT_EQ(std::string(error.message), "b.png: this build of tessel has no PNG support");
    bool ia16 = true;
    EXPECT_EQ(read_png_palette("c.png", &t, &ia16, &error), -1);
    EXPECT_FALSE(ia16);
}

} // namespace
} // namespace tessel
