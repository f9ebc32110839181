#include "mainwindow/frmMain.h"

#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

#include "races/frmDesPercorso.h"

#include "platform_widgets/Finestre.h"

using namespace Module1;

int16_t frmMain::CercaPercorso(const QString& nome) {
    for (int16_t i = 1; i <= 200; ++i)
        if (StrCompText(Percorsi[i].Nome, nome) == 0) return i;
    return 0;
}

void frmMain::SalvaNomePercorso() {
    conRapporto(QStringLiteral("SalvaNomePercorso"), [this] {
        const QString nome = txtPercorso.Text();
        if (nome.isEmpty()) return;
        for (int16_t i = 1; i <= 200; ++i)
            if (StrCompText(Percorsi[i].Nome, nome) == 0) return;
        for (int16_t i = 1; i <= 200; ++i) {
            if (!Percorsi[i].Nome.isEmpty()) continue;
            // A new route starts from nothing, whatever the slot last held.
            AzzeraPercorso(i);
            Percorsi[i].Nome = nome;
            mostraDescrizionePercorso(nome);
            return;
        }
        MsgBox(QStringLiteral(" DESCRIZIONE MAX PER 200 PERCORSI "), vb::Critical);
    });
}

void frmMain::mnuDescrizionePercorso_Click() {
    mostraDescrizionePercorso(lstPercorso.Text());
}

// Opened again for its own route, the window only comes to the front; for
// another route it closes first, storing what it holds under its own route.
void frmMain::mostraDescrizionePercorso(const QString& nome) {
    if (const frmDesPercorso* aperta = Finestre::trova<frmDesPercorso>();
        aperta && StrCompText(aperta->percorso(), PercorsoCorrente) != 0)
        Finestre::scarica<frmDesPercorso>();
    const bool nuova = !Finestre::caricata<frmDesPercorso>();
    frmDesPercorso& descrizione = Finestre::carica<frmDesPercorso>();
    if (nuova)
        descrizione.DistanzaTotale.connetti(
            this, [this](const QString& percorso, int km, int metri) {
                // Another route's description was only looked at: the day
                // keeps its own distance. The card's own takes the distance
                // over as the distance editor does, with its time and pace.
                if (StrCompText(percorso, lblImmisPercorso.Caption()) != 0) return;
                ImpostaDistanza(km, metri);
                if (ControlloTempiKm() == 1) TempoImpiegato();
            });
    descrizione.Show();
    descrizione.setCaption(QStringLiteral("Percorso : ") + nome);
}

void frmMain::chiudiDescrizionePercorso() {
    Finestre::scarica<frmDesPercorso>();
}
