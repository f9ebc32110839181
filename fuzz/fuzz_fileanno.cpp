// Feeds random bytes to the diary reader: whatever the file holds, reading it
// must end with a report or a year, never a crash. The first two bytes choose
// how many lines of a sound diary come before the random ones, so every kind
// of value (number, date, text) meets the random bytes, at any depth.
#include "FileAnno.h"
#include "Giorni.h"
#include "MessageBox.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

class MessaggiMuti : public MessageBoxService {
public:
    int mostra(const QString&, int, const QString&) override { return vb::OK; }
};

struct Ambiente {
    MessaggiMuti muti;
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("fuzz.vrl"));
    QList<qsizetype> inizioRiga; // where each line of the sound diary starts
    QByteArray sano;

    Ambiente() {
        ServizioMessaggi::installa(&muti);
        Module1::InizializzaAnno();
        Module1::SalvaFileAnno(percorso);
        QFile file(percorso);
        if (file.open(QIODevice::ReadOnly)) sano = file.readAll();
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

    Module1::CaricaFileAnno(ambiente.percorso);
    return 0;
}
