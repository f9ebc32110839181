/*
 * Tests the Label wrapper: the mouse events it raises from QTest mouse input, that its caption is
 * kept whole and shown as plain text, that an invalid alignment raises RuntimeError and keeps the
 * current one, and that an error in a Click handler is reported with the label's name. The fixture
 * puts the label in a parent window that is never shown. It writes every Click, DblClick and
 * MouseUp into log, and each case clears log before it acts.
 */
#include "platform_widgets/Label.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class LabelTest : public testing::Test {
protected:
    QWidget finestra;
    Label lbl{&finestra, QStringLiteral("lblData")};
    QStringList log;

    void SetUp() override {
        // The size is chosen so that the test's dentro point lies on the label and fuori lies
        // beyond its right edge.
        lbl.Move(0, 0, 1500, 300);
        lbl.Click.connetti([this] { log << QStringLiteral("Click"); });
        lbl.DblClick.connetti([this] { log << QStringLiteral("DblClick"); });
        // MouseUp carries the button number; the cases expect 1 for the left button and 2 for the
        // right.
        lbl.MouseUp.connetti([this](int tasto) { log << QStringLiteral("MouseUp%1").arg(tasto); });
    }
};

TEST_F(LabelTest, EventiDelMouse) {
    const QPoint dentro(5, 5);
    const QPoint fuori(500, 5);
    struct Caso {
        const char* nome;
        std::function<void()> azione;
        QStringList attesi;
    };
    const Caso casi[] = {
        {"clic",
         [&] { QTest::mouseClick(lbl.widget(), Qt::LeftButton, {}, dentro); },
         {"MouseUp1", "Click"}},
        {"clic destro",
         [&] { QTest::mouseClick(lbl.widget(), Qt::RightButton, {}, dentro); },
         {"MouseUp2"}},
        {"rilascio fuori",
         [&] {
             // Pressing inside and releasing outside gives MouseUp1 but no Click.
             QTest::mousePress(lbl.widget(), Qt::LeftButton, {}, dentro);
             QTest::mouseRelease(lbl.widget(), Qt::LeftButton, {}, fuori);
         },
         {"MouseUp1"}},
        {"doppio clic",
         [&] {
             // The expected log holds one Click for the first click, then DblClick, and two
             // MouseUp1 in all, with no second Click for the double click.
             QTest::mouseClick(lbl.widget(), Qt::LeftButton, {}, dentro);
             QTest::mouseDClick(lbl.widget(), Qt::LeftButton, {}, dentro);
             QTest::mouseRelease(lbl.widget(), Qt::LeftButton, {}, dentro);
         },
         {"MouseUp1", "Click", "DblClick", "MouseUp1"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        log.clear();
        c.azione();
        EXPECT_EQ(log, c.attesi);
    }
}

TEST_F(LabelTest, LaDidascaliaNonVieneMaiTagliata) {
    // Leading and doubled spaces plus 300 extra characters must come back unchanged from
    // Caption(), with no trimming or cutting.
    const QString lunga = QStringLiteral("   domenica  15  marzo  2026") + QString(300, u'x');
    lbl.setCaption(lunga);
    EXPECT_EQ(lbl.Caption(), lunga);
    // Markup and the & mark must stay literal: the QLabel is in plain-text format and Caption()
    // returns the string as set.
    lbl.setCaption(QStringLiteral("<b>&Tempi</b>"));
    EXPECT_EQ(static_cast<QLabel*>(lbl.widget())->textFormat(), Qt::PlainText);
    EXPECT_EQ(lbl.Caption(), QStringLiteral("<b>&Tempi</b>"));
}

TEST_F(LabelTest, AllineamentoENonValido) {
    lbl.setAlignment(vb::AllineaCentro);
    EXPECT_EQ(lbl.Alignment(), vb::AllineaCentro);
    EXPECT_TRUE(static_cast<QLabel*>(lbl.widget())->alignment() & Qt::AlignHCenter);
    // 3 is not an accepted alignment; it throws and leaves the centred alignment in place.
    EXPECT_THROW(lbl.setAlignment(3), RuntimeError);
    EXPECT_EQ(lbl.Alignment(), vb::AllineaCentro);
}

TEST_F(LabelTest, UnErroreDelGestoreVieneSegnalatoColNomeDellEtichetta) {
    // The fake services record message-box prompts instead of showing them.
    ServiziFinti servizi;
    lbl.Click.connetti([] { sollevaErrore(Err::IndiceFuori); });
    QTest::mouseClick(lbl.widget(), Qt::LeftButton);
    // The prompt reads name, " - ERRORE : ", the error number (9 here) and its text.
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList({"lblData - ERRORE : 9 Indice non incluso nell'intervallo"}));
}

} // namespace
