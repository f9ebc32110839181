#include "data/CalendarioGare.h"

#include "data/FileLettiConErrore.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

const QString kNomeCalendario = QStringLiteral("CalendarioGare");

void scrivi(FileOutput& out, const GaraCalendario& gara) {
    out.scriviInteger(gara.Numero);
    out.scriviInteger(gara.Giorno);
    out.scriviInteger(gara.Mese);
    out.scriviInteger(gara.Anno);
    out.scriviStringa(gara.Nome);
    out.scriviStringa(gara.Localita);
    out.scriviInteger(gara.Km);
    out.scriviInteger(gara.Metri);
    out.scriviLong(gara.Partecipanti);
    out.scriviLong(gara.Risultato);
    out.scriviInteger(gara.Ore);
    out.scriviInteger(gara.Minuti);
    out.scriviInteger(gara.Secondi);
    out.scriviStringa(gara.Categoria);
    out.scriviLong(gara.RisultatoCat);
}

void leggi(FileInput& in, GaraCalendario& gara) {
    gara.Numero = in.leggiInteger();
    gara.Giorno = in.leggiInteger();
    gara.Mese = in.leggiInteger();
    gara.Anno = in.leggiInteger();
    gara.Nome = in.leggiStringa();
    gara.Localita = in.leggiStringa();
    gara.Km = in.leggiInteger();
    gara.Metri = in.leggiInteger();
    gara.Partecipanti = in.leggiLong();
    gara.Risultato = in.leggiLong();
    gara.Ore = in.leggiInteger();
    gara.Minuti = in.leggiInteger();
    gara.Secondi = in.leggiInteger();
    gara.Categoria = in.leggiStringa();
    gara.RisultatoCat = in.leggiLong();
}

} // namespace

void Module1::InizializzaCalendarioGare() {
    conSegnalazione(kPrefissoErrore, [] {
        for (int i = kPrimaGara; i <= kUltimaGara; ++i) {
            GaraCalendario gara;
            gara.Numero = static_cast<int16_t>(i);
            Gare[i] = gara;
        }
    });
}

void Module1::CaricaCalendarioGare() {
    QString percorso;
    try {
        percorso = PercorsoInCartellaDati(kNomeCalendario);
        FileInput in(percorso);
        for (int i = kPrimaGara; i <= kUltimaGara; ++i)
            leggi(in, Gare[i]);
        RegistraLettura(percorso, false);
    } catch (const RuntimeError& e) {
        RegistraLettura(percorso, true);
        MsgBox(kPrefissoErrore + e.description + QStringLiteral(" Calendario Gare"));
    }
}

bool Module1::SalvaCalendarioGare() {
    return conSegnalazione(kPrefissoErrore, [] {
        const QString percorso = PercorsoInCartellaDati(kNomeCalendario);
        ConservaSeGuasto(percorso);
        FileOutput out(percorso);
        for (int i = kPrimaGara; i <= kUltimaGara; ++i)
            scrivi(out, Gare[i]);
        out.salva();
    });
}
