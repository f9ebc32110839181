#include "Finti.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// Runs the built launcher with a stand-in removal program in a temporary
// system folder and reads back the arguments that the stand-in received.
namespace {

const char kProgrammaFinto[] = "#!/bin/sh\n"
                               "cd \"$(dirname \"$0\")\"\n"
                               "printf '%s\\n' \"$@\" > ricevuti.tmp\n"
                               "mv ricevuti.tmp ricevuti.txt\n";

TEST(Lanciatore, AvviaIlProgrammaDiRimozioneConRemoveELaRiga) {
    int argc = 1;
    char nome[] = "uninstaller_tests";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString cartellaVersione =
        tmp.path() + QStringLiteral("/ZelmoInstallerUninstallerSystem/4.81");
    ASSERT_TRUE(QDir().mkpath(cartellaVersione));
    const QString setup = cartellaVersione + QStringLiteral("/Setup.exe");
    scriviByte(setup, kProgrammaFinto);
    ASSERT_TRUE(QFile::setPermissions(setup, QFile::ReadOwner | QFile::ExeOwner));
    // A blank in the name, and a ";" that a shell would take for a second command.
    const QString script = tmp.path() + QStringLiteral("/uninstall Vorlen;rm.log");
    scriviByte(script, "script");

    QProcess lanciatore;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("ZELMO_UNINSTALLER_CARTELLA_SISTEMA"), tmp.path());
    lanciatore.setProcessEnvironment(ambiente);
    // The uninstall link passes the path unquoted: it arrives in two arguments.
    lanciatore.start(
        QStringLiteral(PERCORSO_LANCIATORE),
        {u'/' + tmp.path() + QStringLiteral("/uninstall"), QStringLiteral("Vorlen;rm.log")});
    // A message box would wait for a click that never comes: a generous limit
    // turns that into a failure instead of a hung test.
    if (!lanciatore.waitForFinished(60000)) {
        lanciatore.kill();
        lanciatore.waitForFinished();
        FAIL() << "the launcher did not end: it is showing a message";
    }
    EXPECT_EQ(lanciatore.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lanciatore.exitCode(), 0);

    const QString ricevuti = cartellaVersione + QStringLiteral("/ricevuti.txt");
    const QDeadlineTimer limite(60000);
    while (!QFile::exists(ricevuti) && !limite.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(ricevuti)) << "the removal program was not started";
    EXPECT_EQ(QString::fromUtf8(leggiByte(ricevuti)), QStringLiteral("remove\n/") + script + u'\n');
}

} // namespace
