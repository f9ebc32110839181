/*
 * Tests the helpers that reproduce conversion, formatting, text and error functions. Val reads a
 * leading number. CInt and CLng round halves to even and raise error 6 on overflow. Also covered
 * are zero padding, trimming, case-blind comparison and the standard error report.
 */
#include "platform/VbRuntime.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

struct CasoVal {
    const char* testo;
    double atteso;
};

// Names each Val case by its quoted text in the output for a failing case.
void PrintTo(const CasoVal& c, std::ostream* os) {
    *os << '"' << c.testo << '"';
}

class ValTest : public testing::TestWithParam<CasoVal> {};

TEST_P(ValTest, LeggeIlNumeroIniziale) {
    EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(GetParam().testo)), GetParam().atteso);
}

// Val skips spaces, tabs and newlines anywhere and takes only a dot as the decimal point. It stops
// at the first other character and gives 0 when no digit starts the text. An exponent with no
// digits is ignored, so 7e gives 7.
INSTANTIATE_TEST_SUITE_P(Casi, ValTest,
                         testing::Values(CasoVal{"", 0}, CasoVal{"12", 12}, CasoVal{"1.500", 1.5},
                                         CasoVal{"1,500", 1}, CasoVal{" 1 2\t3\n4", 1234},
                                         CasoVal{"-7", -7}, CasoVal{"12abc", 12}, CasoVal{"abc", 0},
                                         CasoVal{"3.4.5", 3.4}, CasoVal{"2e3", 2000},
                                         CasoVal{"-", 0}, CasoVal{".5", 0.5}, CasoVal{"7e", 7}));

TEST(Conversioni, ArrotondanoLeMetaAlPari) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.6), 3);
    EXPECT_EQ(CLng(1234567.5), 1234568);
}

TEST(Conversioni, FuoriIntervalloEOverflow) {
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768), -32768);
    // Rounding comes before the range check. 32767.5 rounds to 32768 and -32768.6 to -32769, both
    // outside the 16-bit range. CLng overflows at 2147483648.
    for (double v : {32767.5, -32768.6, 1e10}) {
        EXPECT_EQ(erroreDi([&] { CInt(v); }), 6) << v;
    }
    EXPECT_THROW(CLng(2147483648.0), RuntimeError);
}

TEST(Formati, ZeriInizialiEVuotoRestaVuoto) {
    EXPECT_EQ(Format00(QString()), QString());
    EXPECT_EQ(Format00(QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(Format00(123), QStringLiteral("123"));
    EXPECT_EQ(Format000(7), QStringLiteral("007"));
    EXPECT_EQ(Format000(QStringLiteral("45")), QStringLiteral("045"));
}

TEST(Testi, TrimTogliSoloGliSpazi) {
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    // Only spaces are removed, so tabs stay.
    EXPECT_EQ(Trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(StrCompText(QStringLiteral("Gara"), QStringLiteral("gARA")), 0);
    EXPECT_NE(StrCompText(QStringLiteral("a"), QStringLiteral("b")), 0);
}

TEST(Errori, RapportoStandard) {
    // The report joins name, " - ERRORE : ", number and description. testoErrore uses the given
    // prefix as it is.
    EXPECT_EQ(rapportoErrore(QStringLiteral("Load"), RuntimeError(53)),
              QStringLiteral("Load - ERRORE : 53 Impossibile trovare il file"));
    EXPECT_EQ(testoErrore(QStringLiteral("**ERRORE : "), RuntimeError(62)),
              QStringLiteral("**ERRORE : 62 Input oltre la fine del file"));
}
