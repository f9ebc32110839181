// Random bytes as nometab: the one line is all random.
#include "BancoLettore.h"
#include "data/Tabella.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static BancoLettore banco({QStringLiteral("nometab"),
                               {},
                               [](const QString&) { Module1::CaricaNomeTabella(); },
                               [](const QString&) { return Module1::SalvaNomeTabella(); }});
    return banco.esegui(dati, lunghezza);
}
