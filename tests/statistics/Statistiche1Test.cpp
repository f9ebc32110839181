/*
 * Tests the ranking of runs behind a chosen statistics line, and the window's other commands. Each
 * CasoClassifica names a field, a line of lstStatistica and the rows lvListaOrdinata must show
 * after cmdTempiLO. classificaMostrata flattens the list view into strings, so a whole ranking is
 * compared at once. The single tests check that a second count replaces the list, that Esc or
 * losing focus hides and empties the ranking, that an unreadable repetition key is reported, and
 * that the chart and exit buttons work.
 */
#include "FinestraStatistiche.h"
#include "NomeDelCaso.h"
#include "data/Module1.h"
#include "statistics/frmGrafici.h"

#include <QStringList>
#include <string>
#include <vector>

using namespace Module1;

namespace {

// The ranking as the list view shows it: a row per run, its four columns joined by "|".
std::vector<std::string> classificaMostrata(const frmStatistiche1& w) {
    std::vector<std::string> righe;
    // List items are numbered from 1: the item text is the place, and subitems 1 to 3 are time,
    // pace and date.
    for (int i = 1; i <= w.lvListaOrdinata.ListItemsCount(); ++i) {
        QStringList colonne{w.lvListaOrdinata.Text(i)};
        for (int c = 1; c <= 3; ++c)
            colonne << w.lvListaOrdinata.SubItem(i, c);
        // Joining with "|" gives rows such as "  1°|0:26:30|5:00|01/01/2024".
        righe.push_back(colonne.join(u'|').toStdString());
    }
    return righe;
}

struct CasoClassifica {
    const char* nome;
    CampoStatistica campo;
    int linea; // -1: none selected
    // The expected rows, fastest first.
    std::vector<std::string> classifica;
};

class ClassificaDelValore : public FinestraStatistiche,
                            public testing::WithParamInterface<CasoClassifica> {};

} // namespace

TEST_P(ClassificaDelValore, TempiClassificaLeCorseDelValoreScelto) {
    const CasoClassifica& caso = GetParam();
    conta(caso.campo);
    // A line of -1 leaves no line selected.
    w->lstStatistica.setListIndex(caso.linea);

    w->cmdTempiLO.Click();

    EXPECT_TRUE(w->lvListaOrdinata.Visible());
    EXPECT_EQ(classificaMostrata(*w), caso.classifica);
    // On failure the messages shown are printed, one per line.
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ValoriScelti, ClassificaDelValore,
    testing::Values(
        // Parco, not PARCO: the ranking compares exactly.
        CasoClassifica{"Percorso",
                       CampoStatistica::Percorso,
                       0,
                       {"  1°|0:26:30|5:00|01/01/2024", "  2°|0:48:00|4:48|12/01/2024",
                        "  3°|1:02:30|5:00|08/01/2024"}},
        CasoClassifica{"Km",
                       CampoStatistica::Km,
                       0,
                       {"  1°|0:25:45|4:51|07/01/2024", "  2°|0:26:10|4:56|11/01/2024",
                        "  3°|0:26:30|5:00|01/01/2024"}},
        // " 5,050" is 5 km 50 m, not 500 m.
        CasoClassifica{"KmCinquanta",
                       CampoStatistica::Km,
                       2,
                       {"  1°|0:25:00|4:55|03/01/2024", "  2°|0:26:00|5:09|09/01/2024"}},
        CasoClassifica{"Ripetizioni",
                       CampoStatistica::Ripetizioni,
                       0,
                       {"  1°|0:26:00|5:09|09/01/2024", "  2°|0:26:30|5:00|01/01/2024",
                        "  3°|0:27:30|5:00|05/01/2024"}},
        CasoClassifica{"Corridori40000",
                       CampoStatistica::Corridori,
                       1,
                       {"  1°|0:04:00|5:00|06/01/2024", "  2°|0:48:00|4:48|12/01/2024",
                        "  3°|0:50:00|5:00|02/01/2024"}},
        // The runner count 0 of row 3 has no line: the third line shows row 4, 3 runners.
        CasoClassifica{"CorridoriDopoLoZero",
                       CampoStatistica::Corridori,
                       2,
                       {"  1°|0:26:10|4:56|11/01/2024", "  2°|0:27:30|5:00|05/01/2024"}},
        CasoClassifica{"Peso", CampoStatistica::Peso, 1, {"  1°|0:50:00|5:00|02/01/2024"}},
        // No line: the empty row 0, the days without repetitions, and no error.
        CasoClassifica{"RipetizioniSenzaRiga",
                       CampoStatistica::Ripetizioni,
                       -1,
                       {"  1°|0:25:00|4:55|03/01/2024", "  2°|0:26:10|4:56|11/01/2024",
                        "  3°|0:48:00|4:48|12/01/2024"}}),
    nomeDelCaso);

// The Stagione count replaces the Km lines; Primavera has days 5 and 6, hence the 2.
TEST_F(FinestraStatistiche, LeRigheSonoQuelleDellUltimaStatistica) {
    conta(CampoStatistica::Km);
    conta(CampoStatistica::Stagione);
    EXPECT_EQ(w->lblTitolo.Caption(), QStringLiteral("Stagione"));
    ASSERT_EQ(w->lstStatistica.ListCount(), 2);
    EXPECT_EQ(w->lstStatistica.List(1), QStringLiteral("Primavera                          2    "));
}

// After Esc a second Tempi click rebuilds the ranking from the days as they are now.
TEST_F(FinestraStatistiche, EscNascondeLaClassificaCheTempiRifaSullAnnoDiOra) {
    conta(CampoStatistica::Percorso);
    w->lstStatistica.setListIndex(0);
    w->cmdTempiLO.Click();
    ASSERT_EQ(w->lvListaOrdinata.ListItemsCount(), 3);

    // 27 is the Escape key code; KeyPress takes it through a variable.
    int tasto = 27;
    w->lvListaOrdinata.KeyPress(tasto);
    EXPECT_FALSE(w->lvListaOrdinata.Visible());
    EXPECT_EQ(w->lvListaOrdinata.ListItemsCount(), 0);

    // Day 8 now ranks first, but its pace column still shows the stored 5:00, so the pace is not
    // worked out from the time.
    Giorni[8].TempoImpiegato = QStringLiteral("0:20:00");
    w->cmdTempiLO.Click();
    const std::vector<std::string> classifica = classificaMostrata(*w);
    ASSERT_FALSE(classifica.empty());
    EXPECT_EQ(classifica.front(), "  1°|0:20:00|5:00|08/01/2024");
}

TEST_F(FinestraStatistiche, LaClassificaSparisceQuandoPerdeIlFocus) {
    conta(CampoStatistica::Percorso);
    w->lstStatistica.setListIndex(0);
    w->cmdTempiLO.Click();
    ASSERT_TRUE(w->lvListaOrdinata.Visible());

    // Moving focus to the statistics list hides the ranking and empties it.
    w->lstStatistica.SetFocus();

    EXPECT_FALSE(w->lvListaOrdinata.Visible());
    EXPECT_EQ(w->lvListaOrdinata.ListItemsCount(), 0);
}

// A key that is no repetition key (the search window's table under an earlier
// title) ranks by what it can read, without a fixed-size buffer to overflow.
TEST_F(FinestraStatistiche, UnaChiaveSenzaNumeriLeggibiliSiSegnalaPerPezzo) {
    conta(CampoStatistica::Ripetizioni);
    // 99999 overflows when the key's count is read, so error 6 is reported once while the ranking
    // is still shown.
    Frequenze[1].Descrizione = QStringLiteral("99999 x 1 @ 1:1");
    w->lstStatistica.setListIndex(0);
    w->cmdTempiLO.Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ScomponiVolte - ERRORE : 6 Overflow")});
    EXPECT_TRUE(w->lvListaOrdinata.Visible());
}

TEST_F(FinestraStatistiche, GraficoApreIlGraficoEdEsciChiude) {
    conta(CampoStatistica::Percorso);
    // The test unloads the chart itself so that only the exit button's effect on frmStatistiche1
    // is checked.
    w->cmGrafico.Click();
    ASSERT_TRUE(Finestre::caricata<frmGrafici>());
    EXPECT_TRUE(Finestre::trova<frmGrafici>()->isVisible());
    Finestre::scarica<frmGrafici>();

    w->cmdEsci.Click();
    EXPECT_FALSE(Finestre::caricata<frmStatistiche1>());
}
