#include "app/Schermo.h"
#include "mainwindow/frmMain.h"
#include "platform/IstanzaUnica.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/FrecciaMenuDifferita.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/Italiano.h"
#include "platform_widgets/QtServizi.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Qt would abort with a message of its own in English.
    if (!schermoDisponibile(ambienteGrafico(argc, argv))) {
        std::fputs(kSenzaSchermo, stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlendario"));
    // A second copy ends at once, silently, before anything is shown.
    if (altraCopiaInEsecuzione()) return 0;
    impostaItaliano();
    differisciFrecciaMenu();
    installaServiziQt();
    GestoreFocus::installa();
    Finestre::mostra<frmMain>();
    return app.exec();
}
