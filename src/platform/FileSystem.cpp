/*
 * File and folder helpers that accept both separators. Those that touch the disk first turn
 * backslashes into "/" with percorsoNativo before asking QFileInfo, QDir or QFile. Several answer
 * false for an empty path without touching the disk. Most report failure as a bool, while
 * cancellaFile raises FileNonTrovato or AccessoPercorso through sollevaErrore.
 */
#include "platform/FileSystem.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString percorsoNativo(const QString& percorso) {
    QString p = percorso;
    // Only backslashes are rewritten: "C:\Dati\a.txt" becomes "C:/Dati/a.txt", which Qt accepts on
    // every platform.
    p.replace(u'\\', u'/');
    return p;
}

bool eSeparatore(QChar c) {
    return c == u'\\' || c == u'/';
}

qsizetype ultimoSeparatore(const QString& percorso) {
    for (qsizetype i = percorso.size() - 1; i >= 0; --i)
        if (eSeparatore(percorso[i])) return i;
    return -1;
}

bool cartellaEsiste(const QString& cartella) {
    return !cartella.isEmpty() && QFileInfo(percorsoNativo(cartella)).isDir();
}

bool creaCartella(const QString& cartella) {
    return !cartella.isEmpty() && QDir().mkpath(percorsoNativo(cartella));
}

bool cartellaHaFile(const QString& cartella) {
    return !elencoFile(cartella, QStringLiteral("*")).isEmpty();
}

QStringList elencoFile(const QString& cartella, const QString& modello) {
    if (!cartellaEsiste(cartella)) return {};
    QDir dir(percorsoNativo(cartella));
    return dir.entryList({modello}, QDir::Files | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
}

bool eliminaFile(const QString& percorso) {
    return QFile::remove(percorsoNativo(percorso));
}

bool fileEsiste(const QString& percorso) {
    return !percorso.isEmpty() && QFileInfo(percorsoNativo(percorso)).isFile();
}

void cancellaFile(const QString& percorso) {
    if (!fileEsiste(percorso)) sollevaErrore(Err::FileNonTrovato);
    if (!QFile::remove(percorsoNativo(percorso))) sollevaErrore(Err::AccessoPercorso);
}

bool fileRegolare(const QString& percorso) {
    const QFileInfo info(percorsoNativo(percorso));
    // isFile follows links, so it is the isSymLink test that excludes a link to a regular file.
    return !percorso.isEmpty() && info.isFile() && !info.isSymLink();
}
