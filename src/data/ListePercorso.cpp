/*
 * Keeps the route slots 1 to 200 of Module1::Percorsi and moves them to and from the ListePercorso
 * file in the data folder. Each route is read with leggiCampi and written with scriviCampi. Saving
 * runs under conSegnalazione and returns whether it completed. Loading runs under
 * conSegnalazioneSenzaNumero with a report tail, then passes the path and the failure flag to
 * RegistraLettura.
 */
#include "data/ListePercorso.h"

#include "data/CampiFile.h"
#include "data/FileLettiConErrore.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"
#include "platform/Memoria.h"

namespace {

const QString kNomeListePercorso = QStringLiteral("ListePercorso");
// Passed to conSegnalazioneSenzaNumero by both reading paths.
const QString kCodaRapportoPercorsi = QStringLiteral(" Liste Percorso"); // ends a reading's report
constexpr int kPrimoPercorso = 1;
constexpr int kUltimoPercorso = 200;
constexpr int kPrimoTratto = 1;
constexpr int kUltimoTratto = 20;

void azzera(DescrizionePercorso& percorso) {
    percorso.Nome.clear();
    percorso.Totale = 0;
    for (int j = kPrimoTratto; j <= kUltimoTratto; ++j)
        percorso.Tratti[j] = TrattoPercorso{};
}

void percorsiDa(FileInput& in) {
    for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
        leggiCampi(in, Module1::Percorsi[i]);
}

} // namespace

void Module1::InizializzaPercorsi() {
    // Two hundred routes make a static array of 140 KB that this loop writes whole.
    mappaPerScrivere(&Percorsi, sizeof Percorsi);
    conSegnalazione(vb::kPrefissoErrore, [] {
        for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
            azzera(Percorsi[i]);
    });
}

void Module1::AzzeraPercorso(int16_t slot) {
    conSegnalazione(vb::kPrefissoErrore, [slot] { azzera(Percorsi[slot]); });
}

void Module1::ScriviPercorsi(FileOutput& out) {
    for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
        scriviCampi(out, Percorsi[i]);
}

bool Module1::SalvaPercorsi() {
    return conSegnalazione(vb::kPrefissoErrore, [] {
        const QString percorso = PercorsoInCartellaDati(kNomeListePercorso);
        ConservaSeGuasto(percorso);
        FileOutput out(percorso);
        ScriviPercorsi(out);
        // If writing any route throws, salva is never reached.
        out.salva();
    });
}

void Module1::CaricaPercorsi() {
    // Declared outside the lambda so that RegistraLettura gets the path even after a failure. It
    // stays empty when PercorsoInCartellaDati raises error 76.
    QString percorso;
    const bool letto = conSegnalazioneSenzaNumero(kCodaRapportoPercorsi, [&] {
        percorso = PercorsoInCartellaDati(kNomeListePercorso);
        FileInput in(percorso);
        percorsiDa(in);
    });
    // The second argument is true when the reading failed.
    RegistraLettura(percorso, !letto);
}

void Module1::LeggiPercorsi(FileInput& file) {
    // The success flag is discarded; this path records no reading.
    conSegnalazioneSenzaNumero(kCodaRapportoPercorsi, [&] { percorsiDa(file); });
}
