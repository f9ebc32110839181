/*
 * Tests the real file search and program start on a temporary folder that holds a file, a hidden
 * file, and a folder whose name ends in .log.
 */
#include "uninstaller/SistemaReale.h"

#include "Finti.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// primoFile returns only the name of the first matching regular file, or an empty string. A
// backslash works as a separator, and a hidden name matches when the pattern spells out its dot. A
// folder, a trailing separator, a missing folder, wildcards in the folder part, or an empty path
// all give an empty string.
TEST(RicercaFileReale, PrimoFileCheCorrisponde) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString radice = tmp.path();
    QDir(radice).mkpath(QStringLiteral("cartella.log"));
    scriviByte(radice + QStringLiteral("/uninstall.log"), "script");
    scriviByte(radice + QStringLiteral("/.nascosto"), "script");

    const struct {
        QString percorso;
        QString trovato;
    } casi[] = {
        {radice + QStringLiteral("/uninstall.log"), QStringLiteral("uninstall.log")},
        {radice + QStringLiteral("\\uninstall.log"), QStringLiteral("uninstall.log")},
        {radice + QStringLiteral("/manca.log"), QString()},
        {radice + QStringLiteral("/*.l?g"), QStringLiteral("uninstall.log")},
        {radice + QStringLiteral("/*.txt"), QString()},
        {radice + QStringLiteral("/.nasc*"), QStringLiteral(".nascosto")},
        {radice + QStringLiteral("/cartella.log"), QString()}, // a folder is no file
        {radice + QStringLiteral("/"), QString()},
        {radice + QStringLiteral("/manca/uninstall.log"), QString()},
        {radice + QStringLiteral("/*/uninstall.log"), QString()}, // wildcards only in the name
        {QString(), QString()},
    };
    RicercaFileReale ricerca;
    for (const auto& c : casi)
        EXPECT_EQ(ricerca.primoFile(c.percorso), c.trovato) << qPrintable(c.percorso);
}

// A program that does not exist returns 0 instead of throwing, the value that Main's tests treat
// as a start that did not happen.
TEST(AvvioProgrammiReale, UnProgrammaCheNonEsisteNonParte) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    AvvioProgrammiReale avvio;
    EXPECT_EQ(avvio.avvia(tmp.path() + QStringLiteral("/Setup.exe"), {QStringLiteral("remove")}),
              0);
}

} // namespace
