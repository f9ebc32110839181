#include "mainwindow/frmMain.h"

#include "data/CalendarioGare.h"
#include "data/Module1.h"
#include "data/TestiMisure.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"

using namespace Module1;

namespace {

// The eight captions from top to bottom, then the eight values in the same order.
std::array<Label*, 16> controlliGara(frmMain& f) {
    return {&f.pctCalGara,      &f.pctCalLocalita,  &f.pctCalPartecipanti, &f.pctCalTempoImpiegato,
            &f.pctCalLunghezza, &f.pctCalRisultato, &f.pctCalCategoria,    &f.pctCalRisCategoria,
            &f.lblGara,         &f.lblLocalita,     &f.lblPartecipanti,    &f.lblTempoImpiegato,
            &f.lblRisultato,    &f.lblCategoria,    &f.lblRisultatoCat,    &f.lblLunghezzaGara};
}

} // namespace

void frmMain::GaraVisibili() {
    for (Label* controllo : controlliGara(*this))
        controllo->setVisible(true);
}

void frmMain::GaraNonVisibili() {
    for (Label* controllo : controlliGara(*this))
        controllo->setVisible(false);
}

// The race with the lowest number wins when several share the day shown.
void frmMain::AssegnaGara() {
    conRapporto(QStringLiteral("AssegnaGara"), [this] {
        GaraNonVisibili();
        for (int i = kPrimaGara; i <= kUltimaGara; ++i) {
            const GaraCalendario& gara = Gare[i];
            if (gara.Giorno == Giorno && gara.Mese == Mese && gara.Anno == Anno) {
                GiornodellaGara(static_cast<int16_t>(i));
                return;
            }
        }
    });
}

void frmMain::GiornodellaGara(int16_t i) {
    conRapporto(QStringLiteral("GiornodellaGara"), [this, i] {
        const GaraCalendario& gara = Gare[i];
        TabAllenamentiNonVisibili();
        GaraVisibili();
        lblGara.setCaption(gara.Nome);
        lblLocalita.setCaption(gara.Localita);
        lblPartecipanti.setCaption(formatoMigliaia(gara.Partecipanti));
        lblTempoImpiegato.setCaption(TestoOreMinutiSecondi(gara.Ore, gara.Minuti, gara.Secondi));
        lblRisultato.setCaption(formatoMigliaia(gara.Risultato));
        lblCategoria.setCaption(gara.Categoria);
        lblRisultatoCat.setCaption(formatoMigliaia(gara.RisultatoCat));
        // Written for every race, so a distance that cannot be shown never
        // leaves the previous race's on the panel.
        lblLunghezzaGara.setCaption(TestoDistanza(gara.Km, gara.Metri));
    });
}
