#include "mainwindow/frmMain.h"

#include "platform_widgets/Finestre.h"
#include "statistics/frmRicercheStatistiche.h"

// The search reads the year as stored, so the card goes into its record first.
// An open search window keeps its criteria, period and results: it only comes
// to the front.
void frmMain::mnuMedie_Click() {
    AssegnaCampi();
    Finestre::mostra<frmRicercheStatistiche>();
}

void frmMain::collegaMedie() {
    mnuMedie.Click.connetti([this] { mnuMedie_Click(); });
}
