// One run: scan and check the options, load all input, set the flags, run
// the passes, then print the listing and report a listing that could not
// be written.
#include "main/run.h"

#include <cstdio>
#include <cstring>

#include "core/flags.h"
#include "core/macro.h"
#include "core/passes.h"
#include "main/listing.h"
#include "main/load.h"
#include "main/options.h"

namespace tessel {

namespace {

// Standard output is fully buffered in one large block.
constexpr size_t OUTPUT_BUFFER = 1 << 20;

int load(const options &opts, int argc, char **argv, vector *bytes)
{
    if (opts.path != nullptr)
        return load_file(bytes, opts.path, opts.start_offset, opts.max_commands);
    return load_hex(bytes, argc - opts.first_data, argv + opts.first_data, opts.start_offset, opts.max_commands);
}

} // namespace

int run(int argc, char **argv)
{
    options opts;
    if (parse_options(argc, argv, &opts) != 0)
        return -1;

    vector bytes;
    vector_init(&bytes, 1);
    if (load(opts, argc, argv, &bytes) != 0) {
        vector_free(&bytes);
        return -1;
    }

    ignore_errors = opts.ignore_errors;
    use_q_macros = !opts.no_q_macros;
    decimal_colors = opts.decimal_colors;

    vector records;
    int32_t count = static_cast<int32_t>(bytes.size / 8);
    int status = disassemble(&records, bytes.begin, count);

    listing_style style{opts.dynamic, opts.offsets, opts.raw_words, opts.start_offset};
    size_t line = max_line_length(style);
    output out;
    if (!output_open(&out, stdout, line > OUTPUT_BUFFER ? line : OUTPUT_BUFFER)) {
        std::fprintf(stderr, "%s: out of memory\n", PROGRAM_NAME);
        vector_free(&records);
        vector_free(&bytes);
        return -1;
    }
    print_listing(&out, records, bytes, style);
    vector_free(&records);
    int error = output_close(&out);
    if (status == -1)
        std::fprintf(stderr, "%s: out of memory\n", PROGRAM_NAME);
    // A listing that did not reach its destination is an error.
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: stdout\n", PROGRAM_NAME, std::strerror(error));
        status = -1;
    }

    vector_free(&bytes);
    return status;
}

} // namespace tessel
