/*
 * Drives each statistics item of the main window's menu and checks the statistics window it opens:
 * the title in the label and in the module-wide TitoloStatistica, the line count and the first
 * line. Before every test the fixture starts the program, writes the statistics diary and shows
 * the current day. After every test it unloads the statistics window, so no test finds one left
 * open by another. Further tests check four things: the day's card is saved before counting, a new
 * statistic closes an earlier ranking, a counting error leaves the window as it was, and unloading
 * the main window closes it.
 */
#include "DiarioStatistiche.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/Module1.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmStatistiche1.h"

using namespace Module1;

namespace {

// The main window on day 12 of the test diary, its card showing that day.
class MenuStatistiche : public ProgrammaTemporaneo {
protected:
    // Points at the window avvia returns; it is valid only between SetUp and TearDown.
    frmMain* f = nullptr;

    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        // The diary is written after the program starts, and only then do Data and
        // VisualizzaGiorno run, so the card shows that day.
        f = &avvia();
        scriviDiarioStatistiche();
        f->Data();
        f->VisualizzaGiorno();
    }
    void TearDown() override {
        // Unloading here keeps trova in the next test from finding this test's statistics window.
        Finestre::scarica<frmStatistiche1>();
        ProgrammaTemporaneo::TearDown();
    }
    // Dereferences without a check, so it may only be called once a menu click has loaded the
    // window; the parameterised test asserts caricata first.
    frmStatistiche1& statistiche() { return *Finestre::trova<frmStatistiche1>(); }
};

// One menu item and what its statistics window must show; nome feeds nomeDelCaso for the test
// name.
struct CasoMenu {
    const char* nome;
    // A pointer to member lets one test body click any item through f->*voce.
    Menu frmMain::*voce;
    const char* titolo;
    int linee;
    // Fixed-width text: the value padded to a column, then the count, so the spacing is part of
    // the expectation.
    const char* primaLinea;
};

class VoceDelMenu : public MenuStatistiche, public testing::WithParamInterface<CasoMenu> {};

} // namespace

TEST_P(VoceDelMenu, MostraLaTabellaDelSuoCampo) {
    const CasoMenu& caso = GetParam();
    (f->*caso.voce).click();

    // ASSERT rather than EXPECT, so statistiche() is never dereferenced when the click loaded
    // nothing.
    ASSERT_TRUE(Finestre::caricata<frmStatistiche1>());
    frmStatistiche1& w = statistiche();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(TitoloStatistica, QString::fromUtf8(caso.titolo));
    EXPECT_EQ(w.lblTitolo.Caption(), QString::fromUtf8(caso.titolo));
    EXPECT_EQ(w.lstStatistica.ListCount(), caso.linee);
    EXPECT_EQ(w.lstStatistica.List(0), QString::fromUtf8(caso.primaLinea));
    // A plain count must show no message box.
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// Twelve cases, one per item; the Terreno case clicks mnuFondo, so the case name and the member
// name need not match.
INSTANTIATE_TEST_SUITE_P(
    DodiciVoci, VoceDelMenu,
    testing::Values(
        CasoMenu{"Percorso", &frmMain::mnuPercorso, "Percorso", 4,
                 "Parco                              4    "},
        CasoMenu{"Lunghezza", &frmMain::mnuLunghezza, "Lunghezza", 3,
                 "Medio                              3    "},
        CasoMenu{"Km", &frmMain::mnuKm, "Km", 6, " 5,300                             3    "},
        CasoMenu{"Andatura", &frmMain::mnuAndatura, "Andatura", 3,
                 "Lento                              5    "},
        CasoMenu{"Terreno", &frmMain::mnuFondo, "Terreno", 3,
                 "Sterrato                           3    "},
        CasoMenu{"Tipo", &frmMain::mnuTipo, "Tipo", 3, "Ripetute                           3    "},
        CasoMenu{"Stagione", &frmMain::mnuStagione, "Stagione", 2,
                 "Inverno                            3    "},
        CasoMenu{"Meteo", &frmMain::mnuMeteo, "Meteo", 3,
                 "Nuvoloso                           3    "},
        CasoMenu{"Temperatura", &frmMain::mnuTemperatura, "Temperatura", 3,
                 "Mite                               2    "},
        CasoMenu{"Corridori", &frmMain::mnuCorridori, "Corridori", 3,
                 " 1                                 3    "},
        CasoMenu{"Peso", &frmMain::mnuPeso, "Peso", 3, " 70                                3    "},
        CasoMenu{"Ripetizioni", &frmMain::mnuRipetizioni, "Ripetizioni", 3,
                 " 5 x 1000 @ 3:05                   3    "}),
    nomeDelCaso);

// The card goes into the day record before counting, and a second item
// rewrites the same window.
TEST_F(MenuStatistiche, LaSchedaSiRegistraPrimaDiContare) {
    // This click loads the window; the caption set on lblImmisPercorso then stands in for editing
    // the card before a second item is chosen.
    f->mnuMeteo.click();
    frmStatistiche1* prima = &statistiche();
    f->lblImmisPercorso.setCaption(QStringLiteral("Nuovo"));

    f->mnuPercorso.click();

    // Same address: the second item reuses the loaded window instead of creating another.
    EXPECT_EQ(&statistiche(), prima);
    EXPECT_EQ(Giorni[12].Percorso, QStringLiteral("Nuovo"));
    // Five lines where the Percorso case shows four, because the new route adds its own line with
    // count 1.
    EXPECT_EQ(statistiche().lstStatistica.ListCount(), 5);
    EXPECT_EQ(statistiche().lstStatistica.List(4),
              QStringLiteral("Nuovo                              1    "));
}

// A ranking belongs to the lines it was made from: a new statistic from the
// menu closes it.
TEST_F(MenuStatistiche, UnaNuovaStatisticaChiudeLaClassificaDellaPrecedente) {
    f->mnuCorridori.click();
    // Selecting the first line and asking for the ranking makes lvListaOrdinata visible with
    // items.
    statistiche().lstStatistica.setListIndex(0);
    statistiche().cmdTempiLO.Click();
    ASSERT_TRUE(statistiche().lvListaOrdinata.Visible());
    ASSERT_GT(statistiche().lvListaOrdinata.ListItemsCount(), 0);

    f->mnuKm.click();

    EXPECT_EQ(statistiche().lblTitolo.Caption(), QStringLiteral("Km"));
    EXPECT_FALSE(statistiche().lvListaOrdinata.Visible());
    EXPECT_EQ(statistiche().lvListaOrdinata.ListItemsCount(), 0);
    // The button still builds a new ranking after the menu emptied the old one.
    statistiche().cmdTempiLO.Click();
    EXPECT_TRUE(statistiche().lvListaOrdinata.Visible());
}

TEST_F(MenuStatistiche, UnErroreNelConteggioLasciaLaFinestraComEra) {
    f->mnuMeteo.click();
    // A day number beyond a year's 366 days makes the count fail.
    GiornoAnno = 367;

    // Called directly rather than through the menu, so only the counting routine runs.
    f->StatisAndatura();

    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(servizi.messaggi.prompts().front().startsWith(
        QStringLiteral("SatisAndatura - ERRORE : 9 ")));
    // TitoloStatistica has already changed, yet the window keeps the Meteo title and its three
    // lines: the error stops the routine before the window is rewritten.
    EXPECT_EQ(TitoloStatistica, QStringLiteral("Andatura"));
    EXPECT_EQ(statistiche().lblTitolo.Caption(), QStringLiteral("Meteo"));
    EXPECT_EQ(statistiche().lstStatistica.ListCount(), 3);
}

TEST_F(MenuStatistiche, LaFinestraSiChiudeConLaPrincipale) {
    f->mnuPeso.click();
    // Unload must succeed and take the statistics window with it.
    ASSERT_TRUE(f->Unload());
    EXPECT_FALSE(Finestre::caricata<frmStatistiche1>());
}
