#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// A second start of the same program file ends at once, silently, while the
// first copy keeps running.
TEST(SecondaCopia, TerminaSubitoSenzaFinestra) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess prima;
    prima.setProcessEnvironment(ambiente);
    prima.start(QStringLiteral(VORLENDARIO_ESEGUIBILE), {});
    ASSERT_TRUE(prima.waitForStarted());
    // The first copy holds the lock once its window is up.
    QThread::msleep(1500);
    ASSERT_EQ(prima.state(), QProcess::Running);

    QProcess seconda;
    seconda.setProcessEnvironment(ambiente);
    seconda.start(QStringLiteral(VORLENDARIO_ESEGUIBILE), {});
    ASSERT_TRUE(seconda.waitForFinished(20000));
    EXPECT_EQ(seconda.exitCode(), 0);
    EXPECT_EQ(prima.state(), QProcess::Running);
    prima.kill();
    prima.waitForFinished();
}
