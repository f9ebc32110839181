/*
 * Keeps the races of the calendar in Module1::Gare and moves them to and from the CalendarioGare
 * file in the data folder, one field at a time through the campi list. A load records through
 * RegistraLettura whether it failed. A save first calls ConservaSeGuasto, so a file read with an
 * error is copied before being replaced.
 */
#include "data/CalendarioGare.h"

#include "data/CampiFile.h"
#include "data/FileLettiConErrore.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

const QString kNomeCalendario = QStringLiteral("CalendarioGare");
const QString kCodaRapportoCalendario =
    QStringLiteral(" Calendario Gare"); // ends a reading's report

void gareDa(FileInput& in) {
    for (int i = Module1::kPrimaGara; i <= Module1::kUltimaGara; ++i)
        leggiCampi(in, Module1::Gare[i]);
}

} // namespace

void Module1::InizializzaCalendarioGare() {
    conSegnalazione(vb::kPrefissoErrore, [] {
        for (int i = kPrimaGara; i <= kUltimaGara; ++i) {
            GaraCalendario gara;
            gara.Numero = static_cast<int16_t>(i);
            Gare[i] = gara;
        }
    });
}

void Module1::CaricaCalendarioGare() {
    QString percorso;
    // percorso is set inside the guarded block. If building the path fails, it stays empty and
    // RegistraLettura records nothing.
    const bool letto = conSegnalazioneSenzaNumero(kCodaRapportoCalendario, [&] {
        percorso = PercorsoInCartellaDati(kNomeCalendario);
        FileInput in(percorso);
        gareDa(in);
    });
    RegistraLettura(percorso, !letto);
}

void Module1::LeggiCalendarioGare(FileInput& file) {
    conSegnalazioneSenzaNumero(kCodaRapportoCalendario, [&] { gareDa(file); });
}

void Module1::ScriviCalendarioGare(FileOutput& out) {
    for (int i = kPrimaGara; i <= kUltimaGara; ++i)
        scriviCampi(out, Gare[i]);
}

bool Module1::SalvaCalendarioGare() {
    return conSegnalazione(vb::kPrefissoErrore, [] {
        const QString percorso = PercorsoInCartellaDati(kNomeCalendario);
        ConservaSeGuasto(percorso);
        FileOutput out(percorso);
        ScriviCalendarioGare(out);
        out.salva();
    });
}
