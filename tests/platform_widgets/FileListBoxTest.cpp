/*
 * Checks FileListBox over a temporary folder: which files its pattern shows, how Refresh and a
 * failing Path change the list, and selection by double click. The helpers create empty files and
 * read every row back through ListCount and List, as a program would.
 */
#include "platform_widgets/FileListBox.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class FileListBoxTest : public testing::Test {
protected:
    QTemporaryDir cartella;
    QWidget finestra;
    // Declared after finestra, the list is destroyed before its parent window.
    FileListBox lista{&finestra, QStringLiteral("flbLista")};

    void crea(const QString& nome) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList righe() const {
        QStringList r;
        for (int i = 0; i < lista.ListCount(); ++i)
            r << lista.List(i);
        return r;
    }
};

TEST_F(FileListBoxTest, MostraIFileDelModelloSenzaBadareAlleMaiuscole) {
    // Only the three regular files whose extension matches, regardless of case, appear, sorted
    // without regard to case; the hidden file and the folder named cartella.tab are left out.
    for (const char* nome : {"piano.tab", "Base.TAB", "zeta.Tab", "nometab", "note.txt",
                             ".nascosta.tab", "senza_estensione"})
        crea(QString::fromLatin1(nome));
    QDir(cartella.path()).mkdir(QStringLiteral("cartella.tab"));
    lista.setPattern(QStringLiteral("*.tab"));
    lista.setPath(cartella.path());
    EXPECT_EQ(righe(), (QStringList{"Base.TAB", "piano.tab", "zeta.Tab"}));
    EXPECT_EQ(lista.ListIndex(), -1);
    EXPECT_EQ(lista.FileName(), QString());
}

TEST_F(FileListBoxTest, RefreshRileggeLaCartellaEPerdeLaScelta) {
    crea(QStringLiteral("a.tab"));
    lista.setPattern(QStringLiteral("*.tab"));
    lista.setPath(cartella.path());
    lista.setListIndex(0);
    EXPECT_EQ(lista.FileName(), QStringLiteral("a.tab"));
    crea(QStringLiteral("b.tab"));
    QFile::remove(cartella.filePath(QStringLiteral("a.tab")));
    // Refresh reads the folder again: a.tab is gone, b.tab appears, and the old selection drops to
    // -1.
    lista.Refresh();
    EXPECT_EQ(righe(), QStringList{"b.tab"});
    EXPECT_EQ(lista.ListIndex(), -1);
}

TEST_F(FileListBoxTest, SceltaEDoppioClickComeUnaLista) {
    crea(QStringLiteral("a.tab"));
    crea(QStringLiteral("b.tab"));
    lista.setPath(cartella.path());
    int doppi = 0;
    lista.DblClick.connetti([&] { ++doppi; });
    // With no pattern set, both files are listed; a double click on row 1 selects b.tab and raises
    // DblClick once.
    lista.doppioClick(1);
    EXPECT_EQ(lista.FileName(), QStringLiteral("b.tab"));
    EXPECT_EQ(doppi, 1);
}

TEST_F(FileListBoxTest, UnaCartellaCheNonEsisteEErrore76) {
    crea(QStringLiteral("a.tab"));
    lista.setPath(cartella.path());
    EXPECT_EQ(erroreDi([&] { lista.setPath(cartella.filePath(QStringLiteral("manca"))); }),
              Err::PercorsoNonTrovato);
    // A path that does not exist raises error 76 and leaves the previous path and its rows in
    // place.
    EXPECT_EQ(lista.Path(), cartella.path());
    EXPECT_EQ(righe(), QStringList{"a.tab"});
}

} // namespace
