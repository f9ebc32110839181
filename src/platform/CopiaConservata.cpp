#include "platform/CopiaConservata.h"

#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The original is replaced right after the copy is made: the copy must reach the
// disk first, or a crash in between could leave neither.
bool sulDisco(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

} // namespace

QString conservaCopia(const QString& percorso, const QDateTime& momento) {
    const QString originale = percorsoNativo(percorso);
    QFile sorgente(originale);
    if (!QFileInfo(originale).isFile()) return QString();
    if (!sorgente.open(QIODevice::ReadOnly)) sollevaErrore(Err::AutorizzazioneNegata);
    const QByteArray contenuto = sorgente.readAll();
    if (sorgente.error() != QFileDevice::NoError) sollevaErrore(Err::ErroreIO);

    const QString base = originale + QStringLiteral(".guasto-") +
                         momento.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString nome = base;
    QFile copia(nome);
    // NewOnly refuses a name already taken, so no earlier copy is ever overwritten.
    for (int n = 2; !copia.open(QIODevice::WriteOnly | QIODevice::NewOnly); ++n) {
        if (!QFileInfo::exists(nome)) sollevaErrore(Err::AutorizzazioneNegata);
        nome = base + QLatin1Char('-') + QString::number(n);
        copia.setFileName(nome);
    }
    if (copia.write(contenuto) != contenuto.size() || !sulDisco(copia)) {
        copia.close();
        copia.remove();
        sollevaErrore(Err::ErroreIO);
    }
    return nome;
}
