/*
 * Checks the functions that pull each number out of a key text: km, metres, repetitions, distance,
 * count and times. The table of cases gives the six expected values for each key. A piece that is
 * missing must read 0 with no message, while a piece too large for an int is reported and reads 0.
 */
#include "data/ClassificaValore.h"
#include "Finti.h"
#include "NomeDelCaso.h"

#include <gtest/gtest.h>

namespace {

// The expected values follow the order of the six functions tested.
struct CasoPezzi {
    const char* nome;
    const char* chiave;
    int km, metri, volte, distanza, quante, tempi;
};

class ScomponiTest : public testing::TestWithParam<CasoPezzi> {};

} // namespace

TEST_P(ScomponiTest, LeggeOgniPezzoDellaChiave) {
    // Collects the messages shown, so the test can check that none appeared.
    ServiziFinti servizi;
    const CasoPezzi& c = GetParam();
    const QString chiave = QString::fromUtf8(c.chiave);
    EXPECT_EQ(ScomponiKm(chiave), c.km);
    EXPECT_EQ(ScomponiMetri(chiave), c.metri);
    EXPECT_EQ(ScomponiVolte(chiave), c.volte);
    EXPECT_EQ(ScomponiDistanza(chiave), c.distanza);
    EXPECT_EQ(ScomponiQuante(chiave), c.quante);
    EXPECT_EQ(ScomponiTempi(chiave), c.tempi);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// A missing piece reads 0 and is no error.
INSTANTIATE_TEST_SUITE_P(
    Chiavi, ScomponiTest,
    testing::Values(CasoPezzi{"Distanza", " 5,300", 5, 300, 0, 0, 0, 5},
                    CasoPezzi{"MetriATreCifre", " 5,050", 5, 50, 0, 0, 0, 5},
                    CasoPezzi{"DieciKm", "12,000", 12, 0, 0, 0, 0, 12},
                    CasoPezzi{"Ripetizioni", " 5 x 1000 @ 3:05", 0, 5, 5, 1000, 3, 5},
                    CasoPezzi{"RipetizioniLunghe", "10 x 400  @ 1:30", 0, 10, 10, 400, 1, 30},
                    CasoPezzi{"Vuota", "", 0, 0, 0, 0, 0, 0},
                    CasoPezzi{"SenzaChiocciola", " 5 x 1000", 0, 5, 5, 0, 0, 5},
                    CasoPezzi{"SenzaPer", " 5 @ 3:5", 0, 5, 0, 0, 3, 5}),
    nomeDelCaso);

// The report carries the name of the function that failed and the error number.
TEST(Scomponi, UnPezzoOltreLInteroSiSegnalaEValeZero) {
    ServiziFinti servizi;
    EXPECT_EQ(ScomponiMetri(QStringLiteral("1,40000")), 0);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ScomponiMetri - ERRORE : 6 Overflow")});
}
