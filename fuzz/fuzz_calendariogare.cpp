// Random bytes as CalendarioGare.
#include "BancoLettore.h"
#include "data/CalendarioGare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    // Being static, the bench and its sound file are built once per process. Gare is the state
    // compared after the write-back is read again.
    static BancoLettore<decltype(Module1::Gare)> banco(
        {[](FileOutput& out) {
             // The calendar is reset first, so only races 1 to 3 are set and the rest keep their
             // initial values.
             Module1::InizializzaCalendarioGare();
             for (int i = 1; i <= 3; ++i) {
                 Module1::Gare[i].Giorno = static_cast<int16_t>(i);
                 // "città" puts a non-ASCII letter into the sound file.
                 Module1::Gare[i].Nome = QStringLiteral("Maratona città %1").arg(i);
                 Module1::Gare[i].Partecipanti = 950 * i;
             }
             Module1::ScriviCalendarioGare(out);
         },
         [](FileInput& in) { Module1::LeggiCalendarioGare(in); },
         [](FileOutput& out) { Module1::ScriviCalendarioGare(out); }, &Module1::Gare});
    return banco.esegui(dati, lunghezza);
}
