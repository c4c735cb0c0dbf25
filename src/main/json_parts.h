// The parts that the JSON documents of the listing and of the model share:
// the head, members and items written as they are made, the options, and
// each record as data with the lines the listing prints for it.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/vector.h"
#include "main/embed_shared.h"
#include "main/listing.h"
#include "main/options.h"
#include "main/output.h"
#include "tessel/tessel.h"

namespace tessel {

// Members in the order they are set.
using json = nlohmann::ordered_json;

// The records of one list, as the embedding interface gives them, and
// what the list tells as a whole.
struct listing_records {
    record_list list;
    listing_result result;
};

// The records of the whole commands of bytes by the listing's options,
// names (null for none) telling what references point at; error::none,
// or out_of_memory or internal.
error listing_records_make(const disasm_options &opts, shared_symbols *names, const vector &bytes,
                           listing_records *out);

// Record i: its offset (as -p prints it: from the style's start offset),
// words, macro, arguments, references, text and the listing's lines for
// it. info and buffer are room reused from record to record.
json record_json(const listing_style &style, const listing_records &records, std::size_t i, const unsigned char *bytes,
                 record_info *info, std::string *buffer);

// The command that stopped the listing, as an offset and its words; null
// when the listing did not stop early.
json stopped_at_json(const listing_style &style, const listing_result &result);

// The diagnostic of an error of listing_records_make.
void print_records_error(const char *program, error e);

// The lines that the listing of style prints for rec, whose first command
// is command of bytes, each without its newline.
json listing_lines(const listing_style &style, uint64_t command, const macro_rec &rec, const unsigned char *bytes,
                   std::string *buffer);

// The options that the listing and the model share: -i, -x, -dc, -p, -r
// and the symbol files.
json output_options(const options &opts, const disasm_options &listing_opts);

// A text, or null for none.
inline json text_or_null(const char *text) { return text != nullptr ? json(text) : json(nullptr); }

// The document is made as text in doc, from which the listing writes out
// what it holds as it goes.

// The head of the document ("mode", "program", "version", "microcode",
// "options"), left open for more members.
void document_begin(std::string *doc, const char *mode, const char *program, const disasm_options &listing_opts,
                    const json &opts);

// One member of the open document; the last closes it.
void document_member(std::string *doc, const char *key, const json &value, bool last);

// One item of an open array, on a line of its own.
void document_item(std::string *doc, const json &item, bool first);

// Closes the output; status, or -1 after the diagnostic when the document
// could not be written.
int document_close(const char *program, output *out, int status);

} // namespace tessel
