/*
 * Checks, for each kind of data file the program saves, that saving over a read-only file fails
 * without touching it. SetUp writes known bytes into the file and leaves it with read bits only.
 * The first test runs the writer inside a SenzaScavalcarePermessi scope and expects error 70, the
 * old bytes and no extra file beside it. The second runs only as root and expects the writer to
 * replace the content with no message. Each case pairs a file name with a writer, and writers that
 * take no path are wrapped in a lambda that ignores it.
 */
#include "CartellaDatiProva.h"
#include "NomeDelCaso.h"
#include "SenzaScavalcarePermessi.h"
#include "data/CalendarioGare.h"
#include "data/FileAnno.h"
#include "data/ListePercorso.h"
#include "data/Tabella.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Module1;

// A file the program writes, and the writer that replaces it.
struct CasoSolaLettura {
    const char* nome;
    const char* file;
    // Returns whether the save succeeded; the tests assert on this result rather than on the
    // message alone.
    bool (*salva)(const QString& percorso);
};

class FileDiSolaLettura : public CartellaDatiProva,
                          public testing::WithParamInterface<CasoSolaLettura> {
protected:
    QString file;
    // Known content, so a save that did replace the file shows up as a byte difference.
    const QByteArray vecchio = "\"di prima\"\r\n";

    void SetUp() override {
        CartellaDatiProva::SetUp();
        file = inDati(QString::fromLatin1(GetParam().file));
        scriviByte(file, vecchio);
        // With write bits removed for everyone, only a process allowed to override permissions can
        // still open the file for writing.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    QStringList fileNeiDati() const { return QDir(dati).entryList(QDir::Files); }
};

TEST_P(FileDiSolaLettura, NonSiSostituisceEdEErrore70) {
    bool salvato = true;
    {
        SenzaScavalcarePermessi senza;
        // The scope closes before the checks, so the permission rule is in force only for the save
        // itself.
        salvato = GetParam().salva(file);
    }
    EXPECT_FALSE(salvato);
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{"ERRORE : 70 Autorizzazione negata"});
    EXPECT_EQ(leggiByte(file), vecchio);
    // Only the original name may remain: a failed save must leave no temporary or backup file in
    // the folder.
    EXPECT_EQ(fileNeiDati(), QStringList{QString::fromLatin1(GetParam().file)});
}

TEST_P(FileDiSolaLettura, IlRootLoSostituisceComePrima) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may write a read-only file";
    // Root ignores the read-only bits, so the same writers are expected to succeed and report
    // nothing.
    EXPECT_TRUE(GetParam().salva(file));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    EXPECT_NE(leggiByte(file), vecchio);
    EXPECT_EQ(fileNeiDati(), QStringList{QString::fromLatin1(GetParam().file)});
}

// The third argument, nomeDelCaso, gives each instance its name.
INSTANTIATE_TEST_SUITE_P(
    OgniFile, FileDiSolaLettura,
    testing::Values(CasoSolaLettura{"Diario", "prova.vrl", SalvaFileAnno},
                    CasoSolaLettura{"Tabella", "lunga.tab", SalvaTabella},
                    CasoSolaLettura{"ListePercorso", "ListePercorso",
                                    [](const QString&) { return SalvaPercorsi(); }},
                    CasoSolaLettura{"CalendarioGare", "CalendarioGare",
                                    [](const QString&) { return SalvaCalendarioGare(); }},
                    CasoSolaLettura{"NomeTabella", "nometab",
                                    [](const QString&) { return SalvaNomeTabella(); }}),
    nomeDelCaso);
