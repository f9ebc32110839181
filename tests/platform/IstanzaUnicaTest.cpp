#include "platform/IstanzaUnica.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A key of its own for each test, so that runs in parallel do not meet.
QString chiaveNuova() {
    return QStringLiteral("/prova/") + QUuid::createUuid().toString();
}

constexpr const char* kChiaveFiglio = "VORLEN_CHIAVE_FIGLIO";
// The child's own answers: 0 is what a run that found no test to run returns.
constexpr int kFiglioFinito = 41;
constexpr int kFiglioRifiutato = 42;
constexpr int kFiglioNonPartito = -1;

// Runs this test program again as another process that takes the lock on the
// key and ends, normally or abruptly.
int figlio(const QString& chiave, const char* modo) {
    QProcess processo;
    auto ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kChiaveFiglio), chiave);
    ambiente.insert(QStringLiteral("VORLEN_MODO_FIGLIO"), QString::fromLatin1(modo));
    processo.setProcessEnvironment(ambiente);
    processo.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                   {QStringLiteral("--gtest_filter=IstanzaUnica.DISABLED_Figlio"),
                    QStringLiteral("--gtest_also_run_disabled_tests")});
    if (!processo.waitForStarted() || !processo.waitForFinished(20000) ||
        processo.exitStatus() != QProcess::NormalExit)
        return kFiglioNonPartito;
    return processo.exitCode();
}

TEST(IstanzaUnica, UnSecondoBloccoSullaStessaChiaveERifiutato) {
    const QString chiave = chiaveNuova();
    {
        IstanzaUnica prima(chiave);
        EXPECT_TRUE(prima.acquisita());
        EXPECT_FALSE(IstanzaUnica(chiave).acquisita());
        EXPECT_TRUE(IstanzaUnica(chiaveNuova()).acquisita());
        EXPECT_EQ(figlio(chiave, "tiene"), kFiglioRifiutato); // another process is refused too
    }
    EXPECT_TRUE(IstanzaUnica(chiave).acquisita());
}

TEST(IstanzaUnica, UnBloccoVecchioDiUnProcessoVivoResta) {
    const QString chiave = chiaveNuova();
    IstanzaUnica prima(chiave);
    QFile file(prima.fileBlocco());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_FALSE(IstanzaUnica(chiave).acquisita());
}

TEST(IstanzaUnica, IlBloccoSiLiberaAllUscitaAncheBrusca) {
    if (!QFileInfo::exists(QStringLiteral("/proc/self/exe"))) GTEST_SKIP();
    for (const char* modo : {"esce", "cade"}) {
        const QString chiave = chiaveNuova();
        EXPECT_EQ(figlio(chiave, modo), kFiglioFinito) << modo;
        EXPECT_TRUE(IstanzaUnica(chiave).acquisita()) << modo;
    }
}

// Not a test of its own: the other process of the tests above.
TEST(IstanzaUnica, DISABLED_Figlio) {
    const QByteArray chiave = qgetenv(kChiaveFiglio);
    if (chiave.isEmpty()) GTEST_SKIP();
    const QByteArray modo = qgetenv("VORLEN_MODO_FIGLIO");
    auto* istanza = new IstanzaUnica(QString::fromUtf8(chiave));
    if (!istanza->acquisita()) std::_Exit(kFiglioRifiutato);
    if (modo == "cade") std::_Exit(kFiglioFinito); // the lock file stays behind
    delete istanza;
    std::exit(kFiglioFinito);
}

} // namespace
