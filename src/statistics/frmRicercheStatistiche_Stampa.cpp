#include "statistics/frmRicercheStatistiche.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/Stampante.h"
#include "platform/VbRuntime.h"

// The search prints as the window shows it: the period boxes, the criterion
// labels, the lines of the results list and the totals labels, even while the
// results are hidden. Values are printed bold, captions plain.

namespace {

constexpr int kRigaIntestazioni = 20;
constexpr int kUltimaRigaRisultati = 64;
constexpr int kRigaIntestazioniSeguito = 2;
constexpr int kRigaLimiteTotali = 50;
// On a page of their own the totals start on the line of a continued page's
// headings: the rule above them stands inside the printable area.
constexpr int kRigaTotaliInTesta = kRigaIntestazioniSeguito;

struct CriterioStampato {
    int riga;
    const char* didascaliaSinistra;
    Label frmRicercheStatistiche::*valoreSinistro;
    const char* didascaliaDestra;
    Label frmRicercheStatistiche::*valoreDestro;
};

constexpr CriterioStampato kCriteriStampati[] = {
    {6, "Percorso", &frmRicercheStatistiche::lblPercorso, "Stagione",
     &frmRicercheStatistiche::lblStagione},
    {8, "Lunghezza", &frmRicercheStatistiche::lblLunghezza, "Meteo",
     &frmRicercheStatistiche::lblMeteo},
    {10, "Km", &frmRicercheStatistiche::lblKm, "Temperatura",
     &frmRicercheStatistiche::lblTemperatura},
    {12, "Andatura", &frmRicercheStatistiche::lblAndatura, "Corridori",
     &frmRicercheStatistiche::lblCorridori},
    {14, "Terreno", &frmRicercheStatistiche::lblFondo, "Peso", &frmRicercheStatistiche::lblPeso},
    {16, "Tipo", &frmRicercheStatistiche::lblTipo, "Ripetizioni",
     &frmRicercheStatistiche::lblRipetizioni},
};

// Prints at a column and line, in value style (bold) or caption style.
void stampaRicercaIn(double colonna, double riga, const QString& testo, bool valore) {
    Stampante& p = Printer();
    p.setFontBold(valore);
    p.setCurrentX(colonna);
    p.setCurrentY(riga);
    p.Print(testo);
}

void stampaIntestazioniRisultati(int riga) {
    stampaRicercaIn(2, riga, QStringLiteral("Km"), false);
    stampaRicercaIn(10, riga, QStringLiteral("Tempi"), false);
    stampaRicercaIn(20, riga, QStringLiteral("Media Km"), false);
    stampaRicercaIn(30, riga, QStringLiteral("gg mm aaaa"), false);
}

void stampaTestata(frmRicercheStatistiche& f) {
    Stampante& p = Printer();
    p.setFontSize(8);
    stampaRicercaIn(80, 0, dataBreve(Module1::DataCorrente), false);
    p.setFontSize(12);
    p.Line(1, 3, 85, 18, Stampante::TipoLinea::Riquadro);
    stampaRicercaIn(32, 1, QStringLiteral("   Ricerche Statistiche "), false);
    p.setFontSize(10);
    const std::array<TextBox*, 6> caselle = f.casellePeriodo();
    stampaRicercaIn(2, 4, QStringLiteral("Periodo       dal "), false);
    stampaRicercaIn(15, 4, caselle[0]->Text(), true);
    stampaRicercaIn(18, 4, caselle[1]->Text(), true);
    stampaRicercaIn(21, 4, caselle[2]->Text(), true);
    stampaRicercaIn(30, 4, QStringLiteral(" al "), false);
    stampaRicercaIn(33, 4, caselle[3]->Text(), true);
    stampaRicercaIn(36, 4, caselle[4]->Text(), true);
    stampaRicercaIn(39, 4, caselle[5]->Text(), true);
    for (const CriterioStampato& c : kCriteriStampati) {
        stampaRicercaIn(2, c.riga, QLatin1String(c.didascaliaSinistra), false);
        stampaRicercaIn(15, c.riga, (f.*c.valoreSinistro).Caption(), true);
        stampaRicercaIn(45, c.riga, QLatin1String(c.didascaliaDestra), false);
        stampaRicercaIn(60, c.riga, (f.*c.valoreDestro).Caption(), true);
    }
    stampaIntestazioniRisultati(kRigaIntestazioni);
}

// The results from line 22, two lines apart, on as many pages as they need;
// returns the line of the last one printed.
int stampaRisultati(const ListBox& lista) {
    int riga = kRigaIntestazioni;
    for (int i = 0; i < lista.ListCount(); ++i) {
        const QString voce = lista.List(i);
        const QString passo = Trim(voce.mid(21, 6));
        riga += 2;
        stampaRicercaIn(2, riga, Trim(voce.mid(1, 8)), true);
        stampaRicercaIn(10, riga, Trim(voce.mid(10, 8)), true);
        // Two-digit minutes start one column to the left: the paces end together.
        stampaRicercaIn(Val(passo.left(2)) > 9 ? 21 : 22, riga, passo, true);
        stampaRicercaIn(30, riga, Trim(voce.mid(32, 10)), true);
        if (riga >= kUltimaRigaRisultati) {
            Printer().NewPage();
            stampaIntestazioniRisultati(kRigaIntestazioniSeguito);
            riga = kRigaIntestazioniSeguito;
        }
    }
    return riga;
}

// Below the results when there is room for it, else at the top of a new page.
void stampaTotali(frmRicercheStatistiche& f, int ultimaRiga) {
    int r = ultimaRiga + 3;
    if (ultimaRiga >= kRigaLimiteTotali) {
        Printer().NewPage();
        r = kRigaTotaliInTesta;
    }
    Printer().setFontSize(11);
    Printer().setFontBold(false);
    Printer().Line(1, r - 1, 85, r - 1);
    stampaRicercaIn(10, r, QStringLiteral("Totali"), false);
    stampaRicercaIn(2, r + 2, QStringLiteral("Corse"), false);
    stampaRicercaIn(10, r + 2, f.lblTcorse.Caption(), true);
    stampaRicercaIn(2, r + 4, QStringLiteral("Km"), false);
    stampaRicercaIn(10, r + 4, f.lblTkm.Caption(), true);
    stampaRicercaIn(2, r + 6, QStringLiteral("Tempi"), false);
    stampaRicercaIn(10, r + 6, f.lblTtempi.Caption(), true);
    stampaRicercaIn(2, r + 8, QStringLiteral("Media"), false);
    stampaRicercaIn(10, r + 8, f.lblTmedia.Caption(), true);
}

} // namespace

void frmRicercheStatistiche::cmdStampa_Click() {
    stampaDa(cmdStampa, [this] {
        impostaStampaComune(vb::PRORPortrait, QStringLiteral("ricerca"));
        stampaTestata(*this);
        stampaTotali(*this, stampaRisultati(lstMedie));
        Printer().EndDoc();
    });
}
