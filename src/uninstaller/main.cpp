#include "platform_widgets/QtServizi.h"
#include "uninstaller/Global.h"
#include "uninstaller/SistemaReale.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QStringList argomenti;
    for (int i = 1; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);

    // Qt sees only the program name: the command line is the script's path,
    // and a path such as "-platform" must not be taken for a Qt option.
    int argcQt = 1;
    char* argvQt[] = {argv[0], nullptr};
    QApplication app(argcQt, argvQt);
    QApplication::setApplicationName(QStringLiteral("ZelmoUninstaller"));
    installaServiziQt();

    CartellaDiSistemaReale cartellaSistema;
    RicercaFileReale file;
    AvvioProgrammiReale avvio;
    ServiziUninstaller servizi{cartellaSistema, file, avvio};
    Main(rigaDiComando(argomenti), servizi);
    return 0;
}
