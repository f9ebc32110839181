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
            const std::pair<Colonna, const QString*> caselle[] = {
                {Km, &tempi.Km},
                {Metri, &tempi.Metri},
                {Ore, &tempi.Ore},
                {Minuti, &tempi.Minuti},
                {Secondi, &tempi.Secondi},
                {MediaMinuti, &tempi.MediaMinuti},
                {MediaSecondi, &tempi.MediaSecondi},
                {MediaMillesimi, &tempi.MediaMillesimi}};
            // A computed value reads as the runner's own would after leaving its box.
            for (auto [colonna, valore] : caselle)
                if (casella(colonna, r).Text() != *valore)
                    casella(colonna, r).setText(cifreDiUscita(colonna, *valore));
        }
    });
}
