// Large buffers in huge pages where the system offers them: one fault
// fills 2 MiB, where 4 KiB pages take 512 faults, and several threads
// faulting at once wait on each other in the kernel.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace tessel {

// Asks for huge pages for the whole 2 MiB pages inside [begin, begin +
// size); nothing changes where the system does not have them.
inline void advise_huge_pages(void *begin, size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;
    auto first = (reinterpret_cast<uintptr_t>(begin) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    auto last = (reinterpret_cast<uintptr_t>(begin) + size) & ~(HUGE_PAGE - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)size;
#endif
}

} // namespace tessel
