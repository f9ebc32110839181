/*
 * Provides the system-call steps that a whole-or-nothing save chains: apriTemporaneo creates a
 * fresh temporary, scriviSulDisco fills, flushes and closes it, sincronizzaCartella makes the
 * rename last, and erroreDaErrno turns the failing errno into an error number. eTemporaneoDi
 * recognises the temporaries an interrupted save left behind.
 */
#include "platform/ScritturaSulDisco.h"

#include "platform/ChiamateFile.h"
#include "platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace {

const QString kSuffissoTemporaneo = QStringLiteral(".vorlen-tmp-");
constexpr int kLettereCasuali = 6;
// Holds 62 letters and digits; sizeof less one leaves out the terminating NUL, so bounded() picks
// an index from 0 to 61.
constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool alfanumerico(QChar c) {
    // Only ASCII letters and digits, the characters kAlfabeto can produce; isLetterOrNumber alone
    // would also accept accented letters.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

} // namespace

int apriTemporaneo(const QString& bersaglio, QString& temporaneo) {
    // O_EXCL makes creation fail on a name that already exists; only that EEXIST case draws six
    // new characters, and any other failure returns -1 with errno set.
    for (;;) {
        temporaneo = bersaglio + kSuffissoTemporaneo;
        for (int i = 0; i < kLettereCasuali; ++i)
            temporaneo += QLatin1Char(kAlfabeto[QRandomGenerator::global()->bounded(
                static_cast<int>(sizeof kAlfabeto - 1))]);
        const int fd = chiamateFile.apri(QFile::encodeName(temporaneo).constData(),
                                         O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

bool eTemporaneoDi(const QString& nome, const QString& nomeFile) {
    const qsizetype lunghezza = nomeFile.size() + kSuffissoTemporaneo.size();
    // Example: for "a.txt" a temporary is 5 + 12 + 6 = 23 characters long; the length, the prefix
    // and the suffix must all match before the last six characters are checked.
    if (nome.size() != lunghezza + kLettereCasuali || !nome.startsWith(nomeFile) ||
        QStringView(nome).sliced(nomeFile.size(), kSuffissoTemporaneo.size()) !=
            kSuffissoTemporaneo)
        return false;
    return std::all_of(nome.begin() + lunghezza, nome.end(), alfanumerico);
}

int scriviSulDisco(int fd, QByteArrayView dati) {
    int errore = 0;
    const char* p = dati.data();
    auto restano = static_cast<size_t>(dati.size());
    // A short write moves the pointer on and loops for the rest; EINTR retries the same bytes, and
    // any other error ends the loop.
    while (restano > 0 && errore == 0) {
        const ssize_t scritti = chiamateFile.scrivi(fd, p, restano);
        if (scritti < 0 && errno != EINTR) errore = errno;
        if (scritti > 0) {
            p += scritti;
            restano -= static_cast<size_t>(scritti);
        }
    }
    // A full disk may show only when the data is flushed.
    if (errore == 0 && chiamateFile.sincronizza(fd) != 0) errore = errno;
    // The descriptor is closed even after a failure, but a close error is reported only when
    // nothing failed before it.
    if (chiamateFile.chiudi(fd) != 0 && errore == 0) errore = errno;
    return errore;
}

int sincronizzaCartella(const QString& percorso) {
    const QByteArray cartella = QFile::encodeName(QFileInfo(percorso).absolutePath());
    const int fd = chiamateFile.apri(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // A folder that cannot be opened counts as flushed.
    if (fd < 0) return 0;
    int errore = chiamateFile.sincronizza(fd) == 0 ? 0 : errno;
    // File systems that cannot flush a folder answer EINVAL or EOPNOTSUPP; both count as success.
    if (errore == EINVAL || errore == EOPNOTSUPP) errore = 0;
    chiamateFile.chiudi(fd);
    return errore;
}

int erroreDaErrno(int numero) {
    // EDQUOT, an exhausted quota, counts as a full disk; EROFS, a read-only file system, counts as
    // a refused permission.
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
        return Err::DiscoPieno;
    case EACCES:
    case EPERM:
    case EROFS:
        return Err::AutorizzazioneNegata;
    default:
        return Err::ErroreIO;
    }
}
