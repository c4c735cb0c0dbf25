// What the parts of the embedding interface share: the table behind a
// symbol_names, the descriptor of a microcode_kind, and the insides of a
// record and a record_list.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/microcode.h"
#include "core/symbols.h"
#include "tessel/tessel.h"

namespace tessel {

// An object of a model: the bytes from address on, and what they are.
struct object_span {
    std::uint32_t address;
    std::uint32_t size;
    reference_kind kind;
};

// A table of names that no one changes once it is built, shared by the
// symbol_names that made it and the record lists disassembled with it, and
// freed with the last of them. A model's names carry its objects too, in
// address order, so that the references of its lists say what they point
// at.
struct shared_symbols {
    std::atomic<std::size_t> holders;
    symbol_table table;
    std::vector<object_span> objects;
};

struct record {
    macro_rec rec;
    disasm_options options;
    std::uint64_t command; // its first command's index in the list
};

// The insides of the public classes, for the files of the interface.
struct list_access {
    static shared_symbols *table(const symbol_names &names) { return names.table_; }
    static void set_objects(symbol_names *names, std::vector<object_span> objects)
    {
        if (names->table_ != nullptr)
            names->table_->objects = std::move(objects);
    }
    static const record *items(const record_list &list) { return list.items_; }
    static const std::uint32_t *words(const record_list &list) { return list.words_; }
    static const shared_symbols *symbols(const record_list &list) { return list.symbols_; }
    // Gives the list its records, the words of the commands they cover and
    // a hold on the names they were disassembled with.
    static void fill(record_list *list, record *items, std::size_t count, std::uint32_t *words, shared_symbols *symbols)
    {
        list->items_ = items;
        list->count_ = count;
        list->words_ = words;
        list->symbols_ = symbols;
    }
};

// The descriptor of a microcode_kind, null for a value outside it. The
// kinds and the descriptors come from one list in one order.
const microcode *descriptor_of(microcode_kind kind);

// What an address in an object of the kind (an object_kind of the model)
// points at.
reference_kind reference_of_object(std::uint8_t kind);

// Whether argument k of rec, disassembled with opts, is an address of
// data; if so, *kind is what it points at, told by the objects of names
// (null for none) where they hold it.
bool argument_reference(const shared_symbols *names, const disasm_options &opts, const macro_rec &rec, std::int32_t k,
                        reference_kind *kind);

// Takes one more hold on the names (null: none).
shared_symbols *hold(shared_symbols *s);

// Gives up a hold on the names (null: none), freeing them with the last.
void let_go(shared_symbols *s);

// The body of disassemble(), for callers that hold the options of a
// listing already, such as the programs' --json: the records of commands
// commands of bytes into out, which holds names (null for none) and asks
// their objects what references point at; opts.symbols prints the
// addresses. Every command given is read.
error disassemble_with(const disasm_options &opts, shared_symbols *names, const unsigned char *bytes,
                       std::uint64_t commands, record_list *out, listing_result *result);

} // namespace tessel
