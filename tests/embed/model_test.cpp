// The model mode of the embedding interface: objects, the records of
// lists, the file in one call, the faults, and two models built at once.
#include "tessel/model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/encode.h"

namespace tessel {
namespace {

using namespace encode;

// Lays out 0x40 bytes. The four commands take 8 bytes each and fill 0x00 to 0x1F: a list at 0x00
// calls the list at 0x10, which loads one vertex from 0x20.
std::vector<unsigned char> small_image()
{
    std::vector<unsigned char> image(0x40, 0);
    std::vector<unsigned char> lists =
        to_bytes({display_list(0x06000010), end_display_list(), vertex(0x06000020, 1, 0), end_display_list()});
    std::copy(lists.begin(), lists.end(), image.begin());
    // Every byte of the vertex holds its own offset, so a printed value shows where it was read:
    // bytes 0x20 and 0x21 give 0x2021, or 8225. The last 16 bytes stay zero and no command reaches
    // them.
    for (int i = 0x20; i < 0x30; ++i)
        image[i] = static_cast<unsigned char>(i);
    return image;
}

TEST(model, ObjectsRecordsAndFile)
{
    std::vector<unsigned char> image = small_image();
    model_segment segment{6, image.data(), image.size()};
    std::uint32_t entry = 0x06000000;
    model m;
    ASSERT_EQ(m.build(&segment, 1, &entry, 1, model_options{}), model_status::done);
    // Entry list, called list, vertex array, in that order; the checks below rely on these
    // indices. The unreached bytes at 0x30 are no object here, as whole is not set.
    ASSERT_EQ(m.objects().size(), 3u);
    EXPECT_EQ(std::string(m.objects()[2].kind), "vertex");
    EXPECT_EQ(m.objects()[2].address, 0x06000020u);
    EXPECT_EQ(m.objects()[2].size, 16u);
    EXPECT_EQ(m.objects()[1].name, "seg6_dl_06000010");

    record_list records;
    ASSERT_EQ(m.list_records(1, &records), 0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(render_static(records[0]), "gsSPVertex(seg6_vertex_06000020, 1, 0)");
    EXPECT_EQ(m.list_records(2, &records), -1); // no list

    std::string file;
    ASSERT_EQ(m.render(&file), 0);
    EXPECT_EQ(file.substr(0, file.find('\n')), "// tessel: the model of 0x06000000");
    EXPECT_NE(file.find("Vtx seg6_vertex_06000020[] = {\n    {{{8225, 8739, 9253}, 9767, {10281, 10795}, "
                        "{0x2C, 0x2D, 0x2E, 0x2F}}},\n};\n"),
              std::string::npos)
        << file;
}

TEST(model, FaultsLeaveTheModelEmpty)
{
    std::vector<unsigned char> image = small_image();
    // The same segment number twice is a fault when both elements are passed. The calls below with
    // a count of 1 see only the first element, which is a valid segment.
    model_segment twice[] = {{6, image.data(), image.size()}, {6, image.data(), image.size()}};
    model_segment bad{16, image.data(), image.size()};
    std::uint32_t entry = 0x06000000, outside = 0x05000000;
    model m;
    EXPECT_EQ(m.build(twice, 2, &entry, 1, model_options{}), model_status::bad_segment);
    EXPECT_EQ(m.build(&bad, 1, &entry, 1, model_options{}), model_status::bad_segment);
    EXPECT_EQ(m.build(twice, 1, &outside, 1, model_options{}), model_status::entry_outside);
    model_options tight;
    // The two lists hold four commands between them, so a limit of two is passed while the lists
    // are being followed, after the segments and the entry have been accepted.
    tight.max_commands = 2;
    EXPECT_EQ(m.build(twice, 1, &entry, 1, tight), model_status::bound);
    EXPECT_TRUE(m.objects().empty());
    std::string file;
    EXPECT_EQ(m.render(&file), -1);
}

TEST(model, TwoModelsBuildInTwoThreads)
{
    std::vector<unsigned char> image = small_image();
    std::string files[2];
    // Each thread has its own model, options and output string. Only the image is shared, and it
    // is only read. The lambda holds it by reference, so the image must outlive both threads.
    auto build = [&image](std::string *file, const char *prefix) {
        model_segment segment{6, image.data(), image.size()};
        std::uint32_t entry = 0x06000000;
        model_options options;
        options.prefix = prefix;
        options.whole = true;
        model m;
        // A failed pass empties the string, so a failure in the last pass leaves nothing for the
        // searches after the joins to find.
        for (int i = 0; i < 50; ++i)
            if (m.build(&segment, 1, &entry, 1, options) != model_status::done || m.render(file) != 0)
                file->clear();
    };
    std::thread a(build, &files[0], "a"), b(build, &files[1], "b");
    a.join();
    b.join();
    EXPECT_NE(files[0].find("Gfx a_seg6_dl_06000000[]"), std::string::npos);
    EXPECT_NE(files[1].find("u8 b_seg6_unknown_06000030[]"), std::string::npos);
}

// A vertex array and a byte array of more lines than the file writes at a
// time, each line as printf makes it from the bytes.
TEST(model, LongArraysLineByLine)
{
    std::vector<unsigned char> image(0x800);
    // i * 37 alone repeats every 256 bytes. Adding i >> 7 makes each 256-byte block differ from
    // the one before by 2 (modulo 256), so a line written from the wrong block does not match.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>(i * 37 + (i >> 7));
    // Two loads that overlap by a vertex: one array of 63.
    std::vector<unsigned char> lists =
        to_bytes({vertex(0x06000100, 32, 0), vertex(0x060002F0, 32, 0), end_display_list()});
    std::copy(lists.begin(), lists.end(), image.begin());
    model_segment segment{6, image.data(), image.size()};
    std::uint32_t entry = 0x06000000;
    model_options options;
    options.whole = true;
    model m;
    ASSERT_EQ(m.build(&segment, 1, &entry, 1, options), model_status::done);
    std::string file;
    ASSERT_EQ(m.render(&file), 0);

    std::string vertices = "Vtx seg6_vertex_06000100[] = {\n";
    for (size_t at = 0x100; at < 0x4F0; at += 16) {
        const unsigned char *b = image.data() + at;
        // Reads the k-th big-endian halfword as signed. The fourth halfword of a vertex is printed
        // unsigned, so it is put together from b[6] and b[7] without the cast.
        auto s = [b](int k) { return static_cast<int16_t>(b[2 * k] << 8 | b[2 * k + 1]); };
        char line[128];
        std::snprintf(line, sizeof line, "    {{{%d, %d, %d}, %d, {%d, %d}, {0x%02X, 0x%02X, 0x%02X, 0x%02X}}},\n",
                      s(0), s(1), s(2), b[6] << 8 | b[7], s(4), s(5), b[12], b[13], b[14], b[15]);
        vertices += line;
    }
    // The closing brace is part of the search, so the array must end right after its 63rd line.
    EXPECT_NE(file.find(vertices + "};\n"), std::string::npos) << file;

    std::string bytes = "u8 seg6_unknown_060004F0[] = {\n";
    for (size_t at = 0x4F0; at < image.size(); ++at) {
        char item[8];
        std::snprintf(item, sizeof item, " 0x%02X,", image[at]);
        // Sixteen bytes make a line: the indent goes before the first and the line break after the
        // last. From 0x4F0 to 0x7FF there are 784 bytes, exactly 49 lines, so the closing brace
        // starts a new line without a special case.
        bytes += ((at - 0x4F0) % 16 == 0 ? "   " : "") + std::string(item) + ((at - 0x4F0) % 16 == 15 ? "\n" : "");
    }
    EXPECT_NE(file.find(bytes + "};\n"), std::string::npos) << file;
}

// A name longer than the room the file is written in at first: the
// declaration, the array and the reference each hold it whole.
TEST(model, NamesLongerThanTheFirstRoom)
{
    std::vector<unsigned char> image = small_image();
    model_segment segment{6, image.data(), image.size()};
    std::uint32_t entry = 0x06000000;
    // 3 << 20 is 3,145,728 characters.
    std::string name(3 << 20, 'v');
    symbol_names names;
    symbol_names::entry vertices{name, 0x06000020};
    ASSERT_EQ(names.set(&vertices, 1), 0);
    model_options options;
    // The options hold a pointer to the names, so the names must stay alive while the model is
    // built and rendered.
    options.listing.symbols = &names;
    model m;
    ASSERT_EQ(m.build(&segment, 1, &entry, 1, options), model_status::done);
    std::string file;
    ASSERT_EQ(m.render(&file), 0);
    // The file is not printed on failure as in the tests above: it holds the name at least three
    // times, more than 9 MB of text.
    EXPECT_NE(file.find("extern Vtx " + name + "[];\n"), std::string::npos);
    EXPECT_NE(file.find("    gsSPVertex(" + name + ", 1, 0),\n"), std::string::npos);
    EXPECT_NE(file.find("Vtx " + name + "[] = {\n    {{{8225, "), std::string::npos);
}

} // namespace
} // namespace tessel
