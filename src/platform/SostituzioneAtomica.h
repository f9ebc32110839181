#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces the file at `percorso` with `dati` in one step. The bytes go to a
// temporary file beside it, named "<file name>.vorlen-tmp-" and six letters or
// digits, which is flushed to the disk and renamed over the file, so a failure
// or a crash leaves the old file whole. A temporary that a save killed half way
// left behind is removed at the next successful save of the same file; no
// other file is touched. An existing file keeps its permissions.
// Errors: 52 empty path, 76 folder missing, 75 the path is a folder, 70
// creating the temporary is denied, 61 the disk is full, 57 any other failure.
void sostituisciFile(const QString& percorso, QByteArrayView dati);

// Whether `nome` is the name of a temporary that a save of `nomeFile` makes.
bool eTemporaneoDi(const QString& nome, const QString& nomeFile);
