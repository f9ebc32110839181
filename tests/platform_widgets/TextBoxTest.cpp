/*
 * Tests drive a TextBox inside a shown, active window with real Qt key, mouse and clipboard
 * events, and check what its KeyPress, Change and Click handlers see. The fixture records every
 * KeyPress code with the text as it stood at that moment, and counts Change events. SetUp must
 * show the window, make it active and focus the box before any key is sent. The cases cover the
 * length limit, pasting, handlers that rewrite or discard a key, the codes of special keys, focus
 * moving inside a handler, and errors raised by a handler.
 */
#include "platform_widgets/TextBox.h"
#include "Finti.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/GestoreFocus.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class TextBoxTest : public testing::Test {
protected:
    QWidget finestra;
    TextBox box{&finestra, QStringLiteral("txtNote3")};
    QList<int> tasti;       // the codes KeyPress saw
    QStringList testoPrima; // the text when KeyPress came
    int modifiche = 0;      // Change events

    void SetUp() override {
        // Connected before any test's own handler, so it logs the key as it arrived. In the
        // digits-only test it records 'a' and '-' even though a later handler rewrites or drops
        // them.
        box.KeyPress.connetti([this](int& k) {
            tasti << k;
            testoPrima << box.Text();
        });
        box.Change.connetti([this] { ++modifiche; });
        box.Move(0, 0, 3000, 300);
        finestra.resize(300, 100);
        finestra.show();
        // The window is made active so that SetFocus gives the box real keyboard focus, which
        // QTest key clicks rely on.
        QApplication::setActiveWindow(&finestra);
        box.SetFocus();
    }
};

// The limit stops only typing: "" plus "abcdef" stops at "abc", while setText of "abcdef" keeps
// all six characters and a typed "x" is refused. Backspace still works on the over-long text,
// giving "abcde".
TEST_F(TextBoxTest, LaLunghezzaMassimaLimitaSoloLaDigitazione) {
    struct Caso {
        const char* nome;
        QString iniziale;
        const char* digitato;
        QString atteso;
    };
    const Caso casi[] = {
        {"si ferma al limite", "", "abcdef", "abc"},
        {"fino al limite", "a", "bc", "abc"},
        {"un testo lungo resta intero", "abcdef", "x", "abcdef"},
    };
    box.setMaxLength(3);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        box.setText(c.iniziale);
        EXPECT_EQ(box.Text(), c.iniziale);
        // End moves the cursor to the end, so the typed characters append rather than insert at
        // the start.
        QTest::keyClick(box.widget(), Qt::Key_End);
        QTest::keyClicks(box.widget(), QString::fromLatin1(c.digitato));
        EXPECT_EQ(box.Text(), c.atteso);
    }
    // A text beyond the limit can still be shortened.
    QTest::keyClick(box.widget(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "abcde");
}

// A paste is taken or refused whole: "ab" plus "cdefgh" would be 8 characters against a limit of
// 5, so nothing changes and no Change fires. "cd" makes 4 and goes in, with exactly one Change.
TEST_F(TextBoxTest, UnIncollaOltreIlLimiteERifiutato) {
    box.setMaxLength(5);
    box.setText("ab");
    QTest::keyClick(box.widget(), Qt::Key_End);
    modifiche = 0;
    QApplication::clipboard()->setText("cdefgh");
    QTest::keySequence(box.widget(), QKeySequence::Paste);
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_EQ(modifiche, 0);
    QApplication::clipboard()->setText("cd");
    QTest::keySequence(box.widget(), QKeySequence::Paste);
    EXPECT_EQ(box.Text(), "abcd");
    EXPECT_EQ(modifiche, 1);
}

TEST_F(TextBoxTest, KeyPressVienePrimaEPuoScartareOCambiareIlTasto) {
    // Digits only; lower-case letters become capitals.
    box.KeyPress.connetti([](int& k) {
        if (k >= 'a' && k <= 'z')
            k = k - 'a' + 'A';
        else if (k < '0' || k > '9')
            k = 0;
    });
    // '1' passes, '-' becomes 0 and is dropped, '2' passes and 'a' becomes 'A'. testoPrima
    // therefore shows "1" twice, because the discarded key left the text as it was.
    QTest::keyClicks(box.widget(), "1-2a");
    EXPECT_EQ(box.Text(), "12A");
    EXPECT_EQ(tasti, QList<int>({'1', '-', '2', 'a'}));
    EXPECT_EQ(testoPrima, QStringList({"", "1", "1", "12"}));
}

// Return and Enter both give 13, Escape 27 and Backspace 8. Left and Delete reach no KeyPress at
// all.
TEST_F(TextBoxTest, CodiciDeiTastiSpeciali) {
    const std::pair<Qt::Key, int> casi[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Backspace, 8}};
    for (const auto& [tasto, codice] : casi) {
        tasti.clear();
        QTest::keyClick(box.widget(), tasto);
        EXPECT_EQ(tasti, QList<int>({codice})) << codice;
    }
    tasti.clear();
    QTest::keyClick(box.widget(), Qt::Key_Left);
    QTest::keyClick(box.widget(), Qt::Key_Delete);
    EXPECT_TRUE(tasti.isEmpty());
    // Non-ASCII characters arrive as Qt::Key_unknown carrying only their text. The handler gets
    // their code-page byte, while the box still inserts the characters themselves.
    for (const QString& c : {QStringLiteral("è"), QStringLiteral("€")})
        QTest::sendKeyEvent(QTest::Click, box.widget(), Qt::Key_unknown, c, Qt::NoModifier);
    EXPECT_EQ(tasti, QList<int>({0xE8, 0x80})); // the codes of the ANSI code page
    EXPECT_TRUE(box.Text().endsWith(QStringLiteral("è€")));
}

// The handler hides the box and moves the focus away. The key already pressed still lands in the
// original box, and the focus stays with the other box.
TEST_F(TextBoxTest, IlTastoVaNellaCasellaAncheQuandoIlGestoreSpostaIlFocus) {
    TextBox altra(&finestra, QStringLiteral("txtNote4"));
    box.KeyPress.connetti([&](int&) {
        box.setVisible(false);
        altra.SetFocus();
    });
    QTest::keyClick(box.widget(), Qt::Key_X);
    EXPECT_EQ(box.Text(), "x");
    EXPECT_EQ(altra.Text(), "");
    EXPECT_EQ(GestoreFocus::attuale(), &altra);
}

TEST_F(TextBoxTest, ChangeSegueOgniCambioDelTesto) {
    // Setting the same text a second time raises no Change. After setText the cursor sits at 0, so
    // "xy" is inserted in front, and each key adds one Change: 1 + 2 = 3.
    box.setText("abc");
    box.setText("abc");
    EXPECT_EQ(modifiche, 1);
    EXPECT_EQ(box.widget()->property("cursorPosition").toInt(), 0);
    QTest::keyClicks(box.widget(), "xy");
    EXPECT_EQ(box.Text(), "xyabc");
    EXPECT_EQ(modifiche, 3);
}

TEST_F(TextBoxTest, ClickAlRilascioDelTastoSinistro) {
    int click = 0;
    box.Click.connetti([&] { ++click; });
    // Only the left button's click raises Click; the right button's does not.
    QTest::mouseClick(box.widget(), Qt::LeftButton);
    QTest::mouseClick(box.widget(), Qt::RightButton);
    EXPECT_EQ(click, 1);
}

TEST_F(TextBoxTest, UnErroreDelGestoreVieneSegnalatoEIlTastoEntra) {
    // ServiziFinti collects the error message, named after the box, in place of a real dialog. The
    // error does not stop the key from being inserted.
    ServiziFinti servizi;
    box.KeyPress.connetti([](int&) { sollevaErrore(Err::Overflow); });
    QTest::keyClick(box.widget(), Qt::Key_A);
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList({"txtNote3 - ERRORE : 6 Overflow"}));
    EXPECT_EQ(box.Text(), "a");
}

} // namespace

namespace {

// Pasted text goes through KeyPress character by character, as if typed.
TEST_F(TextBoxTest, IlTestoIncollatoPassaPerKeyPress) {
    // Every pasted character passes through this filter: "1a2-3" keeps "123" and "abc" leaves
    // nothing. "12345" is all digits, but five characters exceed the limit of 4, so the whole
    // paste is refused.
    box.KeyPress.connetti([](int& k) {
        if (k < '0' || k > '9') k = 0;
    });
    box.setMaxLength(4);
    struct Caso {
        const char* nome;
        QString appunti;
        QString atteso;
    };
    const Caso casi[] = {
        {"solo le cifre", "1a2-3", "123"},
        {"niente da incollare", "abc", ""},
        {"oltre il limite rifiutato intero", "12345", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        box.setText(QString());
        QApplication::clipboard()->setText(c.appunti);
        QTest::keySequence(box.widget(), QKeySequence::Paste);
        EXPECT_EQ(box.Text(), c.atteso);
    }
}

} // namespace
