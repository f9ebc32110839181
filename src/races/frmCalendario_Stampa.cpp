/*
 * Prints the race calendar as one landscape page: the print date in the top corner, the window's
 * caption as title, a ruled frame with column rules, two heading rows, then one printed row per
 * race row of the window. Each row mixes box texts and label captions, so AllineaLbl runs first to
 * bring the labels in line with the boxes. Kilometres and metres are joined with a comma, and
 * hours, minutes and seconds with colons. Empty trailing parts of a filled group are printed as
 * zeros. The whole page is one callable handed to stampaDa, and it ends with EndDoc.
 */
#include "races/frmCalendario.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/Stampante.h"
#include "platform/VbRuntime.h"

// The page prints what the window shows, edits not yet stored included: the
// date, time and distance boxes, and the labels that AllineaLbl fills from the
// other boxes.

namespace {

// These are the top and bottom of the frame, and also of every column rule.
constexpr int kRigaAlta = 3;
constexpr int kRigaBassa = 28;
// Race k prints on row 7 + k - 1, so race 1 sits on row 7, just below the headings on rows 4 and
// 5.
constexpr int kPrimaRigaGare = 7;
// These are the positions of the vertical rules, each just left of a column's text: 12 before the
// race name at 13, 44 before the place at 45, 65 before the kilometres at 66.
constexpr int kRegoleColonne[] = {12, 44, 65, 74, 87, 98, 109, 121};

struct Intestazione {
    int colonna;
    int riga;
    QStringView testo;
};

// Row 4 holds the upper word of the two-line headings (Distanza, Tempo), above their row-5 units;
// the blanks inside the texts are part of their placement.
constexpr Intestazione kIntestazioni[] = {
    {66, 4, u"Distanza "},    {101, 4, u"Tempo"},     {5, 5, u"Data"},
    {26, 5, u" Gara "},       {50, 5, u"Località"},   {66, 5, u"km metri"},
    {76, 5, u"Partecipanti"}, {89, 5, u"Risultato"},  {99, 5, u"  hh   mm  ss"},
    {112, 5, u"Categoria"},   {122, 5, u"Risultato"},
};

// Two-digit numbers start one column further left, so that units line up.
int colonnaNumero(const TextBox& casella, int colonna) {
    // With column 2, day "7" prints at 3 and "17" at 2, so both units fall in column 3; an empty
    // box reads as 0 and moves its empty text one column right.
    return Val(casella.Text()) >= 10 ? colonna : colonna + 1;
}

// An empty box after a filled one of its group prints as zeros, so 10 km
// read 10,000 and 1 hour 1:00:00.
QString dopoUnCampo(const TextBox& casella, bool primoPieno, const QString& zeri) {
    // A filled box always prints its own text: 10 km with metres "5" prints 10,5, not 10,005.
    return casella.Text().isEmpty() && primoPieno ? zeri : casella.Text();
}

// The outer box is drawn first, then one full-height rule per entry of kRegoleColonne.
void stampaTabella() {
    Stampante& p = Printer();
    p.Line(1, kRigaAlta, 130, kRigaBassa, Stampante::TipoLinea::Riquadro);
    for (int colonna : kRegoleColonne)
        p.Line(colonna, kRigaAlta, colonna, kRigaBassa);
}

} // namespace

void frmCalendario::cmdStampa_Click() {
    AllineaLbl();
    stampaDa(cmdStampa, [this] {
        impostaStampaComune(vb::PRORLandscape, QStringLiteral("calendario"));
        Printer().setFontSize(8);
        // The font size is set before each group: 8 for the date, 12 for the title, 10 for
        // headings and rows.
        stampaIn(124, 0, dataBreve(Module1::DataCorrente));
        Printer().setFontSize(12);
        stampaTabella();
        stampaIn(60, 1, Caption());
        Printer().setFontSize(10);
        for (const Intestazione& i : kIntestazioni)
            stampaIn(i.colonna, i.riga, i.testo.toString());
        for (int k = 1; k <= kRighe; ++k) {
            const int riga = kPrimaRigaGare + k - 1;
            stampaIn(colonnaNumero(txtGiornoGara(k), 2), riga, txtGiornoGara(k).Text());
            stampaIn(colonnaNumero(txtMeseGara(k), 5), riga, txtMeseGara(k).Text());
            stampaIn(8, riga, txtAnnoGara(k).Text());
            stampaIn(13, riga, lblGara(k).Caption());
            stampaIn(45, riga, lblLocalita(k).Caption());
            // With km 10 and metres empty, "10" goes at 66, "," at 68 and "000" at 69, giving
            // 10,000; without km there is no comma and the metres print as typed.
            const bool conKm = !txtKm(k).Text().isEmpty();
            stampaIn(colonnaNumero(txtKm(k), 66), riga, txtKm(k).Text());
            if (conKm) stampaIn(68, riga, QStringLiteral(","));
            stampaIn(69, riga, dopoUnCampo(txtMetri(k), conKm, QStringLiteral("000")));
            stampaIn(78, riga, lblPartecipanti(k).Caption());
            stampaIn(90, riga, lblRisultato(k).Caption());
            const bool conOre = !txtOre(k).Text().isEmpty();
            // A filled hour forces the second colon too: hours 1 with minutes and seconds empty
            // prints 1:00:00, while hours empty with minutes 5 prints 5:00.
            const bool conMinuti = conOre || !txtMinuti(k).Text().isEmpty();
            stampaIn(100, riga, txtOre(k).Text());
            if (conOre) stampaIn(102, riga, QStringLiteral(":"));
            stampaIn(103, riga, dopoUnCampo(txtMinuti(k), conOre, QStringLiteral("00")));
            if (conMinuti) stampaIn(105, riga, QStringLiteral(":"));
            stampaIn(106, riga, dopoUnCampo(txtSecondi(k), conMinuti, QStringLiteral("00")));
            stampaIn(112, riga, lblCategoria(k).Caption());
            stampaIn(124, riga, lblRisulCategoria(k).Caption());
        }
        Printer().EndDoc();
    });
}
