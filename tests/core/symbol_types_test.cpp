// The shapes of symbols: the packed form the table keeps gives back the
// shape it was made from, and the one-look-up reading of a type and a size
// agrees with the plain one, for every type and the sizes around theirs;
// and the names that are C identifiers.
#include <gtest/gtest.h>

#include <string>

#include "core/symbol_types.h"

namespace tessel {
namespace {

TEST(symbol_types, PackedShapesAgreeWithThePlainReading)
{
    const char *names[] = {"",        "data",    "Gfx",     "Vtx",     "Mtx",     "Vp",      "Light",
                           "Ambient", "Lights0", "Lights1", "Lights2", "Lights3", "Lights4", "Lights5",
                           "Lights6", "Lights7", "LookAt",  "u8",      "s8",      "Texture", "u16",
                           "s16",     "u32",     "s32",     "f32",     "u64",     "s64"};
    const uint32_t sizes[] = {0,  1,  2,  7,  8,  9,  16,  17,  24,  25,  32,
                              40, 56, 64, 65, 72, 88, 104, 120, 121, 136, 0x10000};
    for (const char *name : names) {
        uint8_t type = type_code(name, std::char_traits<char>::length(name));
        EXPECT_EQ(std::string(type_name(type)), *name == '\0' ? "" : std::string(name) == "data" ? "?" : name);
        for (uint32_t size : sizes) {
            symbol_shape plain = shape_of(type, size);
            symbol_shape back = unpack_shape(packed_shape_of(type, size));
            EXPECT_EQ(back.form, plain.form) << name << " " << size;
            EXPECT_EQ(back.element, plain.element) << name << " " << size;
            EXPECT_EQ(back.lights, plain.lights) << name << " " << size;
        }
    }
}

TEST(symbol_types, IdentifiersAndKeywords)
{
    const struct {
        const char *name;
        bool identifier;
    } cases[] = {
        {"a", true},
        {"_", true},
        {"_9", true},
        {"Lights1", true},
        {"integer", true},
        {"do_it", true},
        {"_Static_asserts", true},
        {"", false},
        {"9a", false},
        {"a-b", false},
        {"a b", false},
        {"int", false},
        {"do", false},
        {"while", false},
        {"_Bool", false},
        {"_Static_assert", false},
        {"_Thread_local", false},
        {"\xC3\xA9", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(is_identifier(c.name, std::char_traits<char>::length(c.name)), c.identifier) << c.name;
}

} // namespace
} // namespace tessel
