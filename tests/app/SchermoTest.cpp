/*
 * Checks how the program decides that a screen can be opened before Qt starts. schermoDisponibile
 * is run on fixed platform and display values with fake probes. ambienteGrafico is run on command
 * lines against the environment, and waylandRisponde against real Unix sockets in a temporary
 * runtime folder. The built program is then started with no display, where it must print
 * kSenzaSchermo and exit with 1. An installed copy is started on a platform that needs no server,
 * where it must take its lock and keep running.
 */
#include "app/Schermo.h"
#include "CasaInstallata.h"
#include "NomeDelCaso.h"
#include "platform/IstanzaUnica.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One case for schermoDisponibile. It gives the platform value, which may be a ;-separated list
// with options after a colon, the two display names and the expected answer.
struct CasoSchermo {
    const char* nome;
    QByteArray piattaforma;
    QByteArray x11;     // DISPLAY; empty: not set
    QByteArray wayland; // WAYLAND_DISPLAY; empty: not set
    bool disponibile;
};

// Only these servers answer; ":77" and "wayland-morto" name servers gone.
bool risponde(const QByteArray& display) {
    // This one probe serves for both X11 and Wayland, so these two names are the only live servers
    // in the table.
    return display == ":0" || display == "wayland-0";
}

class Schermo : public ::testing::TestWithParam<CasoSchermo> {};

TEST_P(Schermo, DisponibileSoloDoveQtNeApreUno) {
    const CasoSchermo& c = GetParam();
    EXPECT_EQ(schermoDisponibile({c.piattaforma, c.x11, c.wayland}, {risponde, risponde}),
              c.disponibile);
}

// The table sets the rules. An empty platform, or a list of only blanks and separators, uses
// whichever display answers. offscreen, minimal and vnc need none, and options after the colon do
// not matter. xcb needs a live DISPLAY, and wayland or wayland-egl needs a live WAYLAND_DISPLAY. A
// list is available as soon as one of its platforms is.
INSTANTIATE_TEST_SUITE_P(
    Casi, Schermo,
    ::testing::Values(
        CasoSchermo{"NienteDiImpostato", "", "", "", false},
        CasoSchermo{"DisplayX11", "", ":0", "", true},
        CasoSchermo{"DisplayWayland", "", "", "wayland-0", true},
        CasoSchermo{"DisplayX11CheNonRisponde", "", ":77", "", false},
        CasoSchermo{"DisplayWaylandCheNonRisponde", "", "", "wayland-morto", false},
        CasoSchermo{"NessunoDeiDueRisponde", "", ":77", "wayland-morto", false},
        CasoSchermo{"RispondeSoloWayland", "", ":77", "wayland-0", true},
        CasoSchermo{"Offscreen", "offscreen", "", "", true},
        CasoSchermo{"OffscreenConUnDisplayCheNonRisponde", "offscreen", ":77", "", true},
        CasoSchermo{"OffscreenConOpzioni", "offscreen:fontengine=freetype", "", "", true},
        CasoSchermo{"Minimal", "minimal", "", "", true},
        CasoSchermo{"Vnc", "vnc:size=800x600", "", "", true},
        CasoSchermo{"XcbSenzaDisplay", "xcb", "", "wayland-0", false},
        CasoSchermo{"XcbConDisplay", "xcb", ":0", "", true},
        CasoSchermo{"XcbCheNonRisponde", "xcb", ":77", "wayland-0", false},
        CasoSchermo{"WaylandSenzaDisplayWayland", "wayland", ":0", "", false},
        CasoSchermo{"WaylandCheNonRisponde", "wayland", ":0", "wayland-morto", false},
        CasoSchermo{"WaylandEglConDisplayWayland", "wayland-egl", "", "wayland-0", true},
        CasoSchermo{"ElencoConUnaPiattaformaSenzaSchermo", "wayland;offscreen", "", "", true},
        CasoSchermo{"ElencoDiPiattaformeConSchermo", "wayland;xcb", "", "", false},
        CasoSchermo{"ElencoConDisplayX11", "wayland;xcb", ":0", "", true},
        CasoSchermo{"ElencoFinoAQuellaCheRisponde", "wayland;xcb", ":0", "wayland-morto", true},
        CasoSchermo{"ElencoVuotoComeNonImpostato", ";", ":0", "", true},
        CasoSchermo{"ElencoVuotoSenzaDisplay", " ; ", "", "", false}),
    nomeDelCaso);

// A platform that needs no display server starts without asking one, so a
// server that hangs cannot hold it up.
TEST(ServerGrafici, UnaPiattaformaSenzaServerNonNeInterrogaNessuno) {
    QList<QByteArray> interrogati;
    // The probe records every name it is asked about and reports no server, so any call at all
    // shows up in interrogati.
    const auto annota = [&](const QByteArray& display) {
        interrogati << display;
        return false;
    };
    // offscreen alone must be enough, even with both displays set to dead names, and neither probe
    // may be called.
    EXPECT_TRUE(schermoDisponibile({"offscreen", ":77", "wayland-morto"}, {annota, annota}));
    EXPECT_TRUE(interrogati.isEmpty());
}

// Sets an environment variable for a test's lifetime.
class VariabileImpostata {
public:
    // Records whether the variable was set and its old value before overwriting it, so that the
    // destructor can restore exactly that state.
    VariabileImpostata(const char* nome, const QByteArray& valore)
        : nome_(nome), prima_(qgetenv(nome)), cera_(qEnvironmentVariableIsSet(nome)) {
        qputenv(nome, valore);
    }
    // A variable that was not set before is removed rather than left set to the test's value or to
    // an empty one.
    ~VariabileImpostata() {
        if (cera_)
            qputenv(nome_, prima_);
        else
            qunsetenv(nome_);
    }

private:
    // Kept as a pointer: every use passes a string literal, which outlives the object.
    const char* nome_;
    QByteArray prima_;
    bool cera_;
};

TEST(AmbienteGrafico, LaPiattaformaDellaRigaDiComandoPrevaleSullAmbiente) {
    const VariabileImpostata piattaforma("QT_QPA_PLATFORM", "xcb");
    char programma[] = "Vorlendario", opzione[] = "-platform", lunga[] = "--platform",
         offscreen[] = "offscreen", minimal[] = "minimal";
    // With -platform as the last argument and no name after it, the option is ignored and
    // QT_QPA_PLATFORM stands.
    char* soloAmbiente[] = {programma, opzione, nullptr}; // no name after the option
    char* corta[] = {programma, opzione, offscreen, nullptr};
    char* conDueTrattini[] = {programma, lunga, minimal, nullptr};
    EXPECT_EQ(ambienteGrafico(2, soloAmbiente).piattaforma, "xcb");
    EXPECT_EQ(ambienteGrafico(3, corta).piattaforma, "offscreen");
    // The two-dash spelling is read the same as the one-dash one.
    EXPECT_EQ(ambienteGrafico(3, conDueTrattini).piattaforma, "minimal");
}

TEST(AmbienteGrafico, IlDisplayDellaRigaDiComandoPrevaleSullAmbiente) {
    const VariabileImpostata display("DISPLAY", ":77");
    const VariabileImpostata wayland("WAYLAND_DISPLAY", "wayland-1");
    char programma[] = "Vorlendario", opzione[] = "-display", lunga[] = "--display", zero[] = ":0",
         uno[] = ":1";
    char* soloAmbiente[] = {programma, opzione, nullptr};
    char* corta[] = {programma, opzione, zero, nullptr};
    char* conDueTrattini[] = {programma, lunga, uno, nullptr};
    EXPECT_EQ(ambienteGrafico(2, soloAmbiente).displayX11, ":77");
    EXPECT_EQ(ambienteGrafico(3, corta).displayX11, ":0");
    EXPECT_EQ(ambienteGrafico(3, conDueTrattini).displayX11, ":1");
    // -display sets only the X11 display; WAYLAND_DISPLAY keeps the environment's value.
    EXPECT_EQ(ambienteGrafico(3, corta).displayWayland, "wayland-1");
}

// A socket listening at a path, as a compositor's; closed with the object.
class PresaInAscolto {
public:
    // Binds and listens on a Unix stream socket at the path. This gives a live socket, unlike a
    // file or a leftover socket.
    explicit PresaInAscolto(const QByteArray& percorso) : presa_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un indirizzo{};
        indirizzo.sun_family = AF_UNIX;
        // The path is copied without its terminating zero. The zeroed sockaddr_un supplies the
        // zero as long as the path is shorter than sun_path.
        std::memcpy(indirizzo.sun_path, percorso.constData(), static_cast<size_t>(percorso.size()));
        // True only when both bind and listen succeed. The test asserts it before relying on the
        // socket.
        ascolta_ =
            bind(presa_, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0 &&
            listen(presa_, 1) == 0;
    }
    // Closing does not remove the socket's file. The test uses this to get a socket file with no
    // listener.
    ~PresaInAscolto() { close(presa_); }
    PresaInAscolto(const PresaInAscolto&) = delete;
    PresaInAscolto& operator=(const PresaInAscolto&) = delete;
    bool ascolta() const { return ascolta_; }

private:
    int presa_;
    bool ascolta_ = false;
};

TEST(ServerWayland, RispondeSoloLaPresaDiUnCompositoreInAscolto) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QByteArray dir = QFile::encodeName(cartella.path());
    // A bare Wayland name is looked up inside XDG_RUNTIME_DIR. Pointing that folder at the
    // temporary one keeps the test away from any real compositor.
    const VariabileImpostata runtime("XDG_RUNTIME_DIR", dir);
    {
        const PresaInAscolto compositore(dir + "/wayland-prova");
        ASSERT_TRUE(compositore.ascolta());
        EXPECT_TRUE(waylandRisponde("wayland-prova"));
        EXPECT_TRUE(waylandRisponde(dir + "/wayland-prova")); // a path is taken as it is
        EXPECT_FALSE(waylandRisponde("wayland-assente"));
        // An absolute path to a missing socket fails, even though a socket of that name exists one
        // folder up.
        EXPECT_FALSE(waylandRisponde(dir + "/altrove/wayland-prova"));
    }
    // The compositor has gone and left its socket behind.
    EXPECT_FALSE(waylandRisponde("wayland-prova"));
    // A plain file under a socket-like name must not count as a server.
    QFile nonPresa(cartella.filePath(QStringLiteral("wayland-file")));
    ASSERT_TRUE(nonPresa.open(QIODevice::WriteOnly));
    EXPECT_FALSE(waylandRisponde("wayland-file"));
}

TEST(ServerWayland, SenzaCartellaDiRuntimeUnNomeNonPortaANessunaPresa) {
    // An empty XDG_RUNTIME_DIR leaves a bare name no folder to be looked up in.
    const VariabileImpostata runtime("XDG_RUNTIME_DIR", {});
    EXPECT_FALSE(waylandRisponde("wayland-0"));
}

// The environment of a session without any display.
QProcessEnvironment senzaSchermo() {
    // Keeps the rest of the test's environment and drops only the variables that name a display or
    // a platform.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QLatin1String(nome));
    return ambiente;
}

// A display number no X server of this machine listens on: no socket, no lock.
int displaySenzaServer() {
    // The machine's listening Unix sockets, read once. If /proc/net/unix cannot be read, the text
    // stays empty and only the socket and lock files are checked.
    QFile prese(QStringLiteral("/proc/net/unix"));
    const QByteArray ascolto = prese.open(QIODevice::ReadOnly) ? prese.readAll() : QByteArray();
    // Counts up from 77 and returns the first number that has no listening socket, socket file or
    // lock file. A socket is matched together with the newline that ends its line in
    // /proc/net/unix, so X77 does not also match X770.
    for (int n = 77;; ++n) {
        const QByteArray presa = "/tmp/.X11-unix/X" + QByteArray::number(n);
        if (!ascolto.contains(presa + '\n') && !QFile::exists(QString::fromLatin1(presa)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return n;
    }
}

struct CasoSenzaSchermo {
    const char* nome;
    QList<QPair<QString, QString>> variabili; // "%1" in a value: a display number without server
    QStringList argomenti;
};

class ProgrammaSenzaSchermo : public ::testing::TestWithParam<CasoSenzaSchermo> {};

TEST_P(ProgrammaSenzaSchermo, DiceInItalianoCheNeServeUnoEdEsceConUno) {
    // One free number is found per run and put wherever a case holds %1. For example, ":%1"
    // becomes ":77" when 77 is free.
    const QString numero = QString::number(displaySenzaServer());
    const auto conNumero = [&](const QString& testo) {
        return testo.contains(QStringLiteral("%1")) ? testo.arg(numero) : testo;
    };
    QProcessEnvironment ambiente = senzaSchermo();
    for (const auto& [nome, valore] : GetParam().variabili)
        ambiente.insert(nome, conNumero(valore));
    QStringList argomenti;
    for (const QString& a : GetParam().argomenti)
        argomenti << conNumero(a);
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral(VORLENDARIO_ESEGUIBILE), argomenti);
    // The program must end by itself within 20 seconds instead of waiting for a server.
    ASSERT_TRUE(programma.waitForFinished(20000));
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 1);
    // Standard error must be exactly the message and standard output must be empty, so nothing
    // else is printed before the exit.
    EXPECT_EQ(programma.readAllStandardError(), QByteArray(kSenzaSchermo));
    EXPECT_TRUE(programma.readAllStandardOutput().isEmpty());
}

const QString kDisplay = QStringLiteral("DISPLAY");
const QString kWayland = QStringLiteral("WAYLAND_DISPLAY");
const QString kPiattaforma = QStringLiteral("QT_QPA_PLATFORM");
const QString kSenzaCompositore = QStringLiteral("vorlendario-nessun-compositore");

// Each way the program can be pointed at a display that is not there: by variable or by -display,
// alone, with an explicit platform, or with both kinds of display.
INSTANTIATE_TEST_SUITE_P(
    Casi, ProgrammaSenzaSchermo,
    ::testing::Values(
        CasoSenzaSchermo{"NienteDiImpostato", {}, {}},
        CasoSenzaSchermo{"DisplaySenzaServer", {{kDisplay, QStringLiteral(":%1")}}, {}},
        CasoSenzaSchermo{"XcbConDisplaySenzaServer",
                         {{kPiattaforma, QStringLiteral("xcb")}, {kDisplay, QStringLiteral(":%1")}},
                         {}},
        CasoSenzaSchermo{"RigaDiComandoDisplaySenzaServer",
                         {},
                         {QStringLiteral("-display"), QStringLiteral(":%1")}},
        CasoSenzaSchermo{"WaylandDisplaySenzaPresa", {{kWayland, kSenzaCompositore}}, {}},
        CasoSenzaSchermo{"WaylandConWaylandDisplaySenzaPresa",
                         {{kPiattaforma, QStringLiteral("wayland")}, {kWayland, kSenzaCompositore}},
                         {}},
        CasoSenzaSchermo{"NessunoDeiDueRisponde",
                         {{kDisplay, QStringLiteral(":%1")}, {kWayland, kSenzaCompositore}},
                         {}}),
    nomeDelCaso);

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
    // QT_QPA_PLATFORM is added only when the case names one; otherwise the command line gives the
    // platform.
    QProcessEnvironment ambiente = senzaSchermo();
    if (!GetParam().piattaforma.isEmpty())
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"),
                        QString::fromLatin1(GetParam().piattaforma));
    const QString eseguibile = casa.percorso(QStringLiteral("Vorlendario"));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.start(eseguibile, GetParam().argomenti);
    // Only the start is awaited. A program that starts properly does not end by itself, so it is
    // killed below.
    ASSERT_TRUE(programma.waitForStarted());

    // The lock is taken once the application exists.
    QFile blocco(fileBloccoPer(QFileInfo(eseguibile).canonicalFilePath()));
    // The lock counts as taken when the lock file's first line is this process's identifier. A
    // missing or unreadable file means not yet taken.
    const auto tenuto = [&] {
        if (!blocco.open(QIODevice::ReadOnly)) return false;
        const bool suo = blocco.readLine().trimmed() == QByteArray::number(programma.processId());
        blocco.close();
        return suo;
    };
    const QDeadlineTimer limite(20000);
    // Polls every 10 ms until the lock is taken, 20 seconds pass or the program exits. An early
    // exit fails the checks below and shows its standard error.
    while (!tenuto() && !limite.hasExpired() && programma.state() == QProcess::Running)
        QThread::msleep(10);
    EXPECT_TRUE(tenuto()) << programma.readAllStandardError().toStdString();
    // Still running after taking the lock shows the program got past the display check.
    EXPECT_EQ(programma.state(), QProcess::Running);
    // Kills and waits for the program, so it does not outlive the temporary home it runs from.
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
