// The model mode: every fault of the input is found before anything is
// written, so that the file is written whole or not at all.
#include "main/model_run.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/huge_pages.h"
#include "main/json_document.h"
#include "main/listing.h"
#include "main/load.h"
#include "main/mapped_file.h"
#include "main/model_file.h"
#include "main/model_pictures.h"
#include "main/output.h"
#include "model/objects.h"
#include "model/walk.h"

namespace tessel {

namespace {

constexpr size_t OUTPUT_BUFFER = 1 << 22;
constexpr size_t OUTPUT_BLOCK = 1 << 17;

struct segment_source {
    int number;
    const char *path; // owned by the copy of the --segment text
    int32_t offset;
};

// Reads N=FILE[@OFFSET] into source, FILE ending at the last '@' that a
// number follows; text is copied to held, which the path points into.
// 0, or -1 after the diagnostic.
int parse_segment(const char *program, const char *text, char *held, segment_source *source)
{
    const char *equals = std::strchr(text, '=');
    int32_t number = 0;
    if (equals == nullptr || parse_number_span(text, static_cast<size_t>(equals - text), &number) != 0 ||
        number >= SEGMENT_COUNT || equals[1] == '\0') {
        std::fprintf(stderr, "%s: bad segment given for --segment: %s\n", program, text);
        return -1;
    }
    std::strcpy(held, equals + 1);
    source->number = number;
    source->path = held;
    source->offset = 0;
    char *at = std::strrchr(held, '@');
    if (at != nullptr && at != held && parse_number(at + 1, &source->offset) == 0)
        *at = '\0';
    else
        source->offset = 0;
    return 0;
}

// Where the bytes of each segment are kept: mapped from a file that needs
// no change, else read.
struct segment_storage {
    vector bytes[SEGMENT_COUNT];
    mapped_file mapped[SEGMENT_COUNT];
};

// The segments given: each parsed, checked against the others, then
// mapped or loaded. 0, or -1 after the diagnostic.
int load_segments(const char *program, const options &opts, segment_storage *storage, memory *mem)
{
    auto *texts = reinterpret_cast<const char *const *>(opts.segments.begin);
    segment_source sources[SEGMENT_COUNT];
    char *held[SEGMENT_COUNT] = {};
    int status = 0;
    for (uint64_t i = 0; i < opts.segments.size && status == 0; ++i) {
        char *copy = static_cast<char *>(std::malloc(std::strlen(texts[i]) + 1));
        segment_source source;
        if (copy == nullptr) {
            std::fprintf(stderr, "%s: out of memory\n", program);
            status = -1;
        } else if (parse_segment(program, texts[i], copy, &source) != 0) {
            status = -1;
        } else if (held[source.number] != nullptr) {
            std::fprintf(stderr, "%s: segment %d is given twice\n", program, source.number);
            status = -1;
        } else {
            held[source.number] = copy;
            sources[source.number] = source;
            copy = nullptr;
        }
        std::free(copy);
    }
    for (int n = 0; n < SEGMENT_COUNT && status == 0; ++n) {
        if (held[n] == nullptr)
            continue;
        const unsigned char *mapped;
        size_t size;
        if (map_file(sources[n].path, sources[n].offset, &storage->mapped[n], &mapped, &size)) {
            mem->segments[n] = {mapped, size, true};
            continue;
        }
        vector &bytes = storage->bytes[n];
        status = load_bytes(program, &bytes, sources[n].path, sources[n].offset);
        mem->segments[n] = {bytes.begin, bytes.size, true};
    }
    for (char *copy : held)
        std::free(copy);
    return status;
}

void warn_overlap(void *context, const char *later, const char *first)
{
    std::fprintf(stderr, "%s: warning: %s overlaps %s, which keeps its bytes\n", static_cast<const char *>(context),
                 later, first);
}

// The walk and its diagnostics; 0, or -1 after the diagnostic.
int walk_from_entries(const char *program, const memory &mem, const options &opts, const disasm_options &listing_opts,
                      walk_result *walk)
{
    walk_settings settings{listing_opts, DEFAULT_MAX_COMMANDS};
    auto *entries = reinterpret_cast<const uint32_t *>(opts.follows.begin);
    walk_status status = walk_model(mem, entries, static_cast<uint32_t>(opts.follows.size), settings, walk);
    if (status == WALK_ENTRY_OUTSIDE)
        std::fprintf(stderr, "%s: entry 0x%08X lies outside every segment given\n", program, walk->failed_entry);
    else if (status == WALK_BOUND)
        std::fprintf(stderr, "%s: the walk went past its bound of %llu commands or a nesting of 1024 lists\n", program,
                     static_cast<unsigned long long>(settings.max_commands));
    else if (status == WALK_OUT_OF_MEMORY)
        std::fprintf(stderr, "%s: out of memory\n", program);
    return status == WALK_DONE ? 0 : -1;
}

// The --textures folder as the file's #include lines name it: without the
// slashes it ends in. A name that cannot stand between the quotes of an
// #include line is refused. 0, or -1 after the diagnostic.
int textures_folder(const char *program, const char *given, char **folder)
{
    *folder = nullptr;
    if (given == nullptr)
        return 0;
    size_t length = std::strlen(given);
    bool plain = length != 0;
    for (size_t i = 0; i < length; ++i)
        plain = plain && static_cast<unsigned char>(given[i]) >= 0x20 && given[i] != 0x7F && given[i] != '"' &&
                given[i] != '\\';
    if (!plain) {
        std::fprintf(stderr, "%s: bad folder given for --textures: %s\n", program, given);
        return -1;
    }
    if (!texture_png_supported()) {
        std::fprintf(stderr, "%s: --textures: this build of tessel has no PNG support\n", program);
        return -1;
    }
    while (length > 0 && given[length - 1] == '/')
        --length;
    *folder = static_cast<char *>(std::malloc(length + 1));
    if (*folder == nullptr) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    std::memcpy(*folder, given, length);
    (*folder)[length] = '\0';
    return 0;
}

int write_file(const char *program, const model_file &file, const symbol_table &references,
               const run_settings &settings)
{
    size_t room = max_record_length(file.style) + references.longest_name + 64;
    output out;
    if (!output_open(&out, settings.out, room > OUTPUT_BUFFER ? room : OUTPUT_BUFFER, OUTPUT_BLOCK)) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        return -1;
    }
    int status = write_model_file(file, references, &out);
    int error = output_close(&out);
    if (error != 0) {
        std::fprintf(stderr, "%s: %s: stdout\n", program, std::strerror(error));
        status = -1;
    }
    return status;
}

// The pictures under temporary names, then the file, then the pictures
// under their own names; a failure leaves no picture behind.
int write_with_pictures(const char *program, const model_file &file, const symbol_table &references,
                        const run_settings &settings)
{
    if (file.textures == nullptr)
        return write_file(program, file, references, settings);
    picture_files pictures;
    picture_files_init(&pictures);
    if (stage_pictures(program, file, &pictures) != 0)
        return -1;
    int status = write_file(program, file, references, settings);
    if (status >= 0 && commit_pictures(program, &pictures) != 0)
        status = -1;
    if (status < 0)
        discard_pictures(&pictures);
    picture_files_free(&pictures);
    return status;
}

// The model is built through a few large arrays, each freed once the
// next is made from it (the uses sorted into the objects, the objects into
// the references): the memory freed is kept for the next array, where a
// new mapping of it would fault in again a page at a time. The program
// ends soon after, so nothing is given back early. A call made in this
// program's own process: the embedding interface leaves its caller's
// allocator as it is.
void keep_freed_memory()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

// Below this many bytes given, the arrays of a model are small enough
// that pages of 4 KiB serve them well.
constexpr uint64_t HUGE_HEAP_FROM = uint64_t{4} << 20;
// Within the heap: a larger block would be a mapping of its own, given
// back when freed.
constexpr uint64_t HUGE_HEAP_MOST = uint64_t{192} << 20;

// For a large model, room for its arrays in huge pages: the heap is grown
// by four times the bytes given, advised, and freed again, so that the
// arrays made later fault in 2 MiB at a time (the freed memory is kept, see
// above). Only the pages touched take memory.
void reserve_huge_heap(const memory &mem)
{
    uint64_t given = 0;
    for (const segment_bytes &s : mem.segments)
        given += s.size;
    if (given < HUGE_HEAP_FROM)
        return;
    size_t room = static_cast<size_t>(4 * given < HUGE_HEAP_MOST ? 4 * given : HUGE_HEAP_MOST);
    void *heap = std::malloc(room);
    if (heap == nullptr)
        return;
    advise_huge_pages(heap, room);
    std::free(heap);
}

} // namespace

int run_model(const char *program, const options &opts, const disasm_options &listing_opts, const vector &user_symbols,
              const run_settings &settings)
{
    keep_freed_memory();
    segment_storage storage;
    for (vector &v : storage.bytes)
        vector_init(&v, 1);
    memory mem;
    walk_result walk;
    walk_result_init(&walk);
    model_objects objects;
    model_objects_init(&objects);
    symbol_table references;
    symbol_table_init(&references);
    char *folder = nullptr;
    int status = textures_folder(program, opts.textures, &folder);
    if (status == 0)
        status = load_segments(program, opts, &storage, &mem);
    if (status == 0)
        reserve_huge_heap(mem);
    if (status == 0)
        status = walk_from_entries(program, mem, opts, listing_opts, &walk);
    for (int n = 0; n < SEGMENT_COUNT && status == 0; ++n)
        if (walk.not_followed[n] != 0)
            std::fprintf(stderr, "%s: warning: segment %d is not given: %llu addresses not followed\n", program, n,
                         static_cast<unsigned long long>(walk.not_followed[n]));
    naming names{listing_opts.symbols, opts.prefix};
    if (status == 0 && make_objects(walk, names, {warn_overlap, const_cast<char *>(program)}, &objects) != 0) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        status = -1;
    }
    listing_style style{listing_opts, nullptr, opts.offsets, opts.raw_words, 0};
    model_file file{program,
                    &mem,
                    &walk,
                    &objects,
                    reinterpret_cast<const uint32_t *>(opts.follows.begin),
                    static_cast<uint32_t>(opts.follows.size),
                    style,
                    opts.prefix,
                    opts.whole,
                    folder};
    if (status == 0 && build_references(file, &user_symbols, &references) != 0) {
        std::fprintf(stderr, "%s: out of memory\n", program);
        status = -1;
    }
    if (status == 0)
        status = opts.json ? write_model_json(program, opts, file, references, settings.out)
                           : write_with_pictures(program, file, references, settings);
    std::free(folder);
    symbol_table_free(&references);
    model_objects_free(&objects);
    walk_result_free(&walk);
    for (vector &v : storage.bytes)
        vector_free(&v);
    for (mapped_file &m : storage.mapped)
        unmap_file(&m);
    return status;
}

} // namespace tessel
