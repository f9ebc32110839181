// Feeds random bytes to the reader of nometab: whatever the file holds, reading
// it must end with a report or a table name, never a crash, and the name left
// in memory must write a nometab that reads back without a report and writes
// again byte for byte.
#include "MessageBox.h"
#include "Module1.h"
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
    QString percorso = cartella.filePath(QStringLiteral("nometab"));

    Ambiente() {
        ServizioMessaggi::installa(&messaggi);
        Module1::CartellaDati = cartella.path();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static Ambiente ambiente;
    QFile file(ambiente.percorso);
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(dati), static_cast<qint64>(lunghezza));
    file.close();

    Module1::CaricaNomeTabella();

    if (!Module1::SalvaNomeTabella()) std::abort();
    const QByteArray scritto = contenuto(ambiente.percorso);
    const int prima = ambiente.messaggi.mostrati;
    Module1::CaricaNomeTabella();
    if (ambiente.messaggi.mostrati != prima) std::abort();
    if (!Module1::SalvaNomeTabella() || contenuto(ambiente.percorso) != scritto) std::abort();
    return 0;
}
