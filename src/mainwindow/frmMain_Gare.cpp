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
