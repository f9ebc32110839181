#pragma once

#include <QString>

// A diary or data file read with an error holds more than the program took from
// it. The file is kept as it stood, in a copy beside it, before the program
// first replaces it; a file read whole is replaced as it is.
namespace Module1 {

// Every reader of such a file records here how its last reading of the path ended.
void RegistraLettura(const QString& percorso, bool conErrore);

// Every writer calls this before it replaces the file. When the file was read
// with an error, it is copied beside itself (conservaCopia, named with the
// clock's time) and the user is told once where the copy is; the next writes
// make no further copy. A copy that fails raises its error, so the writer
// stops and the file stays as it is.
void ConservaSeGuasto(const QString& percorso);

} // namespace Module1
