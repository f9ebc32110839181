#include "QtServizi.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlendario"));
    installaServiziQt();
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Vorlendario"));
    finestra.show();
    return app.exec();
}
