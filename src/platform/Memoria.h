#pragma once

#include <cstddef>

// Maps in one call the memory pages of a block the caller is about to write
// whole. The system maps a large static array a page at a time as each page is
// first written, and each of those faults costs more than writing the page.
// The block's contents do not change. False where the system cannot map ahead:
// the pages are then mapped as they are written.
bool mappaPerScrivere(void* inizio, std::size_t byte);
