// Random bytes as a training table file.
#include "BancoLettore.h"
#include "data/Tabella.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    // The whole table is the state compared after the write-back is read again.
    static BancoLettore<TabellaAllenamento> banco(
        {[](FileOutput& out) {
             Module1::InizializzaTabella();
             for (int r = 1; r <= 31; ++r) {
                 // The Km values run from 3 to 93 in steps of 3.
                 Module1::Tabella.Righe[r].Km = static_cast<int16_t>(r * 3);
                 // Every row's pace carries the non-ASCII "più" and "€".
                 Module1::Tabella.Righe[r].Andatura = QStringLiteral("Lento più €");
             }
             Module1::ScriviTabella(out);
         },
         [](FileInput& in) { Module1::LeggiTabella(in); },
         [](FileOutput& out) { Module1::ScriviTabella(out); }, &Module1::Tabella});
    return banco.esegui(dati, lunghezza);
}
