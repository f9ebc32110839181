/*
 * Checks that a diary file damaged between two runs is reported at start-up. The first save
 * afterwards must keep the damaged bytes in a copy beside the file before overwriting it, and must
 * say where the copy is in a single message. Each case names a file in the program folder, a
 * function that damages its bytes and part of the expected report. The test saves once to create
 * the files, closes the window, damages one file, then starts again and saves twice, checking that
 * the copy is made only once.
 */
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"

#include <QDir>
#include <QDirIterator>
#include <functional>

namespace {

// A file of the diary damaged between two runs, and the report its reader gives at start-up.
struct CasoDanneggiato {
    const char* nome;
    const char* file; // in the program folder
    // Takes the file's bytes and returns the damaged bytes, which are written back before the
    // second start.
    std::function<QByteArray(QByteArray)> danneggia;
    const char* rapporto;
};

// One line of the file replaced (lines counted from 0).
std::function<QByteArray(QByteArray)> riga(int indice, QByteArray nuova) {
    // Splits at '\n' and adds '\r' to the new line, so the replacement keeps the CRLF ending of
    // the line it replaces; a missing line fails the test and leaves the bytes unchanged.
    return [indice, nuova](QByteArray dati) {
        QList<QByteArray> righe = dati.split('\n');
        if (indice < righe.size())
            righe[indice] = nuova + '\r';
        else
            ADD_FAILURE() << "the file has no line " << indice;
        return righe.join('\n');
    };
}

class FileDanneggiati : public ProgrammaTemporaneo,
                        public testing::WithParamInterface<CasoDanneggiato> {
protected:
    // Every copy kept anywhere in the program folder.
    QStringList copie() const {
        QStringList trovate;
        // Subfolders are searched too, because the damaged file can be in the data folder rather
        // than in VorlenFile.
        QDirIterator it(cartella.path(), {QStringLiteral("*.guasto-*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            trovate << it.next();
        return trovate;
    }
};

TEST_P(FileDanneggiati, IlPrimoSalvaNeConservaUnaCopiaEDiceDove) {
    const CasoDanneggiato& c = GetParam();
    const QString file = percorso(QString::fromLatin1(c.file));
    avvia().mnuFileSave.click(); // an earlier run left the diary and its data folder
    // Closing the first window makes the second avvia() read the files from disk again.
    finestra.reset();
    const QByteArray danneggiato = c.danneggia(leggiByte(file));
    scriviByte(file, danneggiato);
    // Messages from the first run are cleared, so only the start-up report is checked.
    servizi.messaggi.mostrati.clear();

    frmMain& f = avvia();
    EXPECT_TRUE(servizi.messaggi.prompts().join(u'\n').contains(QLatin1String(c.rapporto)))
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    servizi.messaggi.mostrati.clear();

    f.mnuFileSave.click();

    const QString copia = file + QStringLiteral(".guasto-2026-03-15-140618");
    EXPECT_EQ(copie(), QStringList{copia});
    EXPECT_EQ(leggiByte(copia), danneggiato);
    EXPECT_NE(leggiByte(file), danneggiato);
    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_EQ(servizi.messaggi.prompts()[0],
              QStringLiteral("Il file \"%1\" era danneggiato: prima di sovrascriverlo ne è stata "
                             "conservata una copia in \"%2\".")
                  .arg(file, copia));
    EXPECT_EQ(Module1::FileModificato, 0);

    // The second save must make no second copy and show no new message: the count stays 1 because
    // the list was not cleared.
    f.mnuFileSave.click();
    EXPECT_EQ(copie(), QStringList{copia});
    EXPECT_EQ(servizi.messaggi.prompts().size(), 1);
}

// Day 3 starts at line 272; its Km is the fifth value.
INSTANTIATE_TEST_SUITE_P(
    File, FileDanneggiati,
    testing::Values(CasoDanneggiato{"KmFuoriMisura", "VorlenFile/prova.vrl", riga(276, "40000"),
                                    "**ERRORE : 6 "},
                    CasoDanneggiato{"DiarioConBom", "VorlenFile/prova.vrl",
                                    [](QByteArray dati) { return "\xEF\xBB\xBF" + dati; },
                                    "**ERRORE : 13 "},
                    CasoDanneggiato{"DiarioConCrSoli", "VorlenFile/prova.vrl",
                                    [](QByteArray dati) { return dati.replace("\r\n", "\r"); },
                                    "**ERRORE : 13 "},
                    CasoDanneggiato{"ListePercorso", "prova/ListePercorso", riga(1, "abc"),
                                    "ERRORE : Tipo non corrispondente Liste Percorso"},
                    CasoDanneggiato{"CalendarioGare", "prova/CalendarioGare", riga(0, "abc"),
                                    "ERRORE : Tipo non corrispondente Calendario Gare"}),
    nomeDelCaso);

} // namespace
