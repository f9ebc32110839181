#pragma once

#include "platform/DialogoFile.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Evento.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/Menu.h"
#include "platform_widgets/Shape.h"
#include "platform_widgets/TextBox.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The training table editor: the 31 plan rows as a grid of boxes and the
// start date. The grid is the working copy; "OK", "Salva" and the row menu
// copy it into the table in memory, "Salva" writes that to a file.
class frmAllenamento : public Form {
public:
    frmAllenamento();
    ~frmAllenamento() override;

    static constexpr int kRighe = 31;
    static constexpr int kColonne = 14;

    // The grid's columns, left to right, numbered as their place in a row.
    enum Colonna {
        Km = 1,
        Metri,
        Ore,
        Minuti,
        Secondi,
        MediaMinuti,
        MediaSecondi,
        MediaMillesimi,
        Andatura,
        Fondo,
        RipetVolte,
        RipetDistanza,
        RipetQuante,
        RipetTempi
    };

    // The main window follows these: the name to show as the active table's
    // (empty when none), and the editor's closing, after which it reads the
    // active table back.
    Evento<QString> NomeTabellaAttiva;
    Evento<> TabellaCambiata;

    // The path of the table file the editor shows; empty for a table that has
    // no file yet.
    QString NomeTab;
    // The row whose label was last right-clicked.
    int16_t RigaSel = 0;
    // 1 once the table in memory holds edits that its file does not: set by a
    // row operation, by "OK" or "Attiva" when they change the table, back to 0
    // by a save. Closing also counts a grid that differs from the table.
    int16_t Modificata = 0;

    // The digits a box of the column leaves behind: "5" becomes "005" in the
    // metres, "05" in the minutes; other columns keep the text as it is.
    static QString cifreDiUscita(Colonna c, const QString& testo);

    TextBox& casella(Colonna c, int r) { return *righe_[r - 1].caselle[c - 1]; }
    TextBox& txtKm(int r) { return casella(Km, r); }
    TextBox& txtMetri(int r) { return casella(Metri, r); }
    TextBox& txtOre(int r) { return casella(Ore, r); }
    TextBox& txtMinuti(int r) { return casella(Minuti, r); }
    TextBox& txtSecondi(int r) { return casella(Secondi, r); }
    TextBox& txtMediaMinuti(int r) { return casella(MediaMinuti, r); }
    TextBox& txtMediaSecondi(int r) { return casella(MediaSecondi, r); }
    TextBox& txtMediaMillesimi(int r) { return casella(MediaMillesimi, r); }
    TextBox& txtAndatura(int r) { return casella(Andatura, r); }
    TextBox& txtFondo(int r) { return casella(Fondo, r); }
    TextBox& txtRipetVolte(int r) { return casella(RipetVolte, r); }
    TextBox& txtRipetDistanza(int r) { return casella(RipetDistanza, r); }
    TextBox& txtRipetQuante(int r) { return casella(RipetQuante, r); }
    TextBox& txtRipetTempi(int r) { return casella(RipetTempi, r); }
    Label& lblGiorni(int r) { return *righe_[r - 1].giorno; }
    Label& lblKmt(int r) { return *righe_[r - 1].sfondi[0]; }
    Label& lblTempi(int r) { return *righe_[r - 1].sfondi[1]; }
    Label& lblMedia(int r) { return *righe_[r - 1].sfondi[2]; }
    Label& lblAndature(int r) { return *righe_[r - 1].sfondi[3]; }
    Label& lblFondi(int r) { return *righe_[r - 1].sfondi[4]; }
    Label& lblRipetizioni(int r) { return *righe_[r - 1].sfondi[5]; }

    Label lblGiornoInizio{this, QStringLiteral("lblGiornoInizio")};
    Label lblGiorniInizio{this, QStringLiteral("lblGiorniInizio")};
    TextBox txtGiornoInizio{this, QStringLiteral("txtGiornoInizio")};
    TextBox txtMeseInizio{this, QStringLiteral("txtMeseInizio")};
    TextBox txtAnnoInizio{this, QStringLiteral("txtAnnoInizio")};

    CommandButton cmdOK{this, QStringLiteral("cmdOK")};
    CommandButton cmdAttiva{this, QStringLiteral("cmdAttiva")};
    CommandButton cmdDisattiva{this, QStringLiteral("cmdDisattiva")};
    CommandButton cmdCalcoloMedie{this, QStringLiteral("cmdCalcoloMedie")};
    CommandButton cmdStampa{this, QStringLiteral("cmdStampa")};
    CommandButton cmdSalva{this, QStringLiteral("cmdSalva")};
    CommandButton cmdEsci{this, QStringLiteral("cmdEsci")};
    CommonDialog tabCommonDialog;

    Menu mnuRigheTabella{QStringLiteral("mnuRigheTabella"), QStringLiteral("&Righe Tabella")};
    Menu mnuInserisciRiga{QStringLiteral("mnuInserisciRiga"), QStringLiteral("&Inserisci Riga")};
    Menu mnuEliminaRiga{QStringLiteral("mnuEliminaRiga"), QStringLiteral("&Elimina Riga")};

    // Checks and corrects the three start-date boxes, with a message for each correction.
    void ControlloData();

    // Handlers, as the user's actions raise them.
    void cmdOK_Click();
    void cmdAttiva_Click();
    void cmdDisattiva_Click();
    void cmdSalva_Click();
    void cmdCalcoloMedie_Click();
    void cmdStampa_Click();
    void lblGiorni_MouseUp(int r, int tasto);
    void mnuInserisciRiga_Click();
    void mnuEliminaRiga_Click();

protected:
    void Form_Load() override;
    // Asks before edits that were not saved are dropped; Cancel keeps the editor open.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    struct Riga {
        std::unique_ptr<Label> giorno;
        std::array<std::unique_ptr<Label>, 6> sfondi;
        std::array<std::unique_ptr<TextBox>, kColonne> caselle;
    };
    std::array<Riga, kRighe> righe_;
    std::array<std::unique_ptr<Shape>, 11> cornici_;
    std::vector<std::unique_ptr<Label>> intestazioni_;

    // frmAllenamento_Layout.cpp.
    void costruisci();
    void disponi();
    void disponiRiga(int r);
    void disponiPulsanti();
    void collega();

    // frmAllenamento_Regole.cpp: what each box does while the user types in it.
    void collegaRegole();
    void collegaCasella(TextBox& casella, Colonna c, int r);
    void collegaDataInizio();
    void casella_Click();
    void casella_Validate(TextBox& casella, Colonna c, int r, bool& Cancel);
    void casella_KeyPress(Colonna c, int r, int& KeyAscii);

    // frmAllenamento.cpp.
    bool tabellaAttiva() const;
    void coloraRiga(int r, const QColor& sfondo);
    void coloraTestoRiga(int r, const QColor& testo);
    void coloraDataInizio(const QColor& sfondo);
    void AssegnaTab(int r);
    void AssegnaTxt(int r);
    void ColoreSfondo(int r);
    void ColoreRiga(int r);
    int16_t ContaDataInizio();
    int16_t ControllaSaveTab();
    void TabAssegnaTxt();
    void CopiaRiga(int dst, int src);
    void AzzeraRiga(int r);
};
