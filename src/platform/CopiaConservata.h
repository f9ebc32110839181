#pragma once

#include <QDateTime>
#include <QString>

// Keeps a file exactly as it stands in a new file beside it, named after it,
// the word "guasto" and the moment given: "prova.vrl.guasto-2026-12-14-140618".
// An earlier copy is never replaced: a name already taken gets "-2", "-3"...
// The copy is on the disk when this returns. Returns the copy's path, or the
// empty text when the file does not exist. Error 70 when the copy cannot be
// created, 57 when it cannot be written whole.
QString conservaCopia(const QString& percorso, const QDateTime& momento);
