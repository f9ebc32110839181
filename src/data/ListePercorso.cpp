#include "data/ListePercorso.h"

#include "data/CampiFile.h"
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
        FileOutput out(PercorsoInCartellaDati(kNomeListePercorso));
        for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
            scriviCampi(out, Percorsi[i]);
        out.salva();
    });
}

void Module1::CaricaPercorsi() {
    try {
        FileInput in(PercorsoInCartellaDati(kNomeListePercorso));
        for (int i = kPrimoPercorso; i <= kUltimoPercorso; ++i)
            leggiCampi(in, Percorsi[i]);
    } catch (const RuntimeError& e) {
        MsgBox(kPrefissoErrore + e.description + QStringLiteral(" Liste Percorso"));
    }
}
