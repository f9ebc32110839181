/*
 * Shows one chart at a time in a fixed-size window and prints it. MostraGrafico fills a bar chart
 * from the entries of Frequenze whose count is above 0. MostraGraficoMedia fills a one-row line
 * chart with a column per positive pace. Each call sets the chart type, value axis, title and row
 * and column counts afresh, so the later call decides what is shown. Printing writes the date,
 * draws a frame and paints the chart's picture onto the page.
 */
#include "statistics/frmGrafici.h"

#include "data/Module1.h"
#include "data/Statistiche.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/Stampante.h"
#include "statistics/AspettoStatistiche.h"

#include <QColor>

using namespace Module1;
using namespace statistiche;

namespace {
// The window is the chart plus a 240 margin on each side: 240 + 11400 + 240 = 11880 wide.
constexpr int kLarghezzaGrafici = 11880;
constexpr int kAltezzaGrafici = 8280;
// The chart's size is the size of its printed picture: it fits the page's frame.
constexpr int kMarginiGrafico = 240;
constexpr int kLarghezzaGrafico = 11400;
constexpr int kAltezzaGrafico = 7200;
// The buttons line up with the chart's right edge at 11640: Esci spans 10320 to 11640, and Stampa
// sits 240 further left, at 8760 to 10080.
constexpr int kTopPulsantiGrafici = 7620;
constexpr int kLarghezzaPulsanteGrafici = 1320;
constexpr int kAltezzaPulsanteGrafici = 420;
} // namespace

frmGrafici::frmGrafici() : Form(QStringLiteral("frmGrafici")) {
    disponi();
    cmdStampa.Click.connetti([this] { cmdStampa_Click(); });
    cmdEsci.Click.connetti([this] { cmdEsci_Click(); });
}

void frmGrafici::disponi() {
    setCaption(QStringLiteral("Grafici"));
    setClientSize(kLarghezzaGrafici, kAltezzaGrafici);
    // Only maximising is removed; the window can still be minimised.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setBackColor(kSfondoStatistiche);

    MSChart1.Move(kMarginiGrafico, kMarginiGrafico, kLarghezzaGrafico, kAltezzaGrafico);
    // The chart gets a blue frame 60 outside each of its edges.
    corniceBlu(shp1, MSChart1);

    cmdEsci.setCaption(QStringLiteral("Esci"));
    const int destra = kMarginiGrafico + kLarghezzaGrafico;
    cmdEsci.Move(destra - kLarghezzaPulsanteGrafici, kTopPulsantiGrafici, kLarghezzaPulsanteGrafici,
                 kAltezzaPulsanteGrafici);
    cmdStampa.setCaption(QStringLiteral("Stampa"));
    cmdStampa.Move(destra - 2 * kLarghezzaPulsanteGrafici - kMarginiGrafico, kTopPulsantiGrafici,
                   kLarghezzaPulsanteGrafici, kAltezzaPulsanteGrafici);
    corniceBlu(shpStampa, cmdStampa);
    corniceBlu(shpEsci, cmdEsci);
    for (CommandButton* b : {&cmdStampa, &cmdEsci})
        b->setManina();
}

void frmGrafici::MostraGrafico(const QString& titolo) {
    conRapporto(QStringLiteral("MostraGrafico"), [&] {
        MSChart1.setChartType(vb::VtChChartType2dBar);
        MSChart1.setAsseValori(AsseValori::Numeri);
        MSChart1.setTitleText(titolo);
        // Only counts above 0 are counted, so the chart gets one row per entry that will be drawn.
        int n = 0;
        for (int i = 1; i <= kVociStatistica; ++i)
            if (Frequenze[i].Frequenza > 0) ++n;
        MSChart1.setRowCount(n);
        MSChart1.setColumnCount(1);
        for (int i = 1; i <= kVociStatistica; ++i) {
            const VoceStatistica& voce = Frequenze[i];
            if (voce.Frequenza <= 0) continue;
            MSChart1.setColumn(1);
            MSChart1.setRow(i);
            MSChart1.setData(QString::number(voce.Frequenza));
            // The runner and weight statistics count numbers, without a text.
            MSChart1.setRowLabel(voce.Descrizione.isEmpty() ? QString::number(voce.Valore)
                                                            : voce.Descrizione);
        }
    });
}

void frmGrafici::MostraGraficoMedia(const MedieCorse& Medie) {
    conRapporto(QStringLiteral("MostraGraficoMedia"), [&] {
        MSChart1.setChartType(vb::VtChChartType2dLine);
        MSChart1.setAsseValori(AsseValori::MinutiSecondi);
        MSChart1.setTitleText(QStringLiteral("Velocità Media per Km"));
        update();
        int n = 0;
        for (int k = 1; k <= kMedieGrafico; ++k)
            if (Medie[k] > 0) ++n;
        // There is a single row with the paces as columns, so the line runs through them in search
        // order.
        MSChart1.setRowCount(1);
        MSChart1.setColumnCount(n);
        MSChart1.setRowLabel(QStringLiteral("Tempo"));
        // The counter c numbers the columns 1 to n and skips paces of 0. With paces 270, 0 and
        // 300, column 1 is plotted at 4.5 labelled 4:30, and column 2 at 5.0 labelled 5:00.
        int c = 0;
        for (int k = 1; k <= kMedieGrafico; ++k) {
            if (!(Medie[k] > 0)) continue;
            MSChart1.setColumn(++c);
            MSChart1.setRow(1);
            // Seconds per kilometre become decimal minutes, which are then given to the chart as
            // text by numeroSistema.
            const double minuti = Medie[k] / 60.0;
            MSChart1.setData(numeroSistema(minuti));
            MSChart1.setColumnLabel(minutiSecondi(minuti));
        }
    });
}

// The chart is drawn straight onto the page: the user's clipboard is left as it was.
void frmGrafici::cmdStampa_Click() {
    stampaDa(cmdStampa, [this] {
        impostaStampaComune(vb::PRORLandscape, QStringLiteral("grafico"));
        Stampante& p = Printer();
        // The date line is the page's only text.
        p.setFontBold(true);
        p.setFontSize(8);
        p.setCurrentX(125);
        p.setCurrentY(0);
        p.Print(dataBreve(DataCorrente));
        p.setFontSize(12);
        // The frame runs from 2,1 to 132,47, and the chart's picture is placed inside it at 15,3.
        p.Line(2, 1, 132, 47, Stampante::TipoLinea::Riquadro);
        p.PaintPicture(MSChart1.Picture(), 15, 3);
        p.EndDoc();
    });
}

void frmGrafici::cmdEsci_Click() {
    // Unloading ends the window and with it the last chart filled.
    Unload();
}
