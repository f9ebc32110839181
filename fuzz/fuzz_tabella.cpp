// Feeds random bytes to the training table reader: whatever the file holds,
// reading it must end with a report or a table, never a crash, and the table
// left in memory must write a file that reads back without a report and writes
// again byte for byte. The first two bytes choose how many lines of a sound
// table come before the random ones, so every kind of value meets them.
#include "MessageBox.h"
#include "Tabella.h"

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
    QString percorso = cartella.filePath(QStringLiteral("fuzz.tab"));
    QString copia = cartella.filePath(QStringLiteral("copia.tab"));
    QList<qsizetype> inizioRiga; // where each line of the sound table starts
    QByteArray sano;

    Ambiente() {
        ServizioMessaggi::installa(&messaggi);
        Module1::InizializzaTabella();
        for (int r = 1; r <= 31; ++r) {
            Module1::Tabella.Righe[r].Km = static_cast<int16_t>(r * 3);
            Module1::Tabella.Righe[r].Andatura = QStringLiteral("Lento più €");
        }
        Module1::SalvaTabella(percorso);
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

    Module1::CaricaTabella(ambiente.percorso);

    if (!Module1::SalvaTabella(ambiente.copia)) std::abort();
    const QByteArray scritto = contenuto(ambiente.copia);
    const int prima = ambiente.messaggi.mostrati;
    Module1::CaricaTabella(ambiente.copia);
    if (ambiente.messaggi.mostrati != prima) std::abort();
    if (!Module1::SalvaTabella(ambiente.copia) || contenuto(ambiente.copia) != scritto)
        std::abort();
    return 0;
}
