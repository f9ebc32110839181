/*
 * Tests the atomic replacement of a saved file. The new bytes go to a temporary beside the target,
 * named after it with a marker and six letters or digits, and reach the target's name only by a
 * rename. Each test gets an empty temporary folder. The tests check four things: that a leftover
 * of a killed save is removed, that permissions are kept, that a full disk or a read-only file
 * leaves the old content, and, through faked system calls, which error each failure reports. The
 * file is never left half written.
 */
#include "platform/SostituzioneAtomica.h"
#include "ChiamateFinte.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "SenzaScavalcarePermessi.h"
#include "platform/FileSequenziale.h"
#include "platform/RuntimeError.h"
#include "platform/ScritturaSulDisco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// FileOutput quotes the string and ends the record with CR LF, as the expected "\"nuovo\"\r\n"
// shows. salva is the step that replaces the file.
void salva(const QString& percorso, const QByteArray& dati) {
    FileOutput out(percorso);
    out.scriviStringa(QString::fromLatin1(dati));
    out.salva();
}

class SostituzioneAtomicaTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString percorso(const QString& nome) const { return dir.filePath(nome); }
    // Only regular files are listed, sorted by name, so comparisons with sorted lists hold
    // whatever order the folder returns.
    QStringList file() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

} // namespace

// A name is a leftover only when it is exactly the file name, the marker and six ASCII letters or
// digits. A shorter or longer tail, a dot or an accented letter in it, an extra prefix or another
// file's name all fail.
TEST(TemporaneoDi, SoloILeftoverDelloStessoFile) {
    const QString f = QStringLiteral("prova.vrl");
    EXPECT_TRUE(eTemporaneoDi(QStringLiteral("prova.vrl.vorlen-tmp-aB3xY9"), f));
    for (const char* altro : {"prova.vrl", "prova.vrl.LTUasC", "prova.vrl.vorlen-tmp-aB3xY",
                              "prova.vrl.vorlen-tmp-aB3xY90", "prova.vrl.vorlen-tmp-aB3x.9",
                              "altra.vrl.vorlen-tmp-aB3xY9", "xprova.vrl.vorlen-tmp-aB3xY9",
                              "prova.vr.vorlen-tmp-aB3xY9", "prova.vrl.vorlen-tmp-àB3xY9"})
        EXPECT_FALSE(eTemporaneoDi(QString::fromUtf8(altro), f)) << altro;
}

// A save killed half way leaves its temporary: the next save of the same file
// removes it, and nothing else.
TEST_F(SostituzioneAtomicaTest, UnSalvataggioRiuscitoTogliLAvanzoDelSuoFileESoloQuello) {
    // These names come close to a leftover but are not one: another file's temporary, a different
    // suffix form, a tail of seven characters, and an unrelated file.
    const QStringList estranei{"altro.vrl.vorlen-tmp-Qw12Er", "f.vrl.LTUasC",
                               "f.vrl.vorlen-tmp-Qw12Er7", "note.txt"};
    for (const QString& nome : estranei)
        scriviByte(percorso(nome), nome.toUtf8());
    // Two real leftovers of f.vrl, one of them with a tail of digits only, must both be gone after
    // the save.
    scriviByte(percorso(QStringLiteral("f.vrl.vorlen-tmp-Qw12Er")), "mezzo");
    scriviByte(percorso(QStringLiteral("f.vrl.vorlen-tmp-000000")), "mezzo");

    salva(percorso(QStringLiteral("f.vrl")), "nuovo");

    // The folder must end with the four unrelated names plus f.vrl, so no temporary of the new
    // save remains either.
    QStringList restano = estranei + QStringList{QStringLiteral("f.vrl")};
    restano.sort();
    EXPECT_EQ(file(), restano);
    for (const QString& nome : estranei)
        EXPECT_EQ(leggiByte(percorso(nome)), nome.toUtf8());
    EXPECT_EQ(leggiByte(percorso(QStringLiteral("f.vrl"))), QByteArray("\"nuovo\"\r\n"));
}

TEST_F(SostituzioneAtomicaTest, IlFileTieneISuoiPermessi) {
    // Owner read and write plus group read can tell a copy of the old mode apart from a default
    // mode that would let others read.
    scriviByte(percorso(QStringLiteral("f")), "vecchio");
    QFile::setPermissions(percorso(QStringLiteral("f")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const auto prima = QFile::permissions(percorso(QStringLiteral("f")));
    salva(percorso(QStringLiteral("f")), "nuovo");
    EXPECT_EQ(QFile::permissions(percorso(QStringLiteral("f"))), prima);
    EXPECT_FALSE(prima & QFile::ReadOther);
}

// A disk of 64 KB, where a year of the diary cannot fit.
class DiscoPienoTest : public SostituzioneAtomicaTest {
protected:
    // A 64 KB tmpfs mounted over the test folder makes writes fail for lack of space. Without the
    // right to mount, the test is skipped.
    void SetUp() override {
        if (::mount("tmpfs", dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
        montato_ = true;
    }
    void TearDown() override {
        // Only what SetUp mounted is unmounted, and this happens before the temporary folder is
        // removed with the fixture.
        if (montato_) ::umount(dir.path().toLocal8Bit().constData());
    }

private:
    bool montato_ = false;
};

TEST_F(DiscoPienoTest, UnDiscoPienoEErrore61ELasciaIlFileDiPrima) {
    scriviByte(percorso(QStringLiteral("f.vrl")), "vecchio\r\n");
    FileOutput out(percorso(QStringLiteral("f.vrl")));
    // 20000 quoted strings come to well over 64 KB. The save must fail with Err::DiscoPieno while
    // the old content stays and no temporary is left.
    for (int i = 0; i < 20000; ++i)
        out.scriviStringa(QStringLiteral("un valore"));
    EXPECT_EQ(erroreDi([&] { out.salva(); }), Err::DiscoPieno);
    EXPECT_EQ(leggiByte(percorso(QStringLiteral("f.vrl"))), QByteArray("vecchio\r\n"));
    EXPECT_EQ(file(), QStringList{QStringLiteral("f.vrl")});
}

namespace {

// A file the user may only read: root is refused too while the object lives.
class FileDiSolaLettura : public SostituzioneAtomicaTest {
protected:
    QString f;
    void SetUp() override {
        f = percorso(QStringLiteral("f.vrl"));
        scriviByte(f, "vecchio\r\n");
        // Read bits only, for owner, group and others, so an ordinary user cannot write the file.
        QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
};

} // namespace

TEST_F(FileDiSolaLettura, NonSiSostituisceEdEErrore70) {
    int errore = 0;
    {
        // The guard is scoped so that permissions count as for an ordinary user only during the
        // save. The checks after it read the file normally.
        SenzaScavalcarePermessi senza;
        errore = erroreDi([&] { salva(f, "nuovo"); });
    }
    EXPECT_EQ(errore, Err::AutorizzazioneNegata);
    EXPECT_EQ(leggiByte(f), QByteArray("vecchio\r\n"));
    EXPECT_EQ(file(), QStringList{QStringLiteral("f.vrl")});
}

// Through a link the file it names is the one whose permissions count.
TEST_F(FileDiSolaLettura, NemmenoAttraversoUnCollegamento) {
    // The symbolic link points to the read-only file. The save through it must be refused on the
    // target's permissions and leave the target's bytes as they were.
    ASSERT_TRUE(QFile::link(f, percorso(QStringLiteral("link.vrl"))));
    int errore = 0;
    {
        SenzaScavalcarePermessi senza;
        errore = erroreDi([&] { salva(percorso(QStringLiteral("link.vrl")), "nuovo"); });
    }
    EXPECT_EQ(errore, Err::AutorizzazioneNegata);
    EXPECT_EQ(leggiByte(f), QByteArray("vecchio\r\n"));
}

TEST_F(FileDiSolaLettura, IlRootLoSostituisceComePrima) {
    // As root the save goes through, and the new content keeps the read-only mode with no
    // temporary left.
    if (geteuid() != 0) GTEST_SKIP() << "only root may write a read-only file";
    const auto permessi = QFile::permissions(f);
    salva(f, "nuovo");
    EXPECT_EQ(leggiByte(f), QByteArray("\"nuovo\"\r\n"));
    EXPECT_EQ(QFile::permissions(f), permessi);
    EXPECT_EQ(file(), QStringList{QStringLiteral("f.vrl")});
}

namespace {

// A system call of the save failing as a disk makes it fail: the error the
// program reports and whether the file already holds the new bytes.
struct CasoGuastoSalvataggio {
    const char* nome;
    // Each Guasto gives a call kind, which occurrence of it fails, an errno and, where present, a
    // shorter byte count for a short write.
    std::vector<Guasto> guasti;
    // The program error expected: 0 for success, 57 for EIO, 61 for ENOSPC and 70 for EACCES, as
    // the cases pair them.
    int errore;
    // True when the failure comes after the new bytes already hold the name, so the file must read
    // as kNuovo despite the error.
    bool nuovo = false;
    // False where the folder cannot be opened or synced, which skips the check that its sync
    // follows the rename.
    bool cartellaSulDisco = true;
};

const QByteArray kVecchio = "vecchio\r\n";
// Long enough to take several short writes.
const QByteArray kNuovo = QByteArray("\"nuovo\"\r\n").repeated(40);

class GuastiDelSalvataggio : public SostituzioneAtomicaTest,
                             public testing::WithParamInterface<CasoGuastoSalvataggio> {};

} // namespace

TEST_P(GuastiDelSalvataggio, ErroreEFileDiPrimaONuovoMaiAMeta) {
    const CasoGuastoSalvataggio& caso = GetParam();
    const QString f = percorso(QStringLiteral("f.vrl"));
    scriviByte(f, kVecchio);
    ChiamateFinte chiamate(caso.guasti);

    EXPECT_EQ(erroreDi([&] { sostituisciFile(f, kNuovo); }), caso.errore);

    // The file is wholly old or wholly new, never a mix. It is new on success, or when the case
    // says the rename had already happened.
    EXPECT_EQ(leggiByte(f), caso.errore == 0 || caso.nuovo ? kNuovo : kVecchio);
    EXPECT_EQ(file(), QStringList{QStringLiteral("f.vrl")}); // no temporary left
    if (caso.errore != 0) return;
    // Done only once the bytes are on the disk before they take the name, and
    // the folder holding the name after it.
    const auto temporaneo = [&](const Fatto& c) {
        return eTemporaneoDi(QFileInfo(c.percorso).fileName(), "f.vrl");
    };
    // The rename that counts is the one of a temporary of f.vrl onto f's absolute path. posizione
    // gives its index among the recorded calls, and the assert needs one to be found.
    const long rinomina = chiamate.posizione(Chiamata::Rinomina, [&](const Fatto& c) {
        return temporaneo(c) && c.nuovo == QFileInfo(f).absoluteFilePath();
    });
    ASSERT_GE(rinomina, 0) << testing::PrintToString(chiamate.fatti);
    const long sulDisco = chiamate.posizione(Chiamata::Sincronizza, temporaneo);
    EXPECT_GE(sulDisco, 0) << testing::PrintToString(chiamate.fatti);
    // The temporary's sync must come before the rename, so a crash leaves either the old file or
    // the new bytes complete under the name.
    EXPECT_LT(sulDisco, rinomina);
    const long cartella = chiamate.posizione(Chiamata::Sincronizza, [&](const Fatto& c) {
        return c.percorso == QFileInfo(dir.path()).absoluteFilePath();
    });
    if (caso.cartellaSulDisco) {
        EXPECT_GT(cartella, rinomina) << testing::PrintToString(chiamate.fatti);
    }
}

// In the cases with occurrence 2, the second Apri or Sincronizza is the one on the folder. Failing
// to open it, or EINVAL on its sync, still counts as a success. EIO on its sync is error 57 with
// the new content already in place.
INSTANTIATE_TEST_SUITE_P(
    Casi, GuastiDelSalvataggio,
    testing::Values(
        CasoGuastoSalvataggio{"Riuscito", {}, 0},
        CasoGuastoSalvataggio{"ScrittureBrevi", {{Chiamata::Scrivi, 0, 0, 7}}, 0},
        CasoGuastoSalvataggio{"ScritturaInterrotta", {{Chiamata::Scrivi, 1, EINTR}}, 0},
        CasoGuastoSalvataggio{"FileNonScrivibile", {{Chiamata::Scrivibile, 1, EACCES}}, 70},
        CasoGuastoSalvataggio{"ScrivibileEIO", {{Chiamata::Scrivibile, 1, EIO}}, 57},
        CasoGuastoSalvataggio{"ApriEACCES", {{Chiamata::Apri, 1, EACCES}}, 70},
        CasoGuastoSalvataggio{"ApriEIO", {{Chiamata::Apri, 1, EIO}}, 57},
        CasoGuastoSalvataggio{"ApriENOSPC", {{Chiamata::Apri, 1, ENOSPC}}, 61},
        CasoGuastoSalvataggio{"ScriviEIO", {{Chiamata::Scrivi, 1, EIO}}, 57},
        CasoGuastoSalvataggio{"ScriviENOSPC", {{Chiamata::Scrivi, 1, ENOSPC}}, 61},
        CasoGuastoSalvataggio{"ScritturaBreveEPoiENOSPC",
                              {{Chiamata::Scrivi, 1, 0, 7}, {Chiamata::Scrivi, 2, ENOSPC}},
                              61},
        CasoGuastoSalvataggio{"SincronizzaEIO", {{Chiamata::Sincronizza, 1, EIO}}, 57},
        CasoGuastoSalvataggio{"SincronizzaENOSPC", {{Chiamata::Sincronizza, 1, ENOSPC}}, 61},
        CasoGuastoSalvataggio{"ChiudiEIO", {{Chiamata::Chiudi, 1, EIO}}, 57},
        CasoGuastoSalvataggio{"ChiudiENOSPC", {{Chiamata::Chiudi, 1, ENOSPC}}, 61},
        CasoGuastoSalvataggio{"RinominaEIO", {{Chiamata::Rinomina, 1, EIO}}, 57},
        CasoGuastoSalvataggio{"RinominaENOSPC", {{Chiamata::Rinomina, 1, ENOSPC}}, 61},
        CasoGuastoSalvataggio{"RinominaEACCES", {{Chiamata::Rinomina, 1, EACCES}}, 70},
        CasoGuastoSalvataggio{
            "CartellaNonApribile", {{Chiamata::Apri, 2, EACCES}}, 0, false, false},
        CasoGuastoSalvataggio{
            "CartellaSenzaSincronizzazione", {{Chiamata::Sincronizza, 2, EINVAL}}, 0, false, false},
        CasoGuastoSalvataggio{
            "SincronizzaCartellaEIO", {{Chiamata::Sincronizza, 2, EIO}}, 57, true}),
    nomeDelCaso);
