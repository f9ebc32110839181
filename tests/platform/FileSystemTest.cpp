/*
 * Tests cancellaFile, which deletes a file and reports failures as RuntimeError numbers, and
 * fileRegolare, which tells whether a path is a plain file. The local erroreDi turns the outcome
 * of a delete into 0 or the error number.
 */
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int erroreDi(const QString& percorso) {
    try {
        cancellaFile(percorso);
        return 0;
    } catch (const RuntimeError& e) {
        return e.number;
    }
}

TEST(CancellaFile, TogliIlFileEDaErroriDiEsecuzione) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("piano.tab"));
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(erroreDi(file), 0);
    EXPECT_FALSE(QFile::exists(file));
    // A second delete of the same path is FileNonTrovato.
    EXPECT_EQ(erroreDi(file), Err::FileNonTrovato);
    QDir(cartella.path()).mkdir(QStringLiteral("sotto.tab"));
    // A folder also gives FileNonTrovato, so only files are deleted.
    EXPECT_EQ(erroreDi(cartella.filePath(QStringLiteral("sotto.tab"))), Err::FileNonTrovato);
}

TEST(CancellaFile, UnaCartellaProtettaNonLasciaCancellare) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("piano.tab"));
    QFile(file).open(QIODevice::WriteOnly);
    // Without write permission on the folder, its entries cannot be removed.
    QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::ExeOwner);
    const int errore = erroreDi(file);
    QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Checked only when the file survived or an error came, since a process that ignores
    // permissions deletes it anyway.
    if (QFile::exists(file) || errore != 0) { // root deletes regardless
        EXPECT_EQ(errore, Err::AccessoPercorso);
        EXPECT_TRUE(QFile::exists(file));
    }
}

TEST(FileRegolare, NonUnCollegamentoNeUnaCartella) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("a.tab"));
    QFile(file).open(QIODevice::WriteOnly);
    // b.tab becomes a symbolic link to a.tab.
    QFile::link(file, cartella.filePath(QStringLiteral("b.tab")));
    EXPECT_TRUE(fileRegolare(file));
    // A link to a regular file is not regular itself, and neither are a folder or the empty path.
    EXPECT_FALSE(fileRegolare(cartella.filePath(QStringLiteral("b.tab"))));
    EXPECT_FALSE(fileRegolare(cartella.path()));
    EXPECT_FALSE(fileRegolare(QString()));
}

} // namespace
