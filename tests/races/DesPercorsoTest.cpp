/*
 * Tests for the route description window frmDesPercorso. Each test opens the window on a route,
 * either through the card's route list and menu or by loading it directly, and types into its
 * twenty rows of segment name, km and metres. It then closes the window and checks what reached
 * the shared Percorsi table, the card's distance controls, the message box or the routes file.
 * Closing the window is what stores the rows, so the tests read results only after chiudi or an
 * unload of the main window.
 */
#include "SchedaAperta.h"
#include "data/ListePercorso.h"
#include "data/Module1.h"
#include "platform/MessageBox.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/GestoreFocus.h"
#include "races/frmDesPercorso.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <vector>

using namespace Module1;

class DesPercorso : public SchedaAperta {
protected:
    // Unloads the description window before the card fixture tears down, so a test that failed
    // before chiudi doesn't leave the window loaded into the next test.
    void TearDown() override {
        Finestre::scarica<frmDesPercorso>();
        SchedaAperta::TearDown();
    }
    // Opens the window on a route as "&Descrizione" does from the route list.
    frmDesPercorso& apri(const QString& nome) {
        f->lstPercorso.AddItem(nome);
        f->lblImmisPercorso.Click();
        // Clicks the last row, which is the one just added, so names already in the list don't
        // change which route is opened.
        f->lstPercorso.clickSinistro(f->lstPercorso.ListCount() - 1);
        f->mnuDescrizionePercorso_Click();
        return *Finestre::trova<frmDesPercorso>();
    }
    // ASSERT_TRUE fails the test here if the window wasn't loaded or wouldn't unload; a gtest
    // fatal assertion needs a helper that returns void, as this one does.
    static void chiudi() { ASSERT_TRUE(Finestre::scarica<frmDesPercorso>()); }
};

TEST_F(DesPercorso, ITrattiSiSommanoEUnTotaleVaSullaScheda) {
    struct Tratto {
        const char* km;
        const char* metri;
    };
    struct Caso {
        std::vector<Tratto> tratti;
        const char* totaleKm;
        const char* totaleMetri;
        int32_t totale;
    };
    // In the first case, 2 km 600 plus 3 km 500 makes 5 km 1100 m, which carries to 6 km 100 m, or
    // 6100. An empty km box counts as 0, "12abc" reads as 12, and no segments at all gives 0.
    const Caso casi[] = {
        {{{"2", "600"}, {"3", "500"}}, "6", "100", 6100},
        {{{"", "800"}}, "0", "800", 800},
        {{{"1", "700"}, {"0", "450"}, {"2", ""}}, "4", "150", 4150},
        {{{"12abc", "995"}}, "12", "995", 12995},
        {{}, "0", "0", 0},
    };
    Percorsi[1].Nome = QStringLiteral("Anello");
    // The route described is the day's: picked on the card first.
    f->lstPercorso.AddItem(QStringLiteral("Anello"));
    f->lblImmisPercorso.Click();
    f->lstPercorso.doppioClick(0);
    ASSERT_EQ(f->lblImmisPercorso.Caption(), QStringLiteral("Anello"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.totale);
        // The card is reset to 99 km before each case, so the last case can show that a zero total
        // leaves the card's own distance in place.
        f->ImpostaDistanza(99, 0);
        frmDesPercorso& d = apri(QStringLiteral("Anello"));
        EXPECT_EQ(d.Caption(), QStringLiteral("Percorso : Anello"));
        // All twenty rows are cleared first, because reopening the window shows the rows saved by
        // the previous case.
        for (int j = 1; j <= 20; ++j) {
            d.txtKm(j).setText(QString());
            d.txtMetri(j).setText(QString());
        }
        int j = 1;
        for (const Tratto& t : c.tratti) {
            d.txtKm(j).setText(QString::fromLatin1(t.km));
            d.txtMetri(j).setText(QString::fromLatin1(t.metri));
            ++j;
        }
        // Focus goes into a length box and then leaves it, because the totals are expected only
        // after a length box loses focus.
        d.txtMetri(1).SetFocus();
        d.txtTratto(1).SetFocus(); // leaving a length box adds the rows up
        EXPECT_EQ(d.txtDistanzaKm.Text(), QString::fromLatin1(c.totaleKm));
        EXPECT_EQ(d.txtDistanzaMetri.Text(), QString::fromLatin1(c.totaleMetri));
        chiudi();
        EXPECT_EQ(Percorsi[1].Totale, c.totale);
        // A route with no lengths leaves the card's own 99 km.
        const int32_t scheda = c.totale != 0 ? c.totale : 99000;
        EXPECT_EQ(f->upKM.Value(), scheda / 1000);
        // The metres are split across upMetri and upMetro, and only their sum is checked.
        EXPECT_EQ(f->upMetri.Value() + f->upMetro.Value(), scheda % 1000);
        EXPECT_EQ(
            f->lblImmisMetri.Caption(),
            QStringLiteral("%1,%2").arg(scheda / 1000).arg(scheda % 1000, 3, 10, QChar(u'0')));
    }
}

TEST_F(DesPercorso, UnTrattoSalvatoSiRivedeSenzaZeriEConIlSuoTesto) {
    Percorsi[1].Nome = QStringLiteral("Anello");
    frmDesPercorso& d = apri(QStringLiteral("Anello"));
    // The CR LF in the name is expected back as two spaces. The empty km box is stored as 0.
    d.txtTratto(1).setText(QStringLiteral("Salita del\r\nponte"));
    d.txtMetri(1).setText(QStringLiteral("300"));
    d.txtTratto(2).setText(QStringLiteral("Discesa"));
    chiudi();
    EXPECT_EQ(Percorsi[1].Tratti[1].Descrizione, QStringLiteral("Salita del  ponte"));
    EXPECT_EQ(Percorsi[1].Tratti[1].Km, 0);
    EXPECT_EQ(Percorsi[1].Tratti[1].Metri, 300);

    // On reopening, a stored zero shows as an empty box rather than "0", and a row with only a
    // name keeps its metres empty.
    frmDesPercorso& di = apri(QStringLiteral("Anello"));
    EXPECT_EQ(di.txtKm(1).Text(), QString());
    EXPECT_EQ(di.txtMetri(1).Text(), QStringLiteral("300"));
    EXPECT_EQ(di.txtTratto(2).Text(), QStringLiteral("Discesa"));
    EXPECT_EQ(di.txtMetri(2).Text(), QString());
}

TEST_F(DesPercorso, LeCaselleDeiNumeriPrendonoSoloCifreEInvioPassaAllaCasellaDopo) {
    Percorsi[1].Nome = QStringLiteral("Anello");
    frmDesPercorso& d = apri(QStringLiteral("Anello"));
    struct Caso {
        TextBox& casella;
        int tasto;
        int resta;
        TextBox* fuoco; // where Enter sends the focus; nullptr: it stays
    };
    // resta is the key code left after KeyPress, where 0 means the key was swallowed. Number boxes
    // drop letters and spaces but pass digits and backspace (8), while the name box takes
    // anything. Enter (13) moves name to km, km to metres, and metres to the next row's name, but
    // on row 20's metres the focus stays put.
    const Caso casi[] = {
        {d.txtKm(3), 'a', 0, nullptr},
        {d.txtKm(3), '7', '7', nullptr},
        {d.txtMetri(3), ' ', 0, nullptr},
        {d.txtMetri(3), 8, 8, nullptr},
        {d.txtTratto(3), 'a', 'a', nullptr},
        {d.txtTratto(3), 13, 13, &d.txtKm(3)},
        {d.txtKm(3), 13, 13, &d.txtMetri(3)},
        {d.txtMetri(3), 13, 13, &d.txtTratto(4)},
        {d.txtMetri(20), 13, 13, &d.txtMetri(20)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.casella.Name().toStdString() + " " + std::to_string(c.tasto));
        c.casella.SetFocus();
        // Cleared before each key so that every key, even a rejected one, must be seen to mark the
        // diary modified.
        FileModificato = 0;
        int tasto = c.tasto;
        c.casella.KeyPress(tasto);
        EXPECT_EQ(tasto, c.resta);
        EXPECT_EQ(FileModificato, 1);
        if (c.fuoco) {
            EXPECT_TRUE(c.fuoco->haFocus());
        }
    }
}

// What the runner types first goes into the first segment; the read-only
// totals come last when tabbing.
TEST_F(DesPercorso, SiApreSulPrimoTrattoEITotaliVengonoPerUltimi) {
    Percorsi[1].Nome = QStringLiteral("Anello");
    frmDesPercorso& d = apri(QStringLiteral("Anello"));
    // Activating the window lets QApplication's focus widget follow GestoreFocus, so the key
    // clicks below reach a real widget.
    QApplication::setActiveWindow(&d); // as the window manager does
    EXPECT_EQ(GestoreFocus::attuale(), &d.txtTratto(1));
    ASSERT_EQ(QApplication::focusWidget(), d.txtTratto(1).widget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Salita"));
    EXPECT_EQ(d.txtTratto(1).Text(), QStringLiteral("Salita"));

    d.txtMetri(20).SetFocus();
    QStringList seguenti;
    // Three Tabs from the last metres box are expected to visit the two totals and then wrap to
    // the first name box.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seguenti << GestoreFocus::attuale()->Name();
    }
    EXPECT_EQ(seguenti, QStringList({"txtDistanzaKm", "txtDistanzaMetri", "txtTratto1"}));
}

// A route with no slot of its own (or no name at all) is described in the
// work slot, never in a free slot that the diary would save.
TEST_F(DesPercorso, UnPercorsoSenzaPostoUsaIlPostoDiLavoro) {
    // Slot 0 is the work slot. Putting 3 km there first shows that the window reads from it.
    Percorsi[0].Tratti[1].Km = 3;
    for (const QString& nome : {QStringLiteral("Fuori elenco"), QString()}) {
        SCOPED_TRACE(nome.toStdString());
        PercorsoCorrente = nome;
        frmDesPercorso& d = Finestre::carica<frmDesPercorso>();
        QString descritto = QStringLiteral("?");
        // Records which route the total is emitted for and passes the distance to the card. The
        // "?" starting value tells a missing emission apart from an empty name.
        d.DistanzaTotale.connetti([this, &descritto](const QString& percorso, int km, int metri) {
            descritto = percorso;
            f->ImpostaDistanza(km, metri);
        });
        EXPECT_EQ(d.txtKm(1).Text(), QStringLiteral("3"));
        d.txtMetri(1).setText(QStringLiteral("250"));
        chiudi();
        EXPECT_EQ(Percorsi[0].Tratti[1].Metri, 250);
        EXPECT_EQ(Percorsi[0].Totale, 3250);
        // All of slots 1 to 200 must stay untouched, with no name and no metres.
        for (int16_t i = 1; i <= 200; ++i)
            EXPECT_TRUE(Percorsi[i].Nome.isEmpty() && Percorsi[i].Tratti[1].Metri == 0) << i;
        EXPECT_EQ(f->upKM.Value(), 3);
        EXPECT_EQ(descritto, nome);
    }
}

TEST_F(DesPercorso, SenzaPostiLiberiLaFinestraNonScriveNulla) {
    // With every one of the 200 slots named, "Altro" has no free slot to take.
    for (int16_t i = 1; i <= 200; ++i)
        Percorsi[i].Nome = QStringLiteral("P%1").arg(i);
    f->ImpostaDistanza(5, 0);
    PercorsoCorrente = QStringLiteral("Altro");
    frmDesPercorso& d = Finestre::carica<frmDesPercorso>();
    d.DistanzaTotale.connetti(
        [this](const QString&, int km, int metri) { f->ImpostaDistanza(km, metri); });
    d.txtKm(1).setText(QStringLiteral("9"));
    chiudi();
    const QString limite = QStringLiteral(" DESCRIZIONE MAX PER 200 PERCORSI ");
    // The limit message is expected twice, the first in Critical style. The card keeps its 5 km
    // and the work slot stays at 0.
    ASSERT_EQ(servizi.messaggi.prompts(), (QStringList{limite, limite}));
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::Critical);
    EXPECT_EQ(f->upKM.Value(), 5);
    EXPECT_EQ(Percorsi[0].Tratti[1].Km, 0);
}

TEST_F(DesPercorso, IlFileDeiPercorsiRiportaINomiEITrattiRigaPerRiga) {
    InizializzaPercorsi();
    Percorsi[1].Nome = QStringLiteral("Anello");
    frmDesPercorso& d = apri(QStringLiteral("Anello"));
    d.txtTratto(1).setText(QStringLiteral("Viale"));
    d.txtKm(1).setText(QStringLiteral("1"));
    d.txtMetri(1).setText(QStringLiteral("200"));
    d.txtMetri(2).setText(QStringLiteral("800"));
    chiudi();
    ASSERT_TRUE(SalvaPercorsi());
    QFile file(dati(QStringLiteral("ListePercorso")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray testo = file.readAll();
    // The expected layout is the quoted name and the total (1200 + 800 = 2000), then each row's
    // quoted name, km and metres, with each item ending in CR LF.
    QByteArray atteso = "\"Anello\"\r\n2000\r\n\"Viale\"\r\n1\r\n200\r\n\"\"\r\n0\r\n800\r\n";
    for (int j = 3; j <= 20; ++j)
        atteso += "\"\"\r\n0\r\n0\r\n";
    // The next route starts with an empty name and a 0 total.
    atteso += "\"\"\r\n0\r\n";
    EXPECT_TRUE(testo.startsWith(atteso));
    // Each route takes 2 + 20 × 3 = 62 lines, and 12400 / 62 = 200 routes.
    EXPECT_EQ(testo.count("\r\n"), 12400);
}

TEST_F(DesPercorso, LaFinestraPrincipaleChiudendosiChiudeLaDescrizione) {
    Percorsi[1].Nome = QStringLiteral("Anello");
    frmDesPercorso& d = apri(QStringLiteral("Anello"));
    d.txtKm(1).setText(QStringLiteral("4"));
    // Unloading the main window must also unload the description window and store its 4 km as
    // 4000.
    ASSERT_TRUE(f->Unload());
    EXPECT_FALSE(Finestre::caricata<frmDesPercorso>());
    EXPECT_EQ(Percorsi[1].Totale, 4000);
}

// The route window belongs to the open diary: "Apri" closes it, storing its
// description, before another diary can take its place.
TEST_F(DesPercorso, ApriChiudePrimaLaDescrizione) {
    Percorsi[1].Nome = QStringLiteral("Anello");
    frmDesPercorso& d = apri(QStringLiteral("Anello"));
    d.txtKm(1).setText(QStringLiteral("6"));
    // The fake dialog service records one file request. The description window is already
    // unloaded, with its 6 km stored.
    f->mnuFileOpen.Click(); // its dialog cancelled
    EXPECT_FALSE(Finestre::caricata<frmDesPercorso>());
    EXPECT_EQ(Percorsi[1].Totale, 6000);
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u);
}
