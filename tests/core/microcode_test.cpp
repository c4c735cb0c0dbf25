// The microcode descriptors: every record their decoders and
// recognisers write can be printed by them, the commands they share print
// alike in every program, and a command that means different things in
// different microcodes reads by the descriptor it is decoded with.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "core/microcode.h"
#include "core/passes.h"
#include "core/vector.h"
#include "support/encode.h"
#include "support/long_lists.h"
#include "support/support.h"

namespace tessel {
namespace {

using namespace encode;

// Every descriptor of the list of microcodes.
struct every_microcode {
    const microcode *const *begin() const { return microcodes; }
    const microcode *const *end() const { return microcodes + microcode_count; }
} constexpr all_microcodes;

// The records of the passes over the commands with the microcode.
std::vector<macro_rec> records_of(const microcode &ucode, const command_list &commands, bool ignore, int32_t *status)
{
    std::vector<unsigned char> bytes = to_bytes(commands);
    vector list;
    *status = disassemble({&ucode, ignore}, &list, bytes.data(), static_cast<int32_t>(commands.size()));
    auto *first = reinterpret_cast<const macro_rec *>(list.begin);
    std::vector<macro_rec> records(first, first + list.size);
    vector_free(&list);
    return records;
}

std::vector<std::string> lines_of(const microcode &ucode, const command_list &commands, bool ignore, int32_t *status)
{
    std::vector<std::string> lines;
    for (const macro_rec &rec : records_of(ucode, commands, ignore, status))
        lines.push_back(test::text_of(rec, {&ucode}));
    return lines;
}

command_list joined(std::initializer_list<command_list> parts)
{
    command_list all;
    for (const command_list &part : parts)
        append(all, part);
    return all;
}

// The record a decoder makes of a command, from a zeroed record.
macro_rec handled(const macro_handler &handler, uint32_t w0, uint32_t w1)
{
    macro_rec rec;
    std::memset(&rec, 0, sizeof rec);
    handler.decode(&rec, w0, w1);
    return rec;
}

// The record is of a macro its microcode has, and prints with its name.
void expect_printable(const microcode &ucode, const macro_rec &rec)
{
    ASSERT_TRUE(has_row(ucode, rec.id)) << "identity " << rec.id;
    std::string text = test::text_of(rec, {&ucode});
    EXPECT_EQ(text.rfind(rec.id == ID_GFX ? "(Gfx){" : macro_names[rec.id], 0), 0u) << text;
}

// One command of each special form that the F3DEX decoders choose, in the
// order of their rows.
// clang-format off
const command_list special_forms = {
    {0xC0000000, 0x00000000}, // gsDPNoOp
    {0xBA001701, 0x00800000}, // gsDPPipelineMode
    {0xB9000002, 0x00000000}, // gsDPSetAlphaCompare
    {0xBA000402, 0x00000000}, // gsDPSetAlphaDither
    {0xBA000602, 0x00000000}, // gsDPSetColorDither
    {0xFCFFFFFF, 0xFFFE793C}, // gsDPSetCombineMode
    {0xBA000903, 0x00000000}, // gsDPSetTextureConvert
    {0xBA001402, 0x00000000}, // gsDPSetCycleType
    {0xB9000201, 0x00000000}, // gsDPSetDepthSource
    {0xBA000801, 0x00000000}, // gsDPSetCombineKey
    {0xB900031D, 0x00552078}, // gsDPSetRenderMode
    {0xED000000, 0x005003C0}, // gsDPSetScissor
    {0xBA001102, 0x00000000}, // gsDPSetTextureDetail
    {0xBA000C02, 0x00000000}, // gsDPSetTextureFilter
    {0xBA001001, 0x00000000}, // gsDPSetTextureLOD
    {0xBA000E02, 0x00000000}, // gsDPSetTextureLUT
    {0xBA001301, 0x00000000}, // gsDPSetTexturePersp
    {0xB1000204, 0x00000406}, // gsSP1Quadrangle
    {0x06010000, 0x06001000}, // gsSPBranchList
    {0x06000000, 0x06001000}, // gsSPDisplayList
    {0xBC000008, 0x00010000}, // gsSPFogFactor
    {0xBC000008, 0x7D008400}, // gsSPFogPosition
    {0xBC000000, 0x00000001}, // gsSPInsertMatrix
    {0xB5000000, 0x00020400}, // gsSPLine3D
    {0x03840010, 0x06000000}, // gsSPLookAtX
    {0x03820010, 0x06000000}, // gsSPLookAtY
    {0xBC00000E, 0x0000FFFF}, // gsSPPerspNormalize
    {0xBC001806, 0x06000000}, // gsSPSegment
    {0xBC000002, 0x80000060}, // gsSPNumLights
    {0x03860010, 0x06000000}, // gsSPLight
    {0x03800010, 0x06000000}, // gsSPViewport
};
// clang-format on

TEST(microcode, SpecialFormsAreEveryFormOfF3dex)
{
    std::vector<uint32_t> forms, variants;
    for (const command &c : special_forms) {
        std::vector<unsigned char> bytes = to_bytes({c});
        macro_rec rec;
        decode_gfx(microcode_f3dex, &rec, bytes.data());
        forms.push_back(rec.id);
    }
    for (int32_t r = 1; r < microcode_f3dex.row_count; ++r)
        if (microcode_f3dex.rows[r].kind == KIND_VARIANT)
            variants.push_back(microcode_f3dex.rows[r].id);
    EXPECT_EQ(forms, variants);
}

// Every opcode, decoded by its row and by every special form of its
// opcode, the special forms of F3DEX, and long lists through both passes:
// the decoders and recognisers a table names write only identities the
// table has.
TEST(microcode, EveryRecordHasARowInItsTable)
{
    std::mt19937 random(15);
    for (const microcode *ucode : all_microcodes) {
        SCOPED_TRACE(ucode->name);
        for (const command &c : special_forms) {
            std::vector<unsigned char> bytes = to_bytes({c});
            macro_rec rec;
            decode_gfx(*ucode, &rec, bytes.data());
            expect_printable(*ucode, rec);
        }
        for (uint32_t opcode = 0; opcode < 256; ++opcode) {
            for (int k = 0; k < 8; ++k) {
                uint32_t low = k == 0 ? 0 : k == 1 ? 0xFFFFFF : static_cast<uint32_t>(random()) & 0xFFFFFF;
                uint32_t w1 = k == 0 ? 0 : k == 1 ? 0xFFFFFFFF : static_cast<uint32_t>(random());
                std::vector<unsigned char> bytes = to_bytes({{opcode << 24 | low, w1}});
                macro_rec rec;
                decode_gfx(*ucode, &rec, bytes.data());
                expect_printable(*ucode, rec);
                for (int32_t r = 0; r < ucode->row_count; ++r) {
                    const macro_def &row = ucode->rows[r];
                    if (row.kind == KIND_VARIANT && row.opcode == opcode)
                        expect_printable(*ucode, handled(row.handler, opcode << 24 | low, w1));
                }
            }
        }
        for (const command_list &list : {test::back_to_back_runs(2000), random_run_commands(3, 3000),
                                         test::damaged(test::back_to_back_runs(2000), 4, 20)}) {
            int32_t status = -1;
            for (const macro_rec &rec : records_of(*ucode, list, true, &status))
                expect_printable(*ucode, rec);
            EXPECT_EQ(status, 0);
        }
    }
}

// The commands the RSP passes on to the RDP and the texture loads built of
// them are the same hardware commands in every microcode.
TEST(microcode, SharedCommandsPrintAlikeInEveryProgram)
{
    const struct {
        const char *name;
        command_list commands;
        std::vector<std::string> lines;
    } cases[] = {
        {"rdp commands",
         {{0xE9000000, 0},
          {0xF64FC3BC, 0},
          {0xF9000000, 0x11223344},
          {0xFA00FF80, 0xFF0000FF},
          {0xFF10013F, 0x00100000},
          {0xFE000000, 0x01000000},
          {0xED000000, 0x005003C0},
          {0xED000000, 0x005003C1},
          {0xF5101000, 0x00094250},
          {0xF2000000, 0x0007C07C},
          {0xEA0000FF, 0x00FF0000},
          {0xEE000000, 0x12340000},
          {0xE44FC3BD, 0x01001000},
          {0xF4000000, 0x0707C07C}},
         {"gsDPFullSync()", "gsDPFillRectangle(0, 0, 319, 239)", "gsDPSetBlendColor(0x11, 0x22, 0x33, 0x44)",
          "gsDPSetPrimColor(qu08(0.996094), qu08(0.5), 0xFF, 0x00, 0x00, 0xFF)",
          "gsDPSetColorImage(G_IM_FMT_RGBA, G_IM_SIZ_16b, 320, 0x00100000)", "gsDPSetDepthImage(0x01000000)",
          "gsDPSetScissor(G_SC_NON_INTERLACE, 0, 0, 320, 240)",
          "gsDPSetScissorFrac(G_SC_NON_INTERLACE, 0, 0, qu102(320), qu102(240.25))",
          "gsDPSetTile(G_IM_FMT_RGBA, G_IM_SIZ_16b, 8, 0x0000, G_TX_RENDERTILE, 0, G_TX_NOMIRROR | G_TX_CLAMP, 5, "
          "G_TX_NOLOD, G_TX_NOMIRROR | G_TX_CLAMP, 5, G_TX_NOLOD)",
          "gsDPSetTileSize(G_TX_RENDERTILE, 0, 0, qu102(31), qu102(31))",
          "gsDPSetKeyGB(0x00, 0xFF, 0, 0x00, 0x00, qs48(0.996094))", "gsDPSetPrimDepth(4660, 0)",
          "gsTexRect(qu102(0.25), 0, qu102(319), qu102(239.25), 1)",
          "gsDPLoadTile(G_TX_LOADTILE, 0, 0, qu102(31), qu102(31))"}},
        {"other modes and the combiner",
         {{0xEF000000, 0}, {0xFCFFFFFF, 0xFFFE793C}, {0xFC121824, 0xFF33FFFF}},
         {"gsDPSetOtherMode(G_AD_PATTERN | G_CD_MAGICSQ | G_CK_NONE | G_TC_CONV | G_TF_POINT | G_TT_NONE | "
          "G_TL_TILE | G_TD_CLAMP | G_TP_NONE | G_CYC_1CYCLE | G_PM_NPRIMITIVE, G_AC_NONE | G_ZS_PIXEL | G_RM_NOOP | "
          "G_RM_NOOP2)",
          "gsDPSetCombineMode(G_CC_SHADE, G_CC_SHADE)", "gsDPSetCombineMode(G_CC_MODULATEIA, G_CC_MODULATEIA)"}},
        {"block loads",
         joined(
             {block_load_run({}), block_load_run({.tmem = 256, .rtile = 1, .fmt = 1, .swapped = true, .yuv = true})}),
         {"gsDPLoadTextureBlock(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 32, 32, 0, G_TX_NOMIRROR | G_TX_WRAP, "
          "G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, G_TX_NOLOD, G_TX_NOLOD)",
          "gsDPLoadMultiBlockYuvS(0x06000000, 0x0100, 1, G_IM_FMT_YUV, G_IM_SIZ_16b, 32, 32, 0, G_TX_NOMIRROR | "
          "G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, G_TX_NOLOD, G_TX_NOLOD)"}},
        {"tile loads",
         joined({tile_load_run({.width = 64}),
                 tile_load_run({.tmem = 256, .fmt = 2, .siz = 0, .width = 64, .lrs = 15, .lrt = 15})}),
         {"gsDPLoadTextureTile(0x06000000, G_IM_FMT_RGBA, G_IM_SIZ_16b, 64, 0, 0, 0, 31, 31, 0, G_TX_NOMIRROR | "
          "G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, G_TX_NOLOD, G_TX_NOLOD)",
          "_gsDPLoadTextureTile_4b(0x06000000, 0x0100, G_IM_FMT_CI, 64, 0, 0, 0, 15, 15, 0, G_TX_NOMIRROR | "
          "G_TX_WRAP, G_TX_NOMIRROR | G_TX_WRAP, G_TX_NOMASK, G_TX_NOMASK, G_TX_NOLOD, G_TX_NOLOD)"}},
        {"palette loads",
         joined({tlut_pal16_run(2, 0x06000000), tlut_load_run(16, 264, 0x06001230)}),
         {"gsDPLoadTLUT_pal16(2, 0x06000000)", "gsDPLoadTLUT(16, 0x0108, 0x06001230)"}},
    };
    for (const auto &c : cases) {
        for (const microcode *ucode : all_microcodes) {
            SCOPED_TRACE(std::string(c.name) + " in " + ucode->name);
            int32_t status = -1;
            EXPECT_EQ(lines_of(*ucode, c.commands, false, &status), c.lines);
            EXPECT_EQ(status, 0);
        }
    }
}

// F3DEX2 writes its no-op with opcode 0x00, where the others have the RSP
// no-op, and gives 0xC0 no macro.
TEST(microcode, OneCommandReadsByItsMicrocode)
{
    const struct {
        const microcode *ucode;
        command commands;
        bool ignore;
        std::vector<std::string> lines;
        int32_t status;
    } cases[] = {
        {&microcode_f3d, {0x00000000, 0}, false, {"gsSPNoOp()"}, 0},
        {&microcode_f3dex, {0x00000000, 0}, false, {"gsSPNoOp()"}, 0},
        {&microcode_f3dex2, {0x00000000, 0}, false, {"gsDPNoOp()"}, 0},
        {&microcode_f3dex2, {0x00000000, 5}, false, {"gsDPNoOpTag(0x00000005)"}, 0},
        {&microcode_f3d, {0xC0000000, 0}, false, {"gsDPNoOp()"}, 0},
        {&microcode_f3dex, {0xC0000000, 0}, false, {"gsDPNoOp()"}, 0},
        {&microcode_f3dex2, {0xC0000000, 0}, false, {}, 1},
        {&microcode_f3dex2, {0xC0000000, 0}, true, {"(Gfx){0xC0000000, 0x00000000}"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ucode->name << " " << std::hex << c.commands.w0 << " " << c.commands.w1);
        int32_t status = -1;
        EXPECT_EQ(lines_of(*c.ucode, {c.commands}, c.ignore, &status), c.lines);
        EXPECT_EQ(status, c.status);
    }
}

} // namespace
} // namespace tessel
