/*
 * Builds the Tabelle, Statistiche and Help menus onto the menu bar and connects the File and Help
 * items' clicks to frmMain's handlers. The menus go onto the bar in the order given here, each
 * followed by its own items in the order of its list.
 */
#include "mainwindow/frmMain.h"

#include <QKeySequence>

// The menus after File and Opzioni. The statistics items and the windows of
// tables and races are wired by the windows they open.
void frmMain::aggiungiMenuComandi() {
    barraMenu.aggiungi(mnuTabelle);
    for (Menu* voce : {&mnuAllenamenti, &mnuGare})
        mnuTabelle.aggiungi(*voce);
    barraMenu.aggiungi(mnuStatistiche);
    for (Menu* voce : {&mnuMedie, &mnuStatBar, &mnuPercorso, &mnuLunghezza, &mnuKm, &mnuAndatura,
                       &mnuFondo, &mnuTipo, &mnuStagione, &mnuMeteo, &mnuTemperatura, &mnuCorridori,
                       &mnuPeso, &mnuRipetizioni})
        mnuStatistiche.aggiungi(*voce);
    barraMenu.aggiungi(mnuHelp);
    for (Menu* voce : {&mnuHelpContents, &mnuHelpSearchForHelpOn, &mnuHelpBar0, &mnuHelpAbout})
        mnuHelp.aggiungi(*voce);
    // F1 triggers the help contents item.
    mnuHelpContents.setShortcut(QKeySequence(Qt::Key_F1));
}

// Each lambda captures this, so every connection calls the handler of this same window.
void frmMain::collegaComandi() {
    mnuFileOpen.Click.connetti([this] { mnuFileOpen_Click(); });
    mnuFileNuovo.Click.connetti([this] { mnuFileNuovo_Click(); });
    mnuFileSave.Click.connetti([this] { mnuFileSave_Click(); });
    mnuFileSaveAs.Click.connetti([this] { mnuFileSaveAs_Click(); });
    mnuHelpContents.Click.connetti([this] { mnuHelpContents_Click(); });
    mnuHelpSearchForHelpOn.Click.connetti([this] { mnuHelpSearchForHelpOn_Click(); });
    mnuHelpAbout.Click.connetti([this] { mnuHelpAbout_Click(); });
}
