// Parameters of RSP commands (matrices, moveword and movemem targets,
// lights, clipping, the texture switch, z-branch projection) and two RDP
// ones: the color-conversion coefficients and the scissor interlace mode.
#include <cstddef>

#include "core/text.h"
#include "format/address.h"
#include "format/format.h"
#include "format/lookup.h"

namespace tessel {

namespace {

// The bits of a signed table value, as the formatter compares them.
constexpr uint32_t bits_of(int32_t value) { return static_cast<uint32_t>(value); }

// clang-format off
constexpr named_value cv_coeff_names[] = {
    {bits_of(175), "G_CV_K0"},
    {bits_of(-43), "G_CV_K1"},
    {bits_of(-89), "G_CV_K2"},
    {bits_of(222), "G_CV_K3"},
    {bits_of(114), "G_CV_K4"},
    {bits_of(42), "G_CV_K5"},
};

constexpr named_value scissor_mode_names[] = {
    {0, "G_SC_NON_INTERLACE"},
    {2, "G_SC_EVEN_INTERLACE"},
    {3, "G_SC_ODD_INTERLACE"},
};

constexpr named_value mtx_stack_names[] = {
    {0, "G_MTX_MODELVIEW"},
    {1, "G_MTX_PROJECTION"},
};

constexpr named_value mw_index_names[] = {
    {0, "G_MW_MATRIX"},
    {2, "G_MW_NUMLIGHT"},
    {4, "G_MW_CLIP"},
    {6, "G_MW_SEGMENT"},
    {8, "G_MW_FOG"},
    {10, "G_MW_LIGHTCOL"},
    {12, "G_MW_POINTS"},
    {14, "G_MW_PERSPNORM"},
};

constexpr named_value mwo_clip_names[] = {
    {4, "G_MWO_CLIP_RNX"},
    {12, "G_MWO_CLIP_RNY"},
    {20, "G_MWO_CLIP_RPX"},
    {28, "G_MWO_CLIP_RPY"},
};

// Light n (1 to 8) has its two color words at 32 * (n - 1) and 4 more.
constexpr named_value mw_offset_names[] = {
    {0, "G_MWO_aLIGHT_1"},
    {4, "G_MWO_bLIGHT_1"},
    {32, "G_MWO_aLIGHT_2"},
    {36, "G_MWO_bLIGHT_2"},
    {64, "G_MWO_aLIGHT_3"},
    {68, "G_MWO_bLIGHT_3"},
    {96, "G_MWO_aLIGHT_4"},
    {100, "G_MWO_bLIGHT_4"},
    {128, "G_MWO_aLIGHT_5"},
    {132, "G_MWO_bLIGHT_5"},
    {160, "G_MWO_aLIGHT_6"},
    {164, "G_MWO_bLIGHT_6"},
    {192, "G_MWO_aLIGHT_7"},
    {196, "G_MWO_bLIGHT_7"},
    {224, "G_MWO_aLIGHT_8"},
    {228, "G_MWO_bLIGHT_8"},
};

// Integer parts of the matrix first, then fraction parts.
constexpr named_value mwo_matrix_names[] = {
    {0, "G_MWO_MATRIX_XX_XY_I"},
    {4, "G_MWO_MATRIX_XZ_XW_I"},
    {8, "G_MWO_MATRIX_YX_YY_I"},
    {12, "G_MWO_MATRIX_YZ_YW_I"},
    {16, "G_MWO_MATRIX_ZX_ZY_I"},
    {20, "G_MWO_MATRIX_ZZ_ZW_I"},
    {24, "G_MWO_MATRIX_WX_WY_I"},
    {28, "G_MWO_MATRIX_WZ_WW_I"},
    {32, "G_MWO_MATRIX_XX_XY_F"},
    {36, "G_MWO_MATRIX_XZ_XW_F"},
    {40, "G_MWO_MATRIX_YX_YY_F"},
    {44, "G_MWO_MATRIX_YZ_YW_F"},
    {48, "G_MWO_MATRIX_ZX_ZY_F"},
    {52, "G_MWO_MATRIX_ZZ_ZW_F"},
    {56, "G_MWO_MATRIX_WX_WY_F"},
    {60, "G_MWO_MATRIX_WZ_WW_F"},
};

constexpr named_value mwo_point_names[] = {
    {16, "G_MWO_POINT_RGBA"},
    {20, "G_MWO_POINT_ST"},
    {24, "G_MWO_POINT_XYSCREEN"},
    {28, "G_MWO_POINT_ZSCREEN"},
};

constexpr named_value mv_index_names[] = {
    {128, "G_MV_VIEWPORT"},
    {130, "G_MV_LOOKATY"},
    {132, "G_MV_LOOKATX"},
    {134, "G_MV_L0"},
    {136, "G_MV_L1"},
    {138, "G_MV_L2"},
    {140, "G_MV_L3"},
    {142, "G_MV_L4"},
    {144, "G_MV_L5"},
    {146, "G_MV_L6"},
    {148, "G_MV_L7"},
    {150, "G_MV_TXTATT"},
    {152, "G_MV_MATRIX_2"},
    {154, "G_MV_MATRIX_3"},
    {156, "G_MV_MATRIX_4"},
    {158, "G_MV_MATRIX_1"},
};

// F3DEX2 names index 12 for forcing a matrix.
constexpr named_value mw_index_names_f3dex2[] = {
    {0, "G_MW_MATRIX"},
    {2, "G_MW_NUMLIGHT"},
    {4, "G_MW_CLIP"},
    {6, "G_MW_SEGMENT"},
    {8, "G_MW_FOG"},
    {10, "G_MW_LIGHTCOL"},
    {12, "G_MW_FORCEMTX"},
    {14, "G_MW_PERSPNORM"},
};

// F3DEX2 lights are 24 bytes apart: light n at 24 * (n - 1) and 4 more.
constexpr named_value mw_offset_names_f3dex2[] = {
    {0, "G_MWO_aLIGHT_1"},
    {4, "G_MWO_bLIGHT_1"},
    {24, "G_MWO_aLIGHT_2"},
    {28, "G_MWO_bLIGHT_2"},
    {48, "G_MWO_aLIGHT_3"},
    {52, "G_MWO_bLIGHT_3"},
    {72, "G_MWO_aLIGHT_4"},
    {76, "G_MWO_bLIGHT_4"},
    {96, "G_MWO_aLIGHT_5"},
    {100, "G_MWO_bLIGHT_5"},
    {120, "G_MWO_aLIGHT_6"},
    {124, "G_MWO_bLIGHT_6"},
    {144, "G_MWO_aLIGHT_7"},
    {148, "G_MWO_bLIGHT_7"},
    {168, "G_MWO_aLIGHT_8"},
    {172, "G_MWO_bLIGHT_8"},
};

// F3DEX2 reaches viewport, lights and look-at through few indices, the
// lights and look-at by an offset inside G_MV_LIGHT.
constexpr named_value mv_index_names_f3dex2[] = {
    {2, "G_MV_MMTX"},
    {6, "G_MV_PMTX"},
    {8, "G_MV_VIEWPORT"},
    {10, "G_MV_LIGHT"},
    {12, "G_MV_POINT"},
    {14, "G_MV_MATRIX"},
};

constexpr named_value frustratio_names[] = {
    {1, "FRUSTRATIO_1"},
    {2, "FRUSTRATIO_2"},
    {3, "FRUSTRATIO_3"},
    {4, "FRUSTRATIO_4"},
    {5, "FRUSTRATIO_5"},
    {6, "FRUSTRATIO_6"},
};

constexpr named_value on_off_names[] = {
    {0, "G_OFF"},
    {1, "G_ON"},
};

// The three bits of the matrix parameter that always print a name.
constexpr bit_choice mtx_param_bits[] = {
    {0x04, "G_MTX_PUSH", "G_MTX_NOPUSH"},
    {0x02, "G_MTX_LOAD", "G_MTX_MUL"},
    {0x01, "G_MTX_PROJECTION", "G_MTX_MODELVIEW"},
};

// F3DEX2 gives push and projection each other's bit.
constexpr bit_choice mtx_param_bits_f3dex2[] = {
    {0x01, "G_MTX_PUSH", "G_MTX_NOPUSH"},
    {0x02, "G_MTX_LOAD", "G_MTX_MUL"},
    {0x04, "G_MTX_PROJECTION", "G_MTX_MODELVIEW"},
};
// clang-format on

constexpr choice_texts mtx_param_texts = build_choice_texts(mtx_param_bits);
constexpr choice_texts mtx_param_texts_f3dex2 = build_choice_texts(mtx_param_bits_f3dex2);

// The three named bits, then each further bit of the low byte on its own;
// bits 8 and up are not part of the parameter.
template <size_t N> int32_t write_mtx_params(char *buf, uint32_t value, const choice_texts<N> &texts)
{
    int32_t n = write_choices(buf, value, texts);
    for (uint32_t bit = 0x08; bit <= 0x80; bit <<= 1) {
        if ((value & bit) != 0) {
            n = write_join(buf, n);
            n += write_0x(buf + n, bit, 2);
        }
    }
    return n;
}

} // namespace

int32_t fmt_cv_coeff(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, cv_coeff_names, fmt_int, opts);
}
int32_t fmt_scissor_mode(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, scissor_mode_names, fmt_int, opts);
}
int32_t fmt_mtx_stack(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mtx_stack_names, fmt_int, opts);
}
int32_t fmt_mw_index(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mw_index_names, fmt_int, opts);
}
int32_t fmt_mwo_clip(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mwo_clip_names, fmt_hex16, opts);
}
int32_t fmt_mw_offset(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mw_offset_names, fmt_hex16, opts);
}
int32_t fmt_mwo_matrix(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mwo_matrix_names, fmt_hex16, opts);
}
int32_t fmt_mwo_point(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mwo_point_names, fmt_hex16, opts);
}
int32_t fmt_mv_index(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mv_index_names, fmt_int, opts);
}
int32_t fmt_mw_index_f3dex2(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mw_index_names_f3dex2, fmt_int, opts);
}
int32_t fmt_mw_offset_f3dex2(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mw_offset_names_f3dex2, fmt_hex16, opts);
}
int32_t fmt_mv_index_f3dex2(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, mv_index_names_f3dex2, fmt_int, opts);
}
int32_t fmt_frustratio(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, frustratio_names, fmt_int, opts);
}
int32_t fmt_on_off(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_named(buf, value, on_off_names, fmt_int, opts);
}

int32_t fmt_mtx_params(char *buf, uint32_t value, const disasm_options &)
{
    return write_mtx_params(buf, value, mtx_param_texts);
}

// The parameters as the program means them: the decoder has undone the
// command's inversion of G_MTX_PUSH.
int32_t fmt_mtx_params_f3dex2(char *buf, uint32_t value, const disasm_options &)
{
    return write_mtx_params(buf, value, mtx_param_texts_f3dex2);
}

int32_t fmt_bz_proj(char *buf, uint32_t value, const disasm_options &)
{
    return write_text(buf, value == 0 ? "G_BZ_PERSP" : "G_BZ_ORTHO");
}

int32_t fmt_light_index(char *buf, uint32_t value, const disasm_options &)
{
    int32_t n = write_text(buf, "LIGHT_");
    return n + write_dec(buf + n, static_cast<int32_t>(value));
}

// The address read as a lights structure, in parentheses: the gsSPSetLights
// macros take the address of members of their argument. A lights structure
// that a symbol names is the structure itself.
int32_t fmt_lights_ptr(char *buf, uint32_t value, const disasm_options &opts)
{
    return write_lights(buf, value, opts.symbols);
}

} // namespace tessel
