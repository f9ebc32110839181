/*
 * Checks two helpers: joining arguments into one command line, and naming a version folder.
 */
#include "uninstaller/Global.h"

#include <gtest/gtest.h>

namespace {

// Exactly one blank between arguments, empty ones kept: "", "a", "" give " a "; no arguments give
// an empty string.
TEST(RigaDiComando, UnisceGliArgomentiConUnSoloBlanco) {
    const struct {
        QStringList argomenti;
        QString riga;
    } casi[] = {
        {{}, QString()},
        {{QStringLiteral("/home/ada/uninstall.log")}, QStringLiteral("/home/ada/uninstall.log")},
        {{QStringLiteral("//home/ada/Zelmo"), QStringLiteral("Vorlendario/uninstall.log")},
         QStringLiteral("//home/ada/Zelmo Vorlendario/uninstall.log")},
        {{QString(), QStringLiteral("a"), QString()}, QStringLiteral(" a ")},
    };
    for (const auto& c : casi)
        EXPECT_EQ(rigaDiComando(c.argomenti), c.riga) << qPrintable(c.riga);
}

// Minor and revision are appended as plain digits with no padding: 4, 10, 0 give "4.100"; 10, 0,
// 12 give "10.012".
TEST(NomeCartellaVersione, CifreSenzaZeriIniziali) {
    EXPECT_EQ(nomeCartellaVersione(4, 8, 1), QStringLiteral("4.81"));
    EXPECT_EQ(nomeCartellaVersione(4, 10, 0), QStringLiteral("4.100"));
    EXPECT_EQ(nomeCartellaVersione(10, 0, 12), QStringLiteral("10.012"));
}

} // namespace
