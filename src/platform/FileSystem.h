#pragma once

#include <QString>
#include <QStringList>

// File-system paths. Paths stored by the program may carry "\" (written on
// Windows) or "/"; these helpers accept both.

// The path as the file system of this machine wants it.
QString percorsoNativo(const QString& percorso);

// True for "\" and "/".
bool eSeparatore(QChar c);

// Position (0-based) of the last separator in the text, -1 when none.
qsizetype ultimoSeparatore(const QString& percorso);

bool cartellaEsiste(const QString& cartella);
// Creates the folder (and missing parents); false when it cannot.
bool creaCartella(const QString& cartella);
// Whether the folder holds at least one ordinary file; hidden files and subfolders do not count.
bool cartellaHaFile(const QString& cartella);
// Names of the ordinary files of the folder (hidden ones left out) that match a
// wildcard pattern without regard to letter case, sorted without regard to case.
QStringList elencoFile(const QString& cartella, const QString& modello);
bool eliminaFile(const QString& percorso);
// Deletes the file for good; error 53 when there is no such file, 75 when it
// cannot be deleted.
void cancellaFile(const QString& percorso);
// Whether the path names a regular file itself, not a link to one.
bool fileRegolare(const QString& percorso);
bool fileEsiste(const QString& percorso);
