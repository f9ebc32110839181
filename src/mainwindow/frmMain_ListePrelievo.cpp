/*
 * Runs the card's eight pick-list fields. A click on a value label opens its editor, a text box
 * over the label with the list under or above it. Leaving the text box closes the editor, adds
 * typed text to the list when it is new and copies the text to the label. Enter or a double click
 * in the list copies the entry and, for the route, also takes length, surface and distance from
 * the latest day on that route. ListaAttiva, which the split list shares, names the list in use (1
 * to 8, 9 for splits, 0 for none) and steers the pop-up's delete.
 */
#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "data/Testi.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/CodiceCarattere.h"
#include "platform_widgets/PopupMenu.h"
#include "platform_widgets/TastiMouse.h"
#include "races/frmDesPercorso.h"

using namespace Module1;

// One text field of the card filled from a pick list: the value label, its
// editor (text box and list), the caption label and the opener's name.
struct frmMain::ListaPrelievo {
    Label& valore;
    TextBox& testo;
    ListBox& lista;
    Label& didascalia;
    const char* apertura;
};

namespace {
// Values of ListaAttiva: 1 is the route list, 9 the split list.
constexpr int kListaPercorso = 1;
constexpr int kListaKm = 9;

// Each list keeps a value on one line of its file, so a pasted line break
// becomes a blank.
QString suUnaRiga(QString testo) {
    // For example, "A\r\nB" becomes "A  B" with two blanks; the Trim in AggiungiLista removes only
    // the outer blanks.
    testo.replace(u'\r', u' ');
    testo.replace(u'\n', u' ');
    return testo;
}
} // namespace

// Numbered 1 to 8 as ListaAttiva names them; built per call so that the
// controls are this window's.
std::array<frmMain::ListaPrelievo, 8> frmMain::listePrelievo() {
    return {{{lblImmisPercorso, txtPercorso, lstPercorso, lblPercorso, "ImmisPercorso"},
             {lblImmisLunghezza, txtLunghezza, lstLunghezza, lblLunghezza, "ImmisLunghezza"},
             {lblImmisModo, txtModo, lstModo, lblModo, "ImmisModo"},
             {lblImmisFondo, txtFondo, lstFondo, lblFondo, "ImmisFondo"},
             {lblImmisTipo, txtTipo, lstTipo, lblTipo, "ImmisTipo"},
             {lblImmisStagione, txtStagione, lstStagione, lblStagione, "ImmisStagione"},
             {lblImmisTempoAtm, txtTempoAtm, lstTempoAtm, lblTempoAtm, "ImmisTempoAtm"},
             {lblImmisTemperatura, txtTemperatura, lstTemperatura, lblTemperatura,
              "ImmisTemperatura"}}};
}

void frmMain::apriListaPrelievo(int numero) {
    // numero must be 1 to 8; it indexes listePrelievo from 0.
    const ListaPrelievo l = listePrelievo()[numero - 1];
    conRapporto(QString::fromLatin1(l.apertura), [&] {
        mostraSopra({&l.testo, &l.lista});
        // The focus goes to the text box, whose LostFocus closes the editor.
        focusAllEditore(l.testo);
        CursoreMano();
    });
}

void frmMain::ImmisPercorso() {
    apriListaPrelievo(1);
}
void frmMain::ImmisLunghezza() {
    apriListaPrelievo(2);
}
void frmMain::ImmisModo() {
    apriListaPrelievo(3);
}
void frmMain::ImmisFondo() {
    apriListaPrelievo(4);
}
void frmMain::ImmisTipo() {
    apriListaPrelievo(5);
}
void frmMain::ImmisStagione() {
    apriListaPrelievo(6);
}
void frmMain::ImmisTempoAtm() {
    apriListaPrelievo(7);
}
void frmMain::ImmisTemperatura() {
    apriListaPrelievo(8);
}

void frmMain::AggiungiLista(TextBox& testo, ListBox& lista, int16_t& trovato) {
    // trovato is cleared first, so it stays 0 when the text is rejected; it becomes 1 when the
    // list already holds the text.
    trovato = 0;
    conRapporto(QStringLiteral("AggiungiLista"), [&] {
        testo.setText(Trim(suUnaRiga(testo.Text())));
        // Unless TestoPresente gives 1, the list is left untouched.
        if (TestoPresente(testo.Text()) != 1) return;
        for (int i = 0; i < lista.ListCount(); ++i)
            if (StrCompText(lista.List(i), testo.Text()) == 0) trovato = 1;
        if (trovato == 0) {
            lista.AddItem(testo.Text());
            // Only an added entry marks the file as changed.
            FileModificato = 1;
        }
    });
}

void frmMain::chiudiListaPrelievo(int numero) {
    const ListaPrelievo l = listePrelievo()[numero - 1];
    // The editor is hidden before its text is committed; ListaAttiva 0 means that no list is
    // active.
    l.testo.setVisible(false);
    l.lista.setVisible(false);
    ListaAttiva = 0;
    int16_t trovato = 0;
    AggiungiLista(l.testo, l.lista, trovato);
    l.valore.setCaption(l.testo.Text());
    // For the route, the typed text becomes the current route, and a name the list did not already
    // hold goes to SalvaNomePercorso. trovato is also 0 after AggiungiLista returns early, so that
    // case reaches SalvaNomePercorso too.
    if (numero == kListaPercorso) {
        PercorsoCorrente = txtPercorso.Text();
        if (trovato == 0) SalvaNomePercorso();
    }
    CursoreNormale();
}

// The latest run on the route picked lends the card its length class, surface
// and distance. With no entry selected there is no route to copy from.
void frmMain::copiaDalGiornoDelPercorso() {
    PercorsoCorrente = txtPercorso.Text();
    if (lstPercorso.ListIndex() < 0) return;
    // Days are scanned from 366 down to 1 and the first match returns, so the highest day wins: a
    // route run on days 35 and 200 copies from day 200.
    for (int i = 366; i >= 1; --i) {
        const RecordGiorno& g = Giorni[i];
        if (StrCompText(g.Percorso, txtPercorso.Text()) != 0) continue;
        txtLunghezza.setText(g.Lunghezza);
        lblImmisLunghezza.setCaption(g.Lunghezza);
        txtFondo.setText(g.Fondo);
        lblImmisFondo.setCaption(g.Fondo);
        ImpostaDistanza(g.Km, g.Metri);
        // The elapsed time is recomputed only when ControlloTempiKm gives 1.
        if (ControlloTempiKm() == 1) TempoImpiegato();
        return;
    }
}

void frmMain::scegliDaLista(int numero) {
    const ListaPrelievo l = listePrelievo()[numero - 1];
    l.testo.setText(l.lista.Text());
    if (numero == kListaPercorso) copiaDalGiornoDelPercorso();
    // The focus goes to the text box and then to the card, so the text box's LostFocus fires and
    // chiudiListaPrelievo commits the picked entry.
    l.testo.SetFocus();
    pctGiornoAnno.SetFocus();
}

void frmMain::menuSuLista(ListBox& lista, int numero, int tasto) {
    // The two route-only menu entries show only on the route list. listaDelMenu_ holds the list
    // number while the pop-up is open and is cleared once PopupMenu returns.
    if (tasto == vb::TastoDestro) {
        const bool percorso = numero == kListaPercorso;
        mnuListaWOrdinata.setVisible(percorso);
        mnuDescrizionePercorso.setVisible(percorso);
        listaDelMenu_ = static_cast<int16_t>(numero);
        PopupMenu(mnuCancelladallaLista);
        listaDelMenu_ = 0;
    }
    // On the route list the two entries are hidden again after any button.
    if (&lista == &lstPercorso) {
        mnuListaWOrdinata.setVisible(false);
        mnuDescrizionePercorso.setVisible(false);
    }
}

// "&Cancella" acts on the list that last took the focus, and only when that is
// the list the pop-up was opened on.
void frmMain::mnuCancella_Click() {
    conRapporto(QStringLiteral("mnuCancella"), [this] {
        // A listaDelMenu_ of 0 means the menu was not opened from a list, so ListaAttiva alone
        // decides which list is used.
        const bool stessaLista = listaDelMenu_ == 0 || listaDelMenu_ == ListaAttiva;
        if (stessaLista && ListaAttiva >= 1 && ListaAttiva <= 8) {
            const ListaPrelievo l = listePrelievo()[ListaAttiva - 1];
            const int indice = l.lista.ListIndex();
            if (indice >= 0) {
                const bool percorso = ListaAttiva == kListaPercorso;
                // The route slot is looked up from the selected text before the entry is removed,
                // and then cleared.
                const int16_t slot = percorso ? CercaPercorso(l.lista.Text()) : int16_t{0};
                l.lista.RemoveItem(indice);
                l.testo.setText(QString());
                if (percorso) AzzeraPercorso(slot);
            }
        } else if (stessaLista && ListaAttiva == kListaKm && lstListaKM.ListIndex() >= 0) {
            lstListaKM.RemoveItem(lstListaKM.ListIndex());
        }
        FileModificato = 1;
    });
}

void frmMain::mnuListaIniziale_Click() {
    // Cancel leaves the lists as they are.
    if (MsgBox(QStringLiteral("RIPRISTINARE LE LISTE INIZIALI ?") + QString(14, u' '),
               vb::OKCancel | vb::Information) == vb::Cancel)
        return;
    InizializzaListe();
    InizializzaPercorsi();
    FileModificato = 1;
}

void frmMain::mnuListaPrecedente_Click() {
    if (MsgBox(QStringLiteral("RIPRISTINARE LE LISTE PRECEDENTI ?") + QString(14, u' '),
               vb::OKCancel | vb::Information) == vb::Cancel)
        return;
    NomeFleListe();
    CaricaListe();
    CaricaPercorsi();
    FileModificato = 1;
}

void frmMain::collegaListePrelievo() {
    // Built once; each handler copies its ListaPrelievo, whose references stay bound to this
    // window's controls.
    const auto liste = listePrelievo();
    for (int n = 1; n <= 8; ++n) {
        const ListaPrelievo& l = liste[n - 1];
        const QString nomeLista = l.lista.Name();
        l.valore.Click.connetti([this, n] { apriListaPrelievo(n); });
        // Focus on the list reopens the editor and makes this the active list for the pop-up.
        l.lista.GotFocus.connetti([this, l, n] {
            mostraSopra({&l.testo, &l.lista});
            ListaAttiva = static_cast<int16_t>(n);
            CursoreMano();
        });
        l.testo.LostFocus.connetti([this, n] { chiudiListaPrelievo(n); });
        l.testo.Click.connetti(
            [this, l] { conRapporto(l.testo.Name(), [this] { pctGiornoAnno.SetFocus(); }); });
        // Esc or Enter moves the focus to the card; either way the text box's LostFocus commits
        // its text.
        l.testo.KeyPress.connetti([this](int& tasto) {
            if (tasto == vb::kTastoEsc || tasto == vb::kTastoInvio) pctGiornoAnno.SetFocus();
        });
        l.didascalia.Click.connetti(
            [this, l] { conRapporto(l.didascalia.Name(), [this] { pctGiornoAnno.SetFocus(); }); });
        // The temperature list reports under the bare prefix.
        const QString prefisso =
            n == 8 ? QStringLiteral("ERRORE : ") : nomeLista + QStringLiteral(" - ERRORE : ");
        l.lista.KeyPress.connetti([this, l, n, prefisso](int& tasto) {
            conSegnalazione(prefisso, [&] {
                if (tasto == vb::kTastoInvio) {
                    scegliDaLista(n);
                } else if (tasto == vb::kTastoEsc) {
                    // Esc in the list goes to the text box and then away, so the editor closes
                    // with the text box's own text rather than the list entry.
                    l.testo.SetFocus();
                    pctGiornoAnno.SetFocus();
                }
            });
        });
        l.lista.DblClick.connetti(
            [this, n, nomeLista] { conRapporto(nomeLista, [this, n] { scegliDaLista(n); }); });
        l.lista.MouseUp.connetti([this, l, n](int tasto) { menuSuLista(l.lista, n, tasto); });
    }
    // A plain click already sets the current route, before any Enter or double click.
    lstPercorso.Click.connetti([this] { PercorsoCorrente = lstPercorso.Text(); });
    lstListaKM.MouseUp.connetti([this](int tasto) { menuSuLista(lstListaKM, kListaKm, tasto); });
    // The pop-up menu acts on the line the runner points at, never on one
    // selected earlier: the right button picks it first.
    for (const ListaPrelievo& l : liste)
        l.lista.setDestroSceglieRiga(true);
    lstListaKM.setDestroSceglieRiga(true);
    mnuCancella.Click.connetti([this] { mnuCancella_Click(); });
    mnuListaIniziale.Click.connetti([this] { mnuListaIniziale_Click(); });
    mnuListaPrecedente.Click.connetti([this] { mnuListaPrecedente_Click(); });
    mnuDescrizionePercorso.Click.connetti([this] { mnuDescrizionePercorso_Click(); });
}
