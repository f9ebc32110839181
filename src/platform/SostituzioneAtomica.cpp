/*
 * Checks the path, follows a link to its target, then runs the ScritturaSulDisco steps in order:
 * temporary, permissions, write and flush, rename over the target, removal of stale temporaries,
 * and folder flush. A failure before or during the rename deletes the temporary and throws,
 * leaving the target as it was.
 */
#include "platform/SostituzioneAtomica.h"

#include "platform/ChiamateFile.h"
#include "platform/RuntimeError.h"
#include "platform/ScritturaSulDisco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

void copiaPermessi(int fd, const QByteArray& bersaglio) {
    struct stat esistente {};
    // Only an existing target lends its mode bits; a new file keeps the mode it was created with,
    // 0666 less the umask.
    if (::stat(bersaglio.constData(), &esistente) == 0) ::fchmod(fd, esistente.st_mode & 07777);
}

void rimuoviAvanzi(const QFileInfo& bersaglio) {
    QDir cartella = bersaglio.absoluteDir();
    const QString nomeFile = bersaglio.fileName();
    // Hidden entries are listed too, so every temporary of this file is found; other files'
    // temporaries do not match and stay.
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (eTemporaneoDi(nome, nomeFile)) cartella.remove(nome);
}

} // namespace

void sostituisciFile(const QString& percorso, QByteArrayView dati) {
    if (percorso.isEmpty()) sollevaErrore(Err::NomeFileNonValido);
    QFileInfo info(percorso);
    if (!info.absoluteDir().exists()) sollevaErrore(Err::PercorsoNonTrovato);
    if (info.isDir()) sollevaErrore(Err::AccessoPercorso);
    // A link is followed, so the file it names is replaced and the link stays.
    if (info.isSymLink()) info = QFileInfo(info.symLinkTarget());
    const QString bersaglio = info.absoluteFilePath();
    const QByteArray nativoBersaglio = QFile::encodeName(bersaglio);

    QString temporaneo;
    const int fd = apriTemporaneo(bersaglio, temporaneo);
    // The open's errno is mapped: EACCES in a folder the user may not write gives 70.
    if (fd < 0) sollevaErrore(erroreDaErrno(errno));
    copiaPermessi(fd, nativoBersaglio);
    int errore = scriviSulDisco(fd, dati);
    const QByteArray nativoTemporaneo = QFile::encodeName(temporaneo);
    // The rename is tried only after the data is on the disk; within one folder it puts the new
    // file in place in a single step.
    if (errore == 0 &&
        chiamateFile.rinomina(nativoTemporaneo.constData(), nativoBersaglio.constData()) != 0)
        errore = errno;
    if (errore != 0) {
        chiamateFile.cancella(nativoTemporaneo.constData());
        sollevaErrore(erroreDaErrno(errore));
    }
    // This runs only after a successful rename, so a failed save leaves the older temporaries to a
    // later save.
    rimuoviAvanzi(info);
    // Until the folder is on the disk a crash may bring the old file back.
    errore = sincronizzaCartella(bersaglio);
    // Here the file already holds the new data; the error only says the change may not survive a
    // crash.
    if (errore != 0) sollevaErrore(erroreDaErrno(errore));
}
