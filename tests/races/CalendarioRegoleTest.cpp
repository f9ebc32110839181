/*
 * Tests the calendar window's rules for single boxes: which keys each column keeps, the limit
 * checked on Enter and on leaving, where Enter moves the focus, how a thousands dot is rebuilt and
 * when the date separators show. Each test drives boxes through digita, invio and SetFocus, then
 * reads the box text, the focus and the messages recorded in servizi.messaggi. The recorded
 * messages are cleared before each case, and boxes are emptied after it, so a refused value from
 * one case cannot hold the focus or add messages to the next.
 */
#include "CalendarioAperto.h"
#include "FocusAnnunciato.h"

#include <QApplication>
#include <QLineEdit>

using C = frmCalendario::Colonna;

namespace {

// Builds an expected message as its text padded with a fixed number of spaces, e.g. conSpazi("MAX
// 12 MESI", 19) is the 11 characters followed by 19 spaces, 30 in all.
QString conSpazi(const char* testo, int spazi) {
    return QString::fromUtf8(testo) + QString(spazi, u' ');
}

} // namespace

// Runs the base SetUp before apri, so every test here starts with the calendar already opened.
class RegoleCalendario : public CalendarioAperto {
protected:
    void SetUp() override {
        CalendarioAperto::SetUp();
        apri();
    }
};

// Keys typed into a box of row 3, then Enter: the text left in the box, the
// message shown, and whether the focus stayed.
TEST_F(RegoleCalendario, OgniCasellaFiltraITastiEControllaIlLimiteAllInvio) {
    // One typing case: the keys sent, the text expected after Enter, the single message expected
    // (empty for none), and whether the box keeps the focus.
    struct Caso {
        C colonna;
        const char* tasti;
        const char* testo;
        QString messaggio; // empty: none
        bool resta;
    };
    // Examples from the table: in Giorno "3a2" drops the letter, keeps "32" and refuses it on
    // Enter, while "123" keeps only two digits. In Metri "7" is padded to "007" and "1950" is cut
    // to three digits. In Partecipanti "12500" gains its dot as "12.500". All-capital race names
    // become "Corsa Dei Santi", while mixed text such as "Trofeo 10 km" stays as typed.
    const Caso casi[] = {
        {C::Giorno, "3a2", "32", conSpazi("MAX 31 GIORNI", 17), true},
        {C::Giorno, "123", "12", {}, false},
        {C::Giorno, "31", "31", {}, false},
        {C::Mese, "13", "13", conSpazi("MAX 12 MESI", 19), true},
        {C::Anno, "2100", "2100", conSpazi("MAX ANNO 2099", 17), true},
        {C::Anno, "2-0-9-9", "2099", {}, false},
        {C::Gara, "CORSA DEI SANTI", "Corsa Dei Santi", {}, false},
        {C::Gara, "Trofeo 10 km", "Trofeo 10 km", {}, false},
        {C::Localita, "L'AQUILA", "L'Aquila", {}, false},
        {C::Km, "ab5.", "5", {}, false},
        {C::Metri, "7", "007", {}, false},
        {C::Metri, "1950", "195", {}, false},
        {C::Partecipanti, "12500", "12.500", {}, false},
        {C::Partecipanti, "999999", "999.999", {}, false},
        {C::Partecipanti, "950", "950", {}, false},
        {C::Partecipanti, "1000000", "1000000", conSpazi("MAX 999.999", 19), true},
        {C::Risultato, "1234567", "1234567", conSpazi("MAX 999.999", 19), true},
        {C::Ore, "25", "25", conSpazi("MAX 24 ORE", 16), true},
        {C::Ore, "24", "24", {}, false},
        {C::Minuti, "7", "07", {}, false},
        {C::Minuti, "60", "60", conSpazi("MAX 59 MINUTI", 16), true},
        {C::Secondi, "60", "60", conSpazi("MAX 59 SECONDI", 16), true},
        {C::Secondi, "5", "05", {}, false},
        {C::Categoria, "SM35 x", "SM35 x", {}, false},
        {C::Categoria, "ABCDEFGHIJ", "ABCDEFGH", {}, false},
        {C::RisultatoCat, "21", "21", {}, false},
        {C::RisultatoCat, "7777777", "7777777", conSpazi("MAX 999.999", 19), true},
    };
    // Every case uses row 3, so the box is emptied first and the recorded messages are cleared,
    // leaving only what this case produces.
    for (const Caso& caso : casi) {
        TextBox& t = c->casella(caso.colonna, 3);
        SCOPED_TRACE(t.Name().toStdString() + " " + caso.tasti);
        t.setText(QString());
        servizi.messaggi.mostrati.clear();
        digita(t, QString::fromUtf8(caso.tasti));
        invio(t);
        EXPECT_EQ(t.Text(), QString::fromUtf8(caso.testo));
        if (caso.messaggio.isEmpty()) {
            EXPECT_TRUE(servizi.messaggi.mostrati.empty())
                << servizi.messaggi.prompts().join('|').toStdString();
        } else {
            // ASSERT rather than EXPECT: mostrati[0] is read just below and must exist.
            ASSERT_EQ(servizi.messaggi.prompts(), QStringList{caso.messaggio});
            EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::Exclamation);
            // Selected whole, the refused value gives way to what is typed.
            EXPECT_EQ(static_cast<QLineEdit*>(t.widget())->selectedText(), t.Text());
        }
        // The focus stays exactly in the cases that showed a message.
        EXPECT_EQ(t.haFocus(), caso.resta);
        // Emptying the box again matters: a refused value left here would be checked again when
        // the next case moves the focus away.
        t.setText(QString());
    }
}

TEST_F(RegoleCalendario, InvioPassaAllaCasellaDopoEDallUltimaAllaRigaSeguente) {
    // Stops one short of the last column, because Enter on the last column goes to the next row
    // instead of the next box.
    for (int col = 0; col < frmCalendario::kColonne - 1; ++col) {
        TextBox& t = c->casella(static_cast<C>(col), 5);
        SCOPED_TRACE(t.Name().toStdString());
        t.SetFocus();
        invio(t);
        EXPECT_TRUE(c->casella(static_cast<C>(col + 1), 5).haFocus());
    }
    // From row 5's last box the focus goes to the day of row 6. On row 20, the last row, it has
    // nowhere to go and stays.
    c->txtRisultatoCat(5).SetFocus();
    invio(c->txtRisultatoCat(5));
    EXPECT_TRUE(c->txtGiornoGara(6).haFocus());
    c->txtRisultatoCat(20).SetFocus();
    invio(c->txtRisultatoCat(20));
    EXPECT_TRUE(c->txtRisultatoCat(20).haFocus());
}

// Leaving a box by any other way runs the same check on leaving.
TEST_F(RegoleCalendario, UscireConUnValoreOltreIlLimiteTieneIlFuoco) {
    struct Caso {
        C colonna;
        const char* testo;
        QString messaggio;
        const char* dopo; // the text after the refusal
    };
    const Caso casi[] = {
        {C::Giorno, "32", conSpazi("MAX 31 GIORNI", 17), "32"},
        {C::Mese, "13", conSpazi("MAX 12 MESI", 19), "13"},
        {C::Anno, "2100", conSpazi("MAX ANNO 2099", 17), "2100"},
        {C::Partecipanti, "1000000", conSpazi("MAX 999.999", 19), "1000000"},
        {C::Ore, "25", conSpazi("MAX 24 ORE", 16), "25"},
        {C::Minuti, "99", conSpazi("MAX 59 MINUTI", 16), "99"},
        {C::Secondi, "60", conSpazi("MAX 59 SECONDI", 16), "60"},
    };
    for (const Caso& caso : casi) {
        TextBox& t = c->casella(caso.colonna, 2);
        SCOPED_TRACE(t.Name().toStdString());
        // Typed without Enter, so only the check run on leaving can refuse the value.
        digita(t, QString::fromLatin1(caso.testo));
        servizi.messaggi.mostrati.clear();
        // Moving the focus to any other box is enough to trigger the leaving check.
        c->txtGare(7).SetFocus();
        EXPECT_TRUE(t.haFocus());
        EXPECT_EQ(servizi.messaggi.prompts(), QStringList{caso.messaggio});
        EXPECT_EQ(t.Text(), QString::fromLatin1(caso.dopo));
        // Emptied so the next case's focus move does not refuse this box again.
        t.setText(QString());
    }
}

// A click on another box that the day refuses to give the focus to: after the
// message the day box alone has the focus and shows a caret.
TEST_F(RegoleCalendario, DopoUnUscitaRifiutataUnaSolaCasellaHaIlCursore) {
    // The window must be active for the mouse click to move the real application focus that
    // QApplication::focusWidget reports.
    QApplication::setActiveWindow(c);
    TextBox& giorno = c->txtGiornoGara(1);
    TextBox& mese = c->txtMeseGara(2);
    // Of the three watched boxes, only the day box is expected to be listed by cursori.nomi()
    // after the refusal.
    FocusAnnunciato cursori({&giorno, &mese, &c->txtGare(3)});
    digita(giorno, QStringLiteral("40"));
    QTest::mouseClick(mese.widget(), Qt::LeftButton);
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{conSpazi("MAX 31 GIORNI", 17)});
    EXPECT_EQ(QApplication::focusWidget(), giorno.widget());
    EXPECT_EQ(cursori.nomi().join(u' ').toStdString(), giorno.Name().toStdString());
    // The refused value is selected: what is typed replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    EXPECT_EQ(giorno.Text(), QStringLiteral("4"));
    EXPECT_EQ(mese.Text(), QString());
}

// A thousands dot shown after an earlier entry is read as a decimal point by
// the limit and put back where it belongs.
TEST_F(RegoleCalendario, IlPuntoDelleMigliaiaSiRicostruisceUscendo) {
    // Each pair is the text before leaving and the text after. "1.2345" read as a decimal stays
    // under the limit, and the digits are regrouped as "12.345". An empty box stays empty.
    const std::pair<const char*, const char*> casi[] = {
        {"1.234", "1.234"}, {"1.2345", "12.345"}, {"12.500", "12.500"}, {"", ""}};
    for (const auto& [prima, dopo] : casi) {
        SCOPED_TRACE(prima);
        c->txtRisultato(4).setText(QString::fromLatin1(prima));
        c->txtRisultato(4).SetFocus();
        c->txtOre(4).SetFocus();
        EXPECT_EQ(c->txtRisultato(4).Text(), QString::fromLatin1(dopo));
    }
    // No case reaches a limit, because each dotted value is read as a small decimal.
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(RegoleCalendario, IlGiornoMostraISeparatoriDellaDataSoloSeScritto) {
    const QString separatori = QStringLiteral("      -      -    ");
    // With the separators hidden, the label is 18 spaces, the same width as the text with
    // separators.
    const QString nascosti(18, u' ');
    EXPECT_EQ(c->lblGiornoGara(8).Caption(), nascosti);
    c->txtGiornoGara(8).SetFocus();
    EXPECT_EQ(c->lblGiornoGara(8).Caption(), separatori);
    // A day box that was only visited and left empty hides the separators again.
    c->txtMeseGara(8).SetFocus(); // left empty
    EXPECT_EQ(c->lblGiornoGara(8).Caption(), nascosti);
    digita(c->txtGiornoGara(8), QStringLiteral("4"));
    c->txtMeseGara(8).SetFocus();
    EXPECT_EQ(c->lblGiornoGara(8).Caption(), separatori);
    // 31 April passes here; the date check corrects it when the page is stored.
    c->txtGiornoGara(8).setText(QStringLiteral("31"));
    c->txtMeseGara(8).setText(QStringLiteral("4"));
    c->txtGiornoGara(8).SetFocus();
    c->txtMeseGara(8).SetFocus();
    EXPECT_TRUE(c->txtMeseGara(8).haFocus());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}
