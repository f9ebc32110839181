/*
 * Lays out the main window in code, in twips: the caption and client size, a header with file
 * name, date and hidden day and month spinners, four counters, the day card, the split list, the
 * notes and the training panel on the right. The card helpers all place their controls on the row
 * grid from riga, so a field's caption, value label, spinners and editor share one y. Spinners,
 * text boxes and lists start hidden, for the field editors to show. disponiControlli ends by
 * seeding the value labels from the spinners, then places the race panel and the day's run;
 * costruisciMenu fills the File and Options menus.
 */
#include "mainwindow/frmMain.h"

#include "data/TestiMisure.h"
#include "mainwindow/AspettoScheda.h"
#include "platform/Puntatore.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// Positions in twips within the client area. The card is a column of rows:
// caption, value label, then the field's spinners to the right.
namespace {

// Client area of the window, 13000 by 8300 twips, which disponiControlli sets.
constexpr int kLarghezzaMain = 13000;
constexpr int kAltezzaMain = 8300;

constexpr int kXDidascalia = 180;
constexpr int kXValore = 2100;
constexpr int kLarghezzaValore = 2775;
constexpr int kAltezzaRiga = 255;
// Spinners of a row start at x 4920 and step 270 apart, leaving 15 twips between 255-wide buttons;
// the fourth (posizione 3) sits at 4920 + 3 * 270 = 5730.
constexpr int kXSpinner = 4920;
constexpr int kLarghezzaSpinner = 255;
constexpr int kPassoSpinner = 270;
constexpr int kYPrimaRiga = 960;
constexpr int kPassoRiga = 405;

// Top of card row n: row 0 is at 960, row 9 at 960 + 9 * 405 = 4605, row 16 at 7440.
constexpr int riga(int n) {
    return kYPrimaRiga + n * kPassoRiga;
}

// The window's own font, bold or not, at the given size.
void carattere(Controllo& c, double punti, bool grassetto) {
    // Starts from the widget's current font, so only the size and weight change, not the family.
    QFont font = c.widget()->font();
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    c.widget()->setFont(font);
}
const QColor kGrigioLista(224, 224, 224);
const QString kCourier = QStringLiteral("Courier");

void didascalia(Label& l, const QString& testo, int n) {
    l.setCaption(testo);
    // The caption stops 60 twips short of the value column, so it is 2100 - 180 - 60 = 1860 wide.
    l.Move(kXDidascalia, riga(n), kXValore - kXDidascalia - 60, kAltezzaRiga);
    carattere(l, 9, true);
}

// The defaults span the whole value column; rows 15 and 16 pass their own x and width for each
// piece.
void valore(Label& l, int n, int x = kXValore, int larghezza = kLarghezzaValore) {
    l.Move(x, riga(n), larghezza, kAltezzaRiga);
    // Back style 1 lets the white back colour show, so the value boxes stand out on the card.
    l.setBackStyle(1);
    l.setBackColor(Qt::white);
    l.setForeColor(principale::kBluValori);
    // Every value label gets the custom pointer; disponiControlli resets it to the default for the
    // two computed results.
    l.setMousePointer(vb::PuntatorePersonalizzato);
}

void spinner(UpDown& s, int n, int posizione) {
    // The 375-tall spinner starts 60 above the 255-tall row, so it overhangs the row by 60 at the
    // top and at the bottom.
    s.Move(kXSpinner + posizione * kPassoSpinner, riga(n) - 60, kLarghezzaSpinner, 375);
    // Hidden until the field's editor shows it.
    s.setVisible(false);
}

// The text box covers its value label; the list opens under it, or above it
// for the fields near the bottom of the card.
void listaPrelievo(TextBox& t, ListBox& l, int n, bool sopra) {
    // The same rectangle as the value label, so the editor opens in place of it.
    t.Move(kXValore, riga(n), kLarghezzaValore, kAltezzaRiga);
    t.setFont(kCourier, 9.75);
    t.setMaxLength(22);
    t.setVisible(false);
    // A list below starts 240 under the row top; a list above ends 150 over it. Row 11 opening
    // above gives a top of 5415 - 150 - 2370 = 2895; row 12 opening below would reach 5820 + 240 +
    // 2370 = 8430, past the 8300 client height.
    const int top = sopra ? riga(n) - 150 - 2370 : riga(n) + 240;
    l.Move(kXValore, top, 3015, 2370);
    l.setBackColor(kGrigioLista);
    l.setCarattereFisso(9.75);
    l.setVisible(false);
    // Raised so that the open list is drawn over the card rows it covers.
    l.widget()->raise();
}

void voceSuPannello(Label& didascalia, const QString& testo, Label& valore, int n) {
    constexpr int kX = 9900;
    // Panel rows start at y 1760 and step 420; the value sits 20 twips right of the 1300-wide
    // caption.
    const int y = 1760 + n * 420;
    didascalia.setCaption(testo);
    didascalia.Move(kX, y, 1300, kAltezzaRiga);
    carattere(didascalia, 9, true);
    didascalia.setForeColor(QColor(128, 0, 0));
    valore.Move(kX + 1320, y, 1760, kAltezzaRiga);
    valore.setForeColor(principale::kBluValori);
}

} // namespace

void frmMain::disponiControlli() {
    setCaption(QStringLiteral("Vorlendario"));
    setClientSize(kLarghezzaMain, kAltezzaMain);

    lblNomeFile.Move(180, 90, 3000, 300);
    carattere(lblNomeFile, 11, true);
    lblData.Move(3300, 90, 5400, 300);
    carattere(lblData, 11, true);
    lblData.setForeColor(principale::kBluValori);
    upGiorno.Move(8760, 45, kLarghezzaSpinner, 375);
    upMese.Move(9060, 45, kLarghezzaSpinner, 375);
    upGiorno.setToolTipText(QStringLiteral("Giorno"));
    upMese.setToolTipText(QStringLiteral("Mese"));
    upGiorno.setVisible(false);
    upMese.setVisible(false);

    // Each counter's number sits 1530 right of its caption (the 1500-wide caption plus 30); the
    // counters start 2700 apart.
    const struct {
        Label& didascalia;
        const char* testo;
        Label& numero;
        int x;
    } contatori[] = {{lblGiornoAnno, "Giorno n.", lblNumGiornoAnno, 180},
                     {lblKMPercorsi, "Km percorsi", lblNumKMPercorsi, 2700},
                     {lblGiorniCorseAnno, "Giorni di corsa", lblNumGiorniCorseAnno, 5400},
                     {lblGare, "Gare", lblNumGare, 8100}};
    for (const auto& c : contatori) {
        c.didascalia.setCaption(QString::fromUtf8(c.testo));
        c.didascalia.Move(c.x, 510, 1500, kAltezzaRiga);
        c.numero.Move(c.x + 1530, 510, 900, kAltezzaRiga);
        carattere(c.numero, 9, true);
        c.numero.setForeColor(principale::kBluValori);
    }

    // The card picture box runs from (60, 840) at 9720 by 7380, so it ends at y 8220, inside the
    // 8300 client height.
    pctGiornoAnno.Move(60, 840, 9720, 7380);

    didascalia(lblPercorso, QStringLiteral("Percorso"), 0);
    didascalia(lblLunghezza, QStringLiteral("Lunghezza"), 1);
    didascalia(lblKm, QStringLiteral("Km"), 2);
    didascalia(lblModo, QStringLiteral("Andatura"), 3);
    didascalia(lblFondo, QStringLiteral("Terreno"), 4);
    didascalia(lblTipo, QStringLiteral("Tipo"), 5);
    didascalia(lblOraInizio, QStringLiteral("Ora inizio"), 6);
    didascalia(lblOraFine, QStringLiteral("Ora fine"), 7);
    didascalia(lblDidascaliaTempoImpiegato, QStringLiteral("Tempo impiegato"), 8);
    didascalia(lblMediaKM, QStringLiteral("Media Km"), 9);
    didascalia(lblStagione, QStringLiteral("Stagione"), 10);
    didascalia(lblTempoAtm, QStringLiteral("Meteo"), 11);
    didascalia(lblTemperatura, QStringLiteral("Temperatura"), 12);
    didascalia(lblCorridori, QStringLiteral("Corridori"), 13);
    didascalia(lblPeso, QStringLiteral("Peso"), 14);
    didascalia(lblRipetizioni, QStringLiteral("Ripetizioni"), 15);
    didascalia(lblTempoKm, QStringLiteral("Tempo Km"), 16);

    valore(lblImmisPercorso, 0);
    valore(lblImmisLunghezza, 1);
    valore(lblImmisMetri, 2);
    valore(lblImmisModo, 3);
    valore(lblImmisFondo, 4);
    valore(lblImmisTipo, 5);
    valore(lblImmisOraInizio, 6);
    valore(lblImmisOraFine, 7);
    valore(lblOutTempoImpiegato, 8);
    valore(lblOutMediaKM, 9);
    // Computed results have no editor, so they keep the default pointer.
    lblOutTempoImpiegato.setMousePointer(0);
    lblOutMediaKM.setMousePointer(0);
    valore(lblImmisStagione, 10);
    valore(lblImmisTempoAtm, 11);
    valore(lblImmisTemperatura, 12);
    valore(lblImmisCorridori, 13);
    valore(lblImmisPeso, 14);
    // Row 15 holds its pieces from x 2100: the count (555 wide), "x" at 2685, the distance at 2895
    // (780 wide), "@" at 3705 and the time at 3975 (900 wide).
    valore(lblRipetizioniVolte, 15, kXValore, 555);
    lblRipetizioniX.setCaption(QStringLiteral("x"));
    lblRipetizioniX.Move(kXValore + 585, riga(15), 180, kAltezzaRiga);
    lblRipetizioniX.setAlignment(vb::AllineaCentro);
    valore(lblRipetizioniDistanza, 15, kXValore + 795, 780);
    lblRipetizioniChiocciola.setCaption(QStringLiteral("@"));
    lblRipetizioniChiocciola.Move(kXValore + 1605, riga(15), 240, kAltezzaRiga);
    lblRipetizioniChiocciola.setAlignment(vb::AllineaCentro);
    valore(lblRipetizioniQuante, 15, kXValore + 1875, 900);
    valore(lblImmisTempoKM, 16, kXValore, 555);
    valore(lblImmisTempoMinuti, 16, kXValore + 615, 1200);

    // Only these eight text fields get a pick list; weather and temperature, in rows 11 and 12,
    // open theirs upward.
    listaPrelievo(txtPercorso, lstPercorso, 0, false);
    listaPrelievo(txtLunghezza, lstLunghezza, 1, false);
    listaPrelievo(txtModo, lstModo, 3, false);
    listaPrelievo(txtFondo, lstFondo, 4, false);
    listaPrelievo(txtTipo, lstTipo, 5, false);
    listaPrelievo(txtStagione, lstStagione, 10, false);
    listaPrelievo(txtTempoAtm, lstTempoAtm, 11, true);
    listaPrelievo(txtTemperatura, lstTemperatura, 12, true);

    spinner(upKM, 2, 0);
    spinner(upMetri, 2, 1);
    spinner(upMetro, 2, 2);
    spinner(upOraInizio, 6, 0);
    spinner(upMinutiInizio, 6, 1);
    spinner(upSecondiInizio, 6, 2);
    spinner(upOraFine, 7, 0);
    spinner(upMinutiFine, 7, 1);
    spinner(upSecondiFine, 7, 2);
    spinner(upCorridori, 13, 0);
    spinner(upPeso, 14, 0);
    spinner(upRipetizioni, 15, 0);
    spinner(upRipetizioniDistanza, 15, 1);
    spinner(upRipetizioniQuante, 15, 2);
    spinner(upRipetizioniTempi, 15, 3);
    spinner(upTempoKM, 16, 0);
    spinner(upTempoOre, 16, 1);
    spinner(upTempoMinuti, 16, 2);
    spinner(upTempoSecondi, 16, 3);
    cmdListaKM.setCaption(QStringLiteral("+"));
    cmdListaKM.setToolTipText(QStringLiteral("Immetti nella lista"));
    // The "+" button sits after the four spinners of row 16, at x 4920 + 4 * 270 + 60 = 6060 and
    // 30 twips above the row top.
    cmdListaKM.Move(kXSpinner + 4 * kPassoSpinner + 60, riga(16) - 30, 375, 315);
    cmdListaKM.setMousePointer(vb::PuntatorePersonalizzato);
    cmdListaKM.setVisible(false);

    // The split list fills the right of the card from row 0 down to y 3720, above the notes
    // caption at row 8 (y 4200).
    lstListaKM.Move(5850, kYPrimaRiga, 3840, 2760);
    lstListaKM.setCarattereFisso(9.75);
    lstListaKM.setVisible(false);

    lblNote.setCaption(QStringLiteral("Note"));
    lblNote.Move(5850, riga(8), 3840, kAltezzaRiga);
    carattere(lblNote, 9, true);
    // Eight note lines, indices 3 to 10 of lblNoteN and txtNoteN, start at row 9 (y 4605) and step
    // 315, so the last sits at 4605 + 7 * 315 = 6810. Each label shares one rectangle with its
    // 32-character text box.
    for (int k = 0; k < 8; ++k) {
        const int y = riga(9) + k * 315;
        lblNoteN(k + 3).Move(5850, y, 3840, kAltezzaRiga);
        lblNoteN(k + 3).setFont(kCourier, 9.75);
        lblNoteN(k + 3).setBackStyle(1);
        lblNoteN(k + 3).setBackColor(Qt::white);
        lblNoteN(k + 3).setMousePointer(vb::PuntatorePersonalizzato);
        txtNoteN(k + 3).Move(5850, y, 3840, kAltezzaRiga);
        txtNoteN(k + 3).setFont(kCourier, 9.75);
        txtNoteN(k + 3).setMaxLength(32);
        txtNoteN(k + 3).setVisible(false);
    }
    // Raised once more after everything else on the card is placed, so an open pick list stays
    // above every other control.
    for (ListBox* l : {&lstPercorso, &lstLunghezza, &lstModo, &lstFondo, &lstTipo, &lstStagione,
                       &lstTempoAtm, &lstTemperatura})
        l->widget()->raise();

    // Right-hand panel: the heading at y 960, the file name at 1290, then six caption and value
    // rows from voceSuPannello.
    pctTabAllenamenti.setCaption(QStringLiteral("Allenamenti :"));
    pctTabAllenamenti.Move(9900, 960, 3000, kAltezzaRiga);
    carattere(pctTabAllenamenti, 9, true);
    pctTabAllenamenti.setForeColor(QColor(128, 0, 0));
    lblTabNomeFile.Move(9900, 1290, 3000, kAltezzaRiga);
    lblTabNomeFile.setForeColor(principale::kBluValori);
    voceSuPannello(pctTabKm, QStringLiteral("Km"), lblKmTab, 0);
    voceSuPannello(pctTabTempo, QStringLiteral("Tempo"), lblTempoTab, 1);
    voceSuPannello(pctTabMedia, QStringLiteral("Media Km"), lblMediaTab, 2);
    voceSuPannello(pctTabAndatura, QStringLiteral("Andatura"), lblAndaturaTab, 3);
    voceSuPannello(pctTabTerreno, QStringLiteral("Terreno"), lblFondoTab, 4);
    voceSuPannello(pctTabRipetizioni, QStringLiteral("Ripetizioni"), lblRipetizioniTab, 5);
    NessunaTabella();
    lblTimerTab.setCaption(QStringLiteral("0"));
    lblTimerTab.setVisible(false);

    // Initial captions of the value labels, as the spinners hold them, in
    // the forms that the spinners' changes write.
    lblImmisMetri.setCaption(TestoDistanza(upKM.Value(), upMetri.Value() + upMetro.Value()));
    lblImmisOraInizio.setCaption(TestoOreMinutiSecondi(upOraInizio.Value(), upMinutiInizio.Value(),
                                                       upSecondiInizio.Value()));
    lblImmisOraFine.setCaption(
        TestoOreMinutiSecondi(upOraFine.Value(), upMinutiFine.Value(), upSecondiFine.Value()));
    lblOutTempoImpiegato.setCaption(TestoOreMinutiSecondi(0, 0, 0));
    lblOutMediaKM.setCaption(TestoMinutiSecondi(0, 0));
    lblImmisCorridori.setCaption(QString::number(upCorridori.Value()));
    lblImmisPeso.setCaption(QString::number(upPeso.Value()));
    lblRipetizioniVolte.setCaption(QString::number(upRipetizioni.Value()));
    lblRipetizioniQuante.setCaption(
        TestoMinutiSecondi(upRipetizioniQuante.Value(), upRipetizioniTempi.Value()));
    lblRipetizioniDistanza.setCaption(QString::number(upRipetizioniDistanza.Value()));
    lblImmisTempoKM.setCaption(TestoKmParziale(upTempoKM.Value()));
    lblImmisTempoMinuti.setCaption(
        TestoTempoParziale(upTempoOre.Value(), upTempoMinuti.Value(), upTempoSecondi.Value()));
    disponiPannelloGara();
    disponiCorsaDelGiorno();
}

// Entries are appended in the listed order, separators included; the command menu comes after
// Options.
void frmMain::costruisciMenu() {
    barraMenu.aggiungi(mnuFile);
    for (Menu* voce : {&mnuFileOpen, &mnuFileNuovo, &mnuFileBar0, &mnuFileSave, &mnuFileSaveAs,
                       &mnuFileBar2, &mnuFilePrint, &mnuFileBar3, &mnuFileBar4, &mnuFileExit})
        mnuFile.aggiungi(*voce);
    barraMenu.aggiungi(mnuOpzioni);
    for (Menu* voce : {&mnuNote, &mnuAzzeraGiorno, &mnuListaPrecedente, &mnuListaIniziale})
        mnuOpzioni.aggiungi(*voce);
    aggiungiMenuComandi();
}
