#include "platform/Guida.h"

#include <cstdio>

namespace {
// Without a user interface there is no help window: the request is written to
// standard error and fails.
class GuidaSuConsole : public GuidaService {
public:
    bool winHelp(const QString& fileGuida, int comando, std::uint32_t) override {
        std::fprintf(stderr, "Guida non disponibile: %s (comando %d)\n", qPrintable(fileGuida),
                     comando);
        return false;
    }
};
} // namespace

template <> GuidaService* Servizio<GuidaService>::predefinito() {
    static GuidaSuConsole console;
    return &console;
}

bool WinHelp(const QString& fileGuida, int comando, std::uint32_t dati) {
    return ServizioGuida::attuale().winHelp(fileGuida, comando, dati);
}
