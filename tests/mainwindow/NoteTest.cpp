#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/Module1.h"

#include <QTest>

using namespace Module1;

class Note : public SchedaAperta {
protected:
    void digita(int n, const QString& testo) { QTest::keyClicks(f->txtNoteN(n).widget(), testo); }
    void premi(int n, Qt::Key tasto) { QTest::keyClick(f->txtNoteN(n).widget(), tasto); }
    int aperte() const {
        int n = 0;
        // Only rows 3 to 10 are notes, so aperte ranges from 0 to 8.
        for (int r = 3; r <= 10; ++r)
            n += f->txtNoteN(r).Visible() ? 1 : 0;
        return n;
    }
};

TEST_F(Note, UnaRigaSiApreDallEtichettaESiChiudeSulFocus) {
    f->lblNoteN(5).Click();
    EXPECT_TRUE(f->txtNoteN(5).Visible());
    EXPECT_TRUE(f->txtNoteN(5).haFocus());
    EXPECT_EQ(f->txtNoteN(5).Text(), QString());
    digita(5, "vento forte");
    // Clicking another label takes the focus away, which closes the box and copies its text into
    // the label.
    f->lblKm.Click();
    EXPECT_FALSE(f->txtNoteN(5).Visible());
    EXPECT_EQ(f->lblNoteN(5).Caption(), QStringLiteral("vento forte"));
    // Opened again, the box starts from the label.
    f->txtNoteN(5).setText(QStringLiteral("altro"));
    f->lblNoteN(5).Click();
    EXPECT_EQ(f->txtNoteN(5).Text(), QStringLiteral("vento forte"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(Note, InvioPassaAllaRigaSeguenteConIlSuoTesto) {
    f->lblNoteN(4).setCaption(QStringLiteral("riga quattro"));
    f->lblNoteN(3).Click();
    digita(3, "riga tre");
    premi(3, Qt::Key_Return);
    EXPECT_FALSE(f->txtNoteN(3).Visible());
    EXPECT_EQ(f->lblNoteN(3).Caption(), QStringLiteral("riga tre"));
    EXPECT_TRUE(f->txtNoteN(4).haFocus());
    EXPECT_EQ(f->txtNoteN(4).Text(), QStringLiteral("riga quattro"));
    // Enter on the last line closes the notes.
    f->lblNoteN(10).Click();
    digita(10, "fine");
    premi(10, Qt::Key_Return);
    EXPECT_EQ(aperte(), 0);
    EXPECT_EQ(f->lblNoteN(10).Caption(), QStringLiteral("fine"));
}

TEST_F(Note, UnaRigaPienaContinuaSullaSeguente) {
    const QString trentuno(31, u'a');
    struct Caso {
        int riga;
        int seguente; // 0: the focus leaves the notes
    };
    for (const Caso c : {Caso{3, 4}, Caso{9, 10}, Caso{10, 0}}) {
        SCOPED_TRACE(c.riga);
        f->lblNoteN(c.riga).setCaption(trentuno);
        f->lblNoteN(c.riga).Click();
        digita(c.riga, "b");
        EXPECT_FALSE(f->txtNoteN(c.riga).Visible());
        // The character that fills the line stays on it, and the label shows it.
        EXPECT_EQ(f->lblNoteN(c.riga).Caption(), trentuno + u'b');
        EXPECT_EQ(f->txtNoteN(c.riga).Text(), trentuno + u'b');
        if (c.seguente != 0) {
            EXPECT_TRUE(f->txtNoteN(c.seguente).Visible());
            EXPECT_TRUE(f->txtNoteN(c.seguente).haFocus());
            EXPECT_EQ(f->txtNoteN(c.seguente).Text(), QString());
        } else {
            EXPECT_TRUE(f->pctGiornoAnno.haFocus());
        }
    }
}

TEST_F(Note, BackspaceSuUnaRigaPienaNonCambiaRiga) {
    f->lblNoteN(6).setCaption(QString(31, u'x'));
    f->lblNoteN(6).Click();
    QTest::keyClick(f->txtNoteN(6).widget(), Qt::Key_End);
    premi(6, Qt::Key_Backspace);
    EXPECT_TRUE(f->txtNoteN(6).haFocus());
    EXPECT_FALSE(f->txtNoteN(7).Visible());
    // Backspace at the end of a full line only deletes one character, leaving 30, without the move
    // to the next line that filling a line causes.
    EXPECT_EQ(f->txtNoteN(6).Text(), QString(30, u'x'));
}

TEST_F(Note, EscChiudeTutteLeNoteTenendoIlTesto) {
    f->mnuNote.click();
    f->lblNoteN(8).Click();
    digita(8, "salita");
    premi(8, Qt::Key_Escape);
    EXPECT_EQ(aperte(), 0);
    // NoteAperte marks all lines as opened together; Escape clears it while closing every box.
    EXPECT_EQ(f->NoteAperte, 0);
    EXPECT_EQ(f->lblNoteN(8).Caption(), QStringLiteral("salita"));
}

TEST_F(Note, IlMenuNoteApreEChiudeTutteLeRighe) {
    f->mnuNote.click();
    EXPECT_EQ(aperte(), 8);
    EXPECT_EQ(f->NoteAperte, 1);
    f->mnuNote.click();
    EXPECT_EQ(aperte(), 0);
    EXPECT_EQ(f->NoteAperte, 0);
    // A click into an open box closes them all.
    f->mnuNote.click();
    f->txtNoteN(7).SetFocus();
    digita(7, "pioggia");
    f->txtNoteN(7).Click();
    EXPECT_EQ(aperte(), 0);
    EXPECT_EQ(f->NoteAperte, 0);
    EXPECT_EQ(f->lblNoteN(7).Caption(), QStringLiteral("pioggia"));
}

TEST_F(Note, LeNoteRestanoColGiornoAttraversoLaNavigazione) {
    f->lblNoteN(3).Click();
    digita(3, "lunedi'");
    f->lblNoteN(10).Click();
    digita(10, "ultima riga");
    f->lblKm.Click();
    const int giorno = GiornoAnno;
    // Each line of the next day starts empty, in both its label and its box.
    giornoDopo();
    EXPECT_EQ(f->lblNoteN(3).Caption(), QString());
    EXPECT_EQ(f->txtNoteN(10).Text(), QString());
    f->lblNoteN(3).Click();
    digita(3, "martedi'");
    f->lblKm.Click();
    giornoPrima();
    EXPECT_EQ(Giorni[giorno].Note[3], QStringLiteral("lunedi'"));
    EXPECT_EQ(Giorni[giorno + 1].Note[3], QStringLiteral("martedi'"));
    EXPECT_EQ(f->lblNoteN(3).Caption(), QStringLiteral("lunedi'"));
    EXPECT_EQ(f->lblNoteN(10).Caption(), QStringLiteral("ultima riga"));
    EXPECT_EQ(f->txtNoteN(10).Text(), QStringLiteral("ultima riga"));
}
