/*
 * Checks what happens when a training table that failed to read is saved again. SetUp saves a
 * fresh table, turns its numeric lines into text and writes it back. leggiGuasta loads that file
 * and expects a single error 13 prompt. The tests show that the first save after such a read keeps
 * the damaged bytes in a lunga.tab.guasto- copy and names it to the user. Later saves make no
 * further copy, and a table read in full is replaced without one. When the copy cannot be made,
 * the damaged file is left as it was until a later save can make it.
 */
#include "data/FileLettiConErrore.h"
#include "CartellaDatiProva.h"
#include "SenzaScavalcarePermessi.h"
#include "data/Tabella.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Module1;

namespace {

// A training table is saved only from its editor: the copy is made by the writer itself.
class TabellaLettaConErrore : public CartellaDatiProva {
protected:
    QString tabella;
    QByteArray guasta;

    void SetUp() override {
        CartellaDatiProva::SetUp();
        tabella = inDati(QStringLiteral("lunga.tab"));
        InizializzaTabella();
        ASSERT_TRUE(SalvaTabella(tabella));
        guasta = leggiByte(tabella);
        // QByteArray::replace changes every line holding only 0, so each such number becomes text
        // that the reader rejects.
        guasta.replace("\r\n0\r\n", "\r\nquaranta\r\n");
        scriviByte(tabella, guasta);
    }

    QStringList copie() const {
        // Sorted by name, so the first copy comes before one carrying a -2 suffix.
        return QDir(dati).entryList({QStringLiteral("lunga.tab.guasto-*")}, QDir::Files,
                                    QDir::Name);
    }
    void leggiGuasta() {
        CaricaTabella(tabella);
        ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
        EXPECT_TRUE(servizi.messaggi.prompts()[0].startsWith(QStringLiteral("ERRORE : 13 ")));
        // Clearing the recorded prompts lets each test count only what the following save shows.
        servizi.messaggi.mostrati.clear();
    }
};

TEST_F(TabellaLettaConErrore, LaPrimaScritturaConservaIlFileUnaVolta) {
    ASSERT_NO_FATAL_FAILURE(leggiGuasta());

    ASSERT_TRUE(SalvaTabella(tabella));

    ASSERT_EQ(copie(), QStringList{"lunga.tab.guasto-2026-03-15-140618"});
    EXPECT_EQ(leggiByte(inDati(copie()[0])), guasta);
    EXPECT_NE(leggiByte(tabella), guasta);
    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(servizi.messaggi.prompts()[0].contains(inDati(copie()[0])));
    // The notice is informational, with an OK button only.
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::OKOnly + vb::Information);

    // A second save of the same loaded table adds no copy and no message, because the copy is made
    // once per failed read.
    ASSERT_TRUE(SalvaTabella(tabella));
    EXPECT_EQ(copie().size(), 1);
    EXPECT_EQ(servizi.messaggi.prompts().size(), 1);

    // Damaged and read again: a second copy beside the first, which stays.
    servizi.messaggi.mostrati.clear();
    // Different bytes from the first damage, so the two copies can be told apart.
    scriviByte(tabella, guasta + "altro");
    ASSERT_NO_FATAL_FAILURE(leggiGuasta());
    ASSERT_TRUE(SalvaTabella(tabella));
    // A copy with the same time stamp already exists, so the new one gets a -2 suffix instead of
    // overwriting it.
    ASSERT_EQ(copie(), (QStringList{"lunga.tab.guasto-2026-03-15-140618",
                                    "lunga.tab.guasto-2026-03-15-140618-2"}));
    EXPECT_EQ(leggiByte(inDati(copie()[0])), guasta);
    EXPECT_EQ(leggiByte(inDati(copie()[1])), guasta + "altro");
}

TEST_F(TabellaLettaConErrore, UnFileLettoPerInteroSiSostituisceSenzaCopia) {
    ASSERT_NO_FATAL_FAILURE(leggiGuasta());
    InizializzaTabella();
    ASSERT_TRUE(SalvaTabella(inDati(QStringLiteral("altra.tab"))));
    // A read that succeeds fully replaces the pending damaged state, so neither table gets a copy
    // on the next save.
    CaricaTabella(inDati(QStringLiteral("altra.tab")));
    ASSERT_TRUE(SalvaTabella(inDati(QStringLiteral("altra.tab"))));
    EXPECT_EQ(QDir(dati).entryList(QDir::Files, QDir::Name),
              (QStringList{"altra.tab", "lunga.tab"}));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(TabellaLettaConErrore, SenzaCopiaIlFileNonSiSostituisce) {
    ASSERT_NO_FATAL_FAILURE(leggiGuasta());
    // Without write permission on the folder, the copy cannot be created beside the table.
    QFile::setPermissions(dati, QFile::ReadOwner | QFile::ExeOwner);
    bool scritta = true;
    {
        SenzaScavalcarePermessi senza;
        scritta = SalvaTabella(tabella);
    }
    // Restored before the checks, so the later save and the fixture cleanup can write again.
    QFile::setPermissions(dati, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(scritta);
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{"ERRORE : 70 Autorizzazione negata"});
    EXPECT_EQ(leggiByte(tabella), guasta);
    // No copy could be made, so the damaged file is not overwritten either.
    EXPECT_TRUE(copie().isEmpty());

    // The next save that can make the copy makes it.
    ASSERT_TRUE(SalvaTabella(tabella));
    ASSERT_EQ(copie().size(), 1);
    EXPECT_EQ(leggiByte(inDati(copie()[0])), guasta);
}

} // namespace
