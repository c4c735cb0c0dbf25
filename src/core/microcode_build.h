// Building a descriptor when compiling: a table made from its parent's by
// the rows a microcode adds, replaces or removes, the rules every table
// keeps, and the indexes of the passes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/handlers.h"
#include "core/microcode.h"
#include "core/microcode_rows.h"
#include "core/object_rule.h"
#include "core/pass_stream.h"

namespace tessel {

// A table of rows in ascending identity, at most one per identity, and
// whether every change that made it found what it changed.
struct row_table {
    macro_def rows[MACRO_COUNT];
    int32_t count = 0;
    bool sound = true;
};

enum row_change : uint32_t {
    ROW_ADD,     // a row of an identity the parent has not
    ROW_REPLACE, // the row of an identity the parent has
    ROW_REMOVE,  // the parent's row of the identity goes
};

struct delta_row {
    row_change change;
    macro_def row; // of a removal, only the identity counts
};

constexpr macro_def removed_row(uint32_t id) { return decode_row(id, 0, 0, nullptr); }

// The lines of a list of changes: LIST(TESSEL_DELTA_ADD, TESSEL_DELTA_REPLACE,
// TESSEL_DELTA_REMOVE) is the initialiser of its array of delta_row.
#define TESSEL_DELTA_ADD(kind, ...) ::tessel::delta_row{::tessel::ROW_ADD, TESSEL_ROW(kind, __VA_ARGS__)},
#define TESSEL_DELTA_REPLACE(kind, ...) ::tessel::delta_row{::tessel::ROW_REPLACE, TESSEL_ROW(kind, __VA_ARGS__)},
#define TESSEL_DELTA_REMOVE(id) ::tessel::delta_row{::tessel::ROW_REMOVE, ::tessel::removed_row(::tessel::ID_##id)},
// The lines of a list of rows: LIST(TESSEL_TABLE_ROW) is the initialiser
// of an array of macro_def.
#define TESSEL_TABLE_ROW(kind, ...) TESSEL_ROW(kind, __VA_ARGS__),

// The row of identity id, or -1.
constexpr int32_t find_row(const row_table &table, uint32_t id)
{
    for (int32_t i = 0; i < table.count; ++i)
        if (table.rows[i].id == id)
            return i;
    return -1;
}

// The table of count rows, which must stand in ascending identity.
constexpr row_table table_of(const macro_def *rows, size_t count)
{
    row_table table;
    for (size_t i = 0; i < count && i < MACRO_COUNT; ++i)
        table.rows[table.count++] = rows[i];
    table.sound = count <= MACRO_COUNT;
    return table;
}

constexpr void add_row(row_table *table, const macro_def &row)
{
    int32_t at = table->count;
    while (at > 0 && table->rows[at - 1].id > row.id) {
        table->rows[at] = table->rows[at - 1];
        --at;
    }
    table->rows[at] = row;
    ++table->count;
}

constexpr void remove_row(row_table *table, int32_t at)
{
    for (int32_t i = at; i + 1 < table->count; ++i)
        table->rows[i] = table->rows[i + 1];
    --table->count;
}

// The parent's table with the changes made in order. A change that does not
// find what it changes (an addition of an identity the table has, the
// replacement or removal of one it has not) leaves the table unsound.
constexpr row_table apply_delta(row_table table, const delta_row *delta, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const delta_row &change = delta[i];
        int32_t at = find_row(table, change.row.id);
        bool has = at >= 0;
        if (change.change == ROW_ADD ? has || change.row.id >= MACRO_COUNT : !has) {
            table.sound = false;
            continue;
        }
        if (change.change == ROW_ADD)
            add_row(&table, change.row);
        else if (change.change == ROW_REPLACE)
            table.rows[at] = change.row;
        else
            remove_row(&table, at);
    }
    return table;
}

template <size_t N> constexpr row_table apply_delta(const row_table &parent, const delta_row (&delta)[N])
{
    return apply_delta(parent, delta, N);
}

// Row 0 is the raw form Gfx, the fallback of the first pass.
constexpr bool starts_with_raw_row(const row_table &table)
{
    const macro_def &raw = table.rows[0];
    return table.count > 0 && raw.id == ID_GFX && raw.kind == KIND_VARIANT && raw.opcode == NO_OPCODE &&
           raw.n_args == 2 && raw.handler.decode == decode_raw;
}

// Rows in ascending identity, each with an opcode byte (but Gfx) and at
// most MAX_ARGS arguments; row numbers fit an index entry.
constexpr bool rows_are_in_order(const row_table &table)
{
    if (table.count >= NO_ROW)
        return false;
    for (int32_t i = 0; i < table.count; ++i) {
        const macro_def &row = table.rows[i];
        if (row.id >= MACRO_COUNT || (i > 0 && row.id <= table.rows[i - 1].id))
            return false;
        if (row.n_args < 0 || row.n_args > MAX_ARGS || (i > 0 && row.opcode > 0xFF))
            return false;
        if (row.name != macro_names[row.id])
            return false;
    }
    return true;
}

constexpr bool decoders_are_unique(const row_table &table)
{
    for (int32_t i = 0; i < table.count; ++i)
        for (int32_t j = i + 1; j < table.count; ++j)
            if (table.rows[i].kind == KIND_DECODE && table.rows[j].kind == KIND_DECODE &&
                table.rows[i].opcode == table.rows[j].opcode)
                return false;
    return true;
}

// A run starts with a decoded record of its row's opcode, so the rows that
// start with a macro are among those of the macro's opcode; and it is
// shorter than the window of the streamed passes. The longest list of
// rows that start with one macro fits its index entry.
constexpr bool runs_fit_their_rows(const row_table &table)
{
    for (int32_t i = 0; i < table.count; ++i) {
        const macro_def &row = table.rows[i];
        if (row.kind != KIND_SEQUENCE)
            continue;
        if (row.run < 2 || row.run >= static_cast<int32_t>(SEQUENCE_WINDOW))
            return false;
        int32_t start = find_row(table, row.start);
        if (start < 0 || table.rows[start].kind == KIND_SEQUENCE || table.rows[start].id == ID_GFX)
            return false;
        if (table.rows[start].opcode != row.opcode)
            return false;
        int count = 0;
        for (int32_t j = 0; j < table.count; ++j)
            count += table.rows[j].kind == KIND_SEQUENCE && table.rows[j].start == row.start ? 1 : 0;
        if (count >= MAX_SEQUENCE_ROWS)
            return false;
    }
    return true;
}

// Whether a table keeps every rule above.
constexpr bool table_is_sound(const row_table &table)
{
    return table.sound && starts_with_raw_row(table) && rows_are_in_order(table) && decoders_are_unique(table) &&
           runs_fit_their_rows(table);
}

// The object rules of a microcode, at most one per identity, and whether
// they all fit and each names a macro of the microcode's table.
struct object_table {
    object_rule rules[MAX_OBJECT_RULES];
    int32_t count = 0;
    bool sound = true;
};

// The mark that ends a list of rules, which may be empty.
inline constexpr object_rule END_OF_RULES{MACRO_COUNT, OBJECT_DL, FLOW_NONE, 0, SIZE_LIST, 0, 0};

// The rules of a list ended by END_OF_RULES added to a table; a rule of an
// identity the table has replaces its rule.
constexpr object_table add_rules(object_table table, const object_rule *rules)
{
    for (const object_rule *rule = rules; rule->id < MACRO_COUNT; ++rule) {
        int32_t at = 0;
        while (at < table.count && table.rules[at].id != rule->id)
            ++at;
        if (at == MAX_OBJECT_RULES) {
            table.sound = false;
            continue;
        }
        table.rules[at] = *rule;
        table.count += at == table.count ? 1 : 0;
    }
    return table;
}

// The rules of a parent that the child's rows keep: a macro the child has
// not points at nothing.
constexpr object_table kept_rules(const object_table &parent, const row_table &rows)
{
    object_table table{};
    for (int32_t i = 0; i < parent.count; ++i)
        if (find_row(rows, parent.rules[i].id) >= 0)
            table.rules[table.count++] = parent.rules[i];
    table.sound = parent.sound;
    return table;
}

// Whether every rule names a macro of the table, with an address argument
// the macro prints, and a size rule known.
constexpr bool rules_have_rows(const object_table &objects, const row_table &rows)
{
    for (int32_t i = 0; i < objects.count; ++i) {
        const object_rule &rule = objects.rules[i];
        int32_t row = find_row(rows, rule.id);
        bool reads_argument =
            rule.size == SIZE_ARRAY || rule.size == SIZE_LIGHT || (rule.size == SIZE_PALETTE && rule.amount == 0);
        if (row < 0 || rule.address >= rows.rows[row].n_args || rule.size >= SIZE_RULE_COUNT)
            return false;
        if (reads_argument && (rule.argument < 0 || rule.argument >= rows.rows[row].n_args))
            return false;
    }
    return objects.sound;
}

constexpr microcode_index build_index(const row_table &table)
{
    microcode_index index{};
    // For each opcode, the first kind-0 row with it, or row 0.
    for (uint32_t op = 0; op < 256; ++op) {
        for (int32_t i = 0; i < table.count; ++i) {
            if (table.rows[i].kind == KIND_DECODE && table.rows[i].opcode == op) {
                index.decoder[op] = static_cast<uint8_t>(i);
                break;
            }
        }
    }
    for (uint32_t id = 0; id < MACRO_COUNT; ++id) {
        int32_t row = find_row(table, id);
        index.row[id] = row < 0 ? NO_ROW : static_cast<uint8_t>(row);
        index.n_args[id] = row < 0 ? 0 : static_cast<int8_t>(table.rows[row].n_args);
        // The kind-2 rows that start with the identity, in table order.
        int k = 0;
        for (int32_t i = 0; i < table.count; ++i)
            if (table.rows[i].kind == KIND_SEQUENCE && table.rows[i].start == id)
                index.sequences[id][k++] = static_cast<uint8_t>(i);
        index.sequences[id][k] = NO_ROW;
    }
    return index;
}

// The index of the object rules by identity.
constexpr void index_objects(const object_table &objects, microcode_index *index)
{
    for (uint32_t id = 0; id < MACRO_COUNT; ++id)
        index->object[id] = NO_ROW;
    for (int32_t i = 0; i < objects.count; ++i)
        index->object[objects.rules[i].id] = static_cast<uint8_t>(i);
}

constexpr microcode_index build_index(const row_table &table, const object_table &objects)
{
    microcode_index index = build_index(table);
    index_objects(objects, &index);
    return index;
}

// The descriptor of a table, checked against the rules above.
template <const row_table &Table, const object_table &Objects>
constexpr microcode build_microcode(const char *name, const char *program, const char *gbi_switch,
                                    const char *description)
{
    static_assert(Table.sound, "every row a microcode adds is new, every row it replaces or removes is its parent's");
    static_assert(starts_with_raw_row(Table), "row 0 is Gfx, the raw form");
    static_assert(rows_are_in_order(Table),
                  "rows stand in ascending identity, with their names, opcode bytes and argument counts");
    static_assert(decoders_are_unique(Table), "no two kind-0 rows share an opcode");
    static_assert(runs_fit_their_rows(Table),
                  "every run starts with a decoded macro of its opcode and fits the window");
    static_assert(rules_have_rows(Objects, Table),
                  "every object rule names a macro of the table and arguments it prints, and the rules fit");
    return {name,          program,       gbi_switch,
            description,   Table.rows,    Table.count,
            Objects.rules, Objects.count, build_index(Table, Objects)};
}

} // namespace tessel
