#include "mainwindow/frmMain.h"

#include "data/ClassificaValore.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "mainwindow/AdattatoriClassifica.h"
#include "platform/GestioneErrori.h"
#include "platform_widgets/CodiceCarattere.h"

using namespace Module1;

namespace {

// The stored runs of the route (compared exactly: case and blanks count) on
// days 1 to ultimo.
void aggiungiGiorniDelPercorso(ListaOrdinata& lista, const QString& percorso, int ultimo) {
    for (int i = 1; i <= ultimo; ++i)
        if (Giorni[i].Percorso == percorso) AggiungiCorsa(lista, Giorni[i]);
}

} // namespace

// A fresh ranking, the list emptied of any ranking still on screen, shown
// with the focus and its headings, over the card's fields and note lines but
// under the pick list it may have been asked from (the pick lists lie above
// everything else on the card).
void frmMain::mostraClassifica() {
    ListaTempi = std::make_unique<ListaOrdinata>();
    lstListaOrdinata.Clear();
    // Fitting a fitted height keeps it, so this measures only the first time.
    lstListaOrdinata.Move(lstListaOrdinata.Left(), lstListaOrdinata.Top(), lstListaOrdinata.Width(),
                          lstListaOrdinata.altezzaARigheIntere(lstListaOrdinata.Height()));
    lstListaOrdinata.setVisible(true);
    lstListaOrdinata.widget()->stackUnder(lstPercorso.widget());
    lstListaOrdinata.SetFocus();
    for (CommandButton* intestazione : {&cmdLO1, &cmdLO2, &cmdLO3, &cmdLO4}) {
        intestazione->setVisible(true);
        intestazione->widget()->stackUnder(lstPercorso.widget());
    }
    ListaTempi->CreaLista();
}

// The route's runs before the day shown, with the card standing for the day
// shown; the card's line is selected.
void frmMain::ListavOrdinata(const QString& percorso) {
    conRapporto(QStringLiteral("ListavOrdinata"), [this, &percorso] {
        mostraClassifica();
        ListaOrdinata& lista = *ListaTempi;
        aggiungiGiorniDelPercorso(lista, percorso, GiornoAnno - 1);
        lista.LOgiorno(GiornoAnno);
        lista.LOtempo(lblOutTempoImpiegato.Caption());
        lista.LOmedia(lblOutMediaKM.Caption());
        lista.LOdata(DataCorrente);
        lista.Trasforma();
        lista.Incrementa();
        lista.Ordina();
        lista.NuovaListalst(std::make_unique<ElencoSuListBox>(lstListaOrdinata));
        lista.RiempiListalst();
        lista.Posizione();
    });
}

// The route's stored runs up to and including the day shown; nothing selected.
void frmMain::ListavOrdinataDue(const QString& percorso) {
    conRapporto(QStringLiteral("ListavOrdinataDue"), [this, &percorso] {
        mostraClassifica();
        ListaOrdinata& lista = *ListaTempi;
        aggiungiGiorniDelPercorso(lista, percorso, GiornoAnno);
        lista.Ordina();
        lista.NuovaListalst(std::make_unique<ElencoSuListBox>(lstListaOrdinata));
        lista.RiempiListalst();
    });
}

void frmMain::lstListaOrdinata_LostFocus() {
    lstListaOrdinata.Clear();
    ListaTempi.reset();
    lstListaOrdinata.setVisible(false);
    for (CommandButton* intestazione : {&cmdLO1, &cmdLO2, &cmdLO3, &cmdLO4})
        intestazione->setVisible(false);
}

void frmMain::mnuListaWOrdinata_Click() {
    ListavOrdinataDue(lstPercorso.Text());
}

void frmMain::collegaClassificaTempi() {
    lstListaOrdinata.KeyPress.connetti([this](int& KeyAscii) {
        if (KeyAscii == vb::kTastoEsc) lstListaOrdinata_LostFocus();
    });
    lstListaOrdinata.LostFocus.connetti([this] { lstListaOrdinata_LostFocus(); });
    mnuListaWOrdinata.Click.connetti([this] { mnuListaWOrdinata_Click(); });
}
