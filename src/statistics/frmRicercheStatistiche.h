#pragma once

#include "data/Ricerca.h"
#include "data/Statistiche.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/ListBox.h"
#include "platform_widgets/Shape.h"
#include "platform_widgets/TextBox.h"

#include <QString>
#include <array>
#include <cstdint>

// The search over a period: the runner opens the period and the fields to
// search on, picks each field's value from the list of the values it holds,
// and "Avvia" lists the runs that meet them with their totals and average pace.
// The controls are declared in tab order; frmRicercheStatistiche_Layout.cpp
// places them, frmRicercheStatistiche_Stampa.cpp prints the search.
class frmRicercheStatistiche : public Form {
public:
    frmRicercheStatistiche();

    // The window's variables, copied from the boxes and labels when a search starts.
    CriteriRicerca Criteri;
    RisultatoRicerca Risultato;
    QString TitoloLista;

    // Frames and background labels first: they lie beneath the controls.
    Shape shpAvvia{this, QStringLiteral("shpAvvia")};
    Shape shpGrafico{this, QStringLiteral("shpGrafico")};
    Shape shpStampa{this, QStringLiteral("shpStampa")};
    Shape shpEsci{this, QStringLiteral("shpEsci")};
    Shape shp1{this, QStringLiteral("shp1")};
    Shape shp2{this, QStringLiteral("shp2")};
    Shape shp3{this, QStringLiteral("shp3")};
    Shape shp4{this, QStringLiteral("shp4")};
    Shape shp5{this, QStringLiteral("shp5")};
    Label lblDalTit{this, QStringLiteral("lblDalTit")};
    Label lblDataInizio{this, QStringLiteral("lblDataInizio")};
    Label lblAlTit{this, QStringLiteral("lblAlTit")};
    Label lblDataFine{this, QStringLiteral("lblDataFine")};

    TextBox txtGiornoInizio{this, QStringLiteral("txtGiornoInizio")};
    TextBox txtMeseInizio{this, QStringLiteral("txtMeseInizio")};
    TextBox txtAnnoInizio{this, QStringLiteral("txtAnnoInizio")};
    TextBox txtGiornoFine{this, QStringLiteral("txtGiornoFine")};
    TextBox txtMeseFine{this, QStringLiteral("txtMeseFine")};
    TextBox txtAnnoFine{this, QStringLiteral("txtAnnoFine")};

    CommandButton cmdPercorso{this, QStringLiteral("cmdPercorso")};
    CommandButton cmdLunghezza{this, QStringLiteral("cmdLunghezza")};
    CommandButton cmdKm{this, QStringLiteral("cmdKm")};
    CommandButton cmdAndatura{this, QStringLiteral("cmdAndatura")};
    CommandButton cmdFondo{this, QStringLiteral("cmdFondo")};
    CommandButton cmdTipo{this, QStringLiteral("cmdTipo")};
    CommandButton cmdStagione{this, QStringLiteral("cmdStagione")};
    CommandButton cmdMeteo{this, QStringLiteral("cmdMeteo")};
    CommandButton cmdTemperatura{this, QStringLiteral("cmdTemperatura")};
    CommandButton cmdCorridori{this, QStringLiteral("cmdCorridori")};
    CommandButton cmdPeso{this, QStringLiteral("cmdPeso")};
    CommandButton cmdRipetizioni{this, QStringLiteral("cmdRipetizioni")};

    CommandButton cmdAvvia{this, QStringLiteral("cmdAvvia")};
    CommandButton cmdEsci{this, QStringLiteral("cmdEsci")};
    Label lblTitoliSta{this, QStringLiteral("lblTitoliSta")};
    ListBox lstStatistiche{this, QStringLiteral("lstStatistiche")};
    Label lblTitoliMedie{this, QStringLiteral("lblTitoliMedie")};
    Label lblTitoliMedie2{this, QStringLiteral("lblTitoliMedie2")};
    ListBox lstMedie{this, QStringLiteral("lstMedie")};
    CommandButton cmGrafico{this, QStringLiteral("cmGrafico")};
    CommandButton cmdStampa{this, QStringLiteral("cmdStampa")};
    CommandButton cmdPeriodo{this, QStringLiteral("cmdPeriodo")};

    Label lblPercorso{this, QStringLiteral("lblPercorso")};
    Label lblLunghezza{this, QStringLiteral("lblLunghezza")};
    Label lblKm{this, QStringLiteral("lblKm")};
    Label lblAndatura{this, QStringLiteral("lblAndatura")};
    Label lblFondo{this, QStringLiteral("lblFondo")};
    Label lblTipo{this, QStringLiteral("lblTipo")};
    Label lblStagione{this, QStringLiteral("lblStagione")};
    Label lblMeteo{this, QStringLiteral("lblMeteo")};
    Label lblTemperatura{this, QStringLiteral("lblTemperatura")};
    Label lblCorridori{this, QStringLiteral("lblCorridori")};
    Label lblPeso{this, QStringLiteral("lblPeso")};
    Label lblRipetizioni{this, QStringLiteral("lblRipetizioni")};

    Shape shp6{this, QStringLiteral("shp6")};
    Shape shp7{this, QStringLiteral("shp7")};
    Shape shp8{this, QStringLiteral("shp8")};
    Label lblTotale{this, QStringLiteral("lblTotale")};
    Label lblTotNum{this, QStringLiteral("lblTotNum")};
    Label lblTotTempi{this, QStringLiteral("lblTotTempi")};
    Label lblTotKm{this, QStringLiteral("lblTotKm")};
    Label lblTotMedia{this, QStringLiteral("lblTotMedia")};
    Label lblTcorse{this, QStringLiteral("lblTcorse")};
    Label lblTtempi{this, QStringLiteral("lblTtempi")};
    Label lblTkm{this, QStringLiteral("lblTkm")};
    Label lblTmedia{this, QStringLiteral("lblTmedia")};
    Label lblBucoTot{this, QStringLiteral("lblBucoTot")};

    // One field of the search: its button, its criterion label and its statistic.
    struct CampoRicerca {
        CommandButton* pulsante;
        Label* criterio;
        CampoStatistica campo;
    };
    // The twelve fields top to bottom.
    std::array<CampoRicerca, 12> campi();
    // The six period boxes: start day, month, year, end day, month, year.
    std::array<TextBox*, 6> casellePeriodo();

    void AssegnaVariabili();
    // 1 when the period is refused and the search must not run.
    int16_t ControlloData();
    void InizializzaVarMedie();
    void RicercaMedie();
    void VisualLblTotali();
    void NascondiLblTotali();
    // Fills the value list with the values of a field (ListaPercorso ... ListaRipetizioni).
    void ListaCampo(CampoStatistica campo);

    void cmdPeriodo_Click();
    void cmdCampo_Click(const CampoRicerca& c);
    void lstStatistiche_DblClick();
    void cmdAvvia_Click();
    void cmGrafico_Click();
    void cmdStampa_Click();

protected:
    void Form_Load() override;

private:
    void disponi();
    void collega();
    void NascondiMedie();
    void casellaPeriodo_KeyPress(int casella, int& KeyAscii);
    void casellaPeriodo_Validate(int casella, bool& Cancel);
    bool oltreIlLimite(int casella);
};
