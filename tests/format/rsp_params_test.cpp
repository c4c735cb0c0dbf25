// RSP and RDP parameter names: lookups with their fallbacks, the targets
// they name checked against the decoders that serve them, the matrix
// parameter flags, and the fixed texts around light numbers and addresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "format/format.h"
#include "format_cases.h"
#include "support/support.h"

namespace tessel {
namespace {

using test::decode_text;
using test::expect_text;
using test::expect_texts;
using test::fmt_case;
using test::fmt_text;

// Every formatter that looks a value up: the prefix that all its names
// share and the fallback of the values without one.
struct lookup {
    const char *name;
    arg_fmt fmt;
    const char *prefix;
    bool hex_fallback; // "0x%04X" of the low 16 bits, else "%i"
};

const lookup lookups[] = {
    {"fmt_cv_coeff", fmt_cv_coeff, "G_CV_K", false},
    {"fmt_scissor_mode", fmt_scissor_mode, "G_SC_", false},
    {"fmt_mtx_stack", fmt_mtx_stack, "G_MTX_", false},
    {"fmt_mw_index", fmt_mw_index, "G_MW_", false},
    {"fmt_mwo_clip", fmt_mwo_clip, "G_MWO_CLIP_", true},
    {"fmt_mw_offset", fmt_mw_offset, "G_MWO_", true},
    {"fmt_mwo_matrix", fmt_mwo_matrix, "G_MWO_MATRIX_", true},
    {"fmt_mwo_point", fmt_mwo_point, "G_MWO_POINT_", true},
    {"fmt_mv_index", fmt_mv_index, "G_MV_", false},
    {"fmt_frustratio", fmt_frustratio, "FRUSTRATIO_", false},
    {"fmt_on_off", fmt_on_off, "G_O", false},
};

std::string fallback_text(const lookup &l, uint32_t value)
{
    char text[16];
    if (l.hex_fallback)
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value & 0xFFFF));
    else
        std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int32_t>(value)));
    return text;
}

// Every small value, positive and negative, and a few with high bits set.
std::vector<uint32_t> swept_values()
{
    std::vector<uint32_t> values;
    for (int32_t v = -0x200; v <= 0x200; ++v)
        values.push_back(static_cast<uint32_t>(v));
    for (uint32_t v : {0x00010000u, 0x00010004u, 0x00010080u, 0x80000000u, 0x7FFFFFFFu})
        values.push_back(v);
    return values;
}

// A name belongs to one value only; every other value prints the
// formatter's fallback.
TEST(rsp_params, EachNameHasOneValue)
{
    for (const lookup &l : lookups) {
        std::map<std::string, uint32_t> named;
        for (uint32_t v : swept_values()) {
            std::string text = fmt_text(l.fmt, v);
            if (text == fallback_text(l, v))
                continue;
            EXPECT_EQ(text.rfind(l.prefix, 0), 0u) << l.name << " " << text;
            auto [it, first] = named.emplace(text, v);
            EXPECT_TRUE(first) << l.name << " prints " << text << " for " << it->second << " and " << v;
        }
        EXPECT_FALSE(named.empty()) << l.name;
    }
}

// The six coefficients of the usual YUV conversion: in the fields of a
// conversion command (k0 at w0 bit 13, k1 at bit 4, k2 across both words,
// k3 at w1 bit 18, k4 at bit 9, k5 at bit 0) the named values make the
// command that lists as gsDPSetConvert(G_CV_K0, ..., G_CV_K5).
TEST(rsp_params, ConversionCoefficients)
{
    uint32_t k[6] = {};
    int found = 0;
    for (int32_t v = -256; v <= 255; ++v) {
        std::string text = fmt_text(fmt_cv_coeff, static_cast<uint32_t>(v));
        if (text.rfind("G_CV_K", 0) != 0)
            continue;
        ASSERT_EQ(text.size(), 7u) << text;
        int n = text[6] - '0';
        ASSERT_TRUE(n >= 0 && n < 6) << text;
        k[n] = static_cast<uint32_t>(v) & 0x1FF;
        ++found;
    }
    ASSERT_EQ(found, 6);
    uint32_t w0 = 0xEC000000 | k[0] << 13 | k[1] << 4 | k[2] >> 5;
    uint32_t w1 = (k[2] & 0x1F) << 27 | k[3] << 18 | k[4] << 9 | k[5];
    EXPECT_EQ(w0, 0xEC15FD5Du);
    EXPECT_EQ(w1, 0x3B78E42Au);
    // The name goes with the value, not with a coefficient's place.
    EXPECT_EQ(fmt_text(fmt_cv_coeff, 42), "G_CV_K5");
}

// gsSPPopMatrix names its stack as the matrix parameters name their bit 0.
TEST(rsp_params, StackNamesAreTheProjectionBit)
{
    for (uint32_t stack : {0u, 1u}) {
        std::string params = fmt_text(fmt_mtx_params, stack);
        EXPECT_EQ(params.substr(params.rfind(" | ") + 3), fmt_text(fmt_mtx_stack, stack)) << stack;
    }
}

// The moveword and movemem targets that have macros of their own are found
// by the decoders at the indices that the formatters give their names; the
// other indices print in the general forms under their names.
TEST(rsp_params, IndexNamesAreTheDecodersTargets)
{
    // Per target, what the decoder lists at offsets 0 and 4; the general
    // form with the offset in hexadecimal where nothing is given.
    struct moveword_target {
        const char *at_0, *at_4;
    };
    const std::map<std::string, moveword_target> moveword_targets = {
        {"G_MW_MATRIX",
         {"gsSPInsertMatrix(G_MWO_MATRIX_XX_XY_I, 0x80000040)", "gsSPInsertMatrix(G_MWO_MATRIX_XZ_XW_I, 0x80000040)"}},
        {"G_MW_NUMLIGHT", {"gsSPNumLights(1)", nullptr}},
        {"G_MW_CLIP", {nullptr, "gsMoveWd(G_MW_CLIP, G_MWO_CLIP_RNX, 0x80000040)"}},
        {"G_MW_SEGMENT", {"gsSPSegment(0x00, 0x80000040)", "gsSPSegment(0x01, 0x80000040)"}},
        {"G_MW_FOG", {"gsSPFogPosition(501, 498)", nullptr}},
        {"G_MW_LIGHTCOL",
         {"gsMoveWd(G_MW_LIGHTCOL, G_MWO_aLIGHT_1, 0x80000040)",
          "gsMoveWd(G_MW_LIGHTCOL, G_MWO_bLIGHT_1, 0x80000040)"}},
        {"G_MW_PERSPNORM", {"gsSPPerspNormalize(qu016(0.000976562))", nullptr}},
    };
    for (uint32_t index = 0; index <= 0xFF; ++index) {
        std::string name = fmt_text(fmt_mw_index, index);
        auto it = moveword_targets.find(name);
        for (uint32_t offset : {0u, 4u}) {
            const char *special = it == moveword_targets.end() ? nullptr
                                  : offset == 0                ? it->second.at_0
                                                               : it->second.at_4;
            std::string general = "gsMoveWd(" + name + ", 0x000" + std::to_string(offset) + ", 0x80000040)";
            EXPECT_EQ(decode_text(0xBC000000 | offset << 8 | index, 0x80000040), special ? special : general)
                << index << " at " << offset;
        }
    }

    const std::map<std::string, std::string> movemem_macros = {
        {"G_MV_VIEWPORT", "gsSPViewport(0x80100000)"},
        {"G_MV_LOOKATY", "gsSPLookAtY(0x80100000)"},
        {"G_MV_LOOKATX", "gsSPLookAtX(0x80100000)"},
    };
    for (uint32_t index = 0; index <= 0xFF; ++index) {
        std::string name = fmt_text(fmt_mv_index, index);
        std::string text = decode_text(0x03000010 | index << 16, 0x80100000);
        auto it = movemem_macros.find(name);
        if (it != movemem_macros.end())
            EXPECT_EQ(text, it->second) << index;
        else if (name.size() == 7 && name.rfind("G_MV_L", 0) == 0)
            EXPECT_EQ(text, "gsSPLight(0x80100000, " + std::to_string(name[6] - '0' + 1) + ")") << index;
        else
            EXPECT_EQ(text, "gsMoveMem(0x10, " + name + ", 0x80100000)") << index;
    }
}

// The numbered names follow their rules: light n at 32 * (n - 1) (a) and
// 4 further (b); movemem light n at 134 + 2n; clip ratios 1 to 6; matrix
// word pairs integer parts first, fraction parts 32 further.
TEST(rsp_params, NumberedNames)
{
    for (int n = 1; n <= 8; ++n) {
        uint32_t offset = static_cast<uint32_t>(32 * (n - 1));
        expect_text(fmt_mw_offset, offset, ("G_MWO_aLIGHT_" + std::to_string(n)).c_str());
        expect_text(fmt_mw_offset, offset + 4, ("G_MWO_bLIGHT_" + std::to_string(n)).c_str());
        expect_text(fmt_mv_index, static_cast<uint32_t>(134 + 2 * (n - 1)), ("G_MV_L" + std::to_string(n - 1)).c_str());
    }
    for (uint32_t n = 1; n <= 6; ++n)
        expect_text(fmt_frustratio, n, ("FRUSTRATIO_" + std::to_string(n)).c_str());
    const char *pairs[] = {"XX_XY", "XZ_XW", "YX_YY", "YZ_YW", "ZX_ZY", "ZZ_ZW", "WX_WY", "WZ_WW"};
    for (uint32_t i = 0; i < 8; ++i) {
        expect_text(fmt_mwo_matrix, 4 * i, (std::string("G_MWO_MATRIX_") + pairs[i] + "_I").c_str());
        expect_text(fmt_mwo_matrix, 32 + 4 * i, (std::string("G_MWO_MATRIX_") + pairs[i] + "_F").c_str());
    }
}

// A value without a name prints its fallback; the match is always on all
// 32 bits, also where the fallback shows only the low 16.
TEST(rsp_params, Fallbacks)
{
    const fmt_case cases[] = {
        {fmt_cv_coeff, 469, "469"}, // the low nine bits of -43, not sign-extended
        {fmt_cv_coeff, 0, "0"},
        {fmt_cv_coeff, 0xFFFFFFFF, "-1"},
        {fmt_scissor_mode, 1, "1"},
        {fmt_mtx_stack, 4, "4"},
        {fmt_mw_index, 1, "1"},
        {fmt_mw_index, 16, "16"},
        {fmt_mwo_clip, 0, "0x0000"},
        {fmt_mwo_clip, 0x00010004, "0x0004"},
        {fmt_mw_offset, 8, "0x0008"},
        {fmt_mw_offset, 24, "0x0018"},
        {fmt_mw_offset, 0xFFFFFFFF, "0xFFFF"},
        {fmt_mw_offset, 0x00010000, "0x0000"},
        {fmt_mwo_matrix, 64, "0x0040"},
        {fmt_mwo_matrix, 2, "0x0002"},
        {fmt_mwo_matrix, 0x00010020, "0x0020"},
        {fmt_mwo_point, 0, "0x0000"},
        {fmt_mwo_point, 0x00010010, "0x0010"},
        {fmt_mv_index, 129, "129"},
        {fmt_mv_index, 160, "160"},
        {fmt_mv_index, 0x00010080, "65664"},
        {fmt_frustratio, 0, "0"},
        {fmt_frustratio, 7, "7"},
        {fmt_on_off, 2, "2"},
        {fmt_on_off, 0xFFFFFFFF, "-1"},
    };
    expect_texts(cases);
}

TEST(rsp_params, MatrixParameterFlags)
{
    const fmt_case cases[] = {
        {fmt_mtx_params, 0, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 1, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_PROJECTION"},
        {fmt_mtx_params, 2, "G_MTX_NOPUSH | G_MTX_LOAD | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 4, "G_MTX_PUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 7, "G_MTX_PUSH | G_MTX_LOAD | G_MTX_PROJECTION"},
        {fmt_mtx_params, 0x18, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW | 0x08 | 0x10"},
        {fmt_mtx_params, 0xA0, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW | 0x20 | 0x80"},
        {fmt_mtx_params, 0xFF, "G_MTX_PUSH | G_MTX_LOAD | G_MTX_PROJECTION | 0x08 | 0x10 | 0x20 | 0x40 | 0x80"},
        // Bits 8 and up are not part of the parameter.
        {fmt_mtx_params, 0x100, "G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW"},
        {fmt_mtx_params, 0xFFFFFF05, "G_MTX_PUSH | G_MTX_MUL | G_MTX_PROJECTION"},
    };
    expect_texts(cases);
    char buf[128];
    EXPECT_EQ(fmt_mtx_params(buf, 0, test::options_of()), 42);
    EXPECT_EQ(fmt_mtx_params(buf, 0xFF, test::options_of()), 77); // the longest text
}

TEST(rsp_params, FixedTexts)
{
    const fmt_case cases[] = {
        {fmt_bz_proj, 0, "G_BZ_PERSP"},
        {fmt_bz_proj, 1, "G_BZ_ORTHO"},
        {fmt_bz_proj, 2, "G_BZ_ORTHO"},
        {fmt_bz_proj, 0xFFFFFFFF, "G_BZ_ORTHO"},
        {fmt_light_index, 0, "LIGHT_0"},
        {fmt_light_index, 3, "LIGHT_3"},
        {fmt_light_index, 0xFFFFFFFF, "LIGHT_-1"},
        // Parenthesised, so that the gsSPSetLights macros can take the
        // address of its members.
        {fmt_lights_ptr, 0x80123450, "(*(Lightsn*)0x80123450)"},
        {fmt_lights_ptr, 0, "(*(Lightsn*)0x00000000)"},
    };
    expect_texts(cases);
    char buf[64];
    EXPECT_EQ(fmt_lights_ptr(buf, 0x06000000, test::options_of()), 23);
    EXPECT_EQ(fmt_bz_proj(buf, 5, test::options_of()), 10);
}

} // namespace
} // namespace tessel
