// The data lines of the model's files, against printf's text of the same
// fields: a vertex a line, and the lines of a byte array.
#include "main/model_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/text.h"
#include "main/model_file.h"
#include "main/output.h"

namespace tessel {
namespace {

// The six 16-bit fields (x, y, z, flag, s, t) and the colour's four bytes.
struct vertex_fields {
    uint16_t field[6];
    unsigned char color[4];
};

void encode(const vertex_fields &v, unsigned char *b)
{
    for (int k = 0; k < 6; ++k) {
        b[2 * k] = static_cast<unsigned char>(v.field[k] >> 8);
        b[2 * k + 1] = static_cast<unsigned char>(v.field[k]);
    }
    std::memcpy(b + 12, v.color, 4);
}

std::string expected_line(const vertex_fields &v)
{
    auto s = [&v](int k) { return static_cast<int>(static_cast<int16_t>(v.field[k])); };
    char text[128];
    std::snprintf(text, sizeof text, "    {{{%d, %d, %d}, %u, {%d, %d}, {0x%02X, 0x%02X, 0x%02X, 0x%02X}}},\n", s(0),
                  s(1), s(2), unsigned{v.field[3]}, s(4), s(5), v.color[0], v.color[1], v.color[2], v.color[3]);
    return text;
}

// Checks one vertex's line and that it stays inside its room.
void check_line(const vertex_fields &v)
{
    unsigned char b[16];
    encode(v, b);
    char line[VERTEX_LINE_ROOM + 16];
    std::memset(line, '#', sizeof line);
    char *end = put_vertex_line(line, b);
    ASSERT_EQ(std::string(line, end), expected_line(v));
    ASSERT_EQ(std::string(line + VERTEX_LINE_ROOM, 16), std::string(16, '#'));
}

// Each field takes every 16-bit value once, each field a different one at
// a time, so that a field printed from another's bytes shows; the colour's
// bytes take every byte value.
TEST(vertex_lines, EveryValueOfEveryFieldMatchesPrintf)
{
    for (uint32_t i = 0; i < 65536; ++i) {
        vertex_fields v{};
        const uint32_t values[6] = {i, i ^ 0x8000, 65535 - i, i * 7, i ^ 0x7FFF, i + 12345};
        for (int k = 0; k < 6; ++k)
            v.field[k] = static_cast<uint16_t>(values[k]);
        for (int k = 0; k < 4; ++k)
            v.color[k] = static_cast<unsigned char>((i >> (k & 1) * 8) ^ (k * 0x55));
        check_line(v);
        if (HasFatalFailure())
            return;
    }
}

TEST(vertex_lines, LongestAndShortestLines)
{
    check_line({{0x8000, 0x8000, 0x8000, 0xFFFF, 0x8000, 0x8000}, {0xFF, 0xFF, 0xFF, 0xFF}});
    check_line({{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}});
    check_line({{0xFFFF, 1, 0xFFF6, 10, 0xD8F0, 10000}, {0x0A, 0xA0, 0x01, 0x10}}); // -1, 1, -10, 10, -10000, 10000
}

TEST(vertex_lines, LinesFollowEachOther)
{
    unsigned char bytes[16 * 40];
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        vertex_fields v{};
        for (int k = 0; k < 6; ++k)
            v.field[k] = static_cast<uint16_t>(i * 1000 + k * 9999);
        for (int k = 0; k < 4; ++k)
            v.color[k] = static_cast<unsigned char>(i * 4 + k);
        encode(v, bytes + 16 * i);
        expected += expected_line(v);
    }
    std::string text(40 * VERTEX_LINE_ROOM, '#');
    char *end = put_vertex_lines(text.data(), bytes, 40);
    EXPECT_EQ(std::string(text.data(), end), expected);
}

// The byte lines of arrays of up to several reservations of lines, the
// last line short or whole, as one text through an output.
TEST(byte_lines, ArraysOfManyLines)
{
    unsigned char bytes[2100];
    for (size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<unsigned char>(i * 31 + (i >> 8));
    const uint32_t sizes[] = {0, 1, 15, 16, 17, 511, 512, 513, 527, 1024, 2100};
    for (uint32_t size : sizes) {
        std::string expected;
        for (uint32_t i = 0; i < size; ++i) {
            char item[8];
            std::snprintf(item, sizeof item, " 0x%02X,", bytes[i]);
            expected += (i % 16 == 0 ? "   " : "") + std::string(item) + (i % 16 == 15 || i + 1 == size ? "\n" : "");
        }
        char *text = nullptr;
        size_t length = 0;
        std::FILE *stream = open_memstream(&text, &length);
        ASSERT_NE(stream, nullptr);
        output out;
        ASSERT_TRUE(output_open(&out, stream, 1 << 16, 1 << 15));
        print_byte_lines(bytes, size, &out);
        EXPECT_EQ(output_close(&out), 0);
        std::fclose(stream);
        EXPECT_EQ(std::string(text, length), expected) << size;
        std::free(text);
    }
}

} // namespace
} // namespace tessel
