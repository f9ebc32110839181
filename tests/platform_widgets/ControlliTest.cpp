/*
 * Checks the control wrappers CommandButton, CheckBox, PictureBox, Shape and Line against real Qt
 * widgets placed in one test window. Positions and sizes are given in twips and come out at 15
 * twips per pixel, so 1500 twips is 100 pixels. Focus, clicks and keys are tested only after the
 * fixture's window has been shown and made active, because Qt delivers focus and keyboard input
 * only to the active window. Each test builds its controls as children of that window, so they go
 * away with the fixture.
 */
#include "Finti.h"
#include "NomeDelCaso.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/CheckBox.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/Line.h"
#include "platform_widgets/PictureBox.h"
#include "platform_widgets/Shape.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ControlliTest : public testing::Test {
protected:
    QWidget finestra;

    // Showing the window and making it active is what lets SetFocus, mouse clicks and key presses
    // reach the widgets as a user's would.
    void mostra() {
        finestra.resize(400, 300);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
    }
};

TEST_F(ControlliTest, IlPulsantePrendeIlFocusEDaClick) {
    PictureBox pct(&finestra, QStringLiteral("pctGiornoAnno"));
    CommandButton cmd(&finestra, QStringLiteral("cmdListaKM"));
    cmd.setCaption(QStringLiteral("&Salva"));
    cmd.Move(0, 600, 1500, 450);
    mostra();
    // With the focus starting in the picture box, the click on the button is a move of focus, so
    // pct's LostFocus must be logged before cmd's Click.
    pct.SetFocus();
    QStringList log;
    pct.LostFocus.connetti([&] { log << QStringLiteral("pct-"); });
    cmd.Click.connetti([&] { log << QStringLiteral("Click"); });
    QTest::mouseClick(cmd.widget(), Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"pct-", "Click"}));
    EXPECT_EQ(GestoreFocus::attuale(), &cmd);
    // The ampersand stays in Caption, while the widget turns it into the Alt+S accelerator.
    EXPECT_EQ(cmd.Caption(), QStringLiteral("&Salva"));
    EXPECT_EQ(static_cast<QPushButton*>(cmd.widget())->shortcut(), QKeySequence("Alt+S"));
}

// One key case: the key and modifiers sent, and how many Click events they must raise, 1 or 0.
struct TastoPulsante {
    const char* nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    int click;
};

class TastiPulsante : public ControlliTest, public testing::WithParamInterface<TastoPulsante> {};

// The button that has the focus is pressed from the keyboard, whatever the
// window; other keys leave it alone.
TEST_P(TastiPulsante, IlPulsanteConIlFocusEPremutoDalTasto) {
    CommandButton cmd(&finestra, QStringLiteral("cmdOK"));
    cmd.Move(0, 0, 1500, 450);
    mostra();
    cmd.SetFocus();
    int click = 0;
    cmd.Click.connetti([&] { ++click; });
    QTest::keyClick(cmd.widget(), GetParam().tasto, GetParam().modificatori);
    EXPECT_EQ(click, GetParam().click);
}

// Space, Return and keypad Enter press the button; Return held with Alt and a plain letter do not.
INSTANTIATE_TEST_SUITE_P(
    Tasti, TastiPulsante,
    testing::Values(TastoPulsante{"Spazio", Qt::Key_Space, {}, 1},
                    TastoPulsante{"Invio", Qt::Key_Return, {}, 1},
                    TastoPulsante{"InvioTastierino", Qt::Key_Enter, Qt::KeypadModifier, 1},
                    TastoPulsante{"AltInvio", Qt::Key_Return, Qt::AltModifier, 0},
                    TastoPulsante{"Lettera", Qt::Key_A, {}, 0}),
    nomeDelCaso);

// One caption case: the button's width in twips, whether the font must drop below 8.25 points, and
// whether the text ends up fitting.
struct CaptionStretta {
    const char* nome;
    const char* caption;
    int larghezza; // twips
    bool rimpicciolita;
    bool entra;
};

class CaptionDelPulsante : public ControlliTest,
                           public testing::WithParamInterface<CaptionStretta> {};

// A caption drawn wider than its button takes a smaller font until it fits,
// never below six points; one that fits keeps its font.
TEST_P(CaptionDelPulsante, SiRimpicciolisceFinoAEntrare) {
    const CaptionStretta& c = GetParam();
    CommandButton cmd(&finestra, QStringLiteral("cmd"));
    cmd.setCaption(QString::fromUtf8(c.caption));
    cmd.Move(0, 0, c.larghezza, 255);
    // Width, caption and font are all in place before adattaCaption is called; at 1215 twips the
    // button is 81 pixels wide.
    cmd.setFont(QStringLiteral("Liberation Sans"), 8.25, true);
    cmd.adattaCaption();
    const QFont carattere = cmd.widget()->font();
    EXPECT_EQ(carattere.pointSizeF() < 8.25, c.rimpicciolita);
    EXPECT_GE(carattere.pointSizeF(), 6);
    EXPECT_EQ(cmd.captionEntra(), c.entra);
    // Clear of the frame and of a few pixels of margin on each side.
    const QString mostrato = QString::fromUtf8(c.caption).remove(u'&');
    EXPECT_EQ(QFontMetrics(carattere).horizontalAdvance(mostrato) + 8 <= cmd.widget()->width(),
              c.entra);
}

// "Temperatura" shrinks until it fits 60 pixels (900 twips), but at 20 pixels (300 twips) even six
// points are too wide, so it stops at six and does not fit.
INSTANTIATE_TEST_SUITE_P(
    Casi, CaptionDelPulsante,
    testing::Values(CaptionStretta{"CheEntraNonCambia", "Peso", 1215, false, true},
                    CaptionStretta{"TroppoLargaSiRimpicciolisce", "Temperatura", 900, true, true},
                    CaptionStretta{"LaLetteraDAccessoNonOccupaPosto", "&Peso", 585, false, true},
                    CaptionStretta{"ChiNonPuoEntrareSiFermaASeiPunti", "Temperatura", 300, true,
                                   false}),
    nomeDelCaso);

TEST_F(ControlliTest, IlValoreDellaCasellaDiSpuntaDaClickQuandoCambia) {
    CheckBox chk(&finestra, QStringLiteral("chk"));
    chk.Move(0, 0, 1500, 300);
    mostra();
    int click = 0;
    chk.Click.connetti([&] { ++click; });
    // Setting the same value twice raises Click once, since only a change counts.
    chk.setValue(1);
    chk.setValue(1);
    EXPECT_EQ(click, 1);
    // The click near the left edge of the widget toggles the value from 1 to 0 and raises a second
    // Click; 2 is refused with RuntimeError.
    QTest::mouseClick(chk.widget(), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(chk.Value(), 0);
    EXPECT_EQ(click, 2);
    EXPECT_THROW(chk.setValue(2), RuntimeError);
}

TEST_F(ControlliTest, LaPictureBoxContieneControlliEPrendeIlFocus) {
    PictureBox pct(&finestra, QStringLiteral("pctGiornoAnno"));
    pct.Move(1500, 1500, 3000, 1500);
    // The button is a child of pct's container, so its twips count from the picture box: 1500 and
    // 150 twips give 100 and 10 pixels, 110 in the window.
    CommandButton dentro(pct.contenitore(), QStringLiteral("cmd"));
    dentro.Move(150, 150, 750, 300);
    EXPECT_EQ(dentro.widget()->mapTo(&finestra, QPoint(0, 0)), QPoint(110, 110));
    // Controllo::di maps the Qt widget back to the wrapper that owns it.
    EXPECT_EQ(Controllo::di(dentro.widget()), &dentro);
    pct.SetFocus();
    EXPECT_EQ(GestoreFocus::attuale(), &pct);
    QPixmap figura(10, 10);
    pct.setPicture(figura);
    EXPECT_EQ(pct.Picture().size(), QSize(10, 10));
}

TEST_F(ControlliTest, FormeELineeNonPrendonoIlMouse) {
    Shape shp(&finestra, QStringLiteral("shp1"));
    shp.Move(150, 150, 1500, 750);
    Line lin(&finestra, QStringLiteral("Line1"));
    lin.setBorderWidth(2);
    lin.setEstremi(3000, 1500, 150, 1500);
    EXPECT_EQ(shp.widget()->geometry(), QRect(10, 10, 100, 50));
    // The line runs from x 3000 back to 150 at y 1500: its rectangle starts at 10,100 pixels, is
    // 192 wide and as tall as its border width of 2, while Left reports the smaller x and X1 keeps
    // the first end as given.
    EXPECT_EQ(lin.widget()->geometry(), QRect(10, 100, 192, 2));
    EXPECT_EQ(lin.Left(), 150);
    EXPECT_EQ(lin.X1(), 3000);
    // Neither control takes mouse events, so clicks reach whatever lies beneath them.
    for (const Controllo* c : std::initializer_list<const Controllo*>{&shp, &lin})
        EXPECT_TRUE(c->widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Out-of-range property values raise RuntimeError instead of being stored.
    EXPECT_THROW(shp.setFillStyle(2), RuntimeError);
    EXPECT_THROW(lin.setBorderWidth(0), RuntimeError);
}

} // namespace
