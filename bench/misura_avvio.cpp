// Whole-process start-up, from the launch to the first painted window:
//   misura_avvio prepara CARTELLA        a program folder with a full year's diary
//   misura_avvio principale CARTELLA     the main window on that diary painted, then exit
//   misura_avvio confronto CARTELLA [N]  after a warm-up of each, N rounds (5 unless given)
//                                        of a bare and a text window (finestra_vuota, from
//                                        this program's folder) and a main window started
//                                        in turn: the medians of the time to the first
//                                        paint, of the peak memory (max RSS), and their
//                                        ratios to the bare window
// principale prints the milliseconds from the launch to the first paint when the
// launcher put its clock reading in VORLEN_AVVIO_T0 (confronto does).
#include "PrimoDisegno.h"
#include "app/Schermo.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "mainwindow/frmMain.h"
#include "platform/App.h"
#include "platform/FileSequenziale.h"
#include "platform_widgets/FrecciaMenuDifferita.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/Italiano.h"
#include "platform_widgets/QtServizi.h"

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void riempiAnno() {
    using namespace Module1;
    InizializzaAnno();
    for (int d = 1; d <= 366; ++d) {
        RecordGiorno& g = Giorni[d];
        g.Percorso = QStringLiteral("Giro del lago %1").arg(d % 20);
        g.Lunghezza = QStringLiteral("Medio");
        g.Km = static_cast<int16_t>(8 + d % 10);
        g.Metri = static_cast<int16_t>(d % 990);
        g.Modo = QStringLiteral("Media");
        g.Fondo = QStringLiteral("Strada");
        g.Tipo = d % 30 == 0 ? QStringLiteral("Gara") : QStringLiteral("Allenamento");
        g.OraInizio = 7;
        g.OraFine = 8;
        g.MinutiFine = 2;
        g.TempoImpiegato = QStringLiteral("1:02:00");
        g.MediaKm = QStringLiteral("4:58");
        for (int k = 0; k < 20; ++k)
            g.ListaKm[k] = QStringLiteral("%1      00:05:00").arg(k + 1);
        g.Peso = 70;
        for (int n = 3; n <= 10; ++n)
            g.Note[n] = QStringLiteral("Nota del giorno %1").arg(d);
    }
}

int prepara(const QString& cartella) {
    QDir().mkpath(cartella + QStringLiteral("/VorlenFile"));
    FileOutput nomeload(cartella + QStringLiteral("/nomeload"));
    nomeload.scriviStringa(QString()); // the default diary
    nomeload.salva();
    riempiAnno();
    return Module1::SalvaFileAnno(cartella + QStringLiteral("/VorlenFile/prova.vrl")) ? 0 : 1;
}

struct Giro {
    double ms = 0;    // wall time from the launch to the first paint
    double cpuMs = 0; // processor time (user and system) until then
    long rssKb = 0;
};

// Starts a program with the given arguments (the first its path) and waits for
// it: the time it printed and its peak memory.
Giro avvia(const std::vector<std::string>& argomenti) {
    std::vector<char*> argv;
    for (const std::string& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int tubo[2];
    if (pipe(tubo) != 0) std::exit(3);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    setenv(kInizioAvvio, std::to_string(oraNs()).c_str(), 1);
    pid_t figlio = 0;
    if (posix_spawn(&figlio, argv[0], &azioni, nullptr, argv.data(), environ) != 0) std::exit(3);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    std::string uscita;
    char buffer[64];
    for (ssize_t n; (n = read(tubo[0], buffer, sizeof buffer)) > 0;)
        uscita.append(buffer, static_cast<size_t>(n));
    close(tubo[0]);
    int stato = 0;
    rusage uso{};
    wait4(figlio, &stato, 0, &uso);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0 || uscita.empty()) {
        std::string comando;
        for (const std::string& a : argomenti)
            comando += a + ' ';
        std::fprintf(stderr, "%sfailed\n", comando.c_str());
        std::exit(3);
    }
    Giro giro{0, 0, uso.ru_maxrss};
    std::sscanf(uscita.c_str(), "%lf %lf", &giro.ms, &giro.cpuMs);
    return giro;
}

double mediana(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    const size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

// One kind of window over the rounds.
struct Serie {
    const char* nome;
    std::vector<std::string> argomenti;
    std::vector<double> ms, cpuMs, rssKb;
    void aggiungi(const Giro& g) {
        ms.push_back(g.ms);
        cpuMs.push_back(g.cpuMs);
        rssKb.push_back(static_cast<double>(g.rssKb));
    }
};

int confronto(const std::string& cartella, int giri) {
    const std::filesystem::path qui = std::filesystem::read_symlink("/proc/self/exe");
    const std::string nuda = (qui.parent_path() / "finestra_vuota").string();
    Serie serie[] = {{"bare", {nuda}, {}, {}, {}},
                     {"text", {nuda, "testo"}, {}, {}, {}},
                     {"main", {qui.string(), "principale", cartella}, {}, {}, {}}};
    for (Serie& s : serie)
        avvia(s.argomenti); // warm-up: libraries and fonts in the page cache
    for (int i = 0; i < giri; ++i) {
        std::printf("round %d:", i + 1);
        for (Serie& s : serie) {
            const Giro g = avvia(s.argomenti);
            s.aggiungi(g);
            std::printf("  %s %.1f ms (cpu %.1f) %ld kB", s.nome, g.ms, g.cpuMs, g.rssKb);
        }
        std::printf("\n");
    }
    const Serie& vuota = serie[0];
    std::printf("medians of %d rounds, and their ratio to the bare window:\n", giri);
    for (const Serie& s : serie) {
        std::printf("  %s: wall %.1f ms (%.2f), cpu %.1f ms (%.2f), max RSS %.0f kB (%.2f)\n",
                    s.nome, mediana(s.ms), mediana(s.ms) / mediana(vuota.ms), mediana(s.cpuMs),
                    mediana(s.cpuMs) / mediana(vuota.cpuMs), mediana(s.rssKb),
                    mediana(s.rssKb) / mediana(vuota.rssKb));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "confronto" && argc > 2)
        return confronto(argv[2], argc > 3 ? std::atoi(argv[3]) : 5);
    // What main() asks before the application exists.
    if (modo == "principale" && !schermoDisponibile(ambienteGrafico(argc, argv))) {
        std::fputs(kSenzaSchermo, stderr);
        return 1;
    }
    QApplication app(argc, argv);
    if (argc < 3 || (modo != "prepara" && modo != "principale")) {
        std::fputs("uso: misura_avvio prepara CARTELLA | principale CARTELLA | confronto CARTELLA "
                   "[GIRI]\n",
                   stderr);
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[2]);
    if (modo == "prepara") return prepara(cartella);
    // What main() does before the window.
    QApplication::setApplicationName(QStringLiteral("Vorlendario"));
    impostaItaliano();
    differisciFrecciaMenu();
    App::impostaPath(cartella);
    installaServiziQt();
    GestoreFocus::installa();
    frmMain finestra;
    finestra.Load();
    return mostraFinoAlPrimoDisegno(finestra);
}
