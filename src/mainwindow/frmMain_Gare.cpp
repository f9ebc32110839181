#include "mainwindow/frmMain.h"

#include "platform_widgets/Finestre.h"
#include "races/frmCalendario.h"

void frmMain::collegaGare() {
    mnuGare.Click.connetti([this] { mnuGare_Click(); });
}

void frmMain::mnuGare_Click() {
    const bool nuova = !Finestre::caricata<frmCalendario>();
    frmCalendario& calendario = Finestre::carica<frmCalendario>();
    // A saved calendar shows at once on the race panel.
    if (nuova) calendario.CalendarioSalvato.connetti(this, [this] { Data(); });
    calendario.Show();
}

// Both windows write into the open diary's data: they close before another
// diary takes its place, and a calendar kept open by its own question stops
// the command.
bool frmMain::chiudiFinestreDelDiario() {
    chiudiDescrizionePercorso();
    return Finestre::scarica<frmCalendario>();
}
