// Input loading. Files are read in large blocks; the result is the same as
// reading one 8-byte command at a time: at most max_commands whole
// commands, a trailing partial command dropped. Input that the listing no
// longer wants is read through the block and dropped.
#include "main/load.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "main/byte_order.h"
#include "main/huge_pages.h"
#include "main/options.h"

namespace tessel {

namespace {

// The one read buffer: a block of commands on their way into the input
// bytes, or input that is skipped or no longer wanted.
unsigned char block[MAX_READ_BLOCK];

// The block size of -d data.
constexpr size_t BLOCK = READ_BLOCK;

void report_errno(const char *program, const char *name)
{
    std::fprintf(stderr, "%s: %s: %s\n", program, std::strerror(errno), name);
}

void report_out_of_memory(const char *program) { std::fprintf(stderr, "%s: out of memory\n", program); }

// Skips count bytes by reading them; the end of the input ends it quietly.
int skip_by_reading(const char *program, std::FILE *file, const char *name, uint64_t count)
{
    while (count > 0) {
        size_t want = count < BLOCK ? static_cast<size_t>(count) : BLOCK;
        size_t got = std::fread(block, 1, want, file);
        count -= got;
        if (got < want) {
            if (std::ferror(file)) {
                report_errno(program, name);
                return -1;
            }
            break;
        }
    }
    return 0;
}

// Room in bytes for the rest of a regular file, at most limit bytes, so
// that appending never moves the bytes. Without it the bytes simply grow.
void reserve_rest_of_file(vector *bytes, std::FILE *file, uint64_t limit)
{
    struct stat st;
    off_t at = ftello(file);
    if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode) || at < 0 || st.st_size <= at)
        return;
    uint64_t rest = static_cast<uint64_t>(st.st_size - at);
    rest = (rest < limit ? rest : limit) & ~uint64_t{7};
    // The vector grows to the room and is emptied again; its storage stays.
    if (rest > bytes->capacity - bytes->size && vector_push_back(bytes, rest, nullptr) != nullptr)
        vector_erase(bytes, bytes->size - rest, rest);
    advise_huge_pages(bytes->begin, bytes->capacity);
}

int read_commands(const char *program, vector *bytes, std::FILE *file, const char *name, int32_t max_commands,
                  load_listener listener, size_t block_size, bool keep_tail)
{
    uint64_t limit = max_commands >= 0 ? 8 * static_cast<uint64_t>(max_commands) : UINT64_MAX;
    reserve_rest_of_file(bytes, file, limit);
    uint64_t consumed = 0; // bytes read, kept or not
    bool keep = true;
    // Bytes of a command that a block cut in two wait at the block's start
    // for the rest.
    size_t pending = 0;
    for (;;) {
        if (consumed >= limit)
            return 0;
        uint64_t room = limit - consumed + pending < block_size ? limit - consumed + pending : block_size;
        size_t request = static_cast<size_t>(room) - pending;
        size_t got;
        if (keep && pending == 0 && bytes->capacity - bytes->size >= request) {
            // Room reserved for a regular file: the block goes straight
            // into the bytes, and only a cut command waits in the block.
            auto *at = static_cast<unsigned char *>(vector_push_back(bytes, request, nullptr));
            if (at == nullptr) {
                report_out_of_memory(program);
                return -1;
            }
            got = std::fread(at, 1, request, file);
            size_t whole = got & ~size_t{7};
            pending = got - whole;
            std::memcpy(block, at + whole, pending);
            vector_erase(bytes, bytes->size - (request - whole), request - whole);
        } else {
            got = std::fread(block + pending, 1, request, file);
            size_t have = pending + got;
            size_t whole = keep ? have & ~size_t{7} : 0;
            if (whole > 0 && vector_push_back(bytes, whole, block) == nullptr) {
                report_out_of_memory(program);
                return -1;
            }
            pending = keep ? have - whole : 0;
            std::memmove(block, block + whole, pending);
        }
        consumed += got;
        if (got < request) {
            if (std::ferror(file)) {
                report_errno(program, name);
                return -1;
            }
            // The end of the input; the bytes of a last, cut command stay
            // when every byte is wanted.
            if (keep_tail && keep && pending > 0 && vector_push_back(bytes, pending, block) == nullptr) {
                report_out_of_memory(program);
                return -1;
            }
            return 0;
        }
        if (keep && listener.block_loaded != nullptr)
            keep = listener.block_loaded(listener.context, *bytes);
    }
}

// Appends the first fill bytes of the block; 0, or -1 with the
// diagnostic.
int append_block(const char *program, vector *bytes, size_t *fill)
{
    if (*fill > 0 && vector_push_back(bytes, *fill, block) == nullptr) {
        report_out_of_memory(program);
        return -1;
    }
    *fill = 0;
    return 0;
}

} // namespace

namespace {

int load_from(const char *program, vector *bytes, const char *path, int32_t start_offset, int32_t max_commands,
              load_listener listener, size_t block_size, bool keep_tail)
{
    // A block holds at least one command beside the bytes of a cut one.
    if (block_size < 8 || block_size > MAX_READ_BLOCK)
        block_size = READ_BLOCK;
    bool is_stdin = std::strcmp(path, "-") == 0;
    const char *name = is_stdin ? "stdin" : path;
    std::FILE *file = is_stdin ? stdin : std::fopen(path, "rb");
    if (file == nullptr) {
        report_errno(program, path);
        return -1;
    }

    // A ROM in another byte order is read in big-endian order, in which -a
    // counts; no look at the input when no command is wanted.
    std::FILE *opened = file;
    file = max_commands != 0 ? open_big_endian(opened) : opened;
    if (file == nullptr) {
        report_out_of_memory(program);
        if (!is_stdin)
            std::fclose(opened);
        return -1;
    }

    int status = 0;
    if (start_offset != 0 && std::fseek(file, start_offset, SEEK_SET) != 0 && start_offset > 0)
        status = skip_by_reading(program, file, name, static_cast<uint64_t>(start_offset));
    if (status == 0)
        status = read_commands(program, bytes, file, name, max_commands, listener, block_size, keep_tail);

    close_big_endian(file, opened);
    if (!is_stdin)
        std::fclose(opened);
    return status;
}

} // namespace

int load_file(const char *program, vector *bytes, const char *path, int32_t start_offset, int32_t max_commands,
              load_listener listener, size_t block_size)
{
    return load_from(program, bytes, path, start_offset, max_commands, listener, block_size, false);
}

int load_bytes(const char *program, vector *bytes, const char *path, int32_t start_offset)
{
    return load_from(program, bytes, path, start_offset, -1, load_listener{nullptr, nullptr}, READ_BLOCK, true);
}

int load_hex(const char *program, vector *bytes, int count, char *const *args, int32_t start_offset,
             int32_t max_commands)
{
    uint64_t limit = max_commands >= 0 ? 8 * static_cast<uint64_t>(max_commands) : UINT64_MAX;
    int64_t number = 0; // of the byte across all arguments
    size_t fill = 0;    // bytes in the block, not yet appended
    for (int i = 0; i < count; ++i) {
        for (const char *p = args[i]; *p != '\0'; p += 2) {
            int high = digit_value(p[0]);
            if (high < 0) {
                std::fprintf(stderr, "%s: invalid input data: %c\n", program, p[0]);
                return -1;
            }
            int value = high;
            if (p[1] != '\0') {
                int low = digit_value(p[1]);
                if (low < 0) {
                    std::fprintf(stderr, "%s: invalid input data: %c\n", program, p[1]);
                    return -1;
                }
                value = high * 16 + low;
            } else {
                --p; // an odd last digit makes a byte alone
            }

            if (number >= start_offset && bytes->size + fill < limit) {
                block[fill++] = static_cast<unsigned char>(value);
                if (fill == BLOCK && append_block(program, bytes, &fill) != 0)
                    return -1;
            }
            ++number;
        }
    }
    return append_block(program, bytes, &fill);
}

} // namespace tessel
