// Feeds random bytes to the reader of ListePercorso: whatever the file holds,
// reading it must end with a report or the routes, never a crash, and the
// routes left in memory must write a file that reads back without a report and
// writes again byte for byte. The first two bytes choose how many lines of a
// sound file come before the random ones, so every kind of value meets them.
#include "ListePercorso.h"
#include "MessageBox.h"
#include "Module1.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class MessaggiContati : public MessageBoxService {
public:
    int mostrati = 0;
    int mostra(const QString&, int, const QString&) override {
        ++mostrati;
        return vb::OK;
    }
};

QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Ambiente {
    MessaggiContati messaggi;
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("ListePercorso"));
    QList<qsizetype> inizioRiga; // where each line of the sound file starts
    QByteArray sano;

    Ambiente() {
        ServizioMessaggi::installa(&messaggi);
        Module1::CartellaDati = cartella.path();
        Module1::InizializzaPercorsi();
        for (int i = 1; i <= 3; ++i) {
            Module1::Percorsi[i].Nome = QStringLiteral("Giro città %1").arg(i);
            Module1::Percorsi[i].Totale = 1200 * i;
            Module1::Percorsi[i].Tratti[1] = {QStringLiteral("Salita"), i, 200 * i};
        }
        Module1::SalvaPercorsi();
        sano = contenuto(percorso);
        inizioRiga.push_back(0);
        for (qsizetype i = 0; i < sano.size(); ++i)
            if (sano[i] == '\n') inizioRiga.push_back(i + 1);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static Ambiente ambiente;
    if (lunghezza < 2) return 0;
    const qsizetype righe = (dati[0] << 8 | dati[1]) % ambiente.inizioRiga.size();

    QFile file(ambiente.percorso);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(ambiente.sano.constData(), ambiente.inizioRiga[righe]);
    file.write(reinterpret_cast<const char*>(dati + 2), static_cast<qint64>(lunghezza - 2));
    file.close();

    Module1::CaricaPercorsi();

    if (!Module1::SalvaPercorsi()) std::abort();
    const QByteArray scritto = contenuto(ambiente.percorso);
    const int prima = ambiente.messaggi.mostrati;
    Module1::CaricaPercorsi();
    if (ambiente.messaggi.mostrati != prima) std::abort();
    if (!Module1::SalvaPercorsi() || contenuto(ambiente.percorso) != scritto) std::abort();
    return 0;
}
