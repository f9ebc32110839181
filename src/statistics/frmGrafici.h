#pragma once

#include "data/Ricerca.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Grafico.h"
#include "platform_widgets/Shape.h"

#include <QString>

// The chart window: the bars of a frequency statistic or the line of the paces
// found by a search, and their printout. Whoever opens it loads it
// (Finestre::carica), fills it with one of the two charts and shows it; it
// keeps the last chart filled until it is closed.
class frmGrafici : public Form {
public:
    frmGrafici();

    // The search window's paces: element k is the pace of the k-th run found
    // in seconds per kilometre, 0 for a run without a pace and after the last run.
    using MedieCorse = PassiRicerca;
    // Elements 1 to this are charted.
    static constexpr int kMedieGrafico = 350;

    Shape shp1{this, QStringLiteral("shp1")};
    Shape shpStampa{this, QStringLiteral("shpStampa")};
    Shape shpEsci{this, QStringLiteral("shpEsci")};
    Grafico MSChart1{this, QStringLiteral("MSChart1")};
    CommandButton cmdStampa{this, QStringLiteral("cmdStampa")};
    CommandButton cmdEsci{this, QStringLiteral("cmdEsci")};

    // One bar per counted value of Frequenze, as high as its count, labelled
    // with the value, under the title of the statistics window.
    void MostraGrafico(const QString& titolo);
    // One line through the paces above 0 among elements 1 to 350, in order,
    // plotted in minutes (4:30 is 4.5, so equal times are equal heights) and
    // labelled M:SS, as is the value axis.
    void MostraGraficoMedia(const MedieCorse& Medie);

    void cmdStampa_Click();
    void cmdEsci_Click();

private:
    void disponi();
};
