/*
 * Tests the conversion of a kilometre text with a decimal comma into metres, and the pace, time
 * and distance conversions. For each, the tests check the result and the error number raised as a
 * RuntimeError. errore turns any such throw into its number, so each bad case compares codes and
 * not exceptions. Halves round to the even neighbour in all three conversions, and the
 * parameterised cases take their test names from nomeDelCaso.
 */
#include "data/PassoEsatto.h"
#include "NomeDelCaso.h"
#include "platform/RuntimeError.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Module1;

namespace {

// Returns the number of the RuntimeError the action throws, or 0 when it returns normally;
// exceptions of any other type pass through to gtest.
int errore(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const RuntimeError& e) {
        return e.number;
    }
    return 0;
}

struct CasoMetri {
    const char* nome;
    const char* testo;
    int64_t metri;
};

class MetriDelTesto : public testing::TestWithParam<CasoMetri> {};

} // namespace

// The card's distance label, read as kilometres with decimals.
TEST_P(MetriDelTesto, ChilometriConLaVirgola) {
    // The text goes through fromLatin1, so the cases stay in plain ASCII.
    EXPECT_EQ(MetriDaChilometri(QString::fromLatin1(GetParam().testo)), GetParam().metri);
}

// Beyond three decimals the extra digits are fractions of a metre: "12,1005" is 12100.5 m, which
// rounds to the even 12100; "12,1015" is 12101.5 m, which rounds to 12102; "12,10051" lies past
// the half and gives 12101.
INSTANTIATE_TEST_SUITE_P(
    Testi, MetriDelTesto,
    testing::Values(CasoMetri{"km_e_metri", "12,500", 12500}, CasoMetri{"mezza", "21,097", 21097},
                    CasoMetri{"pochi_metri", "0,007", 7}, CasoMetri{"vuota", "0,0", 0},
                    CasoMetri{"senza_decimali", "5", 5000}, CasoMetri{"un_decimale", "5,5", 5500},
                    CasoMetri{"mille_metri_oltre", "12,1000", 12100},
                    CasoMetri{"mezzo_metro_al_pari", "12,1005", 12100},
                    CasoMetri{"mezzo_metro_al_pari_su", "12,1015", 12102},
                    CasoMetri{"oltre_il_mezzo", "12,10051", 12101},
                    CasoMetri{"con_bianchi", " 7,050 ", 7050}),
    nomeDelCaso);

TEST(MetriDelTestoErrato, NonENumeroDiChilometri) {
    // A dot, a second comma, letters, a sign or an empty text are all rejected with the same code.
    for (const char* testo : {"", ",", "12.500", "1,2,3", "dieci", "-5,000"})
        EXPECT_EQ(errore([&] { MetriDaChilometri(QString::fromLatin1(testo)); }),
                  Err::TipoNonCorrispondente)
            << testo;
    // Sixteen digits of kilometres are rejected as Overflow, not as a type mismatch.
    EXPECT_EQ(errore([] { MetriDaChilometri(QStringLiteral("1234567890123456,000")); }),
              Err::Overflow);
}

TEST(PassoPerKm, SenzaTempoOSenzaDistanzaNonCeUnPasso) {
    EXPECT_EQ(errore([] { PassoPerKm(1000, 0); }), Err::DivisionePerZero);
    // Both arguments at zero report Overflow, not DivisionePerZero.
    EXPECT_EQ(errore([] { PassoPerKm(0, 0); }), Err::Overflow);
    EXPECT_EQ(errore([] { PassoPerKm(0, 60); }), Err::DivisionePerZero);
}

// Halves of a second or of a metre go to the even neighbour.
TEST(PassoPerKm, IlTempoELaDistanzaDalPassoArrotondanoAlPari) {
    // The expected seconds are the first argument times the second, divided by 1,000,000: 1000 ×
    // 300500 gives 300.5, kept at the even 300, while 301.5 goes up to 302.
    EXPECT_EQ(SecondiPerDistanza(1000, 300500), 300);
    EXPECT_EQ(SecondiPerDistanza(1000, 301500), 302);
    EXPECT_EQ(SecondiPerDistanza(5500, 270500), 1488); // 1487.75
    // At 2000 seconds a kilometre, 1 second is half a metre and 3 seconds one and a half.
    EXPECT_EQ(DistanzaInTempo(1, 2000000).metri, 0);
    EXPECT_EQ(DistanzaInTempo(3, 2000000).metri, 2);
    // 4.99998 km: the 1000 metres are not carried into the kilometres.
    const DistanzaPercorsa quasi = DistanzaInTempo(1200, 240001);
    EXPECT_EQ(quasi.km, 4);
    EXPECT_EQ(quasi.metri, 1000);
    EXPECT_EQ(errore([] { DistanzaInTempo(60, 0); }), Err::DivisionePerZero);
    EXPECT_EQ(errore([] { DistanzaInTempo(0, 0); }), Err::Overflow);
}
