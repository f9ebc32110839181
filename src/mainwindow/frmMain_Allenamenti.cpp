#include "mainwindow/frmMain.h"

#include "platform_widgets/Finestre.h"
#include "training/frmAllenamento.h"

void frmMain::collegaAllenamenti() {
    mnuAllenamenti.Click.connetti([this] { mnuAllenamenti_Click(); });
}

// The list window may have been loaded by the editor's closing, hidden and
// not yet followed: it is connected the first time the menu shows it.
void frmMain::mnuAllenamenti_Click() {
    frmTabAllenamenti& lista = Finestre::carica<frmTabAllenamenti>();
    if (listaCollegata_ != &lista) {
        listaCollegata_ = &lista;
        const auto mostraNome = [this](const QString& nome) { lblTabNomeFile.setCaption(nome); };
        lista.NomeTabellaAttiva.connetti(this, mostraNome);
        lista.EditoreAperto.connetti(this, [this, mostraNome](frmAllenamento& editore) {
            editore.NomeTabellaAttiva.connetti(this, mostraNome);
            // The timer reads the active table back within half a second.
            editore.TabellaCambiata.connetti(
                this, [this] { lblTimerTab.setCaption(QStringLiteral("1")); });
        });
    }
    lista.Show();
}

bool frmMain::chiudiEditoreTabella() {
    return Finestre::scarica<frmAllenamento>();
}

// The editor first, whose closing refreshes the list.
bool frmMain::chiudiAllenamenti() {
    return chiudiEditoreTabella() && Finestre::scarica<frmTabAllenamenti>();
}
