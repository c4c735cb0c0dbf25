// The render-mode presets of othermode-L: the 45 GBI pairs of a cycle-1
// preset and its cycle-2 twin, the four cycle-1 presets without a twin, and
// G_RM_NOOP2; and the search for the first preset of a cycle.
#include "format/format.h"
#include "format/lookup.h"

namespace tessel {

// clang-format off
// Row 2k is a cycle-1 preset, row 2k + 1 its twin, named with "2" appended.
constexpr rm_preset rm_preset_table[RM_PRESET_COUNT] = {
    {0x0C084000, "G_RM_OPA_SURF"},          // pair 1
    {0x03024000, "G_RM_OPA_SURF2"},
    {0x00442048, "G_RM_AA_OPA_SURF"},       // pair 2
    {0x00112048, "G_RM_AA_OPA_SURF2"},
    {0x00442008, "G_RM_RA_OPA_SURF"},       // pair 3
    {0x00112008, "G_RM_RA_OPA_SURF2"},
    {0x00442230, "G_RM_ZB_OPA_SURF"},       // pair 4
    {0x00112230, "G_RM_ZB_OPA_SURF2"},
    {0x00442078, "G_RM_AA_ZB_OPA_SURF"},    // pair 5
    {0x00112078, "G_RM_AA_ZB_OPA_SURF2"},
    {0x00442038, "G_RM_RA_ZB_OPA_SURF"},    // pair 6
    {0x00112038, "G_RM_RA_ZB_OPA_SURF2"},
    {0x00404240, "G_RM_XLU_SURF"},          // pair 7
    {0x00104240, "G_RM_XLU_SURF2"},
    {0x004041C8, "G_RM_AA_XLU_SURF"},       // pair 8
    {0x001041C8, "G_RM_AA_XLU_SURF2"},
    {0x00404A50, "G_RM_ZB_XLU_SURF"},       // pair 9
    {0x00104A50, "G_RM_ZB_XLU_SURF2"},
    {0x004049D8, "G_RM_AA_ZB_XLU_SURF"},    // pair 10
    {0x001049D8, "G_RM_AA_ZB_XLU_SURF2"},
    {0x00442E10, "G_RM_ZB_OPA_DECAL"},      // pair 11
    {0x00112E10, "G_RM_ZB_OPA_DECAL2"},
    {0x00442D58, "G_RM_AA_ZB_OPA_DECAL"},   // pair 12
    {0x00112D58, "G_RM_AA_ZB_OPA_DECAL2"},
    {0x00442D18, "G_RM_RA_ZB_OPA_DECAL"},   // pair 13
    {0x00112D18, "G_RM_RA_ZB_OPA_DECAL2"},
    {0x00404E50, "G_RM_ZB_XLU_DECAL"},      // pair 14
    {0x00104E50, "G_RM_ZB_XLU_DECAL2"},
    {0x00404DD8, "G_RM_AA_ZB_XLU_DECAL"},   // pair 15
    {0x00104DD8, "G_RM_AA_ZB_XLU_DECAL2"},
    {0x00442478, "G_RM_AA_ZB_OPA_INTER"},   // pair 16
    {0x00112478, "G_RM_AA_ZB_OPA_INTER2"},
    {0x00442438, "G_RM_RA_ZB_OPA_INTER"},   // pair 17
    {0x00112438, "G_RM_RA_ZB_OPA_INTER2"},
    {0x004045D8, "G_RM_AA_ZB_XLU_INTER"},   // pair 18
    {0x001045D8, "G_RM_AA_ZB_XLU_INTER2"},
    {0x00407048, "G_RM_AA_XLU_LINE"},       // pair 19
    {0x00107048, "G_RM_AA_XLU_LINE2"},
    {0x00407858, "G_RM_AA_ZB_XLU_LINE"},    // pair 20
    {0x00107858, "G_RM_AA_ZB_XLU_LINE2"},
    {0x00407248, "G_RM_AA_DEC_LINE"},       // pair 21
    {0x00107248, "G_RM_AA_DEC_LINE2"},
    {0x00407F58, "G_RM_AA_ZB_DEC_LINE"},    // pair 22
    {0x00107F58, "G_RM_AA_ZB_DEC_LINE2"},
    {0x0C087008, "G_RM_TEX_EDGE"},          // pair 23
    {0x03027008, "G_RM_TEX_EDGE2"},
    {0x00443048, "G_RM_AA_TEX_EDGE"},       // pair 24
    {0x00113048, "G_RM_AA_TEX_EDGE2"},
    {0x00443078, "G_RM_AA_ZB_TEX_EDGE"},    // pair 25
    {0x00113078, "G_RM_AA_ZB_TEX_EDGE2"},
    {0x00443478, "G_RM_AA_ZB_TEX_INTER"},   // pair 26
    {0x00113478, "G_RM_AA_ZB_TEX_INTER2"},
    {0x00442248, "G_RM_AA_SUB_SURF"},       // pair 27
    {0x00112248, "G_RM_AA_SUB_SURF2"},
    {0x00442278, "G_RM_AA_ZB_SUB_SURF"},    // pair 28
    {0x00112278, "G_RM_AA_ZB_SUB_SURF2"},
    {0x0C084203, "G_RM_PCL_SURF"},          // pair 29
    {0x03024203, "G_RM_PCL_SURF2"},
    {0x0040004B, "G_RM_AA_PCL_SURF"},       // pair 30
    {0x0010004B, "G_RM_AA_PCL_SURF2"},
    {0x0C080233, "G_RM_ZB_PCL_SURF"},       // pair 31
    {0x03020233, "G_RM_ZB_PCL_SURF2"},
    {0x0040007B, "G_RM_AA_ZB_PCL_SURF"},    // pair 32
    {0x0010007B, "G_RM_AA_ZB_PCL_SURF2"},
    {0x00402048, "G_RM_AA_OPA_TERR"},       // pair 33
    {0x00102048, "G_RM_AA_OPA_TERR2"},
    {0x00402078, "G_RM_AA_ZB_OPA_TERR"},    // pair 34
    {0x00102078, "G_RM_AA_ZB_OPA_TERR2"},
    {0x00403048, "G_RM_AA_TEX_TERR"},       // pair 35
    {0x00103048, "G_RM_AA_TEX_TERR2"},
    {0x00403078, "G_RM_AA_ZB_TEX_TERR"},    // pair 36
    {0x00103078, "G_RM_AA_ZB_TEX_TERR2"},
    {0x00402248, "G_RM_AA_SUB_TERR"},       // pair 37
    {0x00102248, "G_RM_AA_SUB_TERR2"},
    {0x00402278, "G_RM_AA_ZB_SUB_TERR"},    // pair 38
    {0x00102278, "G_RM_AA_ZB_SUB_TERR2"},
    {0x00404340, "G_RM_CLD_SURF"},          // pair 39
    {0x00104340, "G_RM_CLD_SURF2"},
    {0x00404B50, "G_RM_ZB_CLD_SURF"},       // pair 40
    {0x00104B50, "G_RM_ZB_CLD_SURF2"},
    {0x00404F50, "G_RM_ZB_OVL_SURF"},       // pair 41
    {0x00104F50, "G_RM_ZB_OVL_SURF2"},
    {0x04484340, "G_RM_ADD"},               // pair 42
    {0x01124340, "G_RM_ADD2"},
    {0x0C844040, "G_RM_VISCVG"},            // pair 43
    {0x03214040, "G_RM_VISCVG2"},
    {0x0C080000, "G_RM_OPA_CI"},            // pair 44
    {0x03020000, "G_RM_OPA_CI2"},
    {0x00403008, "G_RM_RA_SPRITE"},         // pair 45
    {0x00103008, "G_RM_RA_SPRITE2"},
};

constexpr rm_preset rm_cycle1_extra[RM_CYCLE1_EXTRA_COUNT] = {
    {0xC8000000, "G_RM_FOG_SHADE_A"},
    {0xC4000000, "G_RM_FOG_PRIM_A"},
    {0x0C080000, "G_RM_PASS"},
    {0x00000000, "G_RM_NOOP"},
};
// clang-format on

constexpr rm_preset rm_noop2 = {0x00000000, "G_RM_NOOP2"};

// A short initialiser list would leave zero rows at the end.
static_assert(rm_preset_table[RM_PRESET_COUNT - 1].name != nullptr);
static_assert(rm_cycle1_extra[RM_CYCLE1_EXTRA_COUNT - 1].name != nullptr);

namespace {

constexpr uint32_t RM_FLAG_BITS = 0x0000FFF8;

// The distinct sets of bits 0 to 2 that the presets have.
struct low_bit_sets {
    uint32_t bits[8];
    int count;
};

constexpr low_bit_sets build_low_bit_sets()
{
    low_bit_sets sets{};
    for (const rm_preset &preset : rm_preset_table) {
        uint32_t low = preset.value & 7;
        bool known = false;
        for (int k = 0; k < sets.count; ++k)
            known = known || sets.bits[k] == low;
        if (!known)
            sets.bits[sets.count++] = low;
    }
    return sets;
}

constexpr low_bit_sets preset_low_bits = build_low_bit_sets();

constexpr first_row_index<256> preset_rows =
    index_first_rows<256>(rm_preset_table, [](const rm_preset &preset) { return uint64_t{preset.value}; });

} // namespace

// A preset matches when the value, masked to the cycle's blender bits, the
// flag bits and the preset's own bits 0 to 2, equals it. The value masked
// with each set of low bits that presets have is looked up, and the first
// row found wins: a row found under some mask has the value's bits of that
// set, so its own mask gives the same key and it matches.
int32_t find_rm_preset(uint32_t value, uint32_t cycle_bits)
{
    int32_t first = -1;
    for (int k = 0; k < preset_low_bits.count; ++k) {
        int32_t row = preset_rows.find(value & (cycle_bits | RM_FLAG_BITS | preset_low_bits.bits[k]));
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

} // namespace tessel
