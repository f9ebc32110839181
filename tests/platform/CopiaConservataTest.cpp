/*
 * Checks conservaCopia, which keeps a byte-exact copy of a file beside it and returns the copy's
 * path. The copy is named after the original, plus ".guasto-" and a timestamp, with "-2", "-3" and
 * so on added when that name is taken. The fixture gives each test an empty temporary folder.
 * ChiamateFinte injects failures into chosen system calls and records each call made. This lets
 * the parametrized cases check both the error number that reaches the caller and the order of
 * sync, link and rename on the way to the copy's name.
 */
#include "platform/CopiaConservata.h"
#include "ChiamateFinte.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "SenzaScavalcarePermessi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fixed moment makes the expected names known: the suffix is the date with dashes, then a dash,
// then hours, minutes and seconds run together.
const QDateTime kMomento(QDate(2026, 12, 14), QTime(14, 6, 18));

class CopiaConservataTest : public testing::Test {
protected:
    // Removed with its files when the fixture is destroyed, so each test starts from an empty
    // folder.
    QTemporaryDir dir;
    QString percorso(const QString& nome) const { return dir.filePath(nome); }
    // Only file names, sorted by name, so the lists compare in a fixed order and folders are left
    // out.
    QStringList fileNellaCartella() const {
        return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(CopiaConservataTest, LaCopiaHaIByteDelFileEUnNomeCheDiceCosE) {
    // The literal is split so the hex escape ends before the digit 1. The explicit length keeps
    // the bytes past the embedded NUL; 12 is the 11 written characters plus the literal's closing
    // NUL.
    const QByteArray guasto("\xEF\xBB\xBF"
                            "1\r2\0\r\n\"x",
                            12);
    scriviByte(percorso("prova.vrl"), guasto);

    const QString copia = conservaCopia(percorso("prova.vrl"), kMomento);

    EXPECT_EQ(copia, percorso("prova.vrl.guasto-2026-12-14-140618"));
    EXPECT_EQ(leggiByte(copia), guasto);
    // The source must still be there with the same bytes, so the copy is made beside it and not by
    // moving it.
    EXPECT_EQ(leggiByte(percorso("prova.vrl")), guasto);
}

// Two earlier copies already hold the base name and "-2", so the new copy must take "-3" and leave
// both earlier copies' bytes alone.
TEST_F(CopiaConservataTest, UnaCopiaDiPrimaNonSiSovrascriveMai) {
    scriviByte(percorso("prova.vrl"), "nuovo");
    scriviByte(percorso("prova.vrl.guasto-2026-12-14-140618"), "prima");
    scriviByte(percorso("prova.vrl.guasto-2026-12-14-140618-2"), "seconda");

    const QString copia = conservaCopia(percorso("prova.vrl"), kMomento);

    EXPECT_EQ(copia, percorso("prova.vrl.guasto-2026-12-14-140618-3"));
    EXPECT_EQ(leggiByte(copia), QByteArray("nuovo"));
    EXPECT_EQ(leggiByte(percorso("prova.vrl.guasto-2026-12-14-140618")), QByteArray("prima"));
    EXPECT_EQ(leggiByte(percorso("prova.vrl.guasto-2026-12-14-140618-2")), QByteArray("seconda"));
}

TEST_F(CopiaConservataTest, UnFileCheNonCeNonSiCopia) {
    // A missing source yields an empty path rather than an error, and creates no file of any kind.
    EXPECT_EQ(conservaCopia(percorso("manca"), kMomento), QString());
    EXPECT_TRUE(fileNellaCartella().isEmpty());
}

TEST_F(CopiaConservataTest, UnaCartellaDiSolaLetturaEErrore70) {
    scriviByte(percorso("prova.vrl"), "guasto");
    // The owner may read and list the folder but not add entries, so creating the copy there must
    // fail.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    int errore = 0;
    {
        // The call runs only inside this scope, and write permission comes back right after,
        // before the checks, so the temporary folder can still be removed.
        SenzaScavalcarePermessi senza;
        try {
            conservaCopia(percorso("prova.vrl"), kMomento);
        } catch (const RuntimeError& e) {
            errore = e.number;
        }
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A refused write in the folder reaches the caller as error 70, and it leaves no partial copy
    // or temporary behind.
    EXPECT_EQ(errore, 70);
    EXPECT_EQ(fileNellaCartella(), QStringList{"prova.vrl"});
}

// Where the file system has no links the copy is renamed into place, and still
// never over an earlier copy.
TEST_F(CopiaConservataTest, SenzaCollegamentiUnaCopiaDiPrimaResta) {
    scriviByte(percorso("prova.vrl"), "nuovo");
    scriviByte(percorso("prova.vrl.guasto-2026-12-14-140618"), "prima");
    // Every link call fails with EPERM, as on a file system without links.
    ChiamateFinte chiamate({{Chiamata::Collega, 0, EPERM}});

    const QString copia = conservaCopia(percorso("prova.vrl"), kMomento);

    // The base name is taken, so the renamed copy lands on "-2" instead of replacing the earlier
    // copy.
    EXPECT_EQ(copia, percorso("prova.vrl.guasto-2026-12-14-140618-2"));
    EXPECT_EQ(leggiByte(copia), QByteArray("nuovo"));
    EXPECT_EQ(leggiByte(percorso("prova.vrl.guasto-2026-12-14-140618")), QByteArray("prima"));
    // Exactly the source and the two copies remain, so no temporary is left after the rename.
    EXPECT_EQ(fileNellaCartella().size(), 3);
}

// A system call of the copy failing as a disk makes it fail.
struct CasoGuastoCopia {
    const char* nome;
    // Failures handed to ChiamateFinte for this case.
    std::vector<Guasto> guasti;
    // The error number conservaCopia must raise, or 0 when it must succeed.
    int errore;
};

class GuastiDellaCopia : public CopiaConservataTest,
                         public testing::WithParamInterface<CasoGuastoCopia> {};

TEST_P(GuastiDellaCopia, LaCopiaEInteraONonCE) {
    const CasoGuastoCopia& caso = GetParam();
    // Long enough to take several short writes.
    const QByteArray guasto = QByteArray("1\r\nx\"\r\n").repeated(30);
    scriviByte(percorso("prova.vrl"), guasto);
    ChiamateFinte chiamate(caso.guasti);
    // What a kill before any call would leave: a copy is whole or not there.
    QStringList copieAMeta;
    // Runs before each recorded system call. Any copy-named file whose bytes differ from the
    // source at that moment is noted, since a process killed there would leave it behind.
    chiamate.primaDiOgniChiamata = [&] {
        for (const QString& nome : QDir(dir.path()).entryList({"*.guasto-*"}, QDir::Files))
            if (leggiByte(percorso(nome)) != guasto) copieAMeta << nome;
    };
    QString copia;

    EXPECT_EQ(erroreDi([&] { copia = conservaCopia(percorso("prova.vrl"), kMomento); }),
              caso.errore);

    // One more check after the last call covers the state left on return.
    chiamate.primaDiOgniChiamata();
    EXPECT_TRUE(copieAMeta.isEmpty()) << copieAMeta.join(u' ').toStdString();
    EXPECT_EQ(leggiByte(percorso("prova.vrl")), guasto);
    // On any failure only the source may remain.
    if (caso.errore != 0) {
        EXPECT_EQ(fileNellaCartella(), QStringList{"prova.vrl"}); // nor a temporary
        return;
    }
    EXPECT_EQ(copia, percorso("prova.vrl.guasto-2026-12-14-140618"));
    EXPECT_EQ(leggiByte(copia), guasto);
    EXPECT_EQ(fileNellaCartella(),
              (QStringList{"prova.vrl", "prova.vrl.guasto-2026-12-14-140618"}));
    // The copy is on the disk before it takes its name, and the folder holding the name after.
    const QString nativa = QFileInfo(copia).absoluteFilePath();
    // The copy gets its name by a link or, where links fail, by a rename. The larger of the two
    // positions picks whichever call targeted the copy's path, since a negative position counts as
    // not found below.
    const long nome = std::max(
        chiamate.posizione(Chiamata::Collega, [&](const Fatto& c) { return c.nuovo == nativa; }),
        chiamate.posizione(Chiamata::Rinomina, [&](const Fatto& c) { return c.nuovo == nativa; }));
    ASSERT_GE(nome, 0) << testing::PrintToString(chiamate.fatti);
    // The source path of that naming call is the temporary file holding the data.
    const QString temporaneo = chiamate.fatti[static_cast<size_t>(nome)].percorso;
    const long sulDisco = chiamate.posizione(
        Chiamata::Sincronizza, [&](const Fatto& c) { return c.percorso == temporaneo; });
    EXPECT_GE(sulDisco, 0) << testing::PrintToString(chiamate.fatti);
    // The temporary must be synced before it is named, so the name never points at data not yet on
    // disk.
    EXPECT_LT(sulDisco, nome);
    // The folder is synced after the naming, so the new entry itself reaches the disk.
    const long cartella = chiamate.posizione(Chiamata::Sincronizza, [&](const Fatto& c) {
        return c.percorso == QFileInfo(dir.path()).absoluteFilePath();
    });
    EXPECT_GT(cartella, nome) << testing::PrintToString(chiamate.fatti);
}

// Failures map as EACCES to 70, EIO to 57 and ENOSPC to 61, whichever call fails. Short writes, an
// EINTR on a write and EPERM on link are absorbed, and the copy still succeeds. In
// SincronizzaCartellaEIO the second sync fails, which by the order checked above is the folder's.
INSTANTIATE_TEST_SUITE_P(
    Casi, GuastiDellaCopia,
    testing::Values(
        CasoGuastoCopia{"Riuscita", {}, 0},
        CasoGuastoCopia{"ScrittureBrevi", {{Chiamata::Scrivi, 0, 0, 7}}, 0},
        CasoGuastoCopia{"ScritturaInterrotta", {{Chiamata::Scrivi, 1, EINTR}}, 0},
        CasoGuastoCopia{"FileSystemSenzaCollegamenti", {{Chiamata::Collega, 1, EPERM}}, 0},
        CasoGuastoCopia{"ApriEACCES", {{Chiamata::Apri, 1, EACCES}}, 70},
        CasoGuastoCopia{"ApriEIO", {{Chiamata::Apri, 1, EIO}}, 57},
        CasoGuastoCopia{"ApriENOSPC", {{Chiamata::Apri, 1, ENOSPC}}, 61},
        CasoGuastoCopia{"ScriviEIO", {{Chiamata::Scrivi, 1, EIO}}, 57},
        CasoGuastoCopia{"ScriviENOSPC", {{Chiamata::Scrivi, 1, ENOSPC}}, 61},
        CasoGuastoCopia{
            "ScritturaBreveEPoiEIO", {{Chiamata::Scrivi, 1, 0, 7}, {Chiamata::Scrivi, 2, EIO}}, 57},
        CasoGuastoCopia{"SincronizzaEIO", {{Chiamata::Sincronizza, 1, EIO}}, 57},
        CasoGuastoCopia{"SincronizzaENOSPC", {{Chiamata::Sincronizza, 1, ENOSPC}}, 61},
        CasoGuastoCopia{"ChiudiEIO", {{Chiamata::Chiudi, 1, EIO}}, 57},
        CasoGuastoCopia{"CollegaEIO", {{Chiamata::Collega, 1, EIO}}, 57},
        CasoGuastoCopia{"CollegaENOSPC", {{Chiamata::Collega, 1, ENOSPC}}, 61},
        CasoGuastoCopia{"CollegaEACCES", {{Chiamata::Collega, 1, EACCES}}, 70},
        CasoGuastoCopia{"SenzaCollegamentiRinominaEIO",
                        {{Chiamata::Collega, 1, EPERM}, {Chiamata::Rinomina, 1, EIO}},
                        57},
        CasoGuastoCopia{"SincronizzaCartellaEIO", {{Chiamata::Sincronizza, 2, EIO}}, 57}),
    nomeDelCaso);

} // namespace
