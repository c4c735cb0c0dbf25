// --json: the listing or the model as one JSON document on standard
// output, whose shape docs/listing.schema.json describes. The records come
// from the same passes and the same rendering as the plain listing; each
// record carries the lines the listing prints for it.
#pragma once

#include <cstdio>

#include "core/disasm_options.h"
#include "core/vector.h"
#include "main/options.h"

namespace tessel {

struct model_file;
struct symbol_table;

// Whether this build writes JSON documents; without the JSON library the
// programs refuse --json before anything is read or written.
bool json_supported();

// Writes the document of the listing of bytes, loaded by the options, to
// file, each record as soon as the passes make it; returns the listing's
// exit status: 0, 1 when the listing stopped at a command it cannot read,
// or -1 after the diagnostic (out of memory, which leaves nothing written,
// or the document could not be written). Should the passes stop before the
// end of the list, a fault of theirs, the document ends unfinished where
// they stopped and the status is -1.
int write_listing_json(const char *program, const options &opts, const disasm_options &listing_opts,
                       const vector &bytes, std::FILE *file);

// Writes the document of the model to file, each list's records with the
// references of the model's file; returns the status of the file: 0, 1
// when a list runs off its segment or stops before a command it cannot
// read, or -1 after the diagnostic.
int write_model_json(const char *program, const options &opts, const model_file &model, const symbol_table &references,
                     std::FILE *file);

} // namespace tessel
