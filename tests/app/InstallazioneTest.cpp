/*
 * Checks the program home laid out by the install. A first install creates the executables,
 * byte-equal copies of the data files and an empty diary folder. Installing again over a home
 * holding the runner's data replaces the program and keeps the data. The desktop entry must pass
 * desktop-file-validate, and its Exec and Icon must lead to the installed program and an existing
 * icon. Each test installs into its own CasaInstallata, whose odd name tests how paths are quoted.
 */
#include "CasaInstallata.h"
#include "Finti.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString dallInstall(const char* nome) {
    // CARTELLA_INSTALL must be a string literal, since it is joined to "/" by literal
    // concatenation.
    return QStringLiteral(CARTELLA_INSTALL "/") + QLatin1String(nome);
}

TEST(Installazione, LaPrimaVoltaPreparaLaCartellaDelProgramma) {
    CasaInstallata casa;
    ASSERT_TRUE(casa.valida());
    ASSERT_TRUE(casa.installa());

    for (const char* programma : {"Vorlendario", "ZelmoUninstaller"})
        EXPECT_TRUE(QFileInfo(casa.percorso(QLatin1String(programma))).isExecutable()) << programma;
    for (const char* file : {"nomeload", "mano.cur", "Guida.hlp"})
        EXPECT_EQ(leggiByte(casa.percorso(QLatin1String(file))).toStdString(),
                  leggiByte(dallInstall(file)).toStdString())
            << file;
    const QDir diari(casa.percorso(QStringLiteral("VorlenFile")));
    EXPECT_TRUE(diari.exists());
    EXPECT_TRUE(diari.isEmpty());
}

// The runner's diaries, their data folder and the chosen diary path are the
// runner's: installing a new build replaces the program and keeps them.
TEST(Installazione, DiNuovoAggiornaIlProgrammaELasciaIDatiDelCorridore) {
    CasaInstallata casa;
    ASSERT_TRUE(casa.valida());
    ASSERT_TRUE(casa.installa());
    const QString diario = casa.percorso(QStringLiteral("VorlenFile/2026.vrl"));
    const QString percorsi = casa.percorso(QStringLiteral("2026/ListePercorso"));
    const QString nomeload = casa.percorso(QStringLiteral("nomeload"));
    const QString programma = casa.percorso(QStringLiteral("Vorlendario"));
    // These bytes are arbitrary and are compared verbatim after the second install. nomeload holds
    // the diary path in quotes.
    const QByteArray datiDiario = "#2026-01-01#\r\n\"Lungo al parco\"\r\n";
    const QByteArray datiPercorsi = "\"Giro del lago\"\r\n";
    const QByteArray datiNomeload = '"' + diario.toUtf8() + "\"\r\n";
    ASSERT_TRUE(QDir().mkpath(casa.percorso(QStringLiteral("2026"))));
    scriviByte(diario, datiDiario);
    scriviByte(percorsi, datiPercorsi);
    scriviByte(nomeload, datiNomeload);
    // The executable is overwritten with other bytes. Only a real replacement by the second
    // install can then make it equal to the built program.
    scriviByte(programma, "la versione di prima");

    ASSERT_TRUE(casa.installa());

    EXPECT_EQ(leggiByte(diario).toStdString(), datiDiario.toStdString());
    EXPECT_EQ(leggiByte(percorsi).toStdString(), datiPercorsi.toStdString());
    EXPECT_EQ(leggiByte(nomeload).toStdString(), datiNomeload.toStdString());
    EXPECT_TRUE(leggiByte(programma) == leggiByte(QStringLiteral(VORLENDARIO_ESEGUIBILE)))
        << "the program was not replaced";
}

// An Exec value of one quoted argument, read back by the desktop entry's rules:
// the string's escapes, then the quoting's, then the doubled percent.
QString programmaDiExec(const QString& valore) {
    QString testo;
    for (qsizetype i = 0; i < valore.size(); ++i) {
        // First pass, the string's escapes: \s, \t and \n become a blank, a tab and a newline. Any
        // other escaped character stands for itself, and a lone backslash at the end is kept.
        if (valore[i] != u'\\' || i + 1 == valore.size()) {
            testo += valore[i];
            continue;
        }
        const QChar dopo = valore[++i];
        testo += dopo == u's' ? u' ' : dopo == u't' ? u'\t' : dopo == u'n' ? u'\n' : dopo;
    }
    // A value that is not wrapped in double quotes comes back with only the string escapes undone.
    if (testo.size() < 2 || !testo.startsWith(u'"') || !testo.endsWith(u'"')) return testo;
    QString argomento;
    for (qsizetype i = 1; i + 1 < testo.size(); ++i) {
        // Second pass: inside the quotes, a backslash takes the next character literally, unless
        // that character is the closing quote. For example, the quoted text "a\"b" gives a"b.
        if (testo[i] == u'\\' && i + 2 < testo.size()) ++i;
        argomento += testo[i];
    }
    // A doubled percent becomes one percent. The test home's name holds a percent, so this step is
    // exercised.
    return argomento.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Returns the value after the first line that starts with key=, or an empty string when no line
// does. A carriage return before the newline would stay in the value.
QString valoreDi(const QList<QByteArray>& righe, const char* chiave) {
    const QByteArray inizio = QByteArray(chiave) + '=';
    for (const QByteArray& riga : righe)
        if (riga.startsWith(inizio)) return QString::fromUtf8(riga.mid(inizio.size()));
    return {};
}

TEST(MenuDelDesktop, LaVoceEValidaEAvviaIlProgrammaInstallato) {
    CasaInstallata casa;
    ASSERT_TRUE(casa.valida());
    ASSERT_TRUE(casa.installa());
    const QString voce = casa.percorso(QStringLiteral("share/applications/vorlendario.desktop"));
    ASSERT_TRUE(QFileInfo::exists(voce));

    QProcess convalida;
    convalida.setProcessChannelMode(QProcess::MergedChannels);
    convalida.start(QStringLiteral("desktop-file-validate"), {voce});
    ASSERT_TRUE(convalida.waitForFinished(60000))
        << "desktop-file-validate (package desktop-file-utils) did not run";
    const QString esito = QString::fromUtf8(convalida.readAll());
    EXPECT_EQ(convalida.exitCode(), 0) << qPrintable(esito);
    // Hints are advice; errors and warnings are faults of the entry.
    EXPECT_FALSE(esito.contains(QStringLiteral("error:"))) << qPrintable(esito);
    EXPECT_FALSE(esito.contains(QStringLiteral("warning:"))) << qPrintable(esito);

    const QList<QByteArray> righe = leggiByte(voce).split('\n');
    // Exec must lead back to the installed executable through every level of quoting, despite the
    // blanks, quotes, percent and dollar in the home's name.
    EXPECT_EQ(programmaDiExec(valoreDi(righe, "Exec")),
              casa.percorso(QStringLiteral("Vorlendario")));
    const QFileInfo icona(valoreDi(righe, "Icon"));
    EXPECT_TRUE(icona.isAbsolute() && icona.isFile()) << qPrintable(icona.filePath());
}

} // namespace
