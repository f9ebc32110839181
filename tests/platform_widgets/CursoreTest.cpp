/*
 * Checks loading the installed mano.cur cursor and when a Label's MouseIcon takes effect.
 * setMouseIcon stores the icon, but the widget gets it as its cursor only while MousePointer is
 * 99.
 */
#include "platform_widgets/Cursore.h"
#include "Finti.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/Label.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The build puts the installation's mano.cur beside the executables.
QString manoCur() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/mano.cur");
}

TEST(Cursore, LaManoDellInstallazioneHaPuntaSulDito) {
    const QCursor mano = caricaCursore(manoCur());
    EXPECT_EQ(mano.hotSpot(), QPoint(5, 0));
    EXPECT_EQ(mano.pixmap().size(), QSize(32, 32));
}

TEST(Cursore, IlPuntatorePersonalizzatoValeSoloConIlCodice99) {
    QWidget finestra;
    Label lbl(&finestra, QStringLiteral("lblKm"));
    lbl.setMouseIcon(manoCur());
    // Setting the icon alone leaves the widget's cursor unset.
    EXPECT_FALSE(lbl.widget()->testAttribute(Qt::WA_SetCursor));
    lbl.setMousePointer(99);
    EXPECT_EQ(lbl.widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(lbl.widget()->cursor().hotSpot(), QPoint(5, 0));
    lbl.setMousePointer(0);
    EXPECT_FALSE(lbl.widget()->testAttribute(Qt::WA_SetCursor));
}

TEST(Cursore, FileMancanteEErrore53) {
    QTemporaryDir cartella;
    QWidget finestra;
    Label lbl(&finestra, QStringLiteral("lblKm"));
    lbl.setMousePointer(99);
    // The temporary folder is empty, so the file is missing; after the failed load MousePointer is
    // still 99, but no cursor is set on the widget.
    EXPECT_EQ(erroreDi([&] { lbl.setMouseIcon(cartella.filePath(QStringLiteral("mano.cur"))); }),
              53);
    EXPECT_EQ(lbl.MousePointer(), 99);
    EXPECT_FALSE(lbl.widget()->testAttribute(Qt::WA_SetCursor));
}

} // namespace
