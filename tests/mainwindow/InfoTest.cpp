/*
 * Tests the window opened by mnuHelpAbout. A second click brings back the same frmInfo, and the
 * window shows its OK button with an icon and both pictures. It stays open after the main window
 * exits and closes on OK or on the keys that press a focused button. Informazioni unloads frmInfo
 * and flushes deferred deletes in TearDown. TastiInfo reuses that fixture with one key per
 * instance.
 */
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "mainwindow/frmInfo.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/GestoreFocus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

namespace {

// Lets the windows unloaded so far be destroyed, as the event loop would.
void eliminaScaricate() {
    // A null receiver delivers the pending deferred deletions of every object, which the tests
    // need because they run no event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Informazioni : public ProgrammaTemporaneo {
protected:
    void TearDown() override {
        Finestre::scarica<frmInfo>();
        eliminaScaricate();
        ProgrammaTemporaneo::TearDown();
    }
};

} // namespace

TEST_F(Informazioni, LaFinestraSiApreUnaVoltaESiChiudeConOK) {
    frmMain& f = avvia();
    f.mnuHelpAbout.click();
    frmInfo* info = Finestre::trova<frmInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Visible());
    EXPECT_EQ(info->cmdOK.Caption(), QStringLiteral("O.K."));
    EXPECT_FALSE(static_cast<QPushButton*>(info->cmdOK.widget())->icon().isNull());
    for (const PictureBox* p : {&info->pctInfo, &info->Picture1})
        EXPECT_FALSE(p->Picture().isNull()) << p->Name().toStdString();
    // The picture must fill the window's scale area in both width and height.
    EXPECT_EQ(info->pctInfo.Width(), info->ScaleWidth());
    EXPECT_EQ(info->pctInfo.Height(), info->ScaleHeight());

    f.mnuHelpAbout.click(); // brought to the front, not built again
    EXPECT_EQ(Finestre::trova<frmInfo>(), info);

    // Clicks the underlying QPushButton, the way a real mouse click reaches it.
    static_cast<QPushButton*>(info->cmdOK.widget())->click();
    EXPECT_FALSE(Finestre::caricata<frmInfo>());
    // The unloaded window is only marked for deletion; this destroys it within the test.
    eliminaScaricate();
}

TEST_F(Informazioni, RestaApertaDopoLaChiusuraDellaFinestraPrincipale) {
    frmMain& f = avvia();
    f.mnuHelpAbout.click();
    // Exiting from the main window's File menu must leave the About window loaded and visible.
    f.mnuFileExit.click();
    ASSERT_TRUE(Finestre::caricata<frmInfo>());
    EXPECT_TRUE(Finestre::trova<frmInfo>()->Visible());
}

namespace {

struct TastoInfo {
    const char* nome;
    Qt::Key tasto;
};

class TastiInfo : public Informazioni, public testing::WithParamInterface<TastoInfo> {};

} // namespace

// The window opens with the focus on "O.K.", and the keys that press a
// focused button close it.
TEST_P(TastiInfo, OKHaIlFocusEIlTastoLoPreme) {
    frmMain& f = avvia();
    f.mnuHelpAbout.click();
    frmInfo* info = Finestre::trova<frmInfo>();
    ASSERT_NE(info, nullptr);
    // Activating the window gives it the keyboard focus, so QApplication::focusWidget can report
    // the button.
    QApplication::setActiveWindow(info); // as the window manager does
    EXPECT_EQ(GestoreFocus::attuale(), &info->cmdOK);
    ASSERT_EQ(QApplication::focusWidget(), info->cmdOK.widget());
    // The key is sent straight to the button's widget; every parameter must unload the window.
    QTest::keyClick(info->cmdOK.widget(), GetParam().tasto);
    EXPECT_FALSE(Finestre::caricata<frmInfo>());
    eliminaScaricate();
}

INSTANTIATE_TEST_SUITE_P(Tasti, TastiInfo,
                         testing::Values(TastoInfo{"Invio", Qt::Key_Return},
                                         TastoInfo{"InvioTastierino", Qt::Key_Enter},
                                         TastoInfo{"Spazio", Qt::Key_Space}),
                         nomeDelCaso);
