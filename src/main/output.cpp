// The output buffer behind the listing.
#include "main/output.h"

#include "main/huge_pages.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tessel {

namespace {

void write_out(output *out)
{
    if (out->used == 0)
        return;
    // Cleared first so that a failure that leaves errno alone is recorded as EIO, not as a stale
    // value.
    errno = 0;
    if (std::fwrite(out->data, 1, out->used, out->file) != out->used && out->error == 0)
        out->error = errno != 0 ? errno : EIO;
    // Emptied even after a failed write: that text is dropped, and the first error stays for
    // output_close to return.
    out->used = 0;
}

} // namespace

bool output_open(output *out, std::FILE *file, size_t capacity, size_t block)
{
    out->file = file;
    out->data = static_cast<char *>(std::malloc(capacity));
    if (out->data != nullptr)
        advise_huge_pages(out->data, capacity);
    out->used = 0;
    out->capacity = capacity;
    // With block no larger than capacity, n bytes fit after output_reserve's check, provided n is
    // at most capacity.
    out->block = block < capacity ? block : capacity;
    out->holding = false;
    out->error = 0;
    return out->data != nullptr;
}

char *output_reserve(output *out, size_t n)
{
    // Writing at the block size keeps the buffer's busy part small.
    if (!out->holding && out->used + n > out->block)
        write_out(out);
    return out->data + out->used;
}

void output_append(output *out, const char *text, size_t length)
{
    // With a block of 131072, text of 8192 bytes or more skips the buffer, which goes out first to
    // keep the order.
    if (!out->holding && length >= out->block / 16) {
        write_out(out);
        errno = 0;
        if (std::fwrite(text, 1, length, out->file) != length && out->error == 0)
            out->error = errno != 0 ? errno : EIO;
        return;
    }
    while (length > 0) {
        // More than one piece arises only while holding, since longer text was written directly
        // above.
        size_t piece = length < out->block ? length : out->block;
        char *p = output_reserve(out, piece);
        std::memcpy(p, text, piece);
        output_commit(out, p + piece);
        text += piece;
        length -= piece;
    }
}

int output_close(output *out)
{
    write_out(out);
    errno = 0;
    if (std::fflush(out->file) != 0 && out->error == 0)
        out->error = errno != 0 ? errno : EIO;
    // Leaves error untouched, so it can still be returned.
    output_discard(out);
    return out->error;
}

void output_discard(output *out)
{
    std::free(out->data);
    out->data = nullptr;
    out->used = 0;
}

} // namespace tessel
