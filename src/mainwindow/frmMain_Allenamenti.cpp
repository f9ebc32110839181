#include "mainwindow/frmMain.h"

#include "platform/qt/Finestre.h"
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
        const QPointer<frmMain> principale(this);
        const auto mostraNome = [principale](const QString& nome) {
            if (principale) principale->lblTabNomeFile.setCaption(nome);
        };
        lista.NomeTabellaAttiva.connetti(mostraNome);
        lista.EditoreAperto.connetti([principale, mostraNome](frmAllenamento& editore) {
            editore.NomeTabellaAttiva.connetti(mostraNome);
            // The timer reads the active table back within half a second.
            editore.TabellaCambiata.connetti([principale] {
                if (principale) principale->lblTimerTab.setCaption(QStringLiteral("1"));
            });
        });
    }
    lista.Show();
}

// The editor first, whose closing refreshes the list.
bool frmMain::chiudiAllenamenti() {
    return Finestre::scarica<frmAllenamento>() && Finestre::scarica<frmTabAllenamenti>();
}
