// Which textures and palettes of a model have a picture, of which format
// and dimensions, and why the others have none.
#include "main/model_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

// Places one object of each row in a small memory, asks plan_picture for its plan and compares
// that with the row. A plan with a fault goes on to no_picture_text, whose line must have the form
// of a C comment. The rows are independent, since bytes, memory and file are built anew for each.
struct plan_case {
    const char *name;
    object_kind kind;
    // A texel takes 4 << siz bits, and size is the object's length in bytes, which overrides
    // height. Four 16-bit texels make a row of 8 bytes, so 24 bytes give 3 rows although height
    // says 2.
    uint32_t fmt, siz, width, height, size;
    // Read for palettes: 3 gives IA16, while 0 and 2 give RGBA16.
    uint32_t texture_lut;
    // Nine 4-bit texels fill four and a half of 5 bytes, so 0x70 leaves the spare half zero and
    // 0x71 does not.
    unsigned char last_byte; // the object's last byte
    // With a fault only the fault is compared; the format and dimensions beside it are fillers.
    picture_plan expected;
};

// A palette's width comes from its size at two bytes a colour: 64 bytes give 32 colours despite
// the 16 stated, and 33 bytes give no whole number.
const plan_case cases[] = {
    {"rgba16 as loaded", OBJECT_TEXTURE, 0, 2, 4, 2, 16, 0, 0, {PICTURE_OK, TEXTURE_RGBA16, 4, 2}},
    {"more whole rows", OBJECT_TEXTURE, 0, 2, 4, 2, 24, 0, 0, {PICTURE_OK, TEXTURE_RGBA16, 4, 3}},
    {"fewer whole rows", OBJECT_TEXTURE, 3, 1, 8, 4, 16, 0, 0, {PICTURE_OK, TEXTURE_IA8, 8, 2}},
    {"part of a row", OBJECT_TEXTURE, 0, 2, 4, 2, 10, 0, 0, {PICTURE_PART, TEXTURE_RGBA16, 0, 0}},
    {"odd 4-bit texels", OBJECT_TEXTURE, 4, 0, 3, 3, 5, 0, 0x70, {PICTURE_OK, TEXTURE_I4, 3, 3}},
    {"bits after the last texel", OBJECT_TEXTURE, 4, 0, 3, 3, 5, 0, 0x71, {PICTURE_LOOSE_BITS, TEXTURE_RGBA16, 0, 0}},
    {"odd 4-bit texels, other bytes", OBJECT_TEXTURE, 4, 0, 3, 3, 6, 0, 0, {PICTURE_PART, TEXTURE_RGBA16, 0, 0}},
    {"ci4", OBJECT_TEXTURE, 2, 0, 16, 16, 128, 0, 0, {PICTURE_OK, TEXTURE_CI4, 16, 16}},
    {"rgba32", OBJECT_TEXTURE, 0, 3, 2, 2, 16, 0, 0, {PICTURE_OK, TEXTURE_RGBA32, 2, 2}},
    {"no dimensions", OBJECT_TEXTURE, 0, 2, 0, 0, 64, 0, 0, {PICTURE_NO_DIMENSIONS, TEXTURE_RGBA16, 0, 0}},
    {"yuv", OBJECT_TEXTURE, 1, 2, 8, 2, 32, 0, 0, {PICTURE_NO_FORMAT, TEXTURE_RGBA16, 0, 0}},
    {"ci16", OBJECT_TEXTURE, 2, 2, 8, 2, 32, 0, 0, {PICTURE_NO_FORMAT, TEXTURE_RGBA16, 0, 0}},
    {"too wide", OBJECT_TEXTURE, 4, 1, 70000, 1, 70000, 0, 0, {PICTURE_TOO_LARGE, TEXTURE_RGBA16, 0, 0}},
    // 1024 x 16385 texels: each side fits, the pixels do not.
    {"too many pixels", OBJECT_TEXTURE, 4, 1, 1024, 8, 1024 * 16385, 0, 0, {PICTURE_TOO_LARGE, TEXTURE_RGBA16, 0, 0}},
    {"as many pixels as fit", OBJECT_TEXTURE, 4, 1, 1024, 8, 1024 * 16384, 0, 0, {PICTURE_OK, TEXTURE_I8, 1024, 16384}},
    {"palette", OBJECT_PALETTE, 0, 2, 16, 1, 32, 2, 0, {PICTURE_OK, TEXTURE_RGBA16, 16, 1}},
    {"palette under IA16", OBJECT_PALETTE, 0, 2, 16, 1, 32, 3, 0, {PICTURE_OK, TEXTURE_IA16, 16, 1}},
    {"palette sized by a symbol", OBJECT_PALETTE, 0, 2, 16, 1, 64, 0, 0, {PICTURE_OK, TEXTURE_RGBA16, 32, 1}},
    {"palette of an odd size", OBJECT_PALETTE, 0, 2, 16, 1, 33, 0, 0, {PICTURE_ODD_COLORS, TEXTURE_RGBA16, 0, 0}},
};

TEST(model_pictures_plan, EachObjectHasItsPictureOrAReason)
{
    for (const plan_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bytes(c.size, 0);
        // Needs a size of at least 1, as an empty vector has no last byte.
        bytes.back() = c.last_byte;
        memory mem;
        // Segment 6 starts at the first byte, so the object's address 0x06000000 is offset 0.
        mem.segments[6] = {bytes.data(), bytes.size(), true};
        model_object o{0x06000000, c.size, c.kind, LIST_ENDED, c.fmt, c.siz, c.width, c.height, 0, 0, 0, 0};
        o.texture_lut = c.texture_lut;
        model_file file{};
        file.mem = &mem;
        picture_plan plan = plan_picture(file, o);
        EXPECT_EQ(plan.fault, c.expected.fault);
        if (c.expected.fault == PICTURE_OK) {
            EXPECT_EQ(plan.format, c.expected.format);
            EXPECT_EQ(plan.width, c.expected.width);
            EXPECT_EQ(plan.height, c.expected.height);
        } else {
            char text[160];
            int n = no_picture_text(o, plan, text, sizeof text);
            // rfind from position 0 can match only at the very start, which makes it a prefix
            // test.
            EXPECT_EQ(std::string(text, static_cast<size_t>(n)).rfind("// no picture: ", 0), 0u) << text;
            EXPECT_EQ(text[n - 1], '\n');
        }
    }
}

} // namespace
} // namespace tessel
