#include "data/CalendarioGare.h"

#include "data/CampiFile.h"
#include "data/Module1.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

const QString kNomeCalendario = QStringLiteral("CalendarioGare");

void gareDa(FileInput& in) {
    for (int i = Module1::kPrimaGara; i <= Module1::kUltimaGara; ++i)
        leggiCampi(in, Module1::Gare[i]);
}

template <class Corpo> void conRapportoCalendario(Corpo&& corpo) {
    try {
        corpo();
    } catch (const RuntimeError& e) {
        MsgBox(kPrefissoErrore + e.description + QStringLiteral(" Calendario Gare"));
    }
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
    conRapportoCalendario([] {
        FileInput in(PercorsoInCartellaDati(kNomeCalendario));
        gareDa(in);
    });
}

void Module1::LeggiCalendarioGare(FileInput& file) {
    conRapportoCalendario([&] { gareDa(file); });
}

void Module1::ScriviCalendarioGare(FileOutput& out) {
    for (int i = kPrimaGara; i <= kUltimaGara; ++i)
        scriviCampi(out, Gare[i]);
}

bool Module1::SalvaCalendarioGare() {
    return conSegnalazione(kPrefissoErrore, [] {
        FileOutput out(PercorsoInCartellaDati(kNomeCalendario));
        ScriviCalendarioGare(out);
        out.salva();
    });
}
