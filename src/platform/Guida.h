#pragma once

#include "platform/Servizio.h"

#include <QString>
#include <cstdint>

// Commands of the help engine, with the numbers the program passes.
namespace vb {
constexpr int HelpTab = 15;         // the help window on its contents
constexpr int HelpPartialKey = 261; // the keyword search, with an empty keyword
} // namespace vb

class GuidaService {
public:
    virtual ~GuidaService() = default;
    // Shows the help file as the command asks. "dati" is the 32-bit value the
    // program hands over with the command (always 0: the default tab, an empty
    // keyword). False when the help cannot be shown; the engine itself has then
    // told the user why.
    virtual bool winHelp(const QString& fileGuida, int comando, std::uint32_t dati) = 0;
};

using ServizioGuida = Servizio<GuidaService>;

bool WinHelp(const QString& fileGuida, int comando, std::uint32_t dati = 0);
