#include "data/CalendarioGare.h"

#include "data/CampiFile.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

const QString kNomeCalendario = QStringLiteral("CalendarioGare");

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
    try {
        FileInput in(PercorsoInCartellaDati(kNomeCalendario));
        for (int i = kPrimaGara; i <= kUltimaGara; ++i)
            leggiCampi(in, Gare[i]);
    } catch (const RuntimeError& e) {
        MsgBox(kPrefissoErrore + e.description + QStringLiteral(" Calendario Gare"));
    }
}

bool Module1::SalvaCalendarioGare() {
    return conSegnalazione(kPrefissoErrore, [] {
        FileOutput out(PercorsoInCartellaDati(kNomeCalendario));
        for (int i = kPrimaGara; i <= kUltimaGara; ++i)
            scriviCampi(out, Gare[i]);
        out.salva();
    });
}
