#include "platform/IstanzaUnica.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Whether the lock of the program file is held by this process: its lock file
// names the process on its first line.
bool bloccoTenutoDa(const QProcess& processo) {
    QFile blocco(
        fileBloccoPer(QFileInfo(QStringLiteral(VORLENDARIO_ESEGUIBILE)).canonicalFilePath()));
    if (!blocco.open(QIODevice::ReadOnly)) return false;
    return blocco.readLine().trimmed() == QByteArray::number(processo.processId());
}

} // namespace

// A second start of the same program file ends at once, silently, while the
// first copy keeps running.
TEST(SecondaCopia, TerminaSubitoSenzaFinestra) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess prima;
    prima.setProcessEnvironment(ambiente);
    prima.start(QStringLiteral(VORLENDARIO_ESEGUIBILE), {});
    ASSERT_TRUE(prima.waitForStarted());
    const QDeadlineTimer limite(20000);
    while (!bloccoTenutoDa(prima) && !limite.hasExpired() && prima.state() == QProcess::Running)
        QThread::msleep(10);
    ASSERT_TRUE(bloccoTenutoDa(prima));
    ASSERT_EQ(prima.state(), QProcess::Running);

    QProcess seconda;
    seconda.setProcessEnvironment(ambiente);
    seconda.start(QStringLiteral(VORLENDARIO_ESEGUIBILE), {});
    ASSERT_TRUE(seconda.waitForFinished(20000));
    EXPECT_EQ(seconda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(seconda.exitCode(), 0);
    EXPECT_EQ(prima.state(), QProcess::Running);
    prima.kill();
    prima.waitForFinished();
}
