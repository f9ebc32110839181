#include "app/Schermo.h"
#include "CasaInstallata.h"
#include "NomeDelCaso.h"
#include "platform/IstanzaUnica.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct CasoSchermo {
    const char* nome;
    QByteArray piattaforma;
    bool x11;
    bool wayland;
    bool disponibile;
};

class Schermo : public ::testing::TestWithParam<CasoSchermo> {};

TEST_P(Schermo, DisponibileSoloDoveQtNeTroveUno) {
    const CasoSchermo& c = GetParam();
    EXPECT_EQ(schermoDisponibile({c.piattaforma, c.x11, c.wayland}), c.disponibile);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Schermo,
    ::testing::Values(
        CasoSchermo{"NienteDiImpostato", "", false, false, false},
        CasoSchermo{"DisplayX11", "", true, false, true},
        CasoSchermo{"DisplayWayland", "", false, true, true},
        CasoSchermo{"Offscreen", "offscreen", false, false, true},
        CasoSchermo{"OffscreenConOpzioni", "offscreen:fontengine=freetype", false, false, true},
        CasoSchermo{"Minimal", "minimal", false, false, true},
        CasoSchermo{"Vnc", "vnc:size=800x600", false, false, true},
        CasoSchermo{"XcbSenzaDisplay", "xcb", false, true, false},
        CasoSchermo{"XcbConDisplay", "xcb", true, false, true},
        CasoSchermo{"WaylandSenzaDisplayWayland", "wayland", true, false, false},
        CasoSchermo{"WaylandEglConDisplayWayland", "wayland-egl", false, true, true},
        CasoSchermo{"ElencoConUnaPiattaformaSenzaSchermo", "wayland;offscreen", false, false, true},
        CasoSchermo{"ElencoDiPiattaformeConSchermo", "wayland;xcb", false, false, false},
        CasoSchermo{"ElencoConDisplayX11", "wayland;xcb", true, false, true},
        CasoSchermo{"ElencoVuotoComeNonImpostato", ";", true, false, true},
        CasoSchermo{"ElencoVuotoSenzaDisplay", " ; ", false, false, false}),
    nomeDelCaso);

// Sets an environment variable for a test's lifetime.
class VariabileImpostata {
public:
    VariabileImpostata(const char* nome, const QByteArray& valore)
        : nome_(nome), prima_(qgetenv(nome)), cera_(qEnvironmentVariableIsSet(nome)) {
        qputenv(nome, valore);
    }
    ~VariabileImpostata() {
        if (cera_)
            qputenv(nome_, prima_);
        else
            qunsetenv(nome_);
    }

private:
    const char* nome_;
    QByteArray prima_;
    bool cera_;
};

TEST(AmbienteGrafico, LaPiattaformaDellaRigaDiComandoPrevaleSullAmbiente) {
    const VariabileImpostata piattaforma("QT_QPA_PLATFORM", "xcb");
    char programma[] = "Vorlendario", opzione[] = "-platform", lunga[] = "--platform",
         offscreen[] = "offscreen", minimal[] = "minimal";
    char* soloAmbiente[] = {programma, opzione, nullptr}; // no name after the option
    char* corta[] = {programma, opzione, offscreen, nullptr};
    char* conDueTrattini[] = {programma, lunga, minimal, nullptr};
    EXPECT_EQ(ambienteGrafico(2, soloAmbiente).piattaforma, "xcb");
    EXPECT_EQ(ambienteGrafico(3, corta).piattaforma, "offscreen");
    EXPECT_EQ(ambienteGrafico(3, conDueTrattini).piattaforma, "minimal");
}

// The environment of a session without any display.
QProcessEnvironment senzaSchermo() {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QLatin1String(nome));
    return ambiente;
}

TEST(ProgrammaSenzaSchermo, DiceInItalianoCheNeServeUnoEdEsceConUno) {
    QProcess programma;
    programma.setProcessEnvironment(senzaSchermo());
    programma.start(QStringLiteral(VORLENDARIO_ESEGUIBILE), {});
    ASSERT_TRUE(programma.waitForFinished(20000));
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 1);
    EXPECT_EQ(programma.readAllStandardError(), QByteArray(kSenzaSchermo));
    EXPECT_TRUE(programma.readAllStandardOutput().isEmpty());
}

struct CasoSenzaDisplay {
    const char* nome;
    QByteArray piattaforma; // QT_QPA_PLATFORM
    QStringList argomenti;
};

class ProgrammaSenzaDisplay : public ::testing::TestWithParam<CasoSenzaDisplay> {};

// A platform that needs no display server starts the program. It runs from a
// home of its own, so its lock is not that of the program in the build.
TEST_P(ProgrammaSenzaDisplay, ParteConUnaPiattaformaCheNonNeHaBisogno) {
    CasaInstallata casa;
    ASSERT_TRUE(casa.valida());
    ASSERT_TRUE(casa.installa());
    QProcessEnvironment ambiente = senzaSchermo();
    if (!GetParam().piattaforma.isEmpty())
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"),
                        QString::fromLatin1(GetParam().piattaforma));
    const QString eseguibile = casa.percorso(QStringLiteral("Vorlendario"));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.start(eseguibile, GetParam().argomenti);
    ASSERT_TRUE(programma.waitForStarted());

    // The lock is taken once the application exists.
    QFile blocco(fileBloccoPer(QFileInfo(eseguibile).canonicalFilePath()));
    const auto tenuto = [&] {
        if (!blocco.open(QIODevice::ReadOnly)) return false;
        const bool suo = blocco.readLine().trimmed() == QByteArray::number(programma.processId());
        blocco.close();
        return suo;
    };
    const QDeadlineTimer limite(20000);
    while (!tenuto() && !limite.hasExpired() && programma.state() == QProcess::Running)
        QThread::msleep(10);
    EXPECT_TRUE(tenuto()) << programma.readAllStandardError().toStdString();
    EXPECT_EQ(programma.state(), QProcess::Running);
    programma.kill();
    programma.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ProgrammaSenzaDisplay,
    ::testing::Values(CasoSenzaDisplay{"QtQpaPlatformOffscreen", "offscreen", {}},
                      CasoSenzaDisplay{"RigaDiComandoPlatformOffscreen",
                                       "",
                                       {QStringLiteral("-platform"), QStringLiteral("offscreen")}}),
    nomeDelCaso);

} // namespace
