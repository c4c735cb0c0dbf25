// Mapping a segment's file: open, check, map, and let go of the mapping.
#include "main/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "main/byte_order.h"

namespace tessel {

bool map_file(const char *path, int32_t offset, mapped_file *m, const unsigned char **bytes, size_t *size)
{
    // Only a regular file is opened here: opening a named pipe would wait
    // for its writer, and closing it again would lose what it writes.
    struct stat named;
    if (std::strcmp(path, "-") == 0 || offset < 0 || stat(path, &named) != 0 || !S_ISREG(named.st_mode))
        return false;
    int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    bool fits = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == named.st_dev && st.st_ino == named.st_ino &&
                st.st_size > offset;
    void *map = fits ? mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0)
                     : MAP_FAILED;
    close(fd);
    if (map == MAP_FAILED)
        return false;
    auto length = static_cast<size_t>(st.st_size);
    const auto *start = static_cast<const unsigned char *>(map);
    if (!reads_as_is(start, length)) {
        munmap(map, length);
        return false;
    }
    m->map = map;
    m->length = length;
    *bytes = start + offset;
    *size = length - static_cast<size_t>(offset);
    return true;
}

void unmap_file(mapped_file *m)
{
    if (m->map != nullptr)
        munmap(m->map, m->length);
    *m = {};
}

} // namespace tessel
