#include "platform/CopiaConservata.h"

#include "platform/ChiamateFile.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "platform/ScritturaSulDisco.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// Gives the copy, already on the disk as `temporaneo`, the name `nome` unless a
// file holds that name: 0, EEXIST, or the errno of the failure. A link never
// replaces a file; where the file system has no links the name is checked first.
int daiIlNome(const QByteArray& temporaneo, const QString& nome) {
    const QByteArray nativo = QFile::encodeName(nome);
    if (chiamateFile.collega(temporaneo.constData(), nativo.constData()) == 0) {
        chiamateFile.cancella(temporaneo.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    if (QFileInfo::exists(nome)) return EEXIST;
    return chiamateFile.rinomina(temporaneo.constData(), nativo.constData()) == 0 ? 0 : errno;
}

} // namespace

QString conservaCopia(const QString& percorso, const QDateTime& momento) {
    const QString originale = percorsoNativo(percorso);
    QFile sorgente(originale);
    if (!QFileInfo(originale).isFile()) return QString();
    if (!sorgente.open(QIODevice::ReadOnly)) sollevaErrore(Err::AutorizzazioneNegata);
    const QByteArray contenuto = sorgente.readAll();
    if (sorgente.error() != QFileDevice::NoError) sollevaErrore(Err::ErroreIO);

    // The original is replaced right after the copy is made: the copy must be
    // whole on the disk under its name first, or a crash could leave neither,
    // or a part of the copy that looks whole.
    QString temporaneo;
    const int fd = apriTemporaneo(originale, temporaneo);
    if (fd < 0) sollevaErrore(erroreDaErrno(errno));
    const QByteArray nativoTemporaneo = QFile::encodeName(temporaneo);
    int errore = scriviSulDisco(fd, contenuto);
    const QString base = originale + QStringLiteral(".guasto-") +
                         momento.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString nome = base;
    // An earlier copy is never overwritten: a name already taken gets the next number.
    if (errore == 0)
        for (int n = 2; (errore = daiIlNome(nativoTemporaneo, nome)) == EEXIST; ++n)
            nome = base + QLatin1Char('-') + QString::number(n);
    if (errore != 0) {
        chiamateFile.cancella(nativoTemporaneo.constData());
        sollevaErrore(erroreDaErrno(errore));
    }
    errore = sincronizzaCartella(nome);
    if (errore != 0) {
        chiamateFile.cancella(QFile::encodeName(nome).constData());
        sollevaErrore(erroreDaErrno(errore));
    }
    return nome;
}
