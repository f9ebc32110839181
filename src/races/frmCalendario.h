#pragma once

#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Evento.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/Shape.h"
#include "platform_widgets/TextBox.h"
#include "platform_widgets/UpDown.h"

#include <array>
#include <cstdint>
#include <memory>

// The race calendar: the 100 races of Gare, 20 to a page, typed into a grid
// of text boxes. The boxes hold the page shown; Gare takes a page when it is
// left, saved or closed, after its dates have been corrected.
class frmCalendario : public Form {
public:
    frmCalendario();
    ~frmCalendario() override;

    static constexpr int kRighe = 20;
    // Behind the date boxes of a row: the hyphens between day, month and year, or none.
    static inline const QString kSeparatoriData = QStringLiteral("      -      -    ");
    static inline const QString kSenzaSeparatoriData{18, u' '};

    // The boxes of one row, left to right, which is also the tab order.
    enum Colonna {
        Giorno,
        Mese,
        Anno,
        Gara,
        Localita,
        Km,
        Metri,
        Partecipanti,
        Risultato,
        Ore,
        Minuti,
        Secondi,
        Categoria,
        RisultatoCat,
        kColonne
    };

    // Raised after "Salva" has written the calendar, for the race panel to
    // show what was saved.
    Evento<> CalendarioSalvato;

    int16_t PaginaGare = 0; // row k shows race PaginaGare + k
    int16_t CalendarioModificato = 0;

    Label lblSupNumero{this, QStringLiteral("lblSupNumero")};
    Label lblNumero{this, QStringLiteral("lblNumero")};
    Label lblSupData{this, QStringLiteral("lblSupData")};
    Label lblDataGara{this, QStringLiteral("lblDataGara")};
    Label lblSupGara{this, QStringLiteral("lblSupGara")};
    Label lblSupLocalita{this, QStringLiteral("lblSupLocalita")};
    Label lblDistanza{this, QStringLiteral("lblDistanza")};
    Label lblKm{this, QStringLiteral("lblKm")};
    Label lblSupPartecipanti{this, QStringLiteral("lblSupPartecipanti")};
    Label lblSupRisultato{this, QStringLiteral("lblSupRisultato")};
    Label lblTempo{this, QStringLiteral("lblTempo")};
    Label lblMinuti{this, QStringLiteral("lblMinuti")};
    Label lblSupCategoria{this, QStringLiteral("lblSupCategoria")};
    Label lblSupRisultatoCat{this, QStringLiteral("lblSupRisultatoCat")};

    // Rows 1 to 20; element 0 of the six label columns is the column heading.
    TextBox& casella(Colonna colonna, int k) { return *righe_[k - 1].caselle[colonna]; }
    TextBox& txtGiornoGara(int k) { return casella(Giorno, k); }
    TextBox& txtMeseGara(int k) { return casella(Mese, k); }
    TextBox& txtAnnoGara(int k) { return casella(Anno, k); }
    TextBox& txtGare(int k) { return casella(Gara, k); }
    TextBox& txtLocalita(int k) { return casella(Localita, k); }
    TextBox& txtKm(int k) { return casella(Km, k); }
    TextBox& txtMetri(int k) { return casella(Metri, k); }
    TextBox& txtPartecipanti(int k) { return casella(Partecipanti, k); }
    TextBox& txtRisultato(int k) { return casella(Risultato, k); }
    TextBox& txtOre(int k) { return casella(Ore, k); }
    TextBox& txtMinuti(int k) { return casella(Minuti, k); }
    TextBox& txtSecondi(int k) { return casella(Secondi, k); }
    TextBox& txtCategoria(int k) { return casella(Categoria, k); }
    TextBox& txtRisultatoCat(int k) { return casella(RisultatoCat, k); }
    Label& lblNumeroGara(int k) { return *righe_[k - 1].numero; }
    Label& lblGiornoGara(int k) { return *righe_[k - 1].separatori; }
    Label& lblKmt(int k) { return *righe_[k - 1].distanza; }
    Label& lblTempi(int k) { return *righe_[k - 1].tempo; }
    Label& lblGara(int k) { return *lblGara_[k]; }
    Label& lblLocalita(int k) { return *lblLocalita_[k]; }
    Label& lblPartecipanti(int k) { return *lblPartecipanti_[k]; }
    Label& lblRisultato(int k) { return *lblRisultato_[k]; }
    Label& lblCategoria(int k) { return *lblCategoria_[k]; }
    Label& lblRisulCategoria(int k) { return *lblRisulCategoria_[k]; }

    CommandButton cmdStampa{this, QStringLiteral("cmdStampa")};
    CommandButton cmdSalva{this, QStringLiteral("cmdSalva")};
    CommandButton cmdEsci{this, QStringLiteral("cmdEsci")};
    Shape shpStampa{this, QStringLiteral("shpStampa")};
    Shape shpSalva{this, QStringLiteral("shpSalva")};
    Shape shpEsci{this, QStringLiteral("shpEsci")};
    Shape shpCornice1{this, QStringLiteral("shpCornice1")};
    Shape shpCornice2{this, QStringLiteral("shpCornice2")};
    Shape shpCornice3{this, QStringLiteral("shpCornice3")};
    Shape shpCornice4{this, QStringLiteral("shpCornice4")};
    UpDown upPaginaGare{this, QStringLiteral("upPaginaGare"), 0, 80, 20, 0};

    // Corrects the dates of the page shown, with a message for each correction.
    void ContrData();
    // The texts of the race, place, participants, placing, category and
    // category placing boxes into the labels behind them, which the printout reads.
    void AllineaLbl();

    void cmdEsci_Click();
    void cmdSalva_Click();
    void cmdStampa_Click();
    void upPaginaGare_Change();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    struct Riga {
        std::unique_ptr<Label> numero;
        std::unique_ptr<Label> separatori;
        std::unique_ptr<Label> distanza;
        std::unique_ptr<Label> tempo;
        std::array<std::unique_ptr<TextBox>, kColonne> caselle;
    };
    using ColonnaEtichette = std::array<std::unique_ptr<Label>, kRighe + 1>;

    std::array<Riga, kRighe> righe_;
    ColonnaEtichette lblGara_;
    ColonnaEtichette lblLocalita_;
    ColonnaEtichette lblPartecipanti_;
    ColonnaEtichette lblRisultato_;
    ColonnaEtichette lblCategoria_;
    ColonnaEtichette lblRisulCategoria_;
    // Set while the page selector is put back after a page that could not be stored.
    bool ripristinoPagina_ = false;

    // frmCalendario_Layout.cpp.
    void creaControlli();
    void disponi();
    // frmCalendario_Regole.cpp: the input rules of the boxes.
    void collegaRegole();
    void casella_KeyPress(Colonna colonna, int k, int& KeyAscii);
    void casella_Validate(Colonna colonna, int k, bool& Cancel);
    void casella_LostFocus(Colonna colonna, int k);
    void txtGiornoGara_GotFocus(int k);
    // False when a box of the page holds a value beyond its limit: that box
    // takes the focus and shows its own message.
    bool entroILimiti();

    void VisualizzaCalendarioGare();
    // False, after its message, when a number of the page is beyond its box's
    // limit or does not fit its field: nothing of the page is stored then.
    bool AssegnaArrayGare();
    void AzzeraVideoGare();
    int16_t ControllaSaveGar();
    int16_t ContrDateDoppie();
    // Writes the calendar; true when it was written.
    bool salvaCalendario();
};
