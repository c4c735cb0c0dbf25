// The geometry mode: the names of the set RSP switches joined by " | ",
// followed by any unnamed bits as one hexadecimal number. One walk serves
// the tables of every microcode, whose switches sit at different bits.
#include <cstddef>

#include "core/text.h"
#include "format/format.h"
#include "format/lookup.h"

namespace tessel {

namespace {

// A switch is named when the bits under its mask equal its pattern; the
// three culling rows share one mask so that both bits print G_CULL_BOTH
// alone.
struct geometry_switch {
    uint32_t mask;
    uint32_t pattern;
    name_text name;
};

// In the order of the printed text, which is not the order of the bits.
// clang-format off
constexpr geometry_switch geometry_switches[] = {
    {0x00000001, 0x00000001, "G_ZBUFFER"},
    {0x00000002, 0x00000002, "G_TEXTURE_ENABLE"},
    {0x00000004, 0x00000004, "G_SHADE"},
    {0x00003000, 0x00003000, "G_CULL_BOTH"},
    {0x00003000, 0x00001000, "G_CULL_FRONT"},
    {0x00003000, 0x00002000, "G_CULL_BACK"},
    {0x00010000, 0x00010000, "G_FOG"},
    {0x00020000, 0x00020000, "G_LIGHTING"},
    {0x00040000, 0x00040000, "G_TEXTURE_GEN"},
    {0x00080000, 0x00080000, "G_TEXTURE_GEN_LINEAR"},
    {0x00100000, 0x00100000, "G_LOD"},
    {0x00000200, 0x00000200, "G_SHADING_SMOOTH"},
    {0x00800000, 0x00800000, "G_CLIPPING"},
};
// clang-format on

// The bits that a table names; the complement is printed as a number.
template <size_t N> constexpr uint32_t named_bits(const geometry_switch (&table)[N])
{
    uint32_t bits = 0;
    for (const geometry_switch &s : table)
        bits |= s.mask;
    return bits;
}

static_assert(~named_bits(geometry_switches) == 0xFF60CDF8);

// The names of the switches that value sets, in the table's order, then
// the bits that no switch of the table names.
template <const auto &Table> int32_t write_geometry_mode(char *buf, uint32_t value)
{
    constexpr uint32_t UNNAMED_BITS = ~named_bits(Table);
    // An empty set still needs an argument between the parentheses.
    if (value == 0)
        return write_text(buf, "0");
    int32_t n = 0;
    for (const geometry_switch &s : Table) {
        if ((value & s.mask) == s.pattern) {
            n = write_join(buf, n);
            n += write_text(buf + n, s.name);
        }
    }
    uint32_t unnamed = value & UNNAMED_BITS;
    if (unnamed != 0) {
        n = write_join(buf, n);
        n += write_0x(buf + n, unnamed, 8);
    }
    return n;
}

} // namespace

int32_t fmt_geometry_mode(char *buf, uint32_t value, const disasm_options &)
{
    return write_geometry_mode<geometry_switches>(buf, value);
}

namespace {

// Fast3D's switches: F3DEX's without G_CLIPPING, which Fast3D defines as 0
// (it always clips), so that its bit prints as a number.
// clang-format off
constexpr geometry_switch geometry_switches_f3d[] = {
    {0x00000001, 0x00000001, "G_ZBUFFER"},
    {0x00000002, 0x00000002, "G_TEXTURE_ENABLE"},
    {0x00000004, 0x00000004, "G_SHADE"},
    {0x00003000, 0x00003000, "G_CULL_BOTH"},
    {0x00003000, 0x00001000, "G_CULL_FRONT"},
    {0x00003000, 0x00002000, "G_CULL_BACK"},
    {0x00010000, 0x00010000, "G_FOG"},
    {0x00020000, 0x00020000, "G_LIGHTING"},
    {0x00040000, 0x00040000, "G_TEXTURE_GEN"},
    {0x00080000, 0x00080000, "G_TEXTURE_GEN_LINEAR"},
    {0x00100000, 0x00100000, "G_LOD"},
    {0x00000200, 0x00000200, "G_SHADING_SMOOTH"},
};
// clang-format on

static_assert(~named_bits(geometry_switches_f3d) == 0xFFE0CDF8);

} // namespace

int32_t fmt_geometry_mode_f3d(char *buf, uint32_t value, const disasm_options &)
{
    return write_geometry_mode<geometry_switches_f3d>(buf, value);
}

namespace {

// clang-format off
// F3DEX2 moved culling and smooth shading and gave texturing no bit:
// G_TEXTURE_ENABLE is 0 and never printed. Here the order of the names is
// also the order of the bits.
constexpr geometry_switch geometry_switches_f3dex2[] = {
    {0x00000001, 0x00000001, "G_ZBUFFER"},
    {0x00000004, 0x00000004, "G_SHADE"},
    {0x00000600, 0x00000600, "G_CULL_BOTH"},
    {0x00000600, 0x00000200, "G_CULL_FRONT"},
    {0x00000600, 0x00000400, "G_CULL_BACK"},
    {0x00010000, 0x00010000, "G_FOG"},
    {0x00020000, 0x00020000, "G_LIGHTING"},
    {0x00040000, 0x00040000, "G_TEXTURE_GEN"},
    {0x00080000, 0x00080000, "G_TEXTURE_GEN_LINEAR"},
    {0x00100000, 0x00100000, "G_LOD"},
    {0x00200000, 0x00200000, "G_SHADING_SMOOTH"},
    {0x00800000, 0x00800000, "G_CLIPPING"},
};
// clang-format on

static_assert(~named_bits(geometry_switches_f3dex2) == 0xFF40F9FA);

} // namespace

int32_t fmt_geometry_mode_f3dex2(char *buf, uint32_t value, const disasm_options &)
{
    return write_geometry_mode<geometry_switches_f3dex2>(buf, value);
}

} // namespace tessel
