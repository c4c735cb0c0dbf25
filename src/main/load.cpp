// Input loading. Files are read in large blocks; the result is the same as
// reading one 8-byte command at a time: at most max_commands whole
// commands, a trailing partial command dropped.
#include "main/load.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "main/options.h"

namespace tessel {

namespace {

constexpr size_t BLOCK = 1 << 16;

void report_errno(const char *name) { std::fprintf(stderr, "%s: %s: %s\n", PROGRAM_NAME, std::strerror(errno), name); }

void report_out_of_memory() { std::fprintf(stderr, "%s: out of memory\n", PROGRAM_NAME); }

// Skips count bytes by reading them; the end of the input ends it quietly.
int skip_by_reading(std::FILE *file, const char *name, uint64_t count)
{
    static unsigned char scratch[BLOCK];
    while (count > 0) {
        size_t want = count < BLOCK ? static_cast<size_t>(count) : BLOCK;
        size_t got = std::fread(scratch, 1, want, file);
        count -= got;
        if (got < want) {
            if (std::ferror(file)) {
                report_errno(name);
                return -1;
            }
            break;
        }
    }
    return 0;
}

int read_commands(vector *bytes, std::FILE *file, const char *name, int32_t max_commands)
{
    // Bytes of a command that a block cut in two wait here for the rest.
    unsigned char block[BLOCK];
    size_t pending = 0;
    for (;;) {
        uint64_t room = BLOCK;
        if (max_commands >= 0) {
            uint64_t wanted = 8 * static_cast<uint64_t>(max_commands);
            if (bytes->size >= wanted)
                return 0;
            if (wanted - bytes->size < room)
                room = wanted - bytes->size;
        }
        size_t request = static_cast<size_t>(room) - pending;
        size_t got = std::fread(block + pending, 1, request, file);
        size_t have = pending + got;
        size_t whole = have & ~size_t{7};
        if (whole > 0 && vector_push_back(bytes, whole, block) == nullptr) {
            report_out_of_memory();
            return -1;
        }
        pending = have - whole;
        std::memmove(block, block + whole, pending);
        if (got < request) {
            if (std::ferror(file)) {
                report_errno(name);
                return -1;
            }
            return 0; // the end of the input
        }
    }
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

int load_file(vector *bytes, const char *path, int32_t start_offset, int32_t max_commands)
{
    bool is_stdin = std::strcmp(path, "-") == 0;
    const char *name = is_stdin ? "stdin" : path;
    std::FILE *file = is_stdin ? stdin : std::fopen(path, "rb");
    if (file == nullptr) {
        report_errno(path);
        return -1;
    }

    int status = 0;
    if (start_offset != 0 && std::fseek(file, start_offset, SEEK_SET) != 0 && start_offset > 0)
        status = skip_by_reading(file, name, static_cast<uint64_t>(start_offset));
    if (status == 0)
        status = read_commands(bytes, file, name, max_commands);

    if (!is_stdin)
        std::fclose(file);
    return status;
}

int load_hex(vector *bytes, int count, char *const *args, int32_t start_offset, int32_t max_commands)
{
    int64_t number = 0; // of the byte across all arguments
    for (int i = 0; i < count; ++i) {
        for (const char *p = args[i]; *p != '\0'; p += 2) {
            int high = hex_digit(p[0]);
            if (high < 0) {
                std::fprintf(stderr, "%s: invalid input data: %c\n", PROGRAM_NAME, p[0]);
                return -1;
            }
            int value = high;
            if (p[1] != '\0') {
                int low = hex_digit(p[1]);
                if (low < 0) {
                    std::fprintf(stderr, "%s: invalid input data: %c\n", PROGRAM_NAME, p[1]);
                    return -1;
                }
                value = high * 16 + low;
            } else {
                --p; // an odd last digit makes a byte alone
            }

            bool room = max_commands < 0 || bytes->size / 8 < static_cast<uint64_t>(max_commands);
            if (number >= start_offset && room) {
                unsigned char byte = static_cast<unsigned char>(value);
                if (vector_push_back(bytes, 1, &byte) == nullptr) {
                    std::fprintf(stderr, "%s: out of memory\n", PROGRAM_NAME);
                    return -1;
                }
            }
            ++number;
        }
    }
    return 0;
}

} // namespace tessel
