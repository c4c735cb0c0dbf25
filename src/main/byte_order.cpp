// The byte orders of ROM images: the header word that tells them, the
// conversion of 4-byte units, and the stream that reads a ROM in
// big-endian order. Such a ROM is read in whole units (a final partial
// unit is dropped); an offset that is not a multiple of 4 converts the
// unit it falls in and drops the bytes before it.
#include "main/byte_order.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tessel {

namespace {

constexpr unsigned char BYTE_SWAPPED_HEADER[4] = {0x37, 0x80, 0x40, 0x12};
constexpr unsigned char LITTLE_ENDIAN_HEADER[4] = {0x40, 0x12, 0x37, 0x80};

enum class rom_order {
    as_is,         // a big-endian ROM (80 37 12 40), or no ROM at all
    byte_swapped,  // 37 80 40 12: the two bytes of every halfword swapped
    little_endian, // 40 12 37 80: the four bytes of every word reversed
};

// The order of an input that begins with the count bytes at start.
rom_order rom_order_of(const unsigned char *start, size_t count)
{
    if (count >= 4 && std::memcmp(start, BYTE_SWAPPED_HEADER, 4) == 0)
        return rom_order::byte_swapped;
    if (count >= 4 && std::memcmp(start, LITTLE_ENDIAN_HEADER, 4) == 0)
        return rom_order::little_endian;
    return rom_order::as_is;
}

// Puts count bytes, whole 4-byte units of a ROM in the given order, into
// big-endian order in place.
void to_big_endian(rom_order order, unsigned char *units, size_t count)
{
    if (order == rom_order::as_is)
        return;
    for (size_t i = 0; i + 4 <= count; i += 4) {
        uint32_t unit;
        std::memcpy(&unit, units + i, 4);
        // Reversing the word's bytes, or swapping each neighbouring pair,
        // moves the same bytes in memory on any host.
        if (order == rom_order::little_endian)
            unit = __builtin_bswap32(unit);
        else
            unit = (unit & 0x00FF00FFu) << 8 | (unit >> 8 & 0x00FF00FFu);
        std::memcpy(units + i, &unit, 4);
    }
}

// The size of the stream's buffer, and so of its reads from the input.
constexpr size_t STREAM_BUFFER = 1 << 17;

// A stream over an input. The unit read last, already converted, holds
// bytes from next to end that are still to be given.
struct reader {
    std::FILE *file;
    rom_order order;
    bool seekable;
    unsigned char unit[4];
    size_t next, end;
    size_t drop;      // bytes to drop of the unit after a seek
    int64_t position; // of the next byte given, in big-endian order
    char buffer[STREAM_BUFFER];
};

// Reads one unit into the reader, converted; false at the end of the
// input or on a read error.
bool read_unit(reader *r)
{
    r->next = r->end = 0;
    if (std::fread(r->unit, 1, 4, r->file) != 4)
        return false;
    to_big_endian(r->order, r->unit, 4);
    r->end = 4;
    return true;
}

size_t give_unit(reader *r, char *buf, size_t size)
{
    size_t n = r->end - r->next < size ? r->end - r->next : size;
    std::memcpy(buf, r->unit + r->next, n);
    r->next += n;
    return n;
}

ssize_t read_stream(void *cookie, char *buf, size_t size)
{
    auto *r = static_cast<reader *>(cookie);
    if (r->drop > 0 && read_unit(r))
        r->next = r->drop;
    r->drop = 0;
    size_t done = give_unit(r, buf, size);
    if (r->order == rom_order::as_is) {
        done += std::fread(buf + done, 1, size - done, r->file);
    } else {
        // Whole units straight into buf, then the start of one more.
        size_t whole = (size - done) & ~size_t{3};
        size_t got = std::fread(buf + done, 1, whole, r->file);
        to_big_endian(r->order, reinterpret_cast<unsigned char *>(buf + done), got & ~size_t{3});
        done += got & ~size_t{3};
        if (got == whole && done < size && read_unit(r))
            done += give_unit(r, buf + done, size - done);
    }
    if (std::ferror(r->file))
        return -1;
    r->position += static_cast<int64_t>(done);
    return static_cast<ssize_t>(done);
}

// Seeks in big-endian order: to the unit that holds the byte, whose bytes
// before it the next read drops. A pipe cannot seek.
int seek_stream(void *cookie, off64_t *offset, int whence)
{
    auto *r = static_cast<reader *>(cookie);
    if (!r->seekable) {
        errno = ESPIPE;
        return -1;
    }
    int64_t target = whence == SEEK_SET ? *offset : whence == SEEK_CUR ? r->position + *offset : -1;
    if (target < 0) {
        errno = EINVAL;
        return -1;
    }
    if (fseeko(r->file, static_cast<off_t>(target & ~int64_t{3}), SEEK_SET) != 0)
        return -1;
    r->next = r->end = 0;
    r->drop = static_cast<size_t>(target & 3);
    r->position = target;
    *offset = target;
    return 0;
}

int close_stream(void *cookie)
{
    std::free(cookie);
    return 0;
}

} // namespace

bool reads_as_is(const unsigned char *start, size_t count) { return rom_order_of(start, count) == rom_order::as_is; }

std::FILE *open_big_endian(std::FILE *file)
{
    // Only an input at its start can begin with a header; a pipe is.
    off_t at = ftello(file);
    if (at > 0)
        return file;
    bool seekable = at == 0;
    unsigned char start[4];
    size_t got = std::fread(start, 1, sizeof start, file);
    rom_order order = rom_order_of(start, got);
    if (std::ferror(file)) {
        // Left to the reads of the input, which meet the error again.
        std::clearerr(file);
        order = rom_order::as_is;
    }
    if (order == rom_order::as_is && (got == 0 || (seekable && fseeko(file, 0, SEEK_SET) == 0)))
        return file;

    // A ROM to convert, or the start of a pipe to give back.
    auto *r = static_cast<reader *>(std::malloc(sizeof(reader)));
    if (r == nullptr)
        return nullptr;
    r->file = file;
    r->order = order;
    r->seekable = seekable && order != rom_order::as_is;
    std::memcpy(r->unit, start, got);
    r->next = 0;
    r->end = got;
    r->drop = 0;
    r->position = 0;
    to_big_endian(order, r->unit, got);
    std::FILE *input = fopencookie(r, "rb", cookie_io_functions_t{read_stream, nullptr, seek_stream, close_stream});
    if (input == nullptr) {
        std::free(r);
        return nullptr;
    }
    std::setvbuf(input, r->buffer, _IOFBF, sizeof r->buffer);
    return input;
}

void close_big_endian(std::FILE *input, std::FILE *file)
{
    if (input != file)
        std::fclose(input);
}

} // namespace tessel
