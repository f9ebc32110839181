// Random bytes as a training table file.
#include "BancoLettore.h"
#include "data/Tabella.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static BancoLettore banco(
        {QStringLiteral("fuzz.tab"),
         [](const QString& percorso) {
             Module1::InizializzaTabella();
             for (int r = 1; r <= 31; ++r) {
                 Module1::Tabella.Righe[r].Km = static_cast<int16_t>(r * 3);
                 Module1::Tabella.Righe[r].Andatura = QStringLiteral("Lento più €");
             }
             Module1::SalvaTabella(percorso);
         },
         [](const QString& percorso) { Module1::CaricaTabella(percorso); },
         [](const QString& percorso) { return Module1::SalvaTabella(percorso); }});
    return banco.esegui(dati, lunghezza);
}
