// The table of every microcode, made when compiling from the list of
// microcodes: the shared rows with a root's three opcodes, or the table of
// its parent, then the rows the microcode adds, replaces or removes.
// table_f3dex() and the like give the tables; the descriptors are built
// from them in core/microcodes.cpp.
#pragma once

#include <cstdint>

#include "core/microcode_build.h"
#include "core/microcode_lists.h"

namespace tessel {

// The shared rows with the opcodes of the no-op and of the two
// set-othermode commands.
constexpr row_table shared_table(uint32_t op_noop, uint32_t op_othermode_l, uint32_t op_othermode_h)
{
    const macro_def rows[] = {TESSEL_SHARED_ROWS(TESSEL_TABLE_ROW)};
    return table_of(rows, sizeof rows / sizeof rows[0]);
}

namespace microcode_tables {

#define TESSEL_MICROCODE_DELTA(name, parent, delta, ...)                                                               \
    inline constexpr delta_row name##_delta[] = {delta(TESSEL_DELTA_ADD, TESSEL_DELTA_REPLACE, TESSEL_DELTA_REMOVE)};
TESSEL_MICROCODES(TESSEL_MICROCODE_DELTA)
#undef TESSEL_MICROCODE_DELTA

inline constexpr object_rule shared_objects[] = {TESSEL_SHARED_OBJECTS(TESSEL_OBJECT_RULE) END_OF_RULES};
#define TESSEL_MICROCODE_OBJECTS(name, parent, delta, objects, ...)                                                    \
    inline constexpr object_rule name##_objects[] = {objects(TESSEL_OBJECT_RULE) END_OF_RULES};
TESSEL_MICROCODES(TESSEL_MICROCODE_OBJECTS)
#undef TESSEL_MICROCODE_OBJECTS

} // namespace microcode_tables

// The table of each microcode: declared first, so that a parent may stand
// after its child in the list.
#define TESSEL_MICROCODE_TABLE_DECLARATION(name, ...) constexpr row_table table_##name();
TESSEL_MICROCODES(TESSEL_MICROCODE_TABLE_DECLARATION)
#undef TESSEL_MICROCODE_TABLE_DECLARATION

#define TESSEL_PARENT_SHARED(op_noop, op_othermode_l, op_othermode_h)                                                  \
    shared_table(op_noop, op_othermode_l, op_othermode_h)
#define TESSEL_PARENT_FROM(parent) table_##parent()
#define TESSEL_MICROCODE_TABLE(name, parent, ...)                                                                      \
    constexpr row_table table_##name() { return apply_delta(TESSEL_PARENT_##parent, microcode_tables::name##_delta); }
TESSEL_MICROCODES(TESSEL_MICROCODE_TABLE)
#undef TESSEL_MICROCODE_TABLE
#undef TESSEL_PARENT_SHARED
#undef TESSEL_PARENT_FROM

// The object rules of each microcode: those of the shared rows for a root,
// or those of its parent that its own rows keep, then its own.
#define TESSEL_MICROCODE_OBJECTS_DECLARATION(name, ...) constexpr object_table objects_##name();
TESSEL_MICROCODES(TESSEL_MICROCODE_OBJECTS_DECLARATION)
#undef TESSEL_MICROCODE_OBJECTS_DECLARATION

#define TESSEL_PARENT_SHARED(...) add_rules(object_table{}, microcode_tables::shared_objects)
#define TESSEL_PARENT_FROM(parent) kept_rules(objects_##parent(), table)
#define TESSEL_MICROCODE_OBJECT_TABLE(name, parent, ...)                                                               \
    constexpr object_table objects_##name()                                                                            \
    {                                                                                                                  \
        [[maybe_unused]] constexpr row_table table = table_##name();                                                   \
        return add_rules(TESSEL_PARENT_##parent, microcode_tables::name##_objects);                                    \
    }
TESSEL_MICROCODES(TESSEL_MICROCODE_OBJECT_TABLE)
#undef TESSEL_MICROCODE_OBJECT_TABLE
#undef TESSEL_PARENT_SHARED
#undef TESSEL_PARENT_FROM

} // namespace tessel
