#include "platform/IstanzaUnica.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString fileBloccoPer(const QString& chiave) {
    // The runtime folder is the user's own, so the same program started by
    // another user takes its own lock. (Asked of the environment: Qt would
    // complain on standard error where it is not set.)
    QString cartella = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (cartella.isEmpty() || !QDir(cartella).exists()) cartella = QDir::tempPath();
    // The home folder names the user as well, should the folder be shared.
    const QString identita = chiave + u'\n' + QDir::homePath();
    const QByteArray impronta =
        QCryptographicHash::hash(identita.toUtf8(), QCryptographicHash::Sha1).toHex();
    return cartella + QStringLiteral("/Vorlendario-") + QString::fromLatin1(impronta) +
           QStringLiteral(".lock");
}

IstanzaUnica::IstanzaUnica(const QString& chiave)
    : blocco_(std::make_unique<QLockFile>(fileBloccoPer(chiave))) {
    // 0: never taken over for its age, only when its process has ended.
    blocco_->setStaleLockTime(0);
    acquisita_ = blocco_->tryLock(0);
}

IstanzaUnica::~IstanzaUnica() = default;

QString IstanzaUnica::fileBlocco() const {
    return blocco_->fileName();
}

bool altraCopiaInEsecuzione() {
    static const IstanzaUnica istanza(
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    return !istanza.acquisita();
}
