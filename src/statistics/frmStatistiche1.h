#pragma once

#include "data/ClassificaValore.h"
#include "data/ListaOrdinata.h"
#include "data/Statistiche.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/ListBox.h"
#include "platform_widgets/ListView.h"
#include "platform_widgets/Shape.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The table of the last frequency statistic: its title and a line per value
// with the number of days that carry it. "Tempi" ranks by time the runs of
// the selected value, "Stampa" prints the table, "Grafico" charts it.
// The buttons read Frequenze and TitoloStatistica when pressed, not the lines.
class frmStatistiche1 : public Form {
public:
    frmStatistiche1();
    ~frmStatistiche1() override;

    Shape shp1{this, QStringLiteral("shp1")};
    Shape shpGrafico{this, QStringLiteral("shpGrafico")};
    Shape shpStampa{this, QStringLiteral("shpStampa")};
    Shape shpEsci{this, QStringLiteral("shpEsci")};
    Label lblTitolo{this, QStringLiteral("lblTitolo")};
    CommandButton cmdStatitolo{this, QStringLiteral("cmdStatitolo")};
    CommandButton cmdStatfre{this, QStringLiteral("cmdStatfre")};
    ListBox lstStatistica{this, QStringLiteral("lstStatistica")};
    ListView lvListaOrdinata{this, QStringLiteral("lvListaOrdinata")};
    CommandButton cmdTempiLO{this, QStringLiteral("cmdTempiLO")};
    CommandButton cmGrafico{this, QStringLiteral("cmGrafico")};
    CommandButton cmdStampa{this, QStringLiteral("cmdStampa")};
    CommandButton cmdEsci{this, QStringLiteral("cmdEsci")};

    // Writes the title and the lines of a statistic in place of the ones shown;
    // a ranking still shown closes with them.
    void MostraRighe(const QString& titolo, const std::vector<RigaFrequenze>& righe);
    // The row of Frequenze that the selected line shows; 0 (the empty row)
    // with no line selected.
    int RigaSelezionata() const;

    void cmdTempiLO_Click();
    void lvListaOrdinata_KeyPress(int& KeyAscii);
    void lvListaOrdinata_LostFocus();
    void cmGrafico_Click();
    void cmdStampa_Click();
    void cmdEsci_Click();

private:
    // The ranking shown in lvListaOrdinata; empty when none is shown.
    std::unique_ptr<ListaOrdinata> ListaTempi;
    // The row of Frequenze each line of lstStatistica shows.
    std::vector<int> righeDelleLinee_;

    void disponi();
    void collega();
    void ListaWOrdinata(const QString& valore);
    void ListavOrdinata(int32_t valore);
    // Ranks the days that meet the criterion, reporting an error under `nome`.
    void classifica(const QString& nome, const std::function<CriterioGiorno()>& criterio);
};
