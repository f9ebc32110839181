/*
 * Tests day and month navigation in the main window and the yearly counters. Navigazione starts
 * the program on a given clock date, clicks the date to show the spinners, and presses one of four
 * spinners. It then checks the current date, GiornoAnno and the day-number label. Contatori checks
 * that DatiAnno totals only the days up to the one shown, that changing day stores the card, and
 * that clicking the date reveals the spinners.
 */
#include "ProgrammaTemporaneo.h"
#include "data/Giorni.h"
#include "data/Module1.h"

using namespace Module1;

namespace {

enum class Mossa { GiornoIndietro, GiornoAvanti, MeseIndietro, MeseAvanti };

struct CasoMossa {
    QDate da;
    Mossa mossa;
    QDate a;
};

// The move prints as its enum number, in declaration order from 0 for GiornoIndietro.
void PrintTo(const CasoMossa& c, std::ostream* os) {
    *os << c.da.toString(Qt::ISODate).toStdString() << " mossa " << int(c.mossa);
}

} // namespace

class Navigazione : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoMossa> {};

TEST_P(Navigazione, SiMuoveNellAnnoENeiLimiti) {
    servizi.orologio.data = GetParam().da;
    frmMain& f = avvia();
    ASSERT_EQ(DataCorrente, GetParam().da);
    // The spinners are hidden until the date label is clicked.
    f.lblData.Click();
    switch (GetParam().mossa) {
    case Mossa::GiornoIndietro:
        f.upGiorno.clickGiu();
        break;
    case Mossa::GiornoAvanti:
        f.upGiorno.clickSu();
        break;
    case Mossa::MeseIndietro:
        f.upMese.clickGiu();
        break;
    case Mossa::MeseAvanti:
        f.upMese.clickSu();
        break;
    }
    EXPECT_EQ(DataCorrente, GetParam().a);
    EXPECT_EQ(GiornoAnno, GetParam().a.dayOfYear());
    EXPECT_EQ(f.lblNumGiornoAnno.Caption(), QString::number(GetParam().a.dayOfYear()));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// Moves inside the year go one step. At 1 January and 31 December, and at the 2001 and 2099
// limits, a move leaves the date unchanged. Month moves clamp the day to the month's length: 31
// Jan plus one month gives 28 Feb in 2026 and 29 Feb in leap 2024, and 31 Mar minus one gives 28
// Feb.
INSTANTIATE_TEST_SUITE_P(
    Bordi, Navigazione,
    testing::Values(CasoMossa{{2026, 3, 15}, Mossa::GiornoAvanti, {2026, 3, 16}},
                    CasoMossa{{2026, 3, 15}, Mossa::GiornoIndietro, {2026, 3, 14}},
                    CasoMossa{{2026, 1, 1}, Mossa::GiornoIndietro, {2026, 1, 1}},
                    CasoMossa{{2026, 12, 31}, Mossa::GiornoAvanti, {2026, 12, 31}},
                    CasoMossa{{2001, 1, 1}, Mossa::GiornoIndietro, {2001, 1, 1}},
                    CasoMossa{{2099, 12, 31}, Mossa::GiornoAvanti, {2099, 12, 31}},
                    CasoMossa{{2001, 1, 20}, Mossa::MeseIndietro, {2001, 1, 20}},
                    CasoMossa{{2099, 12, 5}, Mossa::MeseAvanti, {2099, 12, 5}},
                    CasoMossa{{2026, 1, 31}, Mossa::MeseAvanti, {2026, 2, 28}},
                    CasoMossa{{2024, 1, 31}, Mossa::MeseAvanti, {2024, 2, 29}},
                    CasoMossa{{2026, 3, 31}, Mossa::MeseIndietro, {2026, 2, 28}},
                    CasoMossa{{2024, 12, 30}, Mossa::GiornoAvanti, {2024, 12, 31}}));

using Contatori = ProgrammaTemporaneo;

TEST_F(Contatori, ChilometriGiorniDiCorsaGareEPeso) {
    servizi.orologio.data = QDate(2026, 1, 10);
    frmMain& f = avvia();
    EXPECT_EQ(f.lblNumKMPercorsi.Caption(), QString());
    Giorni[2].Km = 12;
    Giorni[2].Metri = 600;
    Giorni[2].Tipo = QStringLiteral("Allenamento");
    Giorni[2].Peso = 72;
    Giorni[3].Km = 3;
    Giorni[3].Metri = 500;
    Giorni[3].Tipo = QStringLiteral("  gara ");
    Giorni[4].Km = 5; // a distance without a kind of run counts as nothing
    Giorni[5].Metri = 999;
    Giorni[6].Peso = 70;
    Giorni[11].Km = 100; // after the day shown
    f.DatiAnno();
    // Whole kilometres of days 2 to 5 give 12+3+5 = 20. The metres 600+500+999 = 2099 add 2 more
    // whole km, for 22; day 11 is past the shown day 10 and is left out.
    EXPECT_EQ(f.KmPercorsi, 12 + 3 + 5 + 2);
    EXPECT_EQ(f.lblNumKMPercorsi.Caption(), QStringLiteral("22"));
    // Only day 2 counts as a day of running. Day 3's padded lowercase kind still counts it as a
    // race, and the last weight before the shown day is day 6's 70.
    EXPECT_EQ(f.lblNumGiorniCorseAnno.Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.lblNumGare.Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.UltimoPeso, 70);

    Giorni[7].Km = 1212;
    f.DatiAnno();
    // 12+3+5+1212 = 1232 km plus the 2 km from metres gives 1234, shown with a dot as the
    // thousands separator.
    EXPECT_EQ(f.lblNumKMPercorsi.Caption(), QStringLiteral("1.234"));
}

TEST_F(Contatori, CambiareGiornoConservaLaSchedaEMostraIlNuovo) {
    frmMain& f = avvia();
    f.lblImmisPercorso.setCaption(QStringLiteral("Pista"));
    f.lblData.Click();
    f.upGiorno.clickSu();
    // Moving on stores the card into the record of the day it was typed on and raises the modified
    // flag. The next day's empty card is shown, and going back shows the stored route again.
    EXPECT_EQ(Giorni[74].Percorso, QStringLiteral("Pista"));
    EXPECT_EQ(FileModificato, 1);
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QString());
    f.upGiorno.clickGiu();
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Pista"));
}

TEST_F(Contatori, LaDataMostraGliSpinnerDiNavigazione) {
    frmMain& f = avvia();
    EXPECT_FALSE(f.upGiorno.Visible());
    f.lblData.Click();
    EXPECT_TRUE(f.upGiorno.Visible());
    EXPECT_TRUE(f.upMese.Visible());
    // The day spinner also takes the focus, so the arrow keys act on it at once.
    EXPECT_TRUE(f.upGiorno.haFocus());
}
