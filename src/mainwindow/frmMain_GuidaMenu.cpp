#include "mainwindow/frmMain.h"

#include "mainwindow/frmInfo.h"
#include "platform/Guida.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/Finestre.h"

namespace {

// The help engine tells the user itself why a help file cannot be shown; an
// engine that cannot even be reached shows its error's description alone.
void chiediGuida(const QString& fileGuida, int comando) {
    try {
        WinHelp(fileGuida, comando, 0);
    } catch (const RuntimeError& e) {
        MsgBox(e.description);
    }
}

} // namespace

void frmMain::mnuHelpContents_Click() {
    chiediGuida(HelpFile, vb::HelpTab);
}

void frmMain::mnuHelpSearchForHelpOn_Click() {
    chiediGuida(HelpFile, vb::HelpPartialKey);
}

void frmMain::mnuHelpAbout_Click() {
    Finestre::mostra<frmInfo>();
}
