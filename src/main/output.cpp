// The output buffer behind the listing.
#include "main/output.h"

#include <cerrno>
#include <cstdlib>

namespace tessel {

namespace {

void write_out(output *out)
{
    if (out->used == 0)
        return;
    errno = 0;
    if (std::fwrite(out->data, 1, out->used, out->file) != out->used && out->error == 0)
        out->error = errno != 0 ? errno : EIO;
    out->used = 0;
}

} // namespace

bool output_open(output *out, std::FILE *file, size_t capacity)
{
    out->file = file;
    out->data = static_cast<char *>(std::malloc(capacity));
    out->used = 0;
    out->capacity = capacity;
    out->error = 0;
    return out->data != nullptr;
}

char *output_reserve(output *out, size_t n)
{
    if (out->capacity - out->used < n)
        write_out(out);
    return out->data + out->used;
}

int output_close(output *out)
{
    write_out(out);
    errno = 0;
    if (std::fflush(out->file) != 0 && out->error == 0)
        out->error = errno != 0 ? errno : EIO;
    std::free(out->data);
    out->data = nullptr;
    return out->error;
}

} // namespace tessel
