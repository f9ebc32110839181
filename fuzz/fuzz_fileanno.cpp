// Random bytes as a diary file.
#include "BancoLettore.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    // A year takes too long to write back for every input: the reader alone.
    static BancoLettore banco({QStringLiteral("fuzz.vrl"),
                               [](const QString& percorso) {
                                   Module1::InizializzaAnno();
                                   Module1::SalvaFileAnno(percorso);
                               },
                               [](const QString& percorso) { Module1::CaricaFileAnno(percorso); },
                               {}});
    return banco.esegui(dati, lunghezza);
}
