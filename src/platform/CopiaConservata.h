#pragma once

#include <QDateTime>
#include <QString>

// Keeps a file exactly as it stands in a new file beside it, named after it,
// the word "guasto" and the moment given: "prova.vrl.guasto-2026-12-14-140618".
// An earlier copy is never replaced: a name already taken gets "-2", "-3"...
// The copy is written to a temporary (ScritturaSulDisco.h) and takes its name
// only when it is whole on the disk. Returns the copy's path, or the empty text
// when the file does not exist. Errors: 70 the file cannot be read or the copy
// may not be created, 61 the disk is full, 57 any other failure; no copy and no
// temporary is left then.
QString conservaCopia(const QString& percorso, const QDateTime& momento);
