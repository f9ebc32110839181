/*
 * Tests an UpDown spinner built from a minimum, maximum, step and starting value. In a hidden
 * window, the fixture logs Change with the new value, UpClick and DownClick in the order they
 * fire. A value set by code outside the range is refused with ValoreProprieta and no event. An
 * arrow click moves by one step, clamped to the limits, raises Change only if the value moved, and
 * always raises its click event. Errors raised in Change during a click are reported as messages,
 * while setValue passes them to its caller. The focus tests use a shown window with real mouse and
 * key events.
 */
#include "platform_widgets/UpDown.h"
#include "FinestraAttiva.h"
#include "Finti.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/TextBox.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The fields are in the same order as UpDown's constructor takes them: min, max, step, value.
struct Spinner {
    int min, max, passo, valore;
};

// A spinner in a window that is not shown, with its events written down in order.
class UpDownTest : public testing::Test {
protected:
    // Each call replaces the spinner. The handlers are connected after construction, so the
    // starting value logs nothing.
    void crea(Spinner s) {
        up = std::make_unique<UpDown>(&finestra, QStringLiteral("upMetri"), s.min, s.max, s.passo,
                                      s.valore);
        up->Change.connetti([this] { eventi << QStringLiteral("Change %1").arg(up->Value()); });
        up->UpClick.connetti([this] { eventi << QStringLiteral("UpClick"); });
        up->DownClick.connetti([this] { eventi << QStringLiteral("DownClick"); });
    }

    ServiziFinti servizi;
    QWidget finestra;
    std::unique_ptr<UpDown> up;
    QStringList eventi;
};

struct ValoreDaCodice {
    int impostato;
    // A case with errore 0 also expects setValue not to throw.
    int errore; // 0: none
    int valore;
    QStringList eventi;
};

void PrintTo(const ValoreDaCodice& c, std::ostream* os) {
    *os << "Value = " << c.impostato;
}

class ValoreDaCodiceTest : public UpDownTest, public testing::WithParamInterface<ValoreDaCodice> {};

TEST_P(ValoreDaCodiceTest, ChangeSoloQuandoIlValoreCambia) {
    const auto& c = GetParam();
    crea({0, 990, 10, 500});
    try {
        up->setValue(c.impostato);
        EXPECT_EQ(c.errore, 0);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, c.errore);
    }
    EXPECT_EQ(up->Value(), c.valore);
    EXPECT_EQ(eventi, c.eventi);
}

INSTANTIATE_TEST_SUITE_P(
    UpDown, ValoreDaCodiceTest,
    testing::Values(ValoreDaCodice{500, 0, 500, {}},
                    ValoreDaCodice{507, 0, 507, {"Change 507"}}, // off the step is allowed
                    ValoreDaCodice{0, 0, 0, {"Change 0"}},
                    ValoreDaCodice{990, 0, 990, {"Change 990"}},
                    ValoreDaCodice{991, Err::ValoreProprieta, 500, {}},
                    ValoreDaCodice{-1, Err::ValoreProprieta, 500, {}}));

struct ClickFreccia {
    Spinner spinner;
    bool su;
    int valore;
    QStringList eventi;
};

void PrintTo(const ClickFreccia& c, std::ostream* os) {
    const Spinner& s = c.spinner;
    *os << (c.su ? "su" : "giu") << " da " << s.valore << " in " << s.min << ".." << s.max
        << " passo " << s.passo;
}

class ClickFrecciaTest : public UpDownTest, public testing::WithParamInterface<ClickFreccia> {};

TEST_P(ClickFrecciaTest, SiFermaAiLimitiEDaSempreIlClick) {
    const auto& c = GetParam();
    crea(c.spinner);
    c.su ? up->clickSu() : up->clickGiu();
    EXPECT_EQ(up->Value(), c.valore);
    EXPECT_EQ(eventi, c.eventi);
}

INSTANTIATE_TEST_SUITE_P(
    UpDown, ClickFrecciaTest,
    testing::Values(ClickFreccia{{0, 990, 10, 500}, true, 510, {"Change 510", "UpClick"}},
                    ClickFreccia{{0, 990, 10, 985}, true, 990, {"Change 990", "UpClick"}},
                    ClickFreccia{{0, 990, 10, 990}, true, 990, {"UpClick"}},
                    ClickFreccia{{0, 59, 1, 30}, false, 29, {"Change 29", "DownClick"}},
                    ClickFreccia{{1, 100000, 1, 1}, false, 1, {"DownClick"}},
                    ClickFreccia{{0, 500, 1, 500}, true, 500, {"UpClick"}}));

TEST_F(UpDownTest, UnErroreNelChangeDiUnClickVieneSegnalatoEIlClickArrivaLoStesso) {
    crea({0, 990, 10, 0});
    // This handler is connected after crea's logger, so "Change 10" is logged before the error is
    // raised. UpClick still follows.
    up->Change.connetti([] { sollevaErrore(Err::ArgomentoNonValido); });
    up->clickSu();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{"upMetri - ERRORE : 5 Chiamata di routine o argomento non validi"});
    EXPECT_EQ(eventi, (QStringList{"Change 10", "UpClick"}));
    // Set by code, the error reaches the code that set the value.
    EXPECT_THROW(up->setValue(20), RuntimeError);
}

// Neither a hidden spinner nor a disabled one moves or logs anything when an arrow is clicked.
TEST_F(UpDownTest, NascostoODisabilitatoNonRispondeAlleFrecce) {
    crea({0, 10, 1, 5});
    up->setVisible(false);
    up->clickSu();
    up->setVisible(true);
    up->setEnabled(false);
    up->clickGiu();
    EXPECT_EQ(up->Value(), 5);
    EXPECT_TRUE(eventi.isEmpty());
}

TEST_F(UpDownTest, UnNuovoLimiteRiportaIlValoreNelCampo) {
    crea({0, 150, 1, 100});
    // Lowering the maximum to 80 pulls 100 down to 80, and raising it again leaves 80 without an
    // event. A minimum of 120 then pushes the value up to 120.
    up->setMax(80);
    up->setMax(150);
    up->setMin(120);
    EXPECT_EQ(eventi, (QStringList{"Change 80", "Change 120"}));
}

// Real clicks and keys in a shown window: the arrows leave the focus where it
// is, so an open editor whose first spinner has the focus stays open.
TEST(UpDownFocus, LeFrecceNonPrendonoIlFocusEITastiFrecciaMuovonoIlValore) {
    ServiziFinti servizi;
    QWidget finestra;
    UpDown upMetri(&finestra, QStringLiteral("upMetri"), 0, 990, 10, 0);
    UpDown upMetro(&finestra, QStringLiteral("upMetro"), 0, 9, 1, 0);
    upMetri.Move(150, 150, 255, 495);
    upMetro.Move(600, 150, 255, 495);
    int persi = 0;
    upMetri.LostFocus.connetti([&] { ++persi; });
    mostraAttiva(finestra);
    upMetri.SetFocus();

    // The test relies on findChildren listing the upper arrow first.
    const auto frecce = upMetro.widget()->findChildren<QToolButton*>();
    ASSERT_EQ(frecce.size(), 2);
    for (QToolButton* freccia : frecce)
        EXPECT_EQ(freccia->focusPolicy(), Qt::NoFocus);
    // Up, up, down on upMetro goes 0, 1, 2, 1. Focus and LostFocus stay with upMetri throughout.
    QTest::mouseClick(frecce[0], Qt::LeftButton); // the upper arrow
    QTest::mouseClick(frecce[0], Qt::LeftButton);
    QTest::mouseClick(frecce[1], Qt::LeftButton);
    EXPECT_EQ(upMetro.Value(), 1);
    EXPECT_EQ(GestoreFocus::attuale(), &upMetri);
    EXPECT_EQ(QApplication::focusWidget(), upMetri.widget());
    EXPECT_EQ(persi, 0);

    // The arrow keys step upMetri by its step of 10: 10, 20, then back to 10.
    QTest::keyClick(upMetri.widget(), Qt::Key_Up);
    QTest::keyClick(upMetri.widget(), Qt::Key_Up);
    QTest::keyClick(upMetri.widget(), Qt::Key_Down);
    EXPECT_EQ(upMetri.Value(), 10);
}

// The box being typed in refuses to be left: its message comes while the
// arrow is held, and the arrow, which will not see its release, stops
// repeating instead of asking again beneath the message.
TEST(UpDownFocus, UnaFrecciaTenutaSottoUnMessaggioNonRipete) {
    ServiziFinti servizi;
    QWidget finestra;
    TextBox casella(&finestra, QStringLiteral("txtGiorno"));
    UpDown up(&finestra, QStringLiteral("upPagina"), 0, 80, 20, 0);
    casella.Move(0, 0, 1500, 300);
    up.Move(0, 450, 255, 495);
    const auto frecce = up.widget()->findChildren<QToolButton*>();
    ASSERT_EQ(frecce.size(), 2);
    int convalide = 0;
    // Cancel is always set, so the box never lets the focus leave. The extra clicked() stands for
    // the timer's repeat arriving while the message is up.
    casella.Validate.connetti([&](bool& Cancel) {
        // The repeat of the held arrow, as its timer gives it while the message is up.
        if (++convalide == 1) emit frecce[0]->clicked();
        Cancel = true;
    });
    mostraAttiva(finestra);
    casella.SetFocus();
    // The arrow is pressed without a release, so it stays held as a user holding it would.
    QTest::mousePress(frecce[0], Qt::LeftButton);
    ASSERT_TRUE(frecce[0]->isDown());
    emit frecce[0]->clicked(); // the first repeat
    // One validation means the repeat did not ask again. The arrow is no longer down, the value
    // stays 0 and the focus stays in the box.
    EXPECT_EQ(convalide, 1);
    EXPECT_FALSE(frecce[0]->isDown());
    EXPECT_EQ(up.Value(), 0);
    EXPECT_EQ(GestoreFocus::attuale(), &casella);
}

} // namespace
