// One run: scan and check the options, load all input while the listing
// follows it in memory, then print the listing and report a listing that
// could not be written.
#include "main/run.h"

#include <cstdio>
#include <cstring>

#include "core/disasm_options.h"
#include "core/symbol_types.h"
#include "main/json_document.h"
#include "main/listing.h"
#include "main/load.h"
#include "main/model_run.h"
#include "main/options.h"
#include "main/symbol_file.h"

namespace tessel {

namespace {

// Standard output is written in blocks of OUTPUT_BLOCK from a buffer that
// also holds the listing of the commands that arrive before the input is
// complete, up to OUTPUT_BUFFER. A block small beside the processor's
// caches leaves them to the tables of names for addresses.
constexpr size_t OUTPUT_BUFFER = 1 << 22;
constexpr size_t OUTPUT_BLOCK = 1 << 17;

bool block_loaded(void *context, const vector &bytes)
{
    auto *l = static_cast<listing *>(context);
    listing_advance(l, bytes, false);
    return listing_wants_commands(*l);
}

int load(const char *program, const options &opts, int argc, char **argv, size_t read_block, vector *bytes, listing *l)
{
    if (opts.path != nullptr) {
        load_listener listener{l != nullptr ? block_loaded : nullptr, l};
        return load_file(program, bytes, opts.path, opts.start_offset, opts.max_commands, listener, read_block);
    }
    return load_hex(program, bytes, argc - opts.first_data, argv + opts.first_data, opts.start_offset,
                    opts.max_commands);
}

} // namespace

int run_program(const microcode &ucode, int argc, char **argv)
{
    return run_with(ucode, argc, argv, run_settings{stdout, READ_BLOCK});
}

namespace {

// The listing of the input: load it while the listing follows, then end
// the listing and report a listing that could not be written.
int list_input(const char *program, const options &opts, const disasm_options &listing_opts, int argc, char **argv,
               const run_settings &settings)
{
    listing_style style{listing_opts, opts.dynamic, opts.offsets, opts.raw_words, opts.start_offset, opts.name};
    size_t room = max_record_length(style) + (opts.name != nullptr ? std::strlen(opts.name) + 16 : 0);
    output out;
    bool have_output = output_open(&out, settings.out, room > OUTPUT_BUFFER ? room : OUTPUT_BUFFER, OUTPUT_BLOCK);
    listing l;
    if (have_output)
        listing_begin(&l, &out, style);

    vector bytes;
    vector_init(&bytes, 1);
    if (load(program, opts, argc, argv, settings.read_block, &bytes, have_output ? &l : nullptr) != 0) {
        output_discard(&out);
        vector_free(&bytes);
        return -1;
    }
    if (!have_output) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        vector_free(&bytes);
        return -1;
    }

    listing_advance(&l, bytes, true);
    int status = listing_end(&l);
    int error = output_close(&out);
    if (l.stalled)
        std::fprintf(stderr, "%s: internal error: the listing stopped before the end of the list\n", program);
    // A listing that did not reach its destination is an error.
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: stdout\n", program, std::strerror(error));
        status = -1;
    }
    vector_free(&bytes);
    return status;
}

// The listing of the input as a JSON document, once all of it is loaded.
int list_input_json(const char *program, const options &opts, const disasm_options &listing_opts, int argc, char **argv,
                    const run_settings &settings)
{
    vector bytes;
    vector_init(&bytes, 1);
    int status = load(program, opts, argc, argv, settings.read_block, &bytes, nullptr);
    if (status == 0)
        status = write_listing_json(program, opts, listing_opts, bytes, settings.out);
    vector_free(&bytes);
    return status;
}

} // namespace

namespace {

// The name of the listed array, when given, goes into C as it stands.
int check_name(const char *program, const options &opts)
{
    if (opts.name == nullptr || is_identifier(opts.name, std::strlen(opts.name)))
        return 0;
    std::fprintf(stderr, "%s: bad name for --name: %s\n", program, opts.name);
    return -1;
}

// The table of the symbol files; the model mode keeps their entries in
// files too, for the references of its file. 0, or -1 after the
// diagnostic.
int read_symbols(const char *program, const options &opts, symbol_files *files, symbol_table *symbols)
{
    auto *paths = static_cast<const char *const *>(static_cast<void *>(opts.symbol_files.begin));
    size_t count = opts.symbol_files.size;
    if (!model_mode(opts))
        return load_symbol_files(symbols, paths, count, program);
    if (load_symbol_entries(files, paths, count, program) != 0)
        return -1;
    if (symbol_table_build(symbols, static_cast<const symbol_entry *>(static_cast<void *>(files->entries.begin)),
                           files->entries.size) != 0) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    return 0;
}

} // namespace

int run_with(const microcode &ucode, int argc, char **argv, const run_settings &settings)
{
    const char *program = ucode.program;
    options opts;
    int parsed = parse_options(ucode, argc, argv, &opts);
    if (parsed == 0)
        parsed = check_name(program, opts);
    symbol_table symbols;
    symbol_table_init(&symbols);
    symbol_files files;
    symbol_files_init(&files);
    // The symbols are read before any input, and their errors end the run
    // before anything is listed.
    if (parsed == 0)
        parsed = read_symbols(program, opts, &files, &symbols);
    int status = parsed > 0 ? 0 : -1;
    if (parsed == 0) {
        // The options hold for the whole listing, which begins while loading;
        // --microcode lists another microcode under the program's name.
        const microcode *listed = opts.microcode != nullptr ? find_microcode(opts.microcode) : &ucode;
        disasm_options listing_opts{listed, opts.ignore_errors, !opts.no_q_macros, opts.decimal_colors,
                                    symbols.count != 0 ? &symbols : nullptr};
        status = model_mode(opts) ? run_model(program, opts, listing_opts, files.entries, settings)
                 : opts.json      ? list_input_json(program, opts, listing_opts, argc, argv, settings)
                                  : list_input(program, opts, listing_opts, argc, argv, settings);
    }
    symbol_files_free(&files);
    symbol_table_free(&symbols);
    options_free(&opts);
    return status;
}

} // namespace tessel
