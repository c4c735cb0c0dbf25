// The parts that the JSON documents of the listing and of the model share:
// the head, members and items written as they are made, the options, and
// each record as data with the lines the listing prints for it.
#pragma once

#include <cstdint>
#include <string>

#include "core/disasm_options.h"
#include "core/macro.h"
#include "core/vector.h"
#include "main/embed_passes.h"
#include "main/embed_shared.h"
#include "main/json_stream.h"
#include "main/listing.h"
#include "main/options.h"
#include "main/output.h"
#include "tessel/tessel.h"

namespace tessel {

// Writes the records of the whole commands of bytes by the style's
// options to out, names (null for none) telling what references point at:
// each record as data with the listing's lines for it, separated by
// commas, and with own_lines each on a line of its own. After each record
// flush (null for none) may take what out's text holds. Returns what the
// passes found: status 0 or 1, -1 when memory ran out before any record,
// -2 when they stopped before the end of the list.
passes_outcome write_records(json_stream *out, const listing_style &style, const shared_symbols *names,
                             const vector &bytes, bool own_lines, void (*flush)(void *context), void *context);

// The command that stopped the listing, as an offset and its words; null
// when the listing did not stop early.
json stopped_at_json(const listing_style &style, const listing_result &result);

// The diagnostic of a status of write_records below 0.
void print_records_error(const char *program, int32_t status);

// The options that the listing and the model share: -i, -x, -dc, -p, -r
// and the symbol files.
json output_options(const options &opts, const disasm_options &listing_opts);

// A text, or null for none.
inline json text_or_null(const char *text) { return text != nullptr ? json(text) : json(nullptr); }

// The head of the document ("mode", "program", "version", "microcode",
// "options"), left open for more members.
void document_begin(json_stream *doc, const char *mode, const char *program, const disasm_options &listing_opts,
                    const json &opts);

// Closes the output; status, or -1 after the diagnostic when the document
// could not be written.
int document_close(const char *program, output *out, int status);

} // namespace tessel
