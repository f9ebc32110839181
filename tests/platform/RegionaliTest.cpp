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

TEST(Regionali, MigliaiaColPuntoENullaPerZero) {
    const std::pair<qint64, const char*> casi[] = {
        {0, ""},           {7, "7"},        {999, "999"},
        {1000, "1.000"},   {1234, "1.234"}, {1234567, "1.234.567"},
        {-1234, "-1.234"},
    };
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(formatoMigliaia(valore), QString::fromLatin1(atteso)) << valore;
}

} // namespace
