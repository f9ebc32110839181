#include "Finti.h"
#include "RecordDiProva.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"

#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Module1;

namespace {

// The two years differ in the distance of every day, so that a file mixed of
// the two shows wherever the mix falls.
void annoDiTurno(bool nuovo) {
    for (int d = 1; d <= 366; ++d)
        Giorni[d].Km = static_cast<int16_t>(nuovo ? d : -d);
}

// A child of this process that saves the new and the old year in turn over
// the diary until it is killed. It returns once the child has saved the first
// time, so that the kills fall on saves at full speed.
pid_t salvaSenzaFine(const QString& diario) {
    int pronto[2];
    if (pipe(pronto) != 0) return -1;
    const pid_t figlio = fork();
    if (figlio == 0) {
        close(pronto[0]);
        for (bool nuovo = true;; nuovo = !nuovo) {
            annoDiTurno(nuovo);
            if (!SalvaFileAnno(diario)) _exit(4);
            if (pronto[1] >= 0) {
                (void)!write(pronto[1], "", 1);
                close(pronto[1]);
                pronto[1] = -1;
            }
        }
    }
    close(pronto[1]);
    char c;
    (void)!read(pronto[0], &c, 1);
    close(pronto[0]);
    return figlio;
}

} // namespace

// A save killed at any moment leaves the diary whole: byte for byte the year
// before or the year after, and the next reading takes it without a message.
TEST(SalvataggioInterrotto, IlDiarioEIlVecchioOIlNuovoAnno) {
    QTemporaryDir cartella;
    const QString diario = cartella.filePath(QStringLiteral("prova.vrl"));
    riempiAnno();
    annoDiTurno(false);
    ASSERT_TRUE(SalvaFileAnno(diario));
    const QByteArray vecchio = leggiByte(diario);
    annoDiTurno(true);
    const QString fileNuovo = cartella.filePath(QStringLiteral("nuovo"));
    const auto inizio = std::chrono::steady_clock::now();
    ASSERT_TRUE(SalvaFileAnno(fileNuovo));
    const auto durata = std::chrono::steady_clock::now() - inizio;
    const QByteArray nuovo = leggiByte(fileNuovo);

    const unsigned seme = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seme " << seme);
    std::mt19937 caso(seme);
    // The kills fall anywhere in the next two saves.
    std::uniform_int_distribution<long long> attesa(
        0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(durata).count());
    for (int volta = 0; volta < 50; ++volta) {
        SCOPED_TRACE(testing::Message() << "uccisione " << volta);
        const pid_t figlio = salvaSenzaFine(diario);
        ASSERT_GT(figlio, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(attesa(caso)));
        kill(figlio, SIGKILL);
        int stato = 0;
        ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFSIGNALED(stato)) << "the child ended by itself: " << WEXITSTATUS(stato);

        const QByteArray rimasto = leggiByte(diario);
        ASSERT_TRUE(rimasto == vecchio || rimasto == nuovo) << rimasto.size() << " byte";
        ServiziFinti servizi;
        InizializzaAnno();
        EXPECT_TRUE(CaricaFileAnno(diario));
        EXPECT_TRUE(servizi.messaggi.mostrati.empty())
            << servizi.messaggi.prompts().join(u'\n').toStdString();
    }
}
