/*
 * Tests Menu, BarraMenu and PopupMenu. It covers separators, hidden, disabled and checked items,
 * Click errors, a shortcut reached from any control, opening a menu with Alt and its access key,
 * the pop-up through the fake service, and the real pop-up leaving the focus alone. The fixture
 * builds a bar with File, ? and a hidden pop-up menu of three items. It writes in scelte the Name
 * of each item whose Click fires. Items go into their menus before the menus go into the bar,
 * except in the BarraMenu test, which checks the opposite order.
 */
#include "platform_widgets/Menu.h"
#include "FinestraAttiva.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/ListBox.h"
#include "platform_widgets/PopupMenu.h"
#include "platform_widgets/TastiMouse.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window with part of the main window's menus and the pick lists' pop-up.
class MenuTest : public testing::Test {
protected:
    MenuTest() {
        for (Menu* voce :
             {&mnuFileOpen, &mnuFileBar0, &mnuFileSaveAs, &mnuFileBar3, &mnuFileBar4, &mnuFileExit})
            mnuFile.aggiungi(*voce);
        mnuHelp.aggiungi(mnuHelpContents);
        mnuHelpContents.setShortcut(QKeySequence(Qt::Key_F1));
        for (Menu* voce : {&mnuCancella, &mnuListaWOrdinata, &mnuDescrizionePercorso})
            mnuCancelladallaLista.aggiungi(*voce);
        // Hidden in the bar; this menu is only shown through PopupMenu.
        mnuCancelladallaLista.setVisible(false);
        for (Menu* menu : {&mnuFile, &mnuHelp, &mnuCancelladallaLista})
            barra.aggiungi(*menu);
        // Separators and top-level menus get no handler, so only real choices reach scelte.
        for (Menu* voce : {&mnuFileOpen, &mnuFileSaveAs, &mnuFileExit, &mnuHelpContents,
                           &mnuCancella, &mnuListaWOrdinata, &mnuDescrizionePercorso})
            voce->Click.connetti([this, voce] { scelte << voce->Name(); });
    }

    // The fake services record shown pop-ups and messages, and return the pop-up choices queued in
    // menuPopup.scelte.
    ServiziFinti servizi;
    QWidget finestra;
    BarraMenu barra{&finestra};
    Menu mnuFile{"mnuFile", "&File"};
    Menu mnuFileOpen{"mnuFileOpen", "&Apri"};
    Menu mnuFileBar0{"mnuFileBar0", "-"};
    Menu mnuFileSaveAs{"mnuFileSaveAs", "Sal&va con nome"};
    Menu mnuFileBar3{"mnuFileBar3", "-"};
    Menu mnuFileBar4{"mnuFileBar4", "-"};
    Menu mnuFileExit{"mnuFileExit", "&Esci"};
    Menu mnuHelp{"mnuHelp", "&?"};
    Menu mnuHelpContents{"mnuHelpContents", "&Sommario"};
    Menu mnuCancelladallaLista{"mnuCancelladallaLista", "&Cancella dalla Lista"};
    Menu mnuCancella{"mnuCancella", "&Cancella"};
    Menu mnuListaWOrdinata{"mnuListaWOrdinata", "&Tempi"};
    Menu mnuDescrizionePercorso{"mnuDescrizionePercorso", "&Descrizione"};
    QStringList scelte;
};

TEST_F(MenuTest, DueSeparatoriDiFilaSonoDueLinee) {
    QMenu* file = mnuFile.menu();
    ASSERT_NE(file, nullptr);
    file->sizeHint(); // lays the items out
    // Bar3 and Bar4 follow each other, and each must keep the height of a single separator instead
    // of being merged, as QMenu does with consecutive separators by default.
    const int altezzaUno = file->actionGeometry(mnuFileBar0.azione()).height();
    EXPECT_GT(altezzaUno, 0);
    EXPECT_EQ(file->actionGeometry(mnuFileBar3.azione()).height(), altezzaUno);
    EXPECT_EQ(file->actionGeometry(mnuFileBar4.azione()).height(), altezzaUno);
}

TEST_F(MenuTest, VociNascosteODisabilitateNonSiScelgono) {
    mnuFileOpen.setVisible(false);
    mnuFileSaveAs.setEnabled(false);
    // A hidden item, a disabled item and a separator ignore click(); the checked item still fires
    // Click.
    mnuFileExit.setChecked(true);
    for (Menu* voce : {&mnuFileOpen, &mnuFileSaveAs, &mnuFileExit, &mnuFileBar0})
        voce->click();
    EXPECT_EQ(scelte, QStringList{"mnuFileExit"});
    EXPECT_TRUE(mnuFileExit.Checked()); // a click does not flip the check mark
    EXPECT_TRUE(mnuFileExit.azione()->isChecked());
    EXPECT_FALSE(mnuFileOpen.azione()->isVisible());
}

TEST_F(MenuTest, UnErroreNelClickVieneSegnalatoColNomeDellaVoce) {
    mnuCancella.Click.connetti([] { sollevaErrore(Err::IndiceFuori); });
    mnuCancella.click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{"mnuCancella - ERRORE : 9 Indice non incluso nell'intervallo"});
}

TEST_F(MenuTest, F1DaQualunquePuntoDellaFinestra) {
    ListBox lista(&finestra, QStringLiteral("lstPercorso"));
    lista.Move(0, 600, 3000, 2000);
    mostraAttiva(finestra);
    lista.SetFocus();
    // The key goes to the list, which has the focus; the F1 shortcut set on mnuHelpContents must
    // still fire it.
    QTest::keyClick(lista.widget(), Qt::Key_F1);
    EXPECT_EQ(scelte, QStringList{"mnuHelpContents"});
}

// The main window fills its menus after putting them in the bar; Alt and the
// access key must still open them.
TEST(BarraMenu, UnMenuRiempitoDopoSiApreColTastoDiAccesso) {
    QWidget finestra;
    BarraMenu barra(&finestra);
    Menu mnuOpzioni(QStringLiteral("mnuOpzioni"), QStringLiteral("&Opzioni"));
    Menu mnuNote(QStringLiteral("mnuNote"), QStringLiteral("&Note"));
    barra.aggiungi(mnuOpzioni);
    // The item is added after its menu is already in the bar.
    mnuOpzioni.aggiungi(mnuNote);
    int note = 0;
    mnuNote.Click.connetti([&] { ++note; });
    mostraAttiva(finestra);
    // Alt+O must open Opzioni as the active pop-up; N then picks Note and closes it.
    QTest::keyClick(&finestra, Qt::Key_O, Qt::AltModifier);
    QWidget* aperto = QApplication::activePopupWidget();
    EXPECT_EQ(aperto, mnuOpzioni.menu());
    if (aperto) QTest::keyClick(aperto, Qt::Key_N);
    EXPECT_EQ(note, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// One pop-up choice: percorso shows the two extra items, scelta is the item name the fake service
// returns (empty means closed without a choice), mostrate lists the captions shown, and click
// lists the Click expected.
struct SceltaPopup {
    const char* nome;
    bool percorso; // the route list shows two more items
    QString scelta;
    QStringList mostrate;
    QStringList click;
};

class PopupTest : public MenuTest, public testing::WithParamInterface<SceltaPopup> {};

TEST_P(PopupTest, ClickDellaVoceSceltaPrimaDelRitorno) {
    const auto& c = GetParam();
    mnuListaWOrdinata.setVisible(c.percorso);
    mnuDescrizionePercorso.setVisible(c.percorso);
    servizi.menuPopup.scelte.push_back(c.scelta);
    PopupMenu(mnuCancelladallaLista);
    // Each PopupMenu call must show the menu exactly once through the fake service.
    ASSERT_EQ(servizi.menuPopup.mostrati.size(), 1u);
    EXPECT_EQ(servizi.menuPopup.mostrati[0].menu, "mnuCancelladallaLista");
    EXPECT_EQ(servizi.menuPopup.caption(0), c.mostrate);
    EXPECT_EQ(scelte, c.click);
}

// In VoceNascosta the fake returns a hidden item's name, and no Click may follow.
INSTANTIATE_TEST_SUITE_P(
    Menu, PopupTest,
    testing::Values(SceltaPopup{"Cancella", false, "mnuCancella", {"&Cancella"}, {"mnuCancella"}},
                    SceltaPopup{"Chiuso", false, "", {"&Cancella"}, {}},
                    SceltaPopup{"VoceNascosta", false, "mnuListaWOrdinata", {"&Cancella"}, {}},
                    SceltaPopup{"TempiDelPercorso",
                                true,
                                "mnuListaWOrdinata",
                                {"&Cancella", "&Tempi", "&Descrizione"},
                                {"mnuListaWOrdinata"}}),
    nomeDelCaso);

// The real pop-up takes the keyboard while open; the control that had the
// focus must get neither LostFocus nor GotFocus.
TEST_F(MenuTest, IlPopupVeroNonSpostaIlFocus) {
    ListBox lista(&finestra, QStringLiteral("lstPercorso"));
    lista.Move(0, 600, 3000, 2000);
    lista.AddItem(QStringLiteral("Parco"));
    QStringList focus;
    lista.GotFocus.connetti([&] { focus << "GotFocus"; });
    lista.LostFocus.connetti([&] { focus << "LostFocus"; });
    lista.MouseUp.connetti([&](int tasto) {
        if (tasto == vb::TastoDestro) PopupMenu(mnuCancelladallaLista);
    });
    mostraAttiva(finestra);
    lista.SetFocus();
    focus.clear();

    // The real Qt pop-up service replaces the fixture's fake for this test; installa returns the
    // fake, which is put back once the pop-up has closed.
    MenuPopupService* finto = ServizioMenuPopup::installa(&menuPopupQt());
    // Runs inside the pop-up's event loop, makes its first item active and presses Return, which
    // should choose Cancella.
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return;
        popup->setActiveAction(popup->actions().value(0));
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // The right click's MouseUp handler opens the pop-up while the list still has the focus.
    lista.clickDestro(0);
    ServizioMenuPopup::installa(finto);

    EXPECT_EQ(scelte, QStringList{"mnuCancella"});
    EXPECT_TRUE(focus.isEmpty()) << focus.join(' ').toStdString();
    EXPECT_EQ(GestoreFocus::attuale(), &lista);
}

} // namespace
