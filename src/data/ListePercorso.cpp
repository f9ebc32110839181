#include "data/ListePercorso.h"

#include "data/FileLettiConErrore.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

const QString kNomeListePercorso = QStringLiteral("ListePercorso");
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

void scrivi(FileOutput& out, const DescrizionePercorso& percorso) {
    out.scriviStringa(percorso.Nome);
    out.scriviLong(percorso.Totale);
    for (int j = kPrimoTratto; j <= kUltimoTratto; ++j) {
        const TrattoPercorso& tratto = percorso.Tratti[j];
        out.scriviStringa(tratto.Descrizione);
        out.scriviLong(tratto.Km);
        out.scriviLong(tratto.Metri);
    }
}

void leggi(FileInput& in, DescrizionePercorso& percorso) {
    percorso.Nome = in.leggiStringa();
    percorso.Totale = in.leggiLong();
    for (int j = kPrimoTratto; j <= kUltimoTratto; ++j) {
        TrattoPercorso& tratto = percorso.Tratti[j];
        tratto.Descrizione = in.leggiStringa();
        tratto.Km = in.leggiLong();
        tratto.Metri = in.leggiLong();
    }
}

} // namespace

void Module1::InizializzaPercorsi() {
    conSegnalazione(kPrefissoErrore, [] {
        for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
            azzera(Percorsi[i]);
    });
}

void Module1::AzzeraPercorso(int16_t slot) {
    conSegnalazione(kPrefissoErrore, [slot] { azzera(Percorsi[slot]); });
}

bool Module1::SalvaPercorsi() {
    return conSegnalazione(kPrefissoErrore, [] {
        const QString percorso = PercorsoInCartellaDati(kNomeListePercorso);
        ConservaSeGuasto(percorso);
        FileOutput out(percorso);
        for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
            scrivi(out, Percorsi[i]);
        out.salva();
    });
}

void Module1::CaricaPercorsi() {
    QString percorso;
    try {
        percorso = PercorsoInCartellaDati(kNomeListePercorso);
        FileInput in(percorso);
        for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
            leggi(in, Percorsi[i]);
        RegistraLettura(percorso, false);
    } catch (const RuntimeError& e) {
        RegistraLettura(percorso, true);
        MsgBox(kPrefissoErrore + e.description + QStringLiteral(" Liste Percorso"));
    }
}
