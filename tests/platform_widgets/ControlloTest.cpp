#include "platform_widgets/Controllo.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Controllo, PosizioneInTwipsEFlagPropri) {
    QWidget finestra;
    Controllo c(new QWidget(&finestra), QStringLiteral("pctGiornoAnno"));
    c.Move(1500, 300, 3000, 450);
    EXPECT_EQ(c.widget()->geometry(), QRect(100, 20, 200, 30));
    EXPECT_TRUE(c.Visible()); // own flag, although the window is not shown
    EXPECT_EQ(Controllo::di(c.widget()), &c);
    EXPECT_EQ(erroreDi([&] { c.SetFocus(); }), 5); // a bare control cannot hold the focus
}
