#include "platform/CopiaConservata.h"
#include "Finti.h"
#include "SenzaScavalcarePermessi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDateTime kMomento(QDate(2026, 12, 14), QTime(14, 6, 18));

class CopiaConservataTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString percorso(const QString& nome) const { return dir.filePath(nome); }
    QStringList fileNellaCartella() const {
        return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(CopiaConservataTest, LaCopiaHaIByteDelFileEUnNomeCheDiceCosE) {
    const QByteArray guasto("\xEF\xBB\xBF"
                            "1\r2\0\r\n\"x",
                            12);
    scriviByte(percorso("prova.vrl"), guasto);

    const QString copia = conservaCopia(percorso("prova.vrl"), kMomento);

    EXPECT_EQ(copia, percorso("prova.vrl.guasto-2026-12-14-140618"));
    EXPECT_EQ(leggiByte(copia), guasto);
    EXPECT_EQ(leggiByte(percorso("prova.vrl")), guasto);
}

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
    EXPECT_EQ(conservaCopia(percorso("manca"), kMomento), QString());
    EXPECT_TRUE(fileNellaCartella().isEmpty());
}

TEST_F(CopiaConservataTest, UnaCartellaDiSolaLetturaEErrore70) {
    scriviByte(percorso("prova.vrl"), "guasto");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    int errore = 0;
    {
        SenzaScavalcarePermessi senza;
        try {
            conservaCopia(percorso("prova.vrl"), kMomento);
        } catch (const RuntimeError& e) {
            errore = e.number;
        }
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(errore, 70);
    EXPECT_EQ(fileNellaCartella(), QStringList{"prova.vrl"});
}

} // namespace
