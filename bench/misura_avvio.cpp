// Whole-process start-up, measured from outside (hyperfine, see README.md):
//   misura_avvio vuota              a bare window shown, then exit
//   misura_avvio prepara CARTELLA   a program folder with a full year's diary
//   misura_avvio principale CARTELLA the main window on that diary shown, then exit
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "mainwindow/frmMain.h"
#include "platform/App.h"
#include "platform/FileSequenziale.h"
#include "platform/qt/GestoreFocus.h"
#include "platform/qt/QtServizi.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

void riempiAnno() {
    using namespace Module1;
    InizializzaAnno();
    for (int d = 1; d <= 366; ++d) {
        RecordGiorno& g = Giorni[d];
        g.Percorso = QStringLiteral("Giro del lago %1").arg(d % 20);
        g.Lunghezza = QStringLiteral("Medio");
        g.Km = static_cast<int16_t>(8 + d % 10);
        g.Metri = static_cast<int16_t>(d % 990);
        g.Modo = QStringLiteral("Media");
        g.Fondo = QStringLiteral("Strada");
        g.Tipo = d % 30 == 0 ? QStringLiteral("Gara") : QStringLiteral("Allenamento");
        g.OraInizio = 7;
        g.OraFine = 8;
        g.MinutiFine = 2;
        g.TempoImpiegato = QStringLiteral("1:02:00");
        g.MediaKm = QStringLiteral("4:58");
        for (int k = 0; k < 20; ++k)
            g.ListaKm[k] = QStringLiteral("%1      00:05:00").arg(k + 1);
        g.Peso = 70;
        for (int n = 3; n <= 10; ++n)
            g.Note[n] = QStringLiteral("Nota del giorno %1").arg(d);
    }
}

int prepara(const QString& cartella) {
    QDir().mkpath(cartella + QStringLiteral("/VorlenFile"));
    FileOutput nomeload(cartella + QStringLiteral("/nomeload"));
    nomeload.scriviStringa(QString()); // the default diary
    nomeload.salva();
    riempiAnno();
    return Module1::SalvaFileAnno(cartella + QStringLiteral("/VorlenFile/prova.vrl")) ? 0 : 1;
}

int mostra(QWidget& finestra) {
    finestra.show();
    QCoreApplication::processEvents();
    return finestra.isVisible() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    const QString modo = argomenti.value(1);
    if (modo == QStringLiteral("vuota")) {
        QWidget finestra;
        finestra.resize(866, 572);
        return mostra(finestra);
    }
    if (argomenti.size() < 3) {
        std::fputs("uso: misura_avvio vuota | prepara CARTELLA | principale CARTELLA\n", stderr);
        return 2;
    }
    if (modo == QStringLiteral("prepara")) return prepara(argomenti[2]);
    App::impostaPath(argomenti[2]);
    installaServiziQt();
    GestoreFocus::installa();
    frmMain finestra;
    finestra.Load();
    return mostra(finestra);
}
