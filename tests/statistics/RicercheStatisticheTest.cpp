/*
 * Tests the statistics search window that RicercheAperte opens on the diary. The tests cover its
 * first layout, whether captions fit and the tab order. They follow a field button listing values
 * and a double click setting that field's criterion. They check the search with its totals, the
 * chart of paces, and the period boxes with their key filter, Enter handling and range checks.
 * Messages are read from the faked services, so a test that expects none fails if any box was
 * shown. Two helpers turn a list box into its lines and pad an expected message with trailing
 * spaces.
 */
#include "DiarioStatistiche.h"
#include "Finti.h"
#include "platform/MessageBox.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/GestoreFocus.h"
#include "statistics/frmRicercheStatistiche.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "RicercheAperte.h"

namespace {

// Reads lines in index order so a whole list compares in one EXPECT_EQ; an empty list gives an
// empty QStringList.
QStringList righeDi(const ListBox& lista) {
    QStringList r;
    for (int i = 0; i < lista.ListCount(); ++i)
        r << lista.List(i);
    return r;
}

// Expected prompts end in spaces: bianchi("MAX 31 GIORNI", 17) is those 13 characters plus 17
// spaces, 30 in all.
QString bianchi(const char* testo, int n) {
    return QString::fromUtf8(testo) + QString(n, u' ');
}

} // namespace

// Checks the scale size, centring on the screen, and that only the field buttons, the three
// shapes, the value list and cmdAvvia start visible.
TEST_F(RicercheAperte, SiApreCentrataConTuttoNascostoTranneIComandi) {
    EXPECT_EQ(f->Caption(), QStringLiteral("Ricerche Statistiche"));
    EXPECT_EQ(f->ScaleWidth(), 11550);
    EXPECT_EQ(f->ScaleHeight(), 8085);
    const QRect area = f->screen()->availableGeometry();
    // A Manhattan distance of at most 1 allows for integer rounding of the two centres.
    EXPECT_LE((f->frameGeometry().center() - area.center()).manhattanLength(), 1);
    for (const auto& c : f->campi()) {
        EXPECT_TRUE(c.pulsante->Visible());
        EXPECT_FALSE(c.criterio->Visible());
        EXPECT_EQ(c.pulsante->Caption(), Module1::TitoloDelCampo(c.campo));
    }
    for (TextBox* t : f->casellePeriodo())
        EXPECT_FALSE(t->Visible());
    for (Controllo* c : std::initializer_list<Controllo*>{
             &f->lblDalTit, &f->lblTitoliSta, &f->lstMedie, &f->lblTitoliMedie, &f->lblTotale,
             &f->lblTcorse, &f->lblBucoTot})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    for (Controllo* c : std::initializer_list<Controllo*>{&f->shp6, &f->shp7, &f->shp8,
                                                          &f->lstStatistiche, &f->cmdAvvia})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(f->cmdAvvia.widget()->cursor().shape(), Qt::PointingHandCursor);
}

// Every caption is read whole within its button, also where the desktop
// draws the window's font wider ("Temperatura" in DejaVu Sans); none grows.
TEST_F(RicercheAperte, OgniDicituraStaNelSuoPulsante) {
    // The five command buttons plus one button for each field.
    std::vector<CommandButton*> pulsanti = {&f->cmdPeriodo, &f->cmdAvvia, &f->cmGrafico,
                                            &f->cmdStampa, &f->cmdEsci};
    for (const auto& c : f->campi())
        pulsanti.push_back(c.pulsante);
    for (CommandButton* b : pulsanti) {
        SCOPED_TRACE(b->Caption().toStdString());
        // The widget's own check and a direct measure must both agree: text advance plus an
        // 8-pixel margin must not exceed the width.
        EXPECT_TRUE(b->captionEntra());
        EXPECT_LE(QFontMetrics(b->widget()->font()).horizontalAdvance(b->Caption()) + 8,
                  b->widget()->width());
    }
    for (const auto& c : f->campi()) {
        // The fit must not come from a smaller-looking font grown larger or a widened button:
        // every field button keeps at most 8.25 points and width 1215.
        EXPECT_LE(c.pulsante->widget()->font().pointSizeF(), 8.25);
        EXPECT_EQ(c.pulsante->Width(), 1215);
    }
}

TEST_F(RicercheAperte, IlTabSegueLOrdineDellaFinestra) {
    // Opens the period boxes and shows every criterion and lstMedie, so all of them take part in
    // the tab chain.
    f->cmdPeriodo_Click();
    for (const auto& c : f->campi())
        c.criterio->setVisible(true);
    f->lstMedie.setVisible(true);
    const QStringList atteso = {
        "txtGiornoInizio", "txtMeseInizio", "txtAnnoInizio",  "txtGiornoFine", "txtMeseFine",
        "txtAnnoFine",     "cmdPercorso",   "cmdLunghezza",   "cmdKm",         "cmdAndatura",
        "cmdFondo",        "cmdTipo",       "cmdStagione",    "cmdMeteo",      "cmdTemperatura",
        "cmdCorridori",    "cmdPeso",       "cmdRipetizioni", "cmdAvvia",      "cmdEsci",
        "lstStatistiche",  "lstMedie",      "cmGrafico",      "cmdStampa",     "cmdPeriodo"};
    QStringList visti;
    // Each turn records the focused control before pressing Tab, so visti must match atteso name
    // for name, from the first period box to cmdPeriodo.
    f->txtGiornoInizio.SetFocus();
    for (int i = 0; i < atteso.size(); ++i) {
        visti << GestoreFocus::attuale()->Name();
        // The key goes to Qt's focus widget while the name is read from GestoreFocus, so the two
        // must stay in step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visti, atteso);
}

TEST_F(RicercheAperte, UnCampoSiApreColleSueVociESiChiudeLasciandoIlCriterio) {
    // Opening a field shows its criterion label empty and lists that field's values; the route
    // list ends with a blank line.
    f->cmdPercorso.Click();
    EXPECT_TRUE(f->lblPercorso.Visible());
    EXPECT_EQ(f->lblPercorso.Caption(), QString());
    EXPECT_EQ(righeDi(f->lstStatistiche), QStringList({"Parco", "Lago", "Colle", "  "}));
    EXPECT_TRUE(f->lblTitoliSta.Visible());
    EXPECT_EQ(f->lblTitoliSta.Caption(), QStringLiteral("Percorso"));
    // TitoloLista records which field the list belongs to; a double click writes into that field's
    // criterion.
    EXPECT_EQ(f->TitoloLista, QStringLiteral("Percorso"));

    f->lstStatistiche.doppioClick(1);
    EXPECT_EQ(f->lblPercorso.Caption(), QStringLiteral("Lago"));

    // Another field lists its values; the picked route stays a criterion.
    f->cmdFondo.Click();
    EXPECT_EQ(f->lblTitoliSta.Caption(), QStringLiteral("Terreno"));
    EXPECT_EQ(righeDi(f->lstStatistiche), QStringList({"Sterrato", "Asfalto", "Pista"}));
    f->lstStatistiche.doppioClick(0);
    EXPECT_EQ(f->lblFondo.Caption(), QStringLiteral("Sterrato"));
    EXPECT_EQ(f->lblPercorso.Caption(), QStringLiteral("Lago"));

    // Closing a field drops its criterion and empties the list.
    f->cmdPercorso.Click();
    EXPECT_FALSE(f->lblPercorso.Visible());
    EXPECT_EQ(f->lblPercorso.Caption(), QString());
    EXPECT_EQ(f->lstStatistiche.ListCount(), 0);
    EXPECT_FALSE(f->lblTitoliSta.Visible());
    EXPECT_EQ(f->lblFondo.Caption(), QStringLiteral("Sterrato"));

    // With nothing selected a double click empties the criterion of the field listed.
    f->cmdCorridori.Click();
    EXPECT_EQ(righeDi(f->lstStatistiche), QStringList({"1", "40000", "3"}));
    f->lstStatistiche.doppioClick(1);
    EXPECT_EQ(f->lblCorridori.Caption(), QStringLiteral("40000"));
    // With no line selected, the handler is called directly and empties the criterion of the
    // listed field, Corridori.
    f->lstStatistiche.setListIndex(-1);
    f->lstStatistiche_DblClick();
    EXPECT_EQ(f->lblCorridori.Caption(), QString());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(RicercheAperte, AvviaElencaLeCorseTrovateConITotali) {
    f->cmdPercorso.Click();
    f->lstStatistiche.doppioClick(0); // Parco
    f->cmdAvvia.Click();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    // Each row gives km, time, pace and date in fixed columns for the four Parco runs.
    EXPECT_EQ(righeDi(f->lstMedie), QStringList({"  5,300   0:26:30     5:00      01/01/2024 ",
                                                 "  5,050   0:25:00     4:55      03/01/2024 ",
                                                 " 12,500   1:02:30     5:00      08/01/2024 ",
                                                 " 10,000   0:48:00     4:48      12/01/2024 "}));
    for (Controllo* c : std::initializer_list<Controllo*>{
             &f->lstMedie, &f->lblTitoliMedie, &f->lblTitoliMedie2, &f->lblTotale, &f->lblTotNum,
             &f->lblTotKm, &f->lblTotTempi, &f->lblTotMedia, &f->lblTcorse, &f->lblTkm,
             &f->lblTtempi, &f->lblTmedia, &f->lblBucoTot})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    for (Shape* s : {&f->shp6, &f->shp7, &f->shp8})
        EXPECT_FALSE(s->Visible());
    EXPECT_FALSE(f->lblTitoliSta.Visible());
    // The value list keeps its four routes, hidden under the results.
    EXPECT_EQ(f->lstStatistiche.ListCount(), 4); // beneath the results
    EXPECT_EQ(f->lblTcorse.Caption(), QStringLiteral(" 4"));
    // The totals add up the rows: 5,300 + 5,050 + 12,500 + 10,000 km is 32,850, and the four times
    // add up to 162 minutes, or 2:42:00.
    EXPECT_EQ(f->lblTkm.Caption(), QStringLiteral(" 32,850"));
    EXPECT_EQ(f->lblTtempi.Caption(), QStringLiteral(" 2:42:00"));
    EXPECT_EQ(f->lblTmedia.Caption(), QStringLiteral(" 4:55"));

    // A key in a period box hides the results, which keep their lines and texts.
    f->cmdPeriodo_Click();
    // The letter is filtered out and the box stays empty, yet the key still hides the results.
    QTest::keyClick(f->txtGiornoInizio.widget(), Qt::Key_A);
    EXPECT_EQ(f->txtGiornoInizio.Text(), QString());
    EXPECT_FALSE(f->lstMedie.Visible());
    EXPECT_FALSE(f->lblTcorse.Visible());
    EXPECT_TRUE(f->shp6.Visible());
    EXPECT_EQ(f->lstMedie.ListCount(), 4);
    EXPECT_EQ(f->lblTcorse.Caption(), QStringLiteral(" 4"));
}

// The chart draws the paces of the last search, also while its results are
// hidden; before any search it has no point.
TEST_F(RicercheAperte, GraficoDisegnaIPassiDellUltimaRicerca) {
    f->cmGrafico.Click();
    frmGrafici* g = Finestre::trova<frmGrafici>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Visible());
    // Before any search the chart opens with no column.
    EXPECT_EQ(g->MSChart1.ColumnCount(), 0);

    f->cmdPercorso.Click();
    f->lstStatistiche.doppioClick(0); // Parco
    f->cmdAvvia.Click();
    // Opening another field hides the results, but the chart still takes the last search.
    f->cmdLunghezza.Click(); // hides the results
    f->cmGrafico.Click();
    EXPECT_EQ(Finestre::trova<frmGrafici>(), g);
    QStringList punti, etichette;
    // Columns are counted from 1, and each pace is read from row 1.
    for (int c = 1; c <= g->MSChart1.ColumnCount(); ++c) {
        g->MSChart1.setColumn(c);
        g->MSChart1.setRow(1);
        punti << g->MSChart1.Data();
        etichette << g->MSChart1.ColumnLabel();
    }
    EXPECT_EQ(etichette, QStringList({"5:00", "4:55", "5:00", "4:48"}));
    // In minutes: 4:55 is 4 + 55/60.
    EXPECT_EQ(punti, QStringList({"5", "4,91666666666667", "5", "4,8"}));
}

TEST_F(RicercheAperte, UnCorridoreOltre32767SiCercaComeGliAltri) {
    // 40000 is above 32767, the largest 16-bit signed value; the search still counts three runs
    // with no message.
    f->cmdCorridori.Click();
    f->lstStatistiche.doppioClick(1); // 40000
    f->cmdAvvia.Click();
    EXPECT_EQ(f->lblTcorse.Caption(), QStringLiteral(" 3"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(RicercheAperte, IlPeriodoSiApreVuotoESiChiudeLasciandoloCadere) {
    f->cmdPeriodo.Click();
    for (Controllo* c : std::initializer_list<Controllo*>{
             &f->lblDalTit, &f->lblDataInizio, &f->txtGiornoInizio, &f->txtMeseInizio,
             &f->txtAnnoInizio, &f->lblAlTit, &f->lblDataFine, &f->txtGiornoFine, &f->txtMeseFine,
             &f->txtAnnoFine})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    // Opening the period puts the focus on the first box.
    EXPECT_EQ(GestoreFocus::attuale(), &f->txtGiornoInizio);
    QTest::keyClicks(f->txtGiornoInizio.widget(), QStringLiteral("1x2"));
    // The x is dropped and the digits are kept, so "1x2" gives "12".
    EXPECT_EQ(f->txtGiornoInizio.Text(), QStringLiteral("12"));
    // Pasted text passes the same filter and the same length.
    f->txtAnnoInizio.SetFocus();
    QApplication::clipboard()->setText(QStringLiteral("2a0b0c8"));
    QTest::keySequence(f->txtAnnoInizio.widget(), QKeySequence::Paste);
    EXPECT_EQ(f->txtAnnoInizio.Text(), QStringLiteral("2008"));

    // Closing hides the boxes; reopening finds all six empty, so closing drops the period.
    f->cmdPeriodo.Click();
    EXPECT_FALSE(f->txtGiornoInizio.Visible());
    f->cmdPeriodo.Click();
    for (TextBox* t : f->casellePeriodo())
        EXPECT_EQ(t->Text(), QString()) << t->Name().toStdString();
}

namespace {

// One Enter case: the index into casellePeriodo, the text typed, and either the next control
// expected to take focus or the expected message.
struct CasoInvio {
    const char* nome;
    int casella;
    const char* testo;
    const char* prossimo; // empty: the focus stays, with the box's message
    // Held as a QString so bianchi can build it; an empty value means no message is expected.
    QString messaggio;
};

class InvioNelPeriodo : public RicercheAperte, public testing::WithParamInterface<CasoInvio> {};

} // namespace

TEST_P(InvioNelPeriodo, InvioPassaAvantiSoloEntroIlLimite) {
    const CasoInvio& caso = GetParam();
    f->cmdPeriodo_Click();
    TextBox& t = *f->casellePeriodo()[caso.casella];
    t.SetFocus();
    QTest::keyClicks(t.widget(), QString::fromLatin1(caso.testo));
    QTest::keyClick(t.widget(), Qt::Key_Return);
    // An empty message means Enter must move the focus on without any box.
    if (caso.messaggio.isEmpty()) {
        EXPECT_TRUE(servizi.messaggi.mostrati.empty());
        EXPECT_EQ(GestoreFocus::attuale()->Name(), QString::fromLatin1(caso.prossimo));
    } else {
        ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
        EXPECT_EQ(servizi.messaggi.mostrati[0].prompt, caso.messaggio);
        EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::Exclamation);
        EXPECT_EQ(GestoreFocus::attuale(), &t);
        // Selected whole, the refused value gives way to what is typed.
        EXPECT_EQ(static_cast<QLineEdit*>(t.widget())->selectedText(), t.Text());
    }
}

// Each limit (31, 12, 2099) and an empty day are accepted and pass the focus on, the last year box
// to cmdPercorso; 45, 13 and 2100 are refused.
INSTANTIATE_TEST_SUITE_P(
    Caselle, InvioNelPeriodo,
    testing::Values(CasoInvio{"GiornoInizio", 0, "31", "txtMeseInizio", {}},
                    CasoInvio{"MeseInizio", 1, "12", "txtAnnoInizio", {}},
                    CasoInvio{"AnnoInizio", 2, "2099", "txtGiornoFine", {}},
                    CasoInvio{"GiornoFine", 3, "", "txtMeseFine", {}},
                    CasoInvio{"MeseFine", 4, "1", "txtAnnoFine", {}},
                    CasoInvio{"AnnoFine", 5, "2008", "cmdPercorso", {}},
                    CasoInvio{"Giorno45", 0, "45", "", bianchi("MAX 31 GIORNI", 17)},
                    CasoInvio{"Mese13", 4, "13", "", bianchi("MAX 12 MESI", 19)},
                    CasoInvio{"Anno2100", 5, "2100", "", bianchi("MAX ANNO 2099", 17)}),
    nomeDelCaso);

// Leaving a box that holds too much is refused: the focus stays and the
// click that tried to take it is not carried out.
TEST_F(RicercheAperte, UnaCasellaOltreIlLimiteTieneIlFocusEAnnullaIlClic) {
    f->cmdPeriodo_Click();
    QTest::keyClicks(f->txtGiornoInizio.widget(), QStringLiteral("45"));
    // A real mouse click is needed so that leaving the box is checked before the click is carried
    // out.
    QTest::mouseClick(f->cmdAvvia.widget(), Qt::LeftButton);
    ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(servizi.messaggi.mostrati[0].prompt, bianchi("MAX 31 GIORNI", 17));
    EXPECT_EQ(GestoreFocus::attuale(), &f->txtGiornoInizio);
    // Not shown and empty: the search never ran.
    EXPECT_FALSE(f->lstMedie.Visible());
    EXPECT_EQ(f->lstMedie.ListCount(), 0);

    // Put right (the refused value is selected, so a digit replaces it), the
    // same click runs the search (and the period check first).
    QTest::keyClick(f->txtGiornoInizio.widget(), Qt::Key_4);
    // Cleared so only the period check's messages are compared.
    servizi.messaggi.mostrati.clear();
    QTest::mouseClick(f->cmdAvvia.widget(), Qt::LeftButton);
    // Day 4 is accepted; the empty month and year become 1 and 2007, each with a message, and then
    // the end date is found before the start, so no search runs.
    EXPECT_EQ(
        servizi.messaggi.prompts(),
        QStringList({bianchi("DATA INIZIO  MIN MESE  1", 15), bianchi("DATA INIZIO  ANNO 2007", 17),
                     bianchi("DATA FINE MINORE DELLA DATA INIZIO", 17)}));
    EXPECT_EQ(f->txtMeseInizio.Text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtAnnoInizio.Text(), QStringLiteral("2007"));
    EXPECT_FALSE(f->lstMedie.Visible());
}

TEST_F(RicercheAperte, IlControlloDelPeriodoCorreggeLeCaselleEPoiCerca) {
    f->cmdPeriodo_Click();
    // 31 April becomes 30 with one message; 29 February 2024 is a leap day and stays, so the
    // search runs and counts 10 runs.
    const char* testi[] = {"31", "4", "2023", "29", "2", "2024"};
    for (int i = 0; i < 6; ++i)
        f->casellePeriodo()[i]->setText(QString::fromLatin1(testi[i]));
    f->cmdAvvia.Click();
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList({bianchi("DATA INIZIO  MAX 30 GIORNI", 17)}));
    EXPECT_EQ(f->txtGiornoInizio.Text(), QStringLiteral("30"));
    EXPECT_EQ(f->txtGiornoFine.Text(), QStringLiteral("29"));
    EXPECT_TRUE(f->lstMedie.Visible());
    EXPECT_EQ(f->lblTcorse.Caption(), QStringLiteral(" 10"));
}

TEST_F(RicercheAperte, EsciChiudeLaFinestraELaProssimaRipartePulita) {
    f->cmdPercorso.Click();
    f->cmdEsci.Click();
    EXPECT_FALSE(Finestre::caricata<frmRicercheStatistiche>());
    // Flushing deferred deletes lets the next mostra build a new window instead of reusing the old
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f = &Finestre::mostra<frmRicercheStatistiche>();
    // Reopening shows no open field, an empty list and no TitoloLista.
    EXPECT_FALSE(f->lblPercorso.Visible());
    EXPECT_EQ(f->lstStatistiche.ListCount(), 0);
    EXPECT_EQ(f->TitoloLista, QString());
}
