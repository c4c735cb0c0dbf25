// The two directions of tessel.texture: a picture's bytes into a C include
// file or a binary file, and a file of bytes into a picture.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text.h"
#include "main/texture_run.h"

namespace tessel {

namespace {

constexpr int FAILED = 255;

int load_palette(const char *path, png_texture *entries, texture_palette *palette)
{
    texture_error error;
    bool ia16 = false;
    if (read_png_palette(path, entries, &ia16, &error) != 0)
        return texture_failure("%s", error.message);
    *palette = {entries->bytes, entries->width * entries->height, ia16};
    return 0;
}

// The bytes as lines of sixteen, as a C initializer's lines.
void write_lines(std::FILE *file, const unsigned char *bytes, uint64_t size)
{
    char line[BYTE_LINE_ROOM];
    for (uint64_t i = 0; i < size; i += 16) {
        size_t count = size - i < 16 ? static_cast<size_t>(size - i) : 16;
        char *end = put_byte_line(line, bytes + i, count);
        std::fwrite(line, 1, static_cast<size_t>(end - line), file);
    }
}

int write_output(const texture_job &job, const png_texture &texture)
{
    std::FILE *file = std::fopen(job.out, "wb");
    if (file == nullptr)
        return texture_failure("%s: cannot write: %s", job.out, std::strerror(errno));
    // A file cut short is removed; a device or a pipe is no file to remove.
    struct stat info;
    bool regular = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    if (job.binary)
        std::fwrite(texture.bytes, 1, texture.size, file);
    else
        write_lines(file, texture.bytes, texture.size);
    bool written = std::ferror(file) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written)
        return 0;
    if (regular)
        std::remove(job.out);
    return texture_failure("%s: cannot write: %s", job.out, std::strerror(error));
}

int encode(const texture_job &job, const texture_palette *palette)
{
    png_texture texture;
    texture_error error;
    if (read_png(job.in, job.format, palette, &texture, &error) != 0)
        return texture_failure("%s", error.message);
    int status = 0;
    if (job.sized && (texture.width != job.width || texture.height != job.height))
        status = texture_failure("%s: the picture is %u x %u, not %u x %u", job.in, texture.width, texture.height,
                                 job.width, job.height);
    else
        status = write_output(job, texture);
    free_png_texture(&texture);
    return status;
}

// Reads what file holds, up to size + 1 bytes into *bytes (grown as they
// come, so that a short file of a large texture takes little memory), and
// counts the rest; the count, or -1 when reading fails.
int64_t read_file(std::FILE *file, uint64_t size, unsigned char **bytes)
{
    uint64_t capacity = 0, count = 0;
    for (;;) {
        if (count == capacity && count <= size) {
            uint64_t grown = capacity == 0 ? 4096 : capacity * 2;
            auto *more = static_cast<unsigned char *>(std::realloc(*bytes, grown));
            if (more == nullptr)
                return errno = ENOMEM, -1;
            *bytes = more;
            capacity = grown;
        }
        unsigned char scratch[4096];
        bool keep = count <= size;
        size_t room = keep ? static_cast<size_t>(capacity - count < 4096 ? capacity - count : 4096) : sizeof scratch;
        size_t got = std::fread(keep ? *bytes + count : scratch, 1, room, file);
        count += got;
        if (got < room)
            return std::ferror(file) != 0 ? -1 : static_cast<int64_t>(count);
    }
}

int read_texture_bytes(const texture_job &job, uint64_t size, unsigned char **bytes)
{
    std::FILE *file = std::fopen(job.in, "rb");
    if (file == nullptr)
        return texture_failure("%s: cannot read: %s", job.in, std::strerror(errno));
    int64_t count = read_file(file, size, bytes);
    int error = errno;
    std::fclose(file);
    if (count < 0)
        return texture_failure("%s: cannot read: %s", job.in, std::strerror(error));
    if (static_cast<uint64_t>(count) != size)
        return texture_failure("%s: %lld bytes, not the %llu of a %u x %u %s texture", job.in,
                               static_cast<long long>(count), static_cast<unsigned long long>(size), job.width,
                               job.height, texture_format_name(job.format));
    return 0;
}

int decode(const texture_job &job, const texture_palette *palette)
{
    // A picture that cannot be written is refused before its bytes are read.
    if (!picture_fits(job.width, job.height))
        return texture_failure(
            "%s: a picture of %u x %u pixels: each side must be 1 to %u, and the pixels at most %llu", job.out,
            job.width, job.height, MAX_PICTURE_SIDE, static_cast<unsigned long long>(MAX_PICTURE_PIXELS));
    uint64_t size = texture_byte_size(job.format, job.width, job.height);
    unsigned char *bytes = nullptr;
    int status = read_texture_bytes(job, size, &bytes);
    texture_error error;
    if (status == 0 && write_png(job.out, job.format, job.width, job.height, bytes, palette, &error) != 0)
        status = texture_failure("%s", error.message);
    std::free(bytes);
    return status;
}

} // namespace

int run_texture_job(const texture_job &job)
{
    png_texture entries{};
    texture_palette palette{};
    if (job.palette != nullptr && load_palette(job.palette, &entries, &palette) != 0)
        return FAILED;
    const texture_palette *given = job.palette != nullptr ? &palette : nullptr;
    int status = job.encode ? encode(job, given) : decode(job, given);
    free_png_texture(&entries);
    return status;
}

} // namespace tessel
