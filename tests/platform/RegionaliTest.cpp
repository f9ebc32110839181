/*
 * Checks the date and number helpers. The long date line has three leading spaces and two spaces
 * between weekday, day, month and year. The short date is dd/MM/yyyy. Thousands are grouped with
 * dots, and numbers are written and read with a comma as the decimal separator.
 */
#include "platform/Regionali.h"

#include <gtest/gtest.h>

namespace {

TEST(Regionali, LineaDellaData) {
    const std::pair<QDate, const char*> casi[] = {
        {{2026, 3, 15}, "   domenica  15  marzo  2026"},
        {{2001, 1, 1}, "   lunedì  1  gennaio  2001"},
        {{2024, 2, 29}, "   giovedì  29  febbraio  2024"},
        {{2026, 8, 5}, "   mercoledì  5  agosto  2026"},
    };
    for (const auto& [data, attesa] : casi)
        EXPECT_EQ(lineaData(data), QString::fromUtf8(attesa)) << attesa;
}

TEST(Regionali, DataBreveConAnnoDiQuattroCifre) {
    EXPECT_EQ(dataBreve({2026, 1, 5}), QStringLiteral("05/01/2026"));
    EXPECT_EQ(dataBreve({2099, 12, 31}), QStringLiteral("31/12/2099"));
}

// Zero gives an empty string rather than "0". A minus sign stays in front of the first group, so
// -1234 becomes -1.234.
TEST(Regionali, MigliaiaColPuntoENullaPerZero) {
    const std::pair<qint64, const char*> casi[] = {
        {0, ""},           {7, "7"},        {999, "999"},
        {1000, "1.000"},   {1234, "1.234"}, {1234567, "1.234.567"},
        {-1234, "-1.234"},
    };
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(formatoMigliaia(valore), QString::fromLatin1(atteso)) << valore;
}

// The second argument is the count of significant digits, 15 for a double and 7 for a float. So
// 0.1 + 0.2 prints 0,3, a float 4.05 prints 4,05 without its binary tail, and 2/3 at 7 digits
// gives 0,6666667. Trailing zeros and a bare comma are dropped.
TEST(Regionali, NumeriColDecimaleDopoLaVirgolaESenzaZeriInCoda) {
    const struct {
        double valore;
        int cifre;
        const char* testo;
    } casi[] = {
        {4.05, 15, "4,05"}, {4.3, 15, "4,3"},           {12, 15, "12"},         {0, 15, "0"},
        {-3.5, 15, "-3,5"}, {1234, 15, "1234"},         {0.1 + 0.2, 15, "0,3"}, {4.05f, 7, "4,05"},
        {10.3f, 7, "10,3"}, {2.0f / 3, 7, "0,6666667"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(numeroSistema(c.valore, c.cifre), QString::fromLatin1(c.testo)) << c.testo;
}

// Spaces around the number are accepted. An empty text, a dot used for thousands or any trailing
// character gives no value at all rather than a partial number.
TEST(Regionali, LetturaDiUnNumeroNellaFormaDelSistema) {
    const std::pair<const char*, std::optional<double>> casi[] = {
        {"4,05", 4.05}, {"12", 12.0}, {" 7 ", 7.0},  {"-3,5", -3.5},
        {"", {}},       {"abc", {}},  {"1.234", {}}, // no thousands dots
        {"4,05x", {}},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(leggiNumeroSistema(QString::fromLatin1(testo)), atteso) << testo;
}

} // namespace
