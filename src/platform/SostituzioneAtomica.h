#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces the file at `percorso` with `dati` in one step. The bytes go to a
// temporary file beside it (see ScritturaSulDisco.h), which is flushed to the
// disk and renamed over the file, and the folder is flushed, so a failure or a
// crash leaves the old file whole. A temporary that a save killed half way left
// behind is removed at the next successful save of the same file; no other file
// is touched. An existing file keeps its permissions.
// Errors: 52 empty path, 76 folder missing, 75 the path is a folder, 70 the
// folder may not be written, 61 the disk is full, 57 any other
// failure (when flushing the folder fails the file is already the new one).
void sostituisciFile(const QString& percorso, QByteArrayView dati);
