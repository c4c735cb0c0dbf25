// The records of a model's lists as data: offsets from the list's address,
// references that say the kind of the object they fall in, and where a
// list stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tessel/model.h>

#include "support/encode.h"

namespace {

namespace en = tessel::encode;
using tessel::error;
using tessel::reference_kind;

// Segment 6: a list that calls a second, loads a palette from a texture
// image without the commands that would fold it, and draws from vertices;
// the second list points a texture image into the palette and stops before
// a command it cannot read.
std::vector<unsigned char> image()
{
    std::vector<unsigned char> bytes(0x140, 0);
    auto put = [&bytes](std::size_t at, const en::command_list &commands) {
        std::vector<unsigned char> b = en::to_bytes(commands);
        std::copy(b.begin(), b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    put(0x00, {en::display_list(0x06000040), en::set_texture_image(0, 2, 1, 0x06000100),
               en::load_tlut_cmd(en::LOADTILE, 15), en::vertex(0x06000080, 2, 0), en::end_display_list()});
    put(0x40, {en::set_texture_image(0, 2, 1, 0x06000110), {0x12345678, 0x9ABCDEF0}});
    return bytes;
}

struct built {
    std::vector<unsigned char> bytes = image();
    tessel::model m;
};

void build(built *b)
{
    tessel::model_segment segment{6, b->bytes.data(), b->bytes.size()};
    std::uint32_t entry = 0x06000000;
    ASSERT_EQ(tessel::error_of(b->m.build(&segment, 1, &entry, 1, {})), error::none);
}

std::vector<tessel::record_info> described(const tessel::record_list &list)
{
    std::vector<tessel::record_info> infos(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(tessel::describe(list, i, &infos[i]), error::none);
    return infos;
}

TEST(embed_model_records, ReferencesSayTheKindOfTheirObject)
{
    built b;
    build(&b);
    const auto &objects = b.m.objects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_STREQ(objects[3].kind, "palette");

    tessel::record_list list;
    tessel::listing_result result;
    ASSERT_EQ(b.m.records(0, &list, &result), error::none);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.stopped);
    std::vector<tessel::record_info> infos = described(list);
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[0].text, "gsSPDisplayList(seg6_dl_06000040)");
    ASSERT_EQ(infos[0].references.size(), 1u);
    EXPECT_EQ(infos[0].references[0].address, 0x06000040u);
    EXPECT_EQ(infos[0].references[0].kind, reference_kind::list);
    // The image that the palette load reads is the palette, not a texture.
    ASSERT_EQ(infos[1].references.size(), 1u);
    EXPECT_EQ(infos[1].references[0].kind, reference_kind::palette);
    EXPECT_EQ(infos[1].args[3].text, "seg6_palette_06000100");
    EXPECT_EQ(infos[3].offset, 24u);
    ASSERT_EQ(infos[3].references.size(), 1u);
    EXPECT_EQ(infos[3].references[0].kind, reference_kind::vertices);

    // The same bytes as a plain listing know no palette.
    tessel::record_list plain;
    ASSERT_EQ(tessel::disassemble(b.bytes.data(), 40, {}, &plain, &result), error::none);
    std::vector<tessel::record_info> plain_infos = described(plain);
    ASSERT_EQ(plain_infos.size(), 5u);
    EXPECT_EQ(plain_infos[1].references[0].kind, reference_kind::texture);
    EXPECT_EQ(plain_infos[1].args[3].text, "0x06000100");
}

TEST(embed_model_records, AnAddressInsideAnObjectTakesItsKind)
{
    built b;
    build(&b);
    tessel::record_list list;
    tessel::listing_result result;
    ASSERT_EQ(b.m.records(1, &list, &result), error::none);
    std::vector<tessel::record_info> infos = described(list);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].offset, 0u);
    ASSERT_EQ(infos[0].references.size(), 1u);
    EXPECT_EQ(infos[0].references[0].address, 0x06000110u);
    EXPECT_EQ(infos[0].references[0].kind, reference_kind::palette);
}

TEST(embed_model_records, AListThatStopsSaysWhere)
{
    built b;
    build(&b);
    tessel::record_list list;
    tessel::listing_result result;
    ASSERT_EQ(b.m.records(1, &list, &result), error::none);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.stopped_offset, 8u);
    EXPECT_EQ(result.stopped_words[0], 0x12345678u);
    EXPECT_EQ(result.stopped_words[1], 0x9ABCDEF0u);
    EXPECT_EQ(b.m.list_records(1, &list), 1);
    std::string file;
    EXPECT_EQ(b.m.render(&file), 1);
}

TEST(embed_model_records, RecordsOutliveTheModel)
{
    tessel::record_list list;
    {
        built b;
        build(&b);
        tessel::listing_result result;
        ASSERT_EQ(b.m.records(0, &list, &result), error::none);
    }
    std::vector<tessel::record_info> infos = described(list);
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[0].text, "gsSPDisplayList(seg6_dl_06000040)");
    EXPECT_EQ(infos[1].references[0].kind, reference_kind::palette);
}

} // namespace
