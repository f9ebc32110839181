#include "mainwindow/frmMain.h"
#include "platform/IstanzaUnica.h"
#include "platform/qt/Finestre.h"
#include "platform/qt/GestoreFocus.h"
#include "platform/qt/Italiano.h"
#include "platform/qt/QtServizi.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlendario"));
    // A second copy ends at once, silently, before anything is shown.
    if (altraCopiaInEsecuzione()) return 0;
    impostaItaliano();
    installaServiziQt();
    GestoreFocus::installa();
    Finestre::mostra<frmMain>();
    return app.exec();
}
