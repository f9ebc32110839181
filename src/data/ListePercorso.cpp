#include "ListePercorso.h"

#include "FileSequenziale.h"
#include "GestioneErrori.h"
#include "Module1.h"

namespace {

const QString NOME_LISTE_PERCORSO = QStringLiteral("ListePercorso");
constexpr int PRIMO_PERCORSO = 1;
constexpr int ULTIMO_PERCORSO = 200;
constexpr int PRIMO_TRATTO = 1;
constexpr int ULTIMO_TRATTO = 20;

void azzera(DescrizionePercorso& percorso) {
    percorso.Nome.clear();
    percorso.Totale = 0;
    for (int j = PRIMO_TRATTO; j <= ULTIMO_TRATTO; ++j)
        percorso.Tratti[j] = TrattoPercorso{};
}

void scrivi(FileOutput& out, const DescrizionePercorso& percorso) {
    out.scriviStringa(percorso.Nome);
    out.scriviLong(percorso.Totale);
    for (int j = PRIMO_TRATTO; j <= ULTIMO_TRATTO; ++j) {
        const TrattoPercorso& tratto = percorso.Tratti[j];
        out.scriviStringa(tratto.Descrizione);
        out.scriviLong(tratto.Km);
        out.scriviLong(tratto.Metri);
    }
}

void leggi(FileInput& in, DescrizionePercorso& percorso) {
    percorso.Nome = in.leggiStringa();
    percorso.Totale = in.leggiLong();
    for (int j = PRIMO_TRATTO; j <= ULTIMO_TRATTO; ++j) {
        TrattoPercorso& tratto = percorso.Tratti[j];
        tratto.Descrizione = in.leggiStringa();
        tratto.Km = in.leggiLong();
        tratto.Metri = in.leggiLong();
    }
}

} // namespace

void Module1::InizializzaPercorsi() {
    conSegnalazione(PREFISSO_ERRORE, [] {
        for (int i = PRIMO_PERCORSO; i <= ULTIMO_PERCORSO; ++i)
            azzera(Percorsi[i]);
    });
}

void Module1::AzzeraPercorso(int16_t slot) {
    conSegnalazione(PREFISSO_ERRORE, [slot] { azzera(Percorsi[slot]); });
}

bool Module1::SalvaPercorsi() {
    return conSegnalazione(PREFISSO_ERRORE, [] {
        FileOutput out(PercorsoInCartellaDati(NOME_LISTE_PERCORSO));
        for (int i = PRIMO_PERCORSO; i <= ULTIMO_PERCORSO; ++i)
            scrivi(out, Percorsi[i]);
        out.salva();
    });
}

void Module1::CaricaPercorsi() {
    try {
        FileInput in(PercorsoInCartellaDati(NOME_LISTE_PERCORSO));
        for (int i = PRIMO_PERCORSO; i <= ULTIMO_PERCORSO; ++i)
            leggi(in, Percorsi[i]);
    } catch (const RuntimeError& e) {
        MsgBox(PREFISSO_ERRORE + e.description + QStringLiteral(" Liste Percorso"));
    }
}
