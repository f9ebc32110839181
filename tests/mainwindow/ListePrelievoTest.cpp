/*
 * Tests the main window's text fields that each have a pick list, such as txtPercorso, txtFondo,
 * txtModo and txtStagione. It covers how a typed value is trimmed and added to its list once, how
 * an editor closes, and how a picked route copies values from a day that carries it. It also
 * covers how route names take slots in the global Percorsi and are described in frmDesPercorso.
 * Further tests cover the right-click pop-up on the lists, the route window handing its total to
 * the card when it closes, and lists being restored, saved and reset. The fixture unloads
 * frmDesPercorso before the base teardown.
 */
#include "AiutiFinestra.h"
#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "platform/MessageBox.h"
#include "platform_widgets/Finestre.h"
#include "races/frmDesPercorso.h"

#include <QFile>
#include <functional>

using namespace Module1;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file just fails the
// comparison.
QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ListePrelievo : public SchedaAperta {
protected:
    void TearDown() override {
        Finestre::scarica<frmDesPercorso>();
        SchedaAperta::TearDown();
    }
    // Opens the field's editor from its value label, types the text and
    // closes the editor by moving the focus away.
    void immetti(Label& valore, TextBox& testo, const QString& scritto) {
        // The value label opens the editor with the focus in the text box. Moving the focus to
        // pctGiornoAnno is what commits the text and closes the editor.
        valore.Click();
        ASSERT_TRUE(testo.haFocus());
        testo.setText(scritto);
        f->pctGiornoAnno.SetFocus();
    }
    // Sets only the slot's name; its segments and total keep whatever they held.
    void registra(int16_t slot, const QString& nome) { Percorsi[slot].Nome = nome; }
};

TEST_F(ListePrelievo, LeVociSiAggiungonoRifilateUnaVoltaSolaSenzaRiguardoAlleMaiuscole) {
    // The 30-character value is expected whole in the label and the list, even though every box
    // has a MaxLength of 22.
    const QString trenta(30, u'x');
    struct Caso {
        QString scritto;
        QString valore; // the value label afterwards
        bool aggiunta;
    };
    // The cases run in order on the same list. "  Erba alta  " is trimmed and added. "erba ALTA"
    // matches it ignoring case and is not added, though the label keeps its spelling. "strada" is
    // expected to be in the list already. Blanks alone leave an empty label. CR LF becomes two
    // blanks.
    const Caso casi[] = {
        {QStringLiteral("  Erba alta  "), QStringLiteral("Erba alta"), true},
        {QStringLiteral("erba ALTA"), QStringLiteral("erba ALTA"), false},
        {QStringLiteral("strada"), QStringLiteral("strada"), false},
        {QStringLiteral("   "), QString(), false},
        {QStringLiteral("Prato\r\nbagnato"), QStringLiteral("Prato  bagnato"), true},
        {trenta, trenta, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scritto.toStdString());
        // Reset each round so the check shows whether this entry alone marked the diary as
        // modified.
        FileModificato = 0;
        const QStringList prima = righe(f->lstFondo);
        immetti(f->lblImmisFondo, f->txtFondo, c.scritto);
        EXPECT_EQ(f->lblImmisFondo.Caption(), c.valore);
        EXPECT_FALSE(f->txtFondo.Visible());
        EXPECT_FALSE(f->lstFondo.Visible());
        // ListaAttiva goes back to 0 once the editor has closed.
        EXPECT_EQ(f->ListaAttiva, 0);
        const QStringList attese = c.aggiunta ? prima + QStringList{c.valore} : prima;
        EXPECT_EQ(righe(f->lstFondo), attese);
        EXPECT_EQ(FileModificato, c.aggiunta ? 1 : 0);
    }
    for (TextBox* t : {&f->txtPercorso, &f->txtLunghezza, &f->txtModo, &f->txtFondo, &f->txtTipo,
                       &f->txtStagione, &f->txtTempoAtm, &f->txtTemperatura})
        EXPECT_EQ(t->MaxLength(), 22) << t->Name().toStdString();
}

TEST_F(ListePrelievo, ICampiSiChiudonoConInvioEscEConLaDidascalia) {
    struct Caso {
        const char* come;
        int tasto; // 0: the caption label is clicked
    };
    // 13 and 27 are the character codes of Return and Escape.
    const Caso casi[] = {{"Invio", 13}, {"Esc", 27}, {"didascalia", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        f->lblImmisModo.Click();
        ASSERT_TRUE(f->txtModo.Visible());
        EXPECT_EQ(f->lblModo.MousePointer(), 99);
        f->txtModo.setText(QStringLiteral("Fartlek"));
        if (c.tasto) {
            int tasto = c.tasto;
            f->txtModo.KeyPress(tasto);
        } else {
            // A click on the caption label lblModo closes the open editor.
            f->lblModo.Click();
        }
        EXPECT_FALSE(f->txtModo.Visible());
        EXPECT_EQ(f->lblImmisModo.Caption(), QStringLiteral("Fartlek"));
        EXPECT_EQ(f->lblModo.MousePointer(), 0);
    }
}

TEST_F(ListePrelievo, UnPercorsoSceltoCopiaDalGiornoPiuAltoCheLoPorta) {
    // Days 10 and 200 both carry the route, spelled with different case. The values expected below
    // are day 200's, so the match ignores case and the later day wins.
    Giorni[10].Percorso = QStringLiteral("Parco");
    Giorni[10].Lunghezza = QStringLiteral("Lungo");
    Giorni[10].Fondo = QStringLiteral("Sterrato");
    Giorni[10].Km = 12;
    Giorni[10].Metri = 345;
    Giorni[200].Percorso = QStringLiteral("PARCO");
    Giorni[200].Lunghezza = QStringLiteral("Mezzo lungo");
    Giorni[200].Fondo = QStringLiteral("Pista");
    Giorni[200].Km = 8;
    Giorni[200].Metri = 505;
    f->lstPercorso.AddItem(QStringLiteral("Lago"));
    f->lstPercorso.AddItem(QStringLiteral("Parco"));

    f->lblImmisPercorso.Click();
    // A single click only selects the route and sets PercorsoCorrente; the double click then
    // applies it.
    f->lstPercorso.clickSinistro(1);
    EXPECT_EQ(f->ListaAttiva, 1);
    EXPECT_EQ(PercorsoCorrente, QStringLiteral("Parco"));
    f->lstPercorso.doppioClick(1);

    EXPECT_EQ(f->lblImmisPercorso.Caption(), QStringLiteral("Parco"));
    EXPECT_EQ(f->lblImmisLunghezza.Caption(), QStringLiteral("Mezzo lungo"));
    EXPECT_EQ(f->txtFondo.Text(), QStringLiteral("Pista"));
    EXPECT_EQ(f->lblImmisFondo.Caption(), QStringLiteral("Pista"));
    EXPECT_EQ(f->upKM.Value(), 8);
    // The metres are checked as the sum of upMetri and upMetro, 505.
    EXPECT_EQ(f->upMetri.Value() + f->upMetro.Value(), 505);
    EXPECT_FALSE(f->lstPercorso.Visible());
    EXPECT_FALSE(Finestre::caricata<frmDesPercorso>());
    // A length copied from a day is not added to lstLunghezza.
    EXPECT_EQ(righe(f->lstLunghezza).count(QStringLiteral("Mezzo lungo")), 0);
}

// Every day of the year carries the empty route: with nothing selected no
// unrelated day may lend its values.
TEST_F(ListePrelievo, InvioSenzaPercorsoSceltoNonCopiaNulla) {
    f->lblImmisLunghezza.Click();
    f->txtLunghezza.setText(QStringLiteral("Corto"));
    f->pctGiornoAnno.SetFocus();
    f->upKM.setValue(7);
    f->lstPercorso.AddItem(QStringLiteral("Parco"));

    f->lblImmisPercorso.Click();
    // Return is pressed in the route list with nothing selected.
    f->lstPercorso.premiTasto(Qt::Key_Return, QStringLiteral("\r"));

    EXPECT_EQ(f->lblImmisPercorso.Caption(), QString());
    EXPECT_EQ(f->lblImmisLunghezza.Caption(), QStringLiteral("Corto"));
    EXPECT_EQ(f->upKM.Value(), 7);
    EXPECT_FALSE(f->txtPercorso.Visible());
}

TEST_F(ListePrelievo, UnPercorsoNuovoSiRegistraEApreLaSuaDescrizione) {
    registra(1, QStringLiteral("Lago"));
    Percorsi[2].Tratti[1].Km = 9; // left over in a free slot
    // The name is trimmed and takes slot 2, the first slot without a name. The check on
    // Tratti[1].Km shows that the leftover segment is cleared.
    immetti(f->lblImmisPercorso, f->txtPercorso, QStringLiteral(" Collina "));
    EXPECT_EQ(Percorsi[2].Nome, QStringLiteral("Collina"));
    EXPECT_EQ(Percorsi[2].Tratti[1].Km, 0);
    EXPECT_EQ(PercorsoCorrente, QStringLiteral("Collina"));
    frmDesPercorso* d = Finestre::trova<frmDesPercorso>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), QStringLiteral("Percorso : Collina"));
    EXPECT_EQ(d->txtDistanzaKm.Text(), QStringLiteral("0"));
    // The window is unloaded here so the next entry can show that it is not reopened.
    ASSERT_TRUE(Finestre::scarica<frmDesPercorso>());

    // The same name in another case gets no new slot and no description window, and the list keeps
    // one entry.
    immetti(f->lblImmisPercorso, f->txtPercorso, QStringLiteral("COLLINA"));
    EXPECT_FALSE(Finestre::caricata<frmDesPercorso>());
    // CercaPercorso ignores case and finds slot 2.
    EXPECT_EQ(f->CercaPercorso(QStringLiteral("collina")), 2);
    EXPECT_EQ(Percorsi[3].Nome, QString());
    EXPECT_EQ(f->lstPercorso.ListCount(), 1);
}

TEST_F(ListePrelievo, OltreDuecentoPercorsiUnNomeNuovoNonSiRegistra) {
    // Slots 1 to 200 all get a name, so there is no free slot.
    for (int16_t i = 1; i <= 200; ++i)
        registra(i, QStringLiteral("P%1").arg(i));
    immetti(f->lblImmisPercorso, f->txtPercorso, QStringLiteral("Nuovo"));
    ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(servizi.messaggi.mostrati[0].prompt,
              QStringLiteral(" DESCRIZIONE MAX PER 200 PERCORSI "));
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::Critical);
    // The name still goes into the list and the label, just not into Percorsi.
    EXPECT_EQ(righe(f->lstPercorso), QStringList{QStringLiteral("Nuovo")});
    EXPECT_EQ(f->lblImmisPercorso.Caption(), QStringLiteral("Nuovo"));
    EXPECT_FALSE(Finestre::caricata<frmDesPercorso>());
}

TEST_F(ListePrelievo, IlMenuDelleListeMostraTempiEDescrizioneSoloSuiPercorsi) {
    f->lblImmisFondo.Click();
    f->lstFondo.clickDestro(0);
    f->lblImmisPercorso.Click();
    // Row 0 of lstFondo and the empty space of lstPercorso each open one pop-up.
    f->lstPercorso.clickDestro(-1);
    ASSERT_EQ(servizi.menuPopup.mostrati.size(), 2u);
    EXPECT_EQ(servizi.menuPopup.caption(0), QStringList{QStringLiteral("&Cancella")});
    // Only the route list's pop-up adds &Tempi and &Descrizione.
    EXPECT_EQ(servizi.menuPopup.caption(1),
              (QStringList{QStringLiteral("&Cancella"), QStringLiteral("&Tempi"),
                           QStringLiteral("&Descrizione")}));
    // The Descrizione item is not left visible after the pop-up.
    EXPECT_FALSE(f->mnuDescrizionePercorso.Visible());
}

TEST_F(ListePrelievo, CancellaTogliLaVoceSceltaELiberaLaSuaDescrizione) {
    registra(1, QStringLiteral("Lago"));
    registra(2, QStringLiteral("Parco"));
    // A nonzero Totale shows that the slot is cleared and not just renamed.
    Percorsi[2].Totale = 5000;
    f->lstPercorso.AddItem(QStringLiteral("Lago"));
    // The row is spelled "parco", so removing it has to find the slot named "Parco" ignoring case.
    f->lstPercorso.AddItem(QStringLiteral("parco"));
    f->lblImmisPercorso.Click();
    f->lstPercorso.clickSinistro(1);
    FileModificato = 0;
    // Each queued choice answers the next pop-up menu.
    servizi.menuPopup.scelte.push_back(QStringLiteral("mnuCancella"));
    f->lstPercorso.clickDestro(1);
    EXPECT_EQ(righe(f->lstPercorso), QStringList{QStringLiteral("Lago")});
    EXPECT_EQ(Percorsi[2].Nome, QString());
    EXPECT_EQ(Percorsi[2].Totale, 0);
    EXPECT_EQ(Percorsi[1].Nome, QStringLiteral("Lago"));
    EXPECT_EQ(f->txtPercorso.Text(), QString());
    EXPECT_EQ(FileModificato, 1);

    // Nothing selected: nothing removed, the diary still marked.
    FileModificato = 0;
    servizi.menuPopup.scelte.push_back(QStringLiteral("mnuCancella"));
    f->lstPercorso.clickDestro(-1);
    EXPECT_EQ(f->lstPercorso.ListCount(), 1);
    EXPECT_EQ(FileModificato, 1);
}

// The pop-up opened on one list never removes an entry of another: from the
// empty space of a list that never took the focus it removes nothing, from
// one of its lines that line.
TEST_F(ListePrelievo, CancellaNonToccaUnaListaDiversaDaQuellaDelMenu) {
    f->lblImmisModo.Click();
    f->lstModo.clickSinistro(0);
    const QStringList modi = righe(f->lstModo);
    QStringList fondi = righe(f->lstFondo);
    f->lblImmisFondo.Click();
    // The list is made visible without ever taking the focus.
    f->lstFondo.setVisible(true);
    servizi.menuPopup.scelte.push_back(QStringLiteral("mnuCancella"));
    f->lstFondo.clickDestro(-1);
    EXPECT_EQ(righe(f->lstModo), modi);
    EXPECT_EQ(righe(f->lstFondo), fondi);

    servizi.menuPopup.scelte.push_back(QStringLiteral("mnuCancella"));
    f->lstFondo.clickDestro(0);
    EXPECT_EQ(righe(f->lstModo), modi);
    // Row 0, the one under the pointer, is the only row removed.
    fondi.removeFirst();
    EXPECT_EQ(righe(f->lstFondo), fondi);
}

// The right button picks the line under the pointer before the pop-up menu
// opens: "&Cancella" removes that line, whatever was selected before and
// wherever the focus was.
TEST_F(ListePrelievo, IlClickDestroScegliePrimaLaRigaSottoIlPuntatore) {
    const QStringList percorsi{QStringLiteral("Lago"), QStringLiteral("Parco"),
                               QStringLiteral("Collina"), QStringLiteral("Fiume")};
    // Rows 0 to 3 match slots 1 to 4, so row 2 is Collina in slot 3.
    for (int16_t i = 1; i <= 4; ++i) {
        registra(i, percorsi[i - 1]);
        f->lstPercorso.AddItem(percorsi[i - 1]);
    }
    struct Caso {
        const char* come;
        Label& valore;
        ListBox& lista;
        int sceltaPrima; // the line a left click selected first; -1: none, the focus in the text
                         // box
    };
    const Caso casi[] = {
        {"percorso con un'altra riga scelta", f->lblImmisPercorso, f->lstPercorso, 0},
        {"fondo col fuoco nella casella", f->lblImmisFondo, f->lstFondo, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        c.valore.Click();
        if (c.sceltaPrima >= 0) c.lista.clickSinistro(c.sceltaPrima);
        QStringList attese = righe(c.lista);
        // Row 2 is right-clicked and expected to be gone, not the row selected before.
        attese.removeAt(2);
        servizi.menuPopup.scelte.push_back(QStringLiteral("mnuCancella"));
        c.lista.clickDestro(2);
        EXPECT_EQ(righe(c.lista), attese);
        // Closes the editor before the next case.
        f->pctGiornoAnno.SetFocus();
    }
    // Removing Collina from the route list frees slot 3, while Lago in slot 1 keeps its name.
    EXPECT_EQ(Percorsi[3].Nome, QString());
    EXPECT_EQ(Percorsi[1].Nome, QStringLiteral("Lago"));
}

TEST_F(ListePrelievo, DescrizioneColClickDestroApreIlPercorsoIndicato) {
    registra(1, QStringLiteral("Lago"));
    registra(2, QStringLiteral("Parco"));
    Percorsi[2].Tratti[1].Km = 4;
    f->lstPercorso.AddItem(QStringLiteral("Lago"));
    f->lstPercorso.AddItem(QStringLiteral("Parco"));
    f->lblImmisPercorso.Click();
    // Row 0 is selected first; the right click on row 1 still makes Parco the described route.
    f->lstPercorso.clickSinistro(0);
    servizi.menuPopup.scelte.push_back(QStringLiteral("mnuDescrizionePercorso"));
    f->lstPercorso.clickDestro(1);
    const frmDesPercorso* d = Finestre::trova<frmDesPercorso>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), QStringLiteral("Percorso : Parco"));
    EXPECT_EQ(d->percorso(), QStringLiteral("Parco"));
    // The distance box shows the first segment's 4 km.
    EXPECT_EQ(d->txtDistanzaKm.Text(), QStringLiteral("4"));
}

// A route window closed with no lengths has no distance to give: the card
// keeps the one the runner typed, and the description is still stored.
TEST_F(ListePrelievo, UnaDescrizioneSenzaLunghezzeLasciaLaDistanzaDellaScheda) {
    struct Caso {
        const char* come;
        std::function<void()> apri;
        QString titolo;
        int16_t posto; // where the description is stored
    };
    const Caso casi[] = {
        {"Descrizione sullo spazio vuoto della lista",
         [this] {
             f->lblImmisPercorso.Click();
             servizi.menuPopup.scelte.push_back(QStringLiteral("mnuDescrizionePercorso"));
             f->lstPercorso.clickDestro(-1);
             f->pctGiornoAnno.SetFocus();
         },
         QStringLiteral("Percorso : "), 0},
        {"un nome nuovo",
         [this] { immetti(f->lblImmisPercorso, f->txtPercorso, QStringLiteral("Collina")); },
         QStringLiteral("Percorso : Collina"), 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        // 7 km 50 m is set before each case, and the card must still show 7,050 after the window
        // closes.
        f->ImpostaDistanza(7, 50);
        c.apri();
        frmDesPercorso* d = Finestre::trova<frmDesPercorso>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Caption(), c.titolo);
        d->txtTratto(1).setText(QStringLiteral("Giro del lago"));
        ASSERT_TRUE(Finestre::scarica<frmDesPercorso>());
        EXPECT_EQ(f->upKM.Value(), 7);
        EXPECT_EQ(f->upMetri.Value() + f->upMetro.Value(), 50);
        EXPECT_EQ(f->lblImmisMetri.Caption(), QStringLiteral("7,050"));
        EXPECT_EQ(Percorsi[c.posto].Tratti[1].Descrizione, QStringLiteral("Giro del lago"));
        // A description with no lengths leaves the total at 0.
        EXPECT_EQ(Percorsi[c.posto].Totale, 0);
    }
}

// The route window gives its total to the card only when it describes the
// card's own route, and the pace follows it as after the distance editor: a
// look at another route's description, by a click or a right click on it,
// leaves the day as it was, modified mark included.
TEST_F(ListePrelievo, SoloIlPercorsoDellaSchedaPrendeIlTotaleDellaDescrizione) {
    const QStringList percorsi{QStringLiteral("LUNGOFIUME"), QStringLiteral("Giro del parco"),
                               QStringLiteral("Prato")};
    for (int16_t i = 1; i <= 3; ++i) {
        registra(i, percorsi[i - 1]);
        f->lstPercorso.AddItem(percorsi[i - 1]);
    }
    // Slot 1 totals 10300 m and slot 2 totals 6100 m; slot 3 has no lengths.
    Percorsi[1].Tratti[1].Km = 10;
    Percorsi[1].Tratti[1].Metri = 300;
    Percorsi[2].Tratti[1].Km = 6;
    Percorsi[2].Tratti[1].Metri = 100;
    // Opens the route editor and answers Descrizione on the given row.
    const auto descrizioneDallaLista = [this](int riga) {
        f->lblImmisPercorso.Click();
        servizi.menuPopup.scelte.push_back(QStringLiteral("mnuDescrizionePercorso"));
        f->lstPercorso.clickDestro(riga);
    };
    struct Caso {
        const char* come;
        QString sullaScheda; // the card's route before
        std::function<void()> apri;
        QString kmScritti; // typed into the first segment; empty: nothing typed
        bool scritta;      // whether the total reaches the card
        QString percorso;  // the card's route afterwards
        QString distanza;  // the card's distance afterwards
        QString media;     // the card's pace afterwards, over its 1:00:55
        int16_t posto;     // where the description is stored
        int32_t totale;
    };
    // When the total reaches the card, the pace is computed from 1:00:55 = 3655 s. Over 10.3 km
    // that is 354.85 s per km, shown 5:54, so the fraction is dropped. Over 7 km it is 522.1 s,
    // shown 8:42. The three cases that do not write all expect 4:48.
    const Caso casi[] = {
        {"clic su un altro percorso e Descrizione", QStringLiteral("Lungofiume"),
         [&] {
             f->lblImmisPercorso.Click();
             f->lstPercorso.clickSinistro(1);
             descrizioneDallaLista(1);
         },
         QString(), false, QStringLiteral("Lungofiume"), QStringLiteral("12,500"),
         QStringLiteral("4:48"), 2, 6100},
        {"tasto destro su un altro percorso e Descrizione", QStringLiteral("Lungofiume"),
         [&] { descrizioneDallaLista(1); }, QString(), false, QStringLiteral("Lungofiume"),
         QStringLiteral("12,500"), QStringLiteral("4:48"), 2, 6100},
        {"il percorso della scheda senza lunghezze", QStringLiteral("Prato"),
         [&] { descrizioneDallaLista(2); }, QString(), false, QStringLiteral("Prato"),
         QStringLiteral("12,500"), QStringLiteral("4:48"), 3, 0},
        {"il percorso della scheda scritto con altre maiuscole", QStringLiteral("Lungofiume"),
         [&] { descrizioneDallaLista(0); }, QString(), true, QStringLiteral("Lungofiume"),
         QStringLiteral("10,300"), QStringLiteral("5:54"), 1, 10300},
        {"un nome nuovo scritto sulla scheda", QStringLiteral("Lungofiume"),
         [&] { immetti(f->lblImmisPercorso, f->txtPercorso, QStringLiteral("Collina")); },
         QStringLiteral("7"), true, QStringLiteral("Collina"), QStringLiteral("7,000"),
         QStringLiteral("8:42"), 4, 7000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        f->pctGiornoAnno.SetFocus();
        RecordGiorno giorno = giornoCompleto();
        giorno.Percorso = c.sullaScheda;
        giorno.Km = 12;
        giorno.Metri = 500;
        copiaNelGiorno(Giorni[GiornoAnno], giorno);
        f->VisualizzaGiorno();
        // ControllaSave must report 0 here, so a 1 afterwards comes from what the route window
        // did.
        ASSERT_EQ(f->ControllaSave(), 0);
        FileModificato = 0;
        const QString tempo = f->lblOutTempoImpiegato.Caption();
        const QStringList classifica = righe(f->lstListaOrdinata);

        c.apri();
        frmDesPercorso* d = Finestre::trova<frmDesPercorso>();
        ASSERT_NE(d, nullptr);
        // Types the km of the first segment only where the case gives some.
        if (!c.kmScritti.isEmpty()) d->txtKm(1).setText(c.kmScritti);
        ASSERT_TRUE(Finestre::scarica<frmDesPercorso>());

        EXPECT_EQ(Percorsi[c.posto].Totale, c.totale);
        EXPECT_EQ(f->lblImmisPercorso.Caption(), c.percorso);
        EXPECT_EQ(f->lblImmisMetri.Caption(), c.distanza);
        // The time on the card never changes through the route window.
        EXPECT_EQ(f->lblOutTempoImpiegato.Caption(), tempo);
        EXPECT_EQ(f->lblOutMediaKM.Caption(), c.media);
        EXPECT_EQ(f->ControllaSave(), c.scritta ? 1 : 0);
        if (!c.scritta) {
            EXPECT_EQ(f->upKM.Value(), 12);
            EXPECT_EQ(f->upMetri.Value() + f->upMetro.Value(), 500);
            EXPECT_EQ(righe(f->lstListaOrdinata), classifica);
            EXPECT_EQ(FileModificato, 0);
        }
    }
}

// The route window hands its description and total over when it closes: at
// shut-down that comes before the diary's question, so "Sì" saves both.
TEST_F(ListePrelievo, UnaDescrizioneApertaAllaChiusuraVieneSalvataColDiario) {
    // Show, then Unload with the route window still open, runs the whole shut-down path.
    f->Show();
    immetti(f->lblImmisPercorso, f->txtPercorso, QStringLiteral("Collina"));
    frmDesPercorso* d = Finestre::trova<frmDesPercorso>();
    ASSERT_NE(d, nullptr);
    d->txtTratto(1).setText(QStringLiteral("Giro del lago"));
    d->txtKm(1).setText(QStringLiteral("7"));
    d->txtMetri(1).setText(QStringLiteral("50"));
    // The queued Yes answers the diary's save question.
    servizi.messaggi.risposte = {vb::Yes};

    ASSERT_TRUE(f->Unload());

    EXPECT_FALSE(Finestre::caricata<frmDesPercorso>());
    // The description reached the ListePercorso file, 7,050 reached the day, and saving cleared
    // FileModificato.
    EXPECT_TRUE(contenuto(dati(QStringLiteral("ListePercorso"))).contains("\"Giro del lago\""));
    EXPECT_EQ(Giorni[GiornoAnno].Km, 7);
    EXPECT_EQ(Giorni[GiornoAnno].Metri, 50);
    EXPECT_EQ(FileModificato, 0);
}

TEST_F(ListePrelievo, LaStagioneTornaAlleParoleInizialiSoloColRipristinoIniziale) {
    const QStringList iniziali = righe(f->lstStagione);
    immetti(f->lblImmisStagione, f->txtStagione, QStringLiteral("Mezza stagione"));
    registra(1, QStringLiteral("Lago"));
    f->lstPercorso.AddItem(QStringLiteral("Lago"));

    struct Caso {
        Menu& voce;
        int risposta;
        bool stagioneAggiunta;
        bool percorsi;
    };
    // The cases run in order. Cancel on either item changes nothing. OK on mnuListaPrecedente
    // removes the routes but keeps the added season. Only OK on mnuListaIniziale removes it too.
    // FileModificato is set only on OK.
    const Caso casi[] = {
        {f->mnuListaIniziale, vb::Cancel, true, true},
        {f->mnuListaPrecedente, vb::Cancel, true, true},
        {f->mnuListaPrecedente, vb::OK, true, false},
        {f->mnuListaIniziale, vb::OK, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce.Name().toStdString() + " " + std::to_string(c.risposta));
        FileModificato = 0;
        servizi.messaggi.risposte.push_back(c.risposta);
        c.voce.click();
        EXPECT_EQ(righe(f->lstStagione).contains(QStringLiteral("Mezza stagione")),
                  c.stagioneAggiunta);
        EXPECT_EQ(f->lstPercorso.ListCount() == 1, c.percorsi);
        EXPECT_EQ(FileModificato, c.risposta == vb::OK ? 1 : 0);
    }
    EXPECT_EQ(righe(f->lstStagione), iniziali);
    EXPECT_EQ(Percorsi[1].Nome, QString());
    EXPECT_TRUE(servizi.messaggi.prompts().contains(
        QStringLiteral("RIPRISTINARE LE LISTE INIZIALI ?") + QString(14, u' ')));
}

TEST_F(ListePrelievo, IDoppioniLettiDaUnFileRestanoEIFileSiScrivonoRigaPerRiga) {
    {
        QFile file(dati(QStringLiteral("Fondo.lsx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Two entries that differ only in case, each quoted and ended by CR LF.
        file.write("\"Erba\"\r\n\"erba\"\r\n");
    }
    servizi.messaggi.risposte.push_back(vb::OK);
    // OK confirms reading the lists back from their files; both entries are kept.
    f->mnuListaPrecedente.click();
    EXPECT_EQ(righe(f->lstFondo), (QStringList{QStringLiteral("Erba"), QStringLiteral("erba")}));

    immetti(f->lblImmisFondo, f->txtFondo, QStringLiteral("Sabbia"));
    // Every row is written back in the same quoted CR LF form, with the new entry last.
    f->SalvaListe();
    EXPECT_EQ(contenuto(dati(QStringLiteral("Fondo.lsx"))),
              QByteArray("\"Erba\"\r\n\"erba\"\r\n\"Sabbia\"\r\n"));
}

TEST_F(ListePrelievo, NuovoRiportaLaStagioneAlleQuattroParoleIniziali) {
    const QStringList iniziali = righe(f->lstStagione);
    immetti(f->lblImmisStagione, f->txtStagione, QStringLiteral("Mezza stagione"));
    // The initial words plus the one just added.
    ASSERT_EQ(f->lstStagione.ListCount(), 5);
    // No answers the save question, then the file dialog returns the new diary's path.
    servizi.messaggi.risposte.push_back(vb::No);
    servizi.dialoghi.scelte.push_back(percorso(QStringLiteral("VorlenFile/nuovo.vrl")));
    f->mnuFileNuovo.click();
    EXPECT_EQ(righe(f->lstStagione), iniziali);
}
