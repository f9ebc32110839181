#pragma once

#include "platform_widgets/Evento.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/TextBox.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// The description of one route: up to 20 segments with their lengths, added up
// into the route's total. Closing the window stores the segments and offers a
// total other than 0 km 0 m, with the route's name, to the opener.
class frmDesPercorso : public Form {
public:
    frmDesPercorso();
    ~frmDesPercorso() override;

    static constexpr int kTratti = 20;

    // Raised with the route described and its total in km and metres when the
    // window closes; not raised for a total of 0 km 0 m.
    Evento<QString, int, int> DistanzaTotale;

    // The route described, fixed when the window loads.
    const QString& percorso() const { return percorso_; }

    int32_t KmTotali = 0;
    int32_t SommaMetri = 0;
    int32_t MetriResto = 0;

    Label lblDescrizione{this, QStringLiteral("lblDescrizione")};
    Label lblKm{this, QStringLiteral("lblKm")};
    Label lblMetri{this, QStringLiteral("lblMetri")};
    Label lblTotale{this, QStringLiteral("lblTotale")};
    TextBox txtDistanzaKm{this, QStringLiteral("txtDistanzaKm")};
    TextBox txtDistanzaMetri{this, QStringLiteral("txtDistanzaMetri")};

    // Rows 1 to 20.
    Label& lblTratto(int j) { return *righe_[j - 1].tratto; }
    Label& lblDescr(int j) { return *righe_[j - 1].cornice; }
    TextBox& txtTratto(int j) { return *righe_[j - 1].descrizione; }
    TextBox& txtKm(int j) { return *righe_[j - 1].km; }
    TextBox& txtMetri(int j) { return *righe_[j - 1].metri; }

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    struct Riga {
        std::unique_ptr<Label> tratto;
        std::unique_ptr<Label> cornice;
        std::unique_ptr<TextBox> descrizione;
        std::unique_ptr<TextBox> km;
        std::unique_ptr<TextBox> metri;
    };
    std::array<Riga, kTratti> righe_;
    // Fixed at loading, so that a route picked on the card meanwhile never
    // takes this description.
    QString percorso_;

    void disponi();
    void collega();
    // The route's slot, 0 for the work slot, -1 (after the message) when none can be used.
    int slotDelPercorso() const;
    void VisualizzaListaPercorso();
    void CalcolaDistanza();
    void AssegnaArray();
    void AzzeraVideo();
};
