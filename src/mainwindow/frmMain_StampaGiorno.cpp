/*
 * Prints the day sheet in portrait: a framed page with the date, the card's fields, either the
 * race or the training panel, the notes and the year's counters. Each block is driven by a table
 * of row, caption and label member. stampaDidascalie prints a table's captions at one column, and
 * stampaValori prints its label captions at another. The printer's font is state shared from block
 * to block. Each helper sets only what it changes, so the call order in mnuFilePrint_Click decides
 * the font each block prints in.
 */
#include "mainwindow/frmMain.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/Regionali.h"
#include "platform/Stampante.h"

#include <QStringView>

// The day sheet prints what the card shows, read from its labels, so edits
// not yet stored in the day record are printed too; an editor still open
// closes first, so what it holds is printed as well.

namespace {

// Body font. stampaContatori switches back to it after the note lines have moved to kCourierNew.
constexpr QStringView kTimes = u"Times New Roman";
constexpr QStringView kCourierNew = u"Courier New";

// One line of a block: a caption and the label whose caption is its value.
struct VoceScheda {
    // The printer row of both the caption and the value. The column comes from whichever helper
    // prints the entry.
    int riga;
    QStringView didascalia;
    // A pointer to a frmMain label member, read through f.*valore when printing, so the caption
    // the label holds at that moment is printed.
    Label frmMain::*valore;
};

// Rows run from 4 to 32 in steps of 2, and kRigaRipetizioni takes the next row, 34.
constexpr VoceScheda kCampi[] = {
    {4, u"Percorso ", &frmMain::lblImmisPercorso},
    {6, u"Lunghezza", &frmMain::lblImmisLunghezza},
    {8, u"Km", &frmMain::lblImmisMetri},
    {10, u"Andatura ", &frmMain::lblImmisModo},
    {12, u"Terreno", &frmMain::lblImmisFondo},
    {14, u"Tipo", &frmMain::lblImmisTipo},
    {16, u"Ora Inizio", &frmMain::lblImmisOraInizio},
    {18, u"Ora Fine", &frmMain::lblImmisOraFine},
    {20, u"Tempo", &frmMain::lblOutTempoImpiegato},
    {22, u"Media", &frmMain::lblOutMediaKM},
    {24, u"Stagione", &frmMain::lblImmisStagione},
    {26, u"Meteo", &frmMain::lblImmisTempoAtm},
    {28, u"Temperatura", &frmMain::lblImmisTemperatura},
    {30, u"Corridori", &frmMain::lblImmisCorridori},
    {32, u"Peso", &frmMain::lblImmisPeso},
};
// The repetitions line joins three labels with "x" and "@", so stampaCampi prints it by hand
// rather than through kCampi.
constexpr int kRigaRipetizioni = 34;

// Rows start at 6, under the panel title at kRigaTitoloPannello. The last row, 16, stays above the
// notes at kRigaNote.
constexpr VoceScheda kAllenamento[] = {
    {6, u"Km", &frmMain::lblKmTab},           {8, u"Tempo", &frmMain::lblTempoTab},
    {10, u"Media Km", &frmMain::lblMediaTab}, {12, u"Andatura", &frmMain::lblAndaturaTab},
    {14, u"Terreno", &frmMain::lblFondoTab},  {16, u"Ripetizioni", &frmMain::lblRipetizioniTab},
};

// Uses the same columns as kAllenamento, since only one of the two panels is printed. Its last
// row, 18, lies just above the notes at row 20.
constexpr VoceScheda kGara[] = {
    {6, u"Località ", &frmMain::lblLocalita},
    {8, u"Partecipanti", &frmMain::lblPartecipanti},
    {10, u"Tempo Impiegato", &frmMain::lblTempoImpiegato},
    {12, u"Lunghezza", &frmMain::lblLunghezzaGara},
    {14, u"Risultato", &frmMain::lblRisultato},
    {16, u"Categoria", &frmMain::lblCategoria},
    {18, u"Risultato", &frmMain::lblRisultatoCat},
};

// Rows 40 to 46 lie below the notes, whose eight lines end at row 34.
constexpr VoceScheda kContatori[] = {
    {40, u"Giorno dell'anno", &frmMain::lblNumGiornoAnno},
    {42, u"Allenamenti", &frmMain::lblNumGiorniCorseAnno},
    {44, u"Km percorsi", &frmMain::lblNumKMPercorsi},
    {46, u"Gare", &frmMain::lblNumGare},
};

// Columns of the three blocks: captions, then values.
constexpr int kColonnaCampi = 4;
constexpr int kColonnaValoriCampi = 16;
// The panel values start 14 columns after the panel captions (62 - 48).
constexpr int kColonnaPannello = 48;
constexpr int kColonnaValoriPannello = 62;
// Counter captions share kColonnaCampi with the fields, but their values start at 21 rather than
// at kColonnaValoriCampi.
constexpr int kColonnaValoriContatori = 21;
constexpr int kRigaTitoloPannello = 4;
constexpr int kRigaNote = 20;
// Note text starts 8 columns to the right of the "Note" caption, on the same row.
constexpr int kColonnaNote = 56;

template <std::size_t N> void stampaDidascalie(const VoceScheda (&voci)[N], int colonna) {
    for (const VoceScheda& v : voci)
        stampaIn(colonna, v.riga, v.didascalia.toString());
}

template <std::size_t N>
void stampaValori(const frmMain& f, const VoceScheda (&voci)[N], int colonna) {
    for (const VoceScheda& v : voci)
        stampaIn(colonna, v.riga, (f.*v.valore).Caption());
}

void stampaCampi(const frmMain& f) {
    Printer().setFontSize(11);
    stampaDidascalie(kCampi, kColonnaCampi);
    stampaIn(kColonnaCampi, kRigaRipetizioni, QStringLiteral("Ripetizioni"));
    // Bold is switched on only after every caption in this block, including the repetitions one,
    // so every value in the block prints bold.
    Printer().setFontBold(true);
    stampaValori(f, kCampi, kColonnaValoriCampi);
    // Column 16 equals kColonnaValoriCampi, so the repetition count lines up with the values
    // above. The "x", the distance, the "@" and the count follow at columns 18, 20, 25 and 27.
    stampaIn(16, kRigaRipetizioni, f.lblRipetizioniVolte.Caption());
    stampaIn(18, kRigaRipetizioni, QStringLiteral("x"));
    stampaIn(20, kRigaRipetizioni, f.lblRipetizioniDistanza.Caption());
    stampaIn(25, kRigaRipetizioni, QStringLiteral("@"));
    stampaIn(27, kRigaRipetizioni, f.lblRipetizioniQuante.Caption());
}

void stampaAllenamento(const frmMain& f) {
    // Clears the bold left on by stampaCampi, so the panel title and captions print plain.
    Printer().setFontBold(false);
    // The file name is part of the title string here, whereas stampaGara puts the race name in the
    // values column.
    stampaIn(kColonnaPannello, kRigaTitoloPannello,
             QStringLiteral("ALLENAMENTO :  ") + f.lblTabNomeFile.Caption());
    stampaDidascalie(kAllenamento, kColonnaPannello);
    Printer().setFontBold(true);
    stampaValori(f, kAllenamento, kColonnaValoriPannello);
}

void stampaGara(const frmMain& f) {
    Printer().setFontBold(false);
    stampaIn(kColonnaPannello, kRigaTitoloPannello, QStringLiteral("GARA :  "));
    stampaIn(kColonnaValoriPannello, kRigaTitoloPannello, f.lblGara.Caption());
    stampaDidascalie(kGara, kColonnaPannello);
    Printer().setFontBold(true);
    stampaValori(f, kGara, kColonnaValoriPannello);
}

void stampaNote(frmMain& f) {
    // Both panel helpers leave bold on, so the "Note" caption and the note lines print bold. The
    // caption keeps the body font, and only the lines switch to kCourierNew at size 10.
    stampaIn(kColonnaPannello, kRigaNote, QStringLiteral("Note"));
    Printer().setFontName(kCourierNew.toString());
    Printer().setFontSize(10);
    // Note labels 3 to 10 fill eight rows: lblNoteN(3) goes to kRigaNote (20) and lblNoteN(10) to
    // 20 + 2*7 = 34.
    for (int n = 3; n <= 10; ++n)
        stampaIn(kColonnaNote, kRigaNote + 2 * (n - 3), f.lblNoteN(n).Caption());
}

void stampaContatori(const frmMain& f) {
    // Restores the font name, size and plain weight changed by stampaNote and the panels.
    Printer().setFontName(kTimes.toString());
    Printer().setFontSize(11);
    Printer().setFontBold(false);
    stampaDidascalie(kContatori, kColonnaCampi);
    stampaValori(f, kContatori, kColonnaValoriContatori);
}

} // namespace

void frmMain::mnuFilePrint_Click() {
    ChiudiEditoreAperto();
    stampaDa(mnuFilePrint, [this] {
        impostaStampaComune(vb::PRORPortrait, QStringLiteral("giorno"));
        Printer().Line(3, 1, 94, 48, Stampante::TipoLinea::Riquadro);
        // The date goes on row 2, above the first field row, 4.
        stampaIn(40, 2, dataBreve(Module1::DataCorrente));
        stampaCampi(*this);
        // The race panel covers the training panel on a race day.
        if (pctCalGara.Visible())
            stampaGara(*this);
        else
            stampaAllenamento(*this);
        // The notes come after the panel, so they inherit its bold state and print below its last
        // row.
        stampaNote(*this);
        stampaContatori(*this);
        // Ends the document, so every block must be printed before this call.
        Printer().EndDoc();
    });
}

void frmMain::collegaStampa() {
    mnuFilePrint.Click.connetti([this] { mnuFilePrint_Click(); });
}
