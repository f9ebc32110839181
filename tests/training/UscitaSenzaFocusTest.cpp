/*
 * Checks that leaving an edit box of the training window without moving focus still runs the box's
 * limit check first, both when the window is closed and when a day label is right-clicked. The
 * fixture writes and opens a fresh table, then keeps a copy of the table in memory and of its
 * file's bytes. After a refused value, each test checks that neither copy changed and that
 * Modificata stays 0. It then empties or corrects the box and shows that the usual behaviour comes
 * back.
 */
#include "TabelleAperte.h"

using namespace Module1;

namespace {

// Expected warning: the fixed text followed by n blanks, e.g. ("MAX 59 MINUTI", 16) gives those 13
// characters plus 16 spaces; prompts are compared exactly, padding included.
QString avvisoLimite(const char* testo, int n) {
    return QString::fromLatin1(testo) + QString(n, u' ');
}

} // namespace

// The close box and a right click on a row's day take no focus, yet they
// leave the box being typed in: its check on leaving runs first, and a value
// it refuses never reaches the table or its file.
class UscitaSenzaFocus : public TabelleAperte {
protected:
    // The file bytes are read before the window opens, so any later save shows up as a difference;
    // the table is copied after apri, so the copy holds what the window loaded.
    frmAllenamento& apriPiano() {
        scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
        file = leggiByte(dati(QStringLiteral("piano.tab")));
        frmAllenamento& e = apri(QStringLiteral("piano.tab"));
        tabella = Tabella;
        return e;
    }
    // Covers each place a refused value could reach: the global Tabella, the window's change
    // counter and the file on disk.
    void nienteRegistrato(const frmAllenamento& e) {
        EXPECT_TRUE(Tabella == tabella) << "the table in memory unchanged";
        EXPECT_EQ(e.Modificata, 0);
        EXPECT_EQ(leggiByte(dati(QStringLiteral("piano.tab"))), file);
    }

    QByteArray file;
    TabellaAllenamento tabella;
};

TEST_F(UscitaSenzaFocus, LaCasellaDiChiusuraConUnValoreOltreIlLimiteNonChiedeENonSalva) {
    // Each case names a box, a text beyond its limit and the exact warning that leaving the box
    // must show.
    struct Caso {
        const char* nome;
        TextBox& (*casella)(frmAllenamento&);
        const char* testo;
        QString messaggio;
    };
    const Caso casi[] = {
        {"minuti", [](frmAllenamento& e) -> TextBox& { return e.txtMinuti(3); }, "99",
         avvisoLimite("MAX 59 MINUTI", 16)},
        {"distanza delle ripetizioni",
         [](frmAllenamento& e) -> TextBox& { return e.txtRipetDistanza(2); }, "12000",
         avvisoLimite("MAX 9.999", 19)},
        {"mese d'inizio", [](frmAllenamento& e) -> TextBox& { return e.txtMeseInizio; }, "13",
         avvisoLimite("MAX 12 MESI", 19)},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A fresh window each time, since the previous iteration ends by closing its window.
        frmAllenamento& e = apriPiano();
        TextBox& box = caso.casella(e);
        // Emptied first so the typed keys replace the loaded value instead of adding to it.
        box.setText(QString());
        digita(box, QString::fromLatin1(caso.testo));
        servizi.messaggi.mostrati.clear();
        // A queued Yes and a file choice would let a save-on-close prompt go ahead and save; the
        // checks below expect only the limit warning and no file dialog request.
        servizi.messaggi.risposte = {vb::Yes};
        servizi.dialoghi.scelte = {dati(QStringLiteral("piano.tab"))};
        // close reports failure because the check refuses to let the box be left; the window stays
        // loaded and focus returns to the box.
        EXPECT_FALSE(e.close());
        ASSERT_TRUE(Finestre::caricata<frmAllenamento>());
        EXPECT_EQ(servizi.messaggi.prompts(), QStringList{caso.messaggio});
        EXPECT_TRUE(box.haFocus());
        EXPECT_TRUE(servizi.dialoghi.richieste.empty());
        nienteRegistrato(e);

        // Mended, the close box asks as before.
        box.setText(QString());
        // With the box empty the close prompt appears again; answering No lets close succeed and
        // unload the window.
        servizi.messaggi.risposte = {vb::No};
        EXPECT_TRUE(e.close());
        EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
    }
}

TEST_F(UscitaSenzaFocus, UnClicDestroSulGiornoConUnValoreOltreIlLimiteNonMostraIlMenu) {
    frmAllenamento& e = apriPiano();
    digita(e.txtMinuti(1), QStringLiteral("99"));
    servizi.messaggi.mostrati.clear();
    // Queued so that a shown menu would insert a row; the check expects no menu at all.
    servizi.menuPopup.scelte = {QStringLiteral("mnuInserisciRiga")};
    QTest::mouseClick(e.lblGiorni(5).widget(), Qt::RightButton);
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{avvisoLimite("MAX 59 MINUTI", 16)});
    EXPECT_TRUE(servizi.menuPopup.mostrati.empty());
    EXPECT_TRUE(e.txtMinuti(1).haFocus());
    EXPECT_EQ(e.txtMinuti(1).Text(), QStringLiteral("99"));
    // scriviTabella put 5 km in row 5; an inserted row there would have moved that value to row 6.
    EXPECT_EQ(e.txtKm(5).Text(), QStringLiteral("5")) << "no row inserted";
    nienteRegistrato(e);

    // Mended, the same click inserts the row and takes the rows above with it.
    e.txtMinuti(1).setText(QStringLiteral("45"));
    servizi.messaggi.mostrati.clear();
    QTest::mouseClick(e.lblGiorni(5).widget(), Qt::RightButton);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    // One menu, whose queued choice inserts at day 5, moving the old row 5 down to row 6; the
    // accepted 45 also reaches row 1 of the table.
    EXPECT_EQ(servizi.menuPopup.mostrati.size(), 1u);
    EXPECT_EQ(e.txtKm(6).Text(), QStringLiteral("5"));
    EXPECT_EQ(Tabella.Righe[1].Minuti, 45);
}
