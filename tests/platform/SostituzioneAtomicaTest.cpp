#include "platform/SostituzioneAtomica.h"
#include "Finti.h"
#include "platform/FileSequenziale.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {

void salva(const QString& percorso, const QByteArray& dati) {
    FileOutput out(percorso);
    out.scriviStringa(QString::fromLatin1(dati));
    out.salva();
}

class SostituzioneAtomicaTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString percorso(const QString& nome) const { return dir.filePath(nome); }
    QStringList file() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

} // namespace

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
    const QStringList estranei{"altro.vrl.vorlen-tmp-Qw12Er", "f.vrl.LTUasC",
                               "f.vrl.vorlen-tmp-Qw12Er7", "note.txt"};
    for (const QString& nome : estranei)
        scriviByte(percorso(nome), nome.toUtf8());
    scriviByte(percorso(QStringLiteral("f.vrl.vorlen-tmp-Qw12Er")), "mezzo");
    scriviByte(percorso(QStringLiteral("f.vrl.vorlen-tmp-000000")), "mezzo");

    salva(percorso(QStringLiteral("f.vrl")), "nuovo");

    QStringList restano = estranei + QStringList{QStringLiteral("f.vrl")};
    restano.sort();
    EXPECT_EQ(file(), restano);
    for (const QString& nome : estranei)
        EXPECT_EQ(leggiByte(percorso(nome)), nome.toUtf8());
    EXPECT_EQ(leggiByte(percorso(QStringLiteral("f.vrl"))), QByteArray("\"nuovo\"\r\n"));
}

TEST_F(SostituzioneAtomicaTest, IlFileTieneISuoiPermessi) {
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
    void SetUp() override {
        if (::mount("tmpfs", dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
        montato_ = true;
    }
    void TearDown() override {
        if (montato_) ::umount(dir.path().toLocal8Bit().constData());
    }

private:
    bool montato_ = false;
};

TEST_F(DiscoPienoTest, UnDiscoPienoEErrore61ELasciaIlFileDiPrima) {
    scriviByte(percorso(QStringLiteral("f.vrl")), "vecchio\r\n");
    FileOutput out(percorso(QStringLiteral("f.vrl")));
    for (int i = 0; i < 20000; ++i)
        out.scriviStringa(QStringLiteral("un valore"));
    EXPECT_EQ(erroreDi([&] { out.salva(); }), Err::DiscoPieno);
    EXPECT_EQ(leggiByte(percorso(QStringLiteral("f.vrl"))), QByteArray("vecchio\r\n"));
    EXPECT_EQ(file(), QStringList{QStringLiteral("f.vrl")});
}
