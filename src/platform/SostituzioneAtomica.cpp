#include "platform/SostituzioneAtomica.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSuffissoTemporaneo = QStringLiteral(".vorlen-tmp-");
constexpr int kLettereCasuali = 6;
constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool alfanumerico(QChar c) {
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

int erroreDaErrno(int numero) {
    return numero == ENOSPC || numero == EDQUOT ? Err::DiscoPieno : Err::ErroreIO;
}

QByteArray nomeNativo(const QString& percorso) {
    return QFile::encodeName(percorso);
}

// A new file beside the target, never one that exists already; -1 and the
// reason in `errore` when none can be made.
int apriTemporaneo(const QString& bersaglio, QString& temporaneo, int& errore) {
    for (;;) {
        temporaneo = bersaglio + kSuffissoTemporaneo;
        for (int i = 0; i < kLettereCasuali; ++i)
            temporaneo += QLatin1Char(kAlfabeto[QRandomGenerator::global()->bounded(
                static_cast<int>(sizeof kAlfabeto - 1))]);
        const int fd = ::open(nomeNativo(temporaneo).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        errore = errno;
        if (fd >= 0 || errore != EEXIST) return fd;
    }
}

// The errno of the first failure, 0 when every byte reached the disk.
int scriviEChiudi(int fd, QByteArrayView dati, const QString& bersaglio) {
    int errore = 0;
    struct stat esistente {};
    if (::stat(nomeNativo(bersaglio).constData(), &esistente) == 0)
        ::fchmod(fd, esistente.st_mode & 07777);
    const char* p = dati.data();
    auto restano = static_cast<size_t>(dati.size());
    while (restano > 0 && errore == 0) {
        const ssize_t scritti = ::write(fd, p, restano);
        if (scritti < 0 && errno != EINTR) errore = errno;
        if (scritti > 0) {
            p += scritti;
            restano -= static_cast<size_t>(scritti);
        }
    }
    // A full disk may show only when the data is flushed.
    if (errore == 0 && ::fsync(fd) != 0) errore = errno;
    if (::close(fd) != 0 && errore == 0) errore = errno;
    return errore;
}

void rimuoviAvanzi(const QFileInfo& bersaglio) {
    QDir cartella = bersaglio.absoluteDir();
    const QString nomeFile = bersaglio.fileName();
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (eTemporaneoDi(nome, nomeFile)) cartella.remove(nome);
}

} // namespace

bool eTemporaneoDi(const QString& nome, const QString& nomeFile) {
    const qsizetype lunghezza = nomeFile.size() + kSuffissoTemporaneo.size();
    if (nome.size() != lunghezza + kLettereCasuali || !nome.startsWith(nomeFile) ||
        QStringView(nome).sliced(nomeFile.size(), kSuffissoTemporaneo.size()) !=
            kSuffissoTemporaneo)
        return false;
    return std::all_of(nome.begin() + lunghezza, nome.end(), alfanumerico);
}

void sostituisciFile(const QString& percorso, QByteArrayView dati) {
    if (percorso.isEmpty()) sollevaErrore(Err::NomeFileNonValido);
    QFileInfo info(percorso);
    if (!info.absoluteDir().exists()) sollevaErrore(Err::PercorsoNonTrovato);
    if (info.isDir()) sollevaErrore(Err::AccessoPercorso);
    // A link is followed, so the file it names is replaced and the link stays.
    if (info.isSymLink()) info = QFileInfo(info.symLinkTarget());
    const QString bersaglio = info.absoluteFilePath();

    QString temporaneo;
    int errore = 0;
    const int fd = apriTemporaneo(bersaglio, temporaneo, errore);
    if (fd < 0)
        sollevaErrore(errore == ENOSPC || errore == EDQUOT ? Err::DiscoPieno
                                                           : Err::AutorizzazioneNegata);
    errore = scriviEChiudi(fd, dati, bersaglio);
    const QByteArray nativoTemporaneo = nomeNativo(temporaneo);
    const QByteArray nativoBersaglio = nomeNativo(bersaglio);
    if (errore == 0 && std::rename(nativoTemporaneo.constData(), nativoBersaglio.constData()) != 0)
        errore = errno;
    if (errore != 0) {
        ::unlink(nativoTemporaneo.constData());
        sollevaErrore(erroreDaErrno(errore));
    }
    rimuoviAvanzi(info);
}
