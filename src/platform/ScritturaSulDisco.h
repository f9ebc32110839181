#pragma once

#include <QByteArrayView>
#include <QString>

// The steps shared by every write that must leave a file whole or not at all:
// the bytes go to a temporary beside the final name, reach the disk, and only
// then take the final name. Every system call goes through `chiamateFile`.

// A new file beside `bersaglio`, named "<file name>.vorlen-tmp-" and six letters
// or digits, never one that exists already. Its descriptor, or -1 and errno.
int apriTemporaneo(const QString& bersaglio, QString& temporaneo);

// Whether `nome` is the name of a temporary that `apriTemporaneo` makes for `nomeFile`.
bool eTemporaneoDi(const QString& nome, const QString& nomeFile);

// Writes every byte, flushes them to the disk and closes `fd`: 0, or the errno
// of the first failure (the descriptor is closed either way).
int scriviSulDisco(int fd, QByteArrayView dati);

// Flushes the folder that holds `percorso`, so that a name just given in it
// survives a crash: 0, or the errno of a failing disk. A folder this user
// cannot open, or a file system that cannot flush folders, counts as flushed.
int sincronizzaCartella(const QString& percorso);

// The run-time error for a failed call: 61 for a full disk, 70 for a refused
// permission, 57 for any other failure.
int erroreDaErrno(int numero);
