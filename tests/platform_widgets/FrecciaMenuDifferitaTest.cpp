/*
 * Checks that StileFrecciaDifferita hands out the toolbar extension arrows as icons that ask the
 * wrapped style for the real picture only when first drawn, and only once, while other icons are
 * asked for at once. StileContato counts those calls, and a separate QCommonStyle gives the
 * reference pictures to compare with.
 */
#include "platform_widgets/FrecciaMenuDifferita.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The style underneath, counting what it is asked to draw.
class StileContato : public QCommonStyle {
public:
    // Mutable because standardIcon is a const override that must still count.
    mutable int icone = 0;
    QIcon standardIcon(StandardPixmap quale, const QStyleOption* opzione,
                       const QWidget* widget) const override {
        ++icone;
        return QCommonStyle::standardIcon(quale, opzione, widget);
    }
};

QImage immagine(const QIcon& icona) {
    return icona.pixmap(QSize(16, 16)).toImage();
}

class FrecciaMenuDifferita : public testing::Test {
protected:
    StileContato* base = new StileContato;
    StileFrecciaDifferita stile{base}; // owns base
    QCommonStyle riferimento;
};

TEST_F(FrecciaMenuDifferita, LaFrecciaSiChiedeAlloStileSoloQuandoSiDisegna) {
    for (auto quale :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(quale);
        // Reset for each arrow, since the count carries over from the previous one.
        base->icone = 0;
        const QIcon freccia = stile.standardIcon(quale, nullptr, nullptr);
        EXPECT_EQ(base->icone, 0);
        const QImage disegnata = immagine(freccia);
        EXPECT_EQ(base->icone, 1);
        EXPECT_FALSE(disegnata.isNull());
        // The deferred icon draws the same 16x16 picture as the plain style.
        EXPECT_EQ(disegnata, immagine(riferimento.standardIcon(quale)));
        immagine(freccia);
        EXPECT_EQ(base->icone, 1) << "the real picture is asked for once";
    }
}

TEST_F(FrecciaMenuDifferita, LaFrecciaSegueIlVersoDellaScrittura) {
    QStyleOption daDestra;
    daDestra.direction = Qt::RightToLeft;
    const auto quale = QStyle::SP_ToolBarHorizontalExtensionButton;
    // A right-to-left option must reach the wrapped style, so that the arrow points the other way.
    EXPECT_EQ(immagine(stile.standardIcon(quale, &daDestra, nullptr)),
              immagine(riferimento.standardIcon(quale, &daDestra)));
}

TEST_F(FrecciaMenuDifferita, LeAltreIconePassanoSubito) {
    const QIcon cartella = stile.standardIcon(QStyle::SP_DirIcon, nullptr, nullptr);
    EXPECT_EQ(base->icone, 1);
    EXPECT_EQ(immagine(cartella), immagine(riferimento.standardIcon(QStyle::SP_DirIcon)));
}

// The application's style is the one a menu bar asks for its arrow when made.
TEST(FrecciaDellaBarraMenu, UnaBarraNuovaNonChiedeLaFreccia) {
    // The style is restored by name afterwards, so later tests see the one they started with; the
    // inner block destroys the bar before that.
    const QString prima = QApplication::style()->name();
    auto* base = new StileContato;
    QApplication::setStyle(new StileFrecciaDifferita(base));
    {
        QMenuBar barra;
        barra.addMenu(QStringLiteral("&File"));
        EXPECT_EQ(base->icone, 0);
    }
    QApplication::setStyle(prima);
}

} // namespace
