// Random bytes as ListePercorso.
#include "BancoLettore.h"
#include "data/ListePercorso.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    // Percorsi is the state compared after the write-back is read again.
    static BancoLettore<decltype(Module1::Percorsi)> banco(
        {[](FileOutput& out) {
             Module1::InizializzaPercorsi();
             for (int i = 1; i <= 3; ++i) {
                 Module1::Percorsi[i].Nome = QStringLiteral("Giro città %1").arg(i);
                 // The totals are 1200, 2400 and 3600 for routes 1 to 3.
                 Module1::Percorsi[i].Totale = 1200 * i;
                 // Each route gets one stretch: for i = 3, it is "Salita", 3, 600.
                 Module1::Percorsi[i].Tratti[1] = {QStringLiteral("Salita"), i, 200 * i};
             }
             Module1::ScriviPercorsi(out);
         },
         [](FileInput& in) { Module1::LeggiPercorsi(in); },
         [](FileOutput& out) { Module1::ScriviPercorsi(out); }, &Module1::Percorsi});
    return banco.esegui(dati, lunghezza);
}
