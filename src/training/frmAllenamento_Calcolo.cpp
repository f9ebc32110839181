#include "training/frmAllenamento.h"

#include "data/CalcoloMedie.h"
#include "platform/GestioneErrori.h"

// The calculator works on the boxes only: the table takes the computed
// values when the grid is confirmed.
void frmAllenamento::cmdCalcoloMedie_Click() {
    conRapporto(QStringLiteral("cmdCalcoloMedie"), [this] {
        for (int r = 1; r <= kRighe; ++r) {
            TempiRiga tempi{txtKm(r).Text(),           txtMetri(r).Text(),
                            txtOre(r).Text(),          txtMinuti(r).Text(),
                            txtSecondi(r).Text(),      txtMediaMinuti(r).Text(),
                            txtMediaSecondi(r).Text(), txtMediaMillesimi(r).Text()};
            Module1::CalcolaRiga(tempi, static_cast<int16_t>(r));
            const std::pair<TextBox*, const QString*> caselle[] = {
                {&txtKm(r), &tempi.Km},
                {&txtMetri(r), &tempi.Metri},
                {&txtOre(r), &tempi.Ore},
                {&txtMinuti(r), &tempi.Minuti},
                {&txtSecondi(r), &tempi.Secondi},
                {&txtMediaMinuti(r), &tempi.MediaMinuti},
                {&txtMediaSecondi(r), &tempi.MediaSecondi},
                {&txtMediaMillesimi(r), &tempi.MediaMillesimi}};
            for (auto [casella, valore] : caselle)
                if (casella->Text() != *valore) casella->setText(*valore);
        }
    });
}
