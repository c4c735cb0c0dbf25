// One run: scan and check the options, load all input while the listing
// follows it in memory, then print the listing and report a listing that
// could not be written.
#include "main/run.h"

#include <cstdio>
#include <cstring>

#include "core/flags.h"
#include "main/listing.h"
#include "main/load.h"
#include "main/options.h"

namespace tessel {

namespace {

// Standard output is written in blocks of OUTPUT_BLOCK from a buffer that
// also holds the listing of the commands that arrive before the input is
// complete, up to OUTPUT_BUFFER.
constexpr size_t OUTPUT_BUFFER = 1 << 22;
constexpr size_t OUTPUT_BLOCK = 1 << 20;

bool block_loaded(void *context, const vector &bytes)
{
    auto *l = static_cast<listing *>(context);
    listing_advance(l, bytes, false);
    return listing_wants_commands(*l);
}

int load(const options &opts, int argc, char **argv, size_t read_block, vector *bytes, listing *l)
{
    if (opts.path != nullptr) {
        load_listener listener{l != nullptr ? block_loaded : nullptr, l};
        return load_file(bytes, opts.path, opts.start_offset, opts.max_commands, listener, read_block);
    }
    return load_hex(bytes, argc - opts.first_data, argv + opts.first_data, opts.start_offset, opts.max_commands);
}

} // namespace

int run(int argc, char **argv) { return run_with(argc, argv, run_settings{stdout, READ_BLOCK}); }

int run_with(int argc, char **argv, const run_settings &settings)
{
    options opts;
    int parsed = parse_options(argc, argv, &opts);
    if (parsed != 0)
        return parsed > 0 ? 0 : -1;

    // The flags hold for the whole listing, which begins while loading.
    ignore_errors = opts.ignore_errors;
    use_q_macros = !opts.no_q_macros;
    decimal_colors = opts.decimal_colors;

    listing_style style{opts.dynamic, opts.offsets, opts.raw_words, opts.start_offset};
    size_t room = max_record_length(style);
    output out;
    bool have_output = output_open(&out, settings.out, room > OUTPUT_BUFFER ? room : OUTPUT_BUFFER, OUTPUT_BLOCK);
    listing l;
    if (have_output)
        listing_begin(&l, &out, style);

    vector bytes;
    vector_init(&bytes, 1);
    if (load(opts, argc, argv, settings.read_block, &bytes, have_output ? &l : nullptr) != 0) {
        output_discard(&out);
        vector_free(&bytes);
        return -1;
    }
    if (!have_output) {
        std::fprintf(stderr, "%s: out of memory\n", PROGRAM_NAME);
        vector_free(&bytes);
        return -1;
    }

    listing_advance(&l, bytes, true);
    int status = listing_end(&l);
    int error = output_close(&out);
    if (l.stalled)
        std::fprintf(stderr, "%s: internal error: the listing stopped before the end of the list\n", PROGRAM_NAME);
    // A listing that did not reach its destination is an error.
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: stdout\n", PROGRAM_NAME, std::strerror(error));
        status = -1;
    }

    vector_free(&bytes);
    return status;
}

} // namespace tessel
