/*
 * Asks the kernel, in one madvise call, to map writable every page a block covers, so that later
 * writes to it cause no page faults.
 */
#include "platform/Memoria.h"

#include <cstdint>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

bool mappaPerScrivere(void* inizio, std::size_t byte) {
#if defined(MADV_POPULATE_WRITE)
    // An empty block needs no pages, so it counts as mapped.
    if (byte == 0) return true;
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the start is rounded down and the length counted from
    // there: with 4096-byte pages, start 0x1010 and 100 bytes give 0x1000 and length 0x74.
    const auto da = reinterpret_cast<std::uintptr_t>(inizio) & ~(pagina - 1);
    const auto a = reinterpret_cast<std::uintptr_t>(inizio) + byte;
    // A kernel older than 5.14 refuses the request.
    return madvise(reinterpret_cast<void*>(da), a - da, MADV_POPULATE_WRITE) == 0;
#else
    (void)inizio;
    (void)byte;
    return false;
#endif
}
