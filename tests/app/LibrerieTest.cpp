#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The shared libraries the dynamic loader maps when the program starts,
// those it needs directly and those they need in turn.
QStringList librerieAllAvvio(const QString& programma) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {programma});
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0) return {};
    QStringList nomi;
    for (const QString& riga : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(u'\n'))
        if (const QString nome = riga.trimmed().section(u' ', 0, 0); !nome.isEmpty()) nomi << nome;
    return nomi;
}

} // namespace

// libcups and the libraries it pulls in (TLS, Kerberos, service discovery)
// would slow every start-up: the programs open it only when a job goes to a printer.
TEST(Librerie, NessunProgrammaCaricaLibcupsAllAvvio) {
    if (QStandardPaths::findExecutable(QStringLiteral("ldd")).isEmpty())
        GTEST_SKIP() << "ldd is not installed";
    for (const char* programma : {VORLENDARIO_ESEGUIBILE, ZELMO_ESEGUIBILE}) {
        SCOPED_TRACE(programma);
        const QStringList librerie = librerieAllAvvio(QString::fromLocal8Bit(programma));
        // A listing without Qt is no listing of these programs.
        ASSERT_FALSE(librerie.filter(QStringLiteral("libQt6Widgets")).isEmpty())
            << qPrintable(librerie.join(u' '));
        const QStringList cups = librerie.filter(QStringLiteral("libcups"));
        EXPECT_TRUE(cups.isEmpty()) << qPrintable(cups.join(u' '));
    }
}
