#include "mainwindow/frmMain.h"

// The run of the day on the card: elapsed time and pace, the route's time
// ranking, the note lines and the split times.

void frmMain::collegaCorsaDelGiorno() {
    collegaClassificaTempi();
    collegaNote();
    collegaListaKm();
}

// The ranking covers the right part of the card, its column headings in a row
// above it; the pop-up menu of the lists holds its three commands.
void frmMain::disponiCorsaDelGiorno() {
    constexpr int kX = 5010;
    constexpr int kYIntestazioni = 960;
    constexpr int kAltezzaIntestazioni = 285;
    const struct {
        CommandButton& pulsante;
        const char* testo;
        int larghezza;
    } intestazioni[] = {{cmdLO1, "posizione", 1050},
                        {cmdLO2, "tempo", 870},
                        {cmdLO3, "media", 870},
                        {cmdLO4, "data", 1890}};
    int x = kX;
    for (const auto& i : intestazioni) {
        i.pulsante.setCaption(QString::fromLatin1(i.testo));
        i.pulsante.Move(x, kYIntestazioni, i.larghezza, kAltezzaIntestazioni);
        i.pulsante.setVisible(false);
        x += i.larghezza;
    }
    lstListaOrdinata.setCarattereFisso(9.75);
    // The most it may take: mostraClassifica fits it to whole lines, so that
    // start-up loads no font that only the ranking shows.
    lstListaOrdinata.Move(kX, kYIntestazioni + kAltezzaIntestazioni, x - kX, 3600);
    lstListaOrdinata.setToolTipText(QStringLiteral("Lista Tempi"));
    lstListaOrdinata.setVisible(false);

    for (Menu* voce : {&mnuCancella, &mnuListaWOrdinata, &mnuDescrizionePercorso})
        mnuCancelladallaLista.aggiungi(*voce);
}
