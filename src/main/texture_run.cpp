// The command line of tessel.texture: its options, then the picture of a
// texture's bytes or the bytes of a picture.
#include "main/texture_run.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "main/options.h"
#include "main/texture_usage.h"

namespace tessel {

namespace {

// Turns the command line into a texture_job and hands it to run_texture_job. scan_args only stores
// the strings it meets in a texture_args; read_job then checks how they combine and converts them
// to a format and numbers, so the order of the options does not matter. A refused argument goes
// through texture_failure, which prints one line and returns 255, and that status passes up
// unchanged to become the program's exit status. Both structures hold pointers into argv, so they
// rely on argv staying as it is while the job runs.
constexpr int FAILED = 255;

// The options as given.
struct texture_args {
    const char *encode; // -e <format>
    const char *decode; // -d <format>
    const char *width;  // -w
    const char *height; // -h
    const char *palette;
    bool binary;
    const char *files[2];
    // Both the number of files seen and the index of the next free place in files.
    int file_count;
};

// The option's slot for its argument, or null for an option without one.
const char **argument_slot(texture_args *args, const char *name)
{
    // Handing back the field's address lets scan_args store the argument with one assignment; an
    // option given twice keeps its last argument.
    if (std::strcmp(name, "-e") == 0)
        return &args->encode;
    if (std::strcmp(name, "-d") == 0)
        return &args->decode;
    if (std::strcmp(name, "-w") == 0)
        return &args->width;
    if (std::strcmp(name, "-h") == 0)
        return &args->height;
    if (std::strcmp(name, "-p") == 0)
        return &args->palette;
    return nullptr;
}

// The options and the two files; 0, or the status after the diagnostic.
int scan_args(int argc, char **argv, texture_args *args)
{
    *args = {};
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // Tested before the options, since a lone '-' also begins with '-' and would otherwise be
        // reported as unknown.
        if (std::strcmp(a, "-") == 0) {
            return texture_failure("'-': the pictures and bytes are files, not standard input or output");
        } else if (a[0] != '-') {
            // The check comes before the store because files has room for two.
            if (args->file_count == 2)
                return texture_failure("one input and one output, not more files: %s", a);
            args->files[args->file_count++] = a;
        } else if (const char **slot = argument_slot(args, a)) {
            // The next word is taken whatever it looks like: in "-p -b" the palette is "-b" and
            // the binary flag stays off.
            if (i + 1 == argc)
                return texture_failure("%s needs an argument", a);
            *slot = argv[++i];
        } else if (std::strcmp(a, "-b") == 0) {
            args->binary = true;
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "--version") == 0) {
            return texture_failure("%s goes alone, as the first argument", a);
        } else {
            return texture_failure("unknown option: %s", a);
        }
    }
    return 0;
}

// A side of 1 to 65536 texels, in any base that the other programs'
// numbers take; the digits are counted in 64 bits, so that no number
// wraps into the range.
int read_side(const char *option, const char *text, uint32_t *side)
{
    uint64_t value = 0;
    // The bound is only an upper limit, so zero is refused separately; 65536 itself passes and
    // fits in 32 bits.
    if (!parse_bounded(text, MAX_PICTURE_SIDE, &value) || value == 0)
        return texture_failure("bad %s given for %s: %s (1 to %u)", option[1] == 'w' ? "width" : "height", option, text,
                               MAX_PICTURE_SIDE);
    *side = static_cast<uint32_t>(value);
    return 0;
}

int read_format(const char *text, texture_format *format)
{
    if (find_texture_format(text, format))
        return 0;
    return texture_failure("unknown format: %s (rgba16, rgba32, ia4, ia8, ia16, i4, i8, ci4, ci8)", text);
}

int check_combination(const texture_args &args)
{
    // The two tests are equal when both options are missing and also when both are given, so one
    // comparison refuses both cases.
    if ((args.encode == nullptr) == (args.decode == nullptr))
        return texture_failure("give either -e <format> or -d <format>");
    if (args.file_count != 2)
        return texture_failure("%s", args.encode != nullptr ? "give the picture and the output file"
                                                            : "give the input file and the picture");
    // Raw bytes carry no dimensions, so decoding cannot do without them; encoding takes them from
    // the picture.
    if (args.decode != nullptr && (args.width == nullptr || args.height == nullptr))
        return texture_failure("-d needs the texture's size: -w <width> -h <height>");
    if ((args.width == nullptr) != (args.height == nullptr))
        return texture_failure("-w and -h go together");
    if (args.decode != nullptr && args.binary)
        return texture_failure("-b goes with -e");
    return 0;
}

int read_job(const texture_args &args, texture_job *job)
{
    *job = {};
    // Must come first: success means exactly one of encode and decode is set, and a width never
    // comes without a height, which the steps below depend on.
    int status = check_combination(args);
    job->encode = args.encode != nullptr;
    if (status == 0)
        status = read_format(job->encode ? args.encode : args.decode, &job->format);
    if (status == 0 && args.width != nullptr) {
        job->sized = true;
        status = read_side("-w", args.width, &job->width);
        if (status == 0)
            status = read_side("-h", args.height, &job->height);
    }
    // The status is tested first because the format is filled in only when read_format succeeded.
    if (status == 0 && args.palette != nullptr && !texture_is_indexed(job->format))
        return texture_failure("-p goes with ci4 and ci8, not %s", texture_format_name(job->format));
    job->palette = args.palette;
    job->binary = args.binary;
    job->in = args.files[0];
    job->out = args.files[1];
    return status;
}

} // namespace

int texture_failure(const char *format, ...)
{
    std::fprintf(stderr, "%s: ", TEXTURE_PROGRAM);
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    return FAILED;
}

int run_texture_program(int argc, char **argv)
{
    // Also guards the reads of argv[1] below.
    if (argc < 2) {
        print_texture_usage(stderr);
        return FAILED;
    }
    if (std::strcmp(argv[1], "--help") == 0 && argc == 2) {
        print_texture_help(stdout);
        // Output may sit in the buffer until the flush, so a failed write, as on a full disk, may
        // show only here; ferror catches one that happened earlier.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : FAILED;
    }
    if (std::strcmp(argv[1], "--version") == 0 && argc == 2) {
        print_texture_version(stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : FAILED;
    }
    texture_args args;
    texture_job job;
    int status = scan_args(argc, argv, &args);
    if (status == 0)
        status = read_job(args, &job);
    // The job is complete only when both steps returned 0, so it is not run otherwise.
    return status != 0 ? status : run_texture_job(job);
}

} // namespace tessel
