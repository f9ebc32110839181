/*
 * Checks the main window's menu bar: the exact tree of item names, captions with access keys and
 * separators, and that every item is visible and enabled. It also checks that F1 opens the help
 * contents from a focused child control, that Alt+F then S saves the diary, and that both help
 * items call the help service with the program's help file. When the help service fails, only the
 * error description is shown. Items are compared as "name=caption" strings built by voci, and
 * mostraAttiva makes the window active before any key is sent.
 */
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/Module1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Module1;

namespace {

// "name=caption" of a menu's items in order; a separator shows as "-".
QStringList voci(const QMenu* menu) {
    QStringList elenco;
    for (const QAction* a : menu->actions()) {
        // Every item must also be visible and enabled; the failure message carries the object
        // name, so a mismatch points at the item.
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << a->objectName().toStdString();
        elenco << a->objectName() + u'=' + (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return elenco;
}

void mostraAttiva(QWidget& finestra) {
    finestra.show();
    finestra.activateWindow();
    // activateWindow and QApplication::setActiveWindow are both called so that the window counts
    // as active. Qt delivers window shortcuts and menu-bar access keys only to the active window.
    QApplication::setActiveWindow(&finestra);
}

} // namespace

using MenuPrincipale = ProgrammaTemporaneo;

TEST_F(MenuPrincipale, AlberoDeiMenuConDidascalieETastiDiAccesso) {
    const std::vector<std::pair<QString, QStringList>> attesi = {
        {"mnuFile=&File",
         {"mnuFileOpen=&Apri", "mnuFileNuovo=&Nuovo", "mnuFileBar0=-", "mnuFileSave=&Salva",
          "mnuFileSaveAs=Sal&va con nome", "mnuFileBar2=-", "mnuFilePrint=S&tampa", "mnuFileBar3=-",
          "mnuFileBar4=-", "mnuFileExit=&Esci"}},
        {"mnuOpzioni=&Opzioni",
         {"mnuNote=&Note", "mnuAzzeraGiorno=Az&zera Giorno",
          "mnuListaPrecedente=Ripristina &Lista Precedente",
          "mnuListaIniziale=Ripristina Lista &Iniziale"}},
        {"mnuTabelle=&Tabelle", {"mnuAllenamenti=&Allenamenti", "mnuGare=&Gare"}},
        {"mnuStatistiche=&Statistiche",
         {"mnuMedie=&Medie", "mnuStatBar=-", "mnuPercorso=Perc&orso", "mnuLunghezza=&Lunghezza",
          "mnuKm=&Km", "mnuAndatura=&Andatura", "mnuFondo=Terre&no", "mnuTipo=&Tipo",
          "mnuStagione=Sta&gione", "mnuMeteo=&Meteo", "mnuTemperatura=T&emperatura",
          "mnuCorridori=&Corridori", "mnuPeso=Pe&so", "mnuRipetizioni=&Ripetizioni"}},
        {"mnuHelp=&?",
         {"mnuHelpContents=&Sommario", "mnuHelpSearchForHelpOn=&Cerca argomento", "mnuHelpBar0=-",
          "mnuHelpAbout=&Informazioni su"}}};

    frmMain& f = avvia();
    std::vector<std::pair<QString, QStringList>> barra;
    for (const QAction* a : f.barraMenu.widget()->actions()) {
        if (!a->isVisible()) continue; // the pop-up menu of the pick lists
        // Every visible top-level action must carry a pop-up menu; the ASSERT stops the test
        // before voci could receive a null menu.
        ASSERT_NE(a->menu(), nullptr) << a->objectName().toStdString();
        barra.emplace_back(a->objectName() + u'=' + a->text(), voci(a->menu()));
    }
    EXPECT_EQ(barra, attesi);
    // F1 is the shortcut of the contents item itself, which is what the next test relies on when
    // it presses F1 away from the menu.
    EXPECT_EQ(f.mnuHelpContents.azione()->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MenuPrincipale, F1DaQualunquePuntoApreIlSommario) {
    frmMain& f = avvia();
    mostraAttiva(f);
    f.pctGiornoAnno.SetFocus();
    // The key is sent to the day picture, not to the menu, and it must still produce exactly one
    // help call with the HelpTab command.
    QTest::keyClick(f.pctGiornoAnno.widget(), Qt::Key_F1);
    ASSERT_EQ(servizi.guida.chiamate.size(), 1u);
    EXPECT_EQ(servizi.guida.chiamate[0].comando, vb::HelpTab);
}

TEST_F(MenuPrincipale, AltFPoiSSalvaIlDiario) {
    frmMain& f = avvia();
    mostraAttiva(f);
    f.lblImmisPercorso.setCaption(QStringLiteral("Parco"));
    QTest::keyClick(&f, Qt::Key_F, Qt::AltModifier);
    QWidget* aperto = QApplication::activePopupWidget();
    // Alt+F must open exactly the File pop-up, which then becomes the active pop-up widget. S is
    // sent to it as the access key of Salva.
    ASSERT_EQ(aperto, f.mnuFile.menu());
    QTest::keyClick(aperto, Qt::Key_S);
    // The saved diary file must hold the route typed into the card, in quotes, and the modified
    // flag must be back at 0.
    EXPECT_TRUE(leggiByte(percorso("VorlenFile/prova.vrl")).contains("\"Parco\""));
    EXPECT_EQ(FileModificato, 0);
}

struct CasoGuida {
    const char* nome;
    // Pointer to the frmMain menu member that the case clicks.
    Menu frmMain::*voce;
    int comando;
};

class ComandiGuida : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoGuida> {};

TEST_P(ComandiGuida, ApronoLaGuidaDelProgramma) {
    frmMain& f = avvia();
    (f.*GetParam().voce).click();
    ASSERT_EQ(servizi.guida.chiamate.size(), 1u);
    EXPECT_EQ(servizi.guida.chiamate[0].fileGuida, percorso("Guida.hlp"));
    EXPECT_EQ(servizi.guida.chiamate[0].comando, GetParam().comando);
    // Each help item passes the help file under the program folder, its own command and 0 as extra
    // data, and shows no message.
    EXPECT_EQ(servizi.guida.chiamate[0].dati, 0u);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// A help engine that cannot be reached: its error's description alone, OK, no icon, no title.
TEST_P(ComandiGuida, UnErroreDelMotoreMostraLaSolaDescrizione) {
    frmMain& f = avvia();
    // The fake help service is made to fail with a file-not-found error. The message must then
    // show only that error's description, with the OK-only style and an empty title.
    servizi.guida.errore = RuntimeError(Err::FileNonTrovato);
    (f.*GetParam().voce).click();
    ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(servizi.messaggi.mostrati[0].prompt, QStringLiteral("Impossibile trovare il file"));
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::OKOnly);
    EXPECT_EQ(servizi.messaggi.mostrati[0].titolo, QString());
}

// Both cases share the help file and differ only in the item clicked and the command expected;
// nomeDelCaso names them from nome.
INSTANTIATE_TEST_SUITE_P(
    Guida, ComandiGuida,
    testing::Values(CasoGuida{"Sommario", &frmMain::mnuHelpContents, vb::HelpTab},
                    CasoGuida{"CercaArgomento", &frmMain::mnuHelpSearchForHelpOn,
                              vb::HelpPartialKey}),
    nomeDelCaso);
