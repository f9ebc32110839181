// The yardstick of `misura_avvio confronto`: a program that links Qt Widgets and
// nothing else, so that every library the main program adds shows in the ratio.
//   finestra_vuota         a bare window painted, then exit
//   finestra_vuota testo   the same window showing one line of text: the font
//                          database every window with text loads
#include "PrimoDisegno.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.resize(866, 572);
    if (argc > 1 && std::strcmp(argv[1], "testo") == 0)
        new QLabel(QStringLiteral("Vorlendario"), &finestra);
    return mostraFinoAlPrimoDisegno(finestra);
}
