/*
 * Provides the real system services behind the launcher. The system folder comes from an
 * environment override or from the platform. The first-file lookup filters a folder listing
 * through corrispondeModello, and programs are started detached. Paths pass through percorsoNativo
 * before they reach QDir or QProcess.
 */
#include "uninstaller/SistemaReale.h"

#include "platform/FileSystem.h"
#include "uninstaller/Modello.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

QString CartellaDiSistemaReale::leggi() {
    const QString sostituta = qEnvironmentVariable("ZELMO_UNINSTALLER_CARTELLA_SISTEMA");
    if (!sostituta.isEmpty()) return sostituta;
#ifdef Q_OS_WIN
    constexpr UINT kDimensione = 255;
    wchar_t buffer[kDimensione] = {};
    const UINT lunghezza = GetSystemDirectoryW(buffer, kDimensione);
    // GetSystemDirectoryW returns 0 on failure. When the buffer is too small it returns the larger
    // size it needs. qMin keeps the read within the 255 characters, and a 0 yields an empty
    // string, which the interface reads as no folder.
    return QString::fromWCharArray(buffer, static_cast<qsizetype>(qMin(lunghezza, kDimensione)));
#else
    return QStringLiteral("/usr/lib");
#endif
}

QString RicercaFileReale::primoFile(const QString& percorso) {
    const qsizetype separatore = ultimoSeparatore(percorso);
    const QString modello = percorso.mid(separatore + 1);
    // A path that ends in a separator leaves no name to look for, so nothing is found.
    if (modello.isEmpty()) return {};
    const QDir cartella(percorsoNativo(percorso.left(separatore + 1)));
    // Without wildcards, the name is checked directly as an ordinary file and returned as given,
    // with no listing.
    if (!modello.contains(u'*') && !modello.contains(u'?'))
        return QFileInfo(cartella.filePath(modello)).isFile() ? modello : QString();
    // Hidden files count: on Linux a leading dot is part of the name, not a choice to hide it.
    const QStringList nomi = cartella.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nome : nomi)
        if (corrispondeModello(nome, modello)) return nome;
    return {};
}

qint64 AvvioProgrammiReale::avvia(const QString& programma, const QStringList& argomenti) {
    qint64 identificatore = 0;
    if (!QProcess::startDetached(percorsoNativo(programma), argomenti, QString(), &identificatore))
        return 0;
    return identificatore;
}
