// The list of microcodes: a descriptor for each line, found by its name,
// and a new flavour made in this file alone from F3DEX and two changes,
// which the passes serve as they serve the others.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/microcode.h"
#include "core/microcode_tables.h"
#include "core/passes.h"
#include "core/vector.h"
#include "support/encode.h"
#include "support/long_lists.h"
#include "support/support.h"

namespace tessel {
namespace {

// F3DEX whose opcode 0xB2 is Fast3D's continuation half-word rather than
// the vertex modification.
constexpr delta_row flavour_delta[] = {TESSEL_DELTA_REMOVE(SP_MODIFY_VERTEX)
                                           TESSEL_DELTA_ADD(DECODE, DP_HALF_CONT, 0xB2, 1, decode_dp_half_cont)};
constexpr row_table flavour_rows = apply_delta(table_f3dex(), flavour_delta);
constexpr object_table flavour_objects = kept_rules(objects_f3dex(), flavour_rows);
constexpr microcode flavour =
    build_microcode<flavour_rows, flavour_objects>("flavour", "", "", "F3DEX with a continuation");

static_assert(flavour_rows.count == table_f3dex().count);
static_assert(find_row(flavour_rows, ID_SP_MODIFY_VERTEX) < 0 && find_row(flavour_rows, ID_DP_HALF_CONT) >= 0);

// A change that does not find what it changes leaves the table unsound.
constexpr delta_row add_present[] = {TESSEL_DELTA_ADD(DECODE, SP_NO_OP, 0x00, 0, decode_sp_no_op)};
constexpr delta_row replace_absent[] = {TESSEL_DELTA_REPLACE(DECODE, DP_HALF_CONT, 0xB2, 1, decode_dp_half_cont)};
constexpr delta_row remove_absent[] = {TESSEL_DELTA_REMOVE(SP_DMA_READ)};
static_assert(!apply_delta(table_f3dex(), add_present).sound);
static_assert(!apply_delta(table_f3dex(), replace_absent).sound);
static_assert(!apply_delta(table_f3dex(), remove_absent).sound);
static_assert(apply_delta(table_f3dex(), flavour_delta).sound);

std::vector<std::string> lines_of(const microcode &ucode, const std::vector<unsigned char> &bytes, int32_t *status)
{
    const disasm_options opts = {&ucode, true};
    vector records;
    *status = disassemble(opts, &records, bytes.data(), static_cast<int32_t>(bytes.size() / 8));
    std::vector<std::string> lines;
    for (uint64_t i = 0; i < records.size; ++i)
        lines.push_back(test::text_of(*static_cast<const macro_rec *>(vector_at(&records, i)), opts));
    vector_free(&records);
    return lines;
}

TEST(microcode_registry, NewFlavourFromTwoChanges)
{
    int32_t status = 0;
    std::vector<unsigned char> bytes = encode::to_bytes({{0xB2000000, 0x12345678}, {0xB2000000, 0x0000FFFF}});
    EXPECT_EQ(lines_of(flavour, bytes, &status),
              (std::vector<std::string>{"gsDPHalfCont(0x12345678)", "gsDPHalfCont(0x0000FFFF)"}));
    EXPECT_EQ(lines_of(microcode_f3dex, bytes, &status),
              (std::vector<std::string>{"gsSPModifyVertex(0, 0x0000, 0x12345678)",
                                        "gsSPModifyVertex(0, 0x0000, 0x0000FFFF)"}));

    // Everything else reads as in F3DEX: the folded runs of a long list.
    std::vector<unsigned char> runs = encode::to_bytes(encode::random_run_commands(5, 400));
    int32_t flavour_status = 0, f3dex_status = 0;
    EXPECT_EQ(lines_of(flavour, runs, &flavour_status), lines_of(microcode_f3dex, runs, &f3dex_status));
    EXPECT_EQ(flavour_status, f3dex_status);
}

// One descriptor a line, in the list's order, each found by its name.
TEST(microcode_registry, EveryLineHasItsDescriptor)
{
    const char *const names[] = {
#define TESSEL_MICROCODE_NAME(name, ...) #name,
        TESSEL_MICROCODES(TESSEL_MICROCODE_NAME)
#undef TESSEL_MICROCODE_NAME
    };
    ASSERT_EQ(microcode_count, static_cast<int32_t>(std::size(names)));
    for (int32_t i = 0; i < microcode_count; ++i) {
        EXPECT_STREQ(microcodes[i]->name, names[i]);
        EXPECT_EQ(find_microcode(names[i]), microcodes[i]);
    }
    EXPECT_EQ(find_microcode("f3d"), &microcode_f3d);
    EXPECT_EQ(find_microcode("f3d_old"), &microcode_f3d_old);
    EXPECT_STREQ(microcode_f3d_old.program, "");
    EXPECT_STREQ(microcode_f3dex2.program, "tessel.f3dex2");
    for (const char *unknown : {"", "F3D", "f3d ", "f3dex3", "f3d_ol"})
        EXPECT_EQ(find_microcode(unknown), nullptr) << unknown;
}

} // namespace
} // namespace tessel
