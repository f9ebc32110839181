#include "platform/FileCursore.h"
#include "platform/RuntimeError.h"

#include <cstddef>
#include <cstdint>

// A cursor file of random bytes is refused with error 380 or read, never more.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    try {
        analizzaCursore(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(dimensione)));
    } catch (const RuntimeError&) {
    }
    return 0;
}
