// The descriptors of the microcodes, one for each line of the list of
// microcodes, built from their tables when compiling, and the look-up of a
// descriptor by its name.
#include <cstring>

#include "core/microcode.h"
#include "core/microcode_tables.h"

namespace tessel {

namespace {

#define TESSEL_MICROCODE_ROWS(name, ...)                                                                               \
    constexpr row_table name##_rows = table_##name();                                                                  \
    constexpr object_table name##_object_rules = objects_##name();
TESSEL_MICROCODES(TESSEL_MICROCODE_ROWS)
#undef TESSEL_MICROCODE_ROWS

// F3DEX has every identity up to gsSPNoOp, the last of its macros, so that
// each row's identity is its number.
constexpr bool rows_are_numbered_by_identity(const row_table &table)
{
    for (int32_t i = 0; i < table.count; ++i)
        if (table.rows[i].id != static_cast<uint32_t>(i))
            return false;
    return table.rows[table.count - 1].id == ID_SP_NO_OP;
}
static_assert(rows_are_numbered_by_identity(f3dex_rows), "F3DEX's rows are its identities 0 to 128");

} // namespace

#define TESSEL_MICROCODE_DESCRIPTOR(name, parent, delta, objects, program, gbi_switch, description)                    \
    constexpr microcode microcode_##name =                                                                             \
        build_microcode<name##_rows, name##_object_rules>(#name, program, gbi_switch, description);
TESSEL_MICROCODES(TESSEL_MICROCODE_DESCRIPTOR)
#undef TESSEL_MICROCODE_DESCRIPTOR

#define TESSEL_MICROCODE_ENTRY(name, ...) &microcode_##name,
const microcode *const microcodes[] = {TESSEL_MICROCODES(TESSEL_MICROCODE_ENTRY)};
#undef TESSEL_MICROCODE_ENTRY

const int32_t microcode_count = sizeof microcodes / sizeof microcodes[0];

const microcode *find_microcode(const char *name)
{
    for (const microcode *m : microcodes)
        if (std::strcmp(m->name, name) == 0)
            return m;
    return nullptr;
}

} // namespace tessel
