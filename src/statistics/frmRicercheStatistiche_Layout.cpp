/*
 * Lays out the period search window from fixed twip positions and a few helper styles. Each frame,
 * button, date box, criterion label, list and totals label gets its place, colour and font, and
 * many controls start hidden. disponi is the only member defined here. It sets the woven
 * background first, then the frames, the period row, the twelve field rows from campi(), the two
 * overlapping result lists, the totals block and the yellow command row.
 */
#include "statistics/frmRicercheStatistiche.h"

#include "platform_widgets/Allineamento.h"
#include "statistics/AspettoStatistiche.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

// Positions in twips within the client area.
namespace {

constexpr int kLarghezzaRicerche = 11550;
constexpr int kAltezzaRicerche = 8085;
constexpr int kXCampi = 120;
constexpr int kLarghezzaCampi = 1215;
constexpr int kAltezzaCampi = 255;
// The Periodo button sits at 480, one step above the first field. The twelve fields run from 960
// to 960 + 11 × 480 = 6240, so the last row ends at 6495, above the totals frames at 6960.
constexpr int kTopPrimoCampo = 960;
constexpr int kPassoCampi = 480;
constexpr int kXCriteri = 1800;
constexpr int kLarghezzaCriteri = 3495;
constexpr int kAltezzaCriteri = 235;
constexpr int kTopPeriodo = 510;
constexpr int kTopTotali = 6960;
constexpr int kTopTotaliKm = 7205;
// Command buttons start 120 below their frames' top: a 285-high button at 7680 ends at 7965,
// inside a 495-high frame that ends at 8055.
constexpr int kTopComandi = 7680;
constexpr int kTopCornici = 7560;

const QColor kVerdeRicerche(192, 255, 192);
const QColor kGialloRicerche(255, 255, 0);
const QColor kCianoRicerche(192, 255, 255);
const QColor kGrigioCornici(128, 128, 128);
const QColor kArgentoCornici(192, 192, 192);
const QString kCourierRicerche = QStringLiteral("Courier");
const QString kCourierNewRicerche = QStringLiteral("Courier New");
const QString kCarattereRicerche = QStringLiteral("MS Sans Serif");
const QString kMezzaLinea = QStringLiteral("     -     -");

// The light cyan of the window under a fine green and grey weave.
QPixmap sfondoRicerche() {
    // A 48-pixel tile that the window brush repeats; the fixed seed and the linear congruential
    // step give the same weave on every start.
    constexpr int kLato = 48;
    QPixmap trama(kLato, kLato);
    trama.fill(kCianoRicerche);
    QPainter p(&trama);
    uint32_t seme = 12345;
    for (int y = 0; y < kLato; ++y)
        for (int x = 0; x < kLato; ++x) {
            seme = seme * 1103515245u + 12345u;
            // Roughly one pixel in seven turns dark green and one in seven grey. Of the rest,
            // those where x + y is divisible by 4 turn pale green, and the others keep the cyan
            // fill.
            const int scelta = static_cast<int>((seme >> 16) % 7);
            if (scelta == 0)
                p.setPen(QColor(150, 200, 150));
            else if (scelta == 1)
                p.setPen(QColor(176, 188, 176));
            else if ((x + y) % 4 == 0)
                p.setPen(QColor(170, 225, 200));
            else
                continue;
            p.drawPoint(x, y);
        }
    return trama;
}

// Gives a label its own fill colour, back style 1, so it stands out from the woven window
// background.
void etichettaColorata(Label& l, const QColor& sfondo) {
    l.setBackStyle(1);
    l.setBackColor(sfondo);
}

void cornice(Shape& s, int left, int top, int width, int height) {
    s.Move(left, top, width, height);
    s.setBorderColor(kGrigioCornici);
    s.setFillColor(kArgentoCornici);
    s.setFillStyle(0);
}

void pulsanteVerde(CommandButton& b, const QString& testo, int top) {
    b.setCaption(testo);
    b.Move(kXCampi, top, kLarghezzaCampi, kAltezzaCampi);
    b.setBackColor(kVerdeRicerche);
    b.setFont(kCarattereRicerche, 8.25, true);
    b.adattaCaption();
    b.setManina();
}

void pulsanteGiallo(CommandButton& b, const QString& testo, int left) {
    b.setCaption(testo);
    b.Move(left, kTopComandi, 1515, 285);
    b.setBackColor(kGialloRicerche);
    b.setManina();
}

// Period box on the date row at 510, starting hidden. Day and month boxes are 195 wide, centred,
// with at most 2 characters; year boxes are 420 wide with at most 4.
void casellaData(TextBox& t, int left, int width, int caratteri, bool centrata) {
    t.Move(left, kTopPeriodo, width, 195);
    t.setBackColor(kVerdeRicerche);
    t.setBorderStyle(0);
    t.setFont(QStringLiteral("Arial Narrow"), 8.25);
    t.setMaxLength(caratteri);
    if (centrata) t.setAlignment(vb::AllineaCentro);
    t.setVisible(false);
    t.setManina();
}

void titoloBlu(Label& l, const QString& testo, int left, int top, int width) {
    l.setCaption(testo);
    l.Move(left, top, width, 255);
    l.setForeColor(statistiche::kBluStatistiche);
    l.setFont(kCarattereRicerche, 9.75, true);
    l.setVisible(false);
}

void totale(Label& l, const QString& testo, int left, int top) {
    l.setCaption(testo);
    l.Move(left, top, 1095, 255);
    etichettaColorata(l, kCianoRicerche);
    l.setForeColor(statistiche::kBluStatistiche);
    l.setFont(kCarattereRicerche, 8.25, true);
    l.setVisible(false);
}

void valoreTotale(Label& l, int left, int top) {
    l.Move(left, top, 1335, 255);
    etichettaColorata(l, kVerdeRicerche);
    l.setForeColor(statistiche::kBluStatistiche);
    l.setFont(kCourierNewRicerche, 9, true);
    l.setVisible(false);
}

} // namespace

void frmRicercheStatistiche::disponi() {
    setClientSize(kLarghezzaRicerche, kAltezzaRicerche);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setCaption(QStringLiteral("Ricerche Statistiche"));
    setCentrataSulloSchermo(true);
    QPalette tavolozza = palette();
    // The pixmap brush is tiled over the window; autoFillBackground makes the widget paint the
    // palette's Window role behind its controls.
    tavolozza.setBrush(QPalette::Window, QBrush(sfondoRicerche()));
    setPalette(tavolozza);
    setAutoFillBackground(true);

    cornice(shpAvvia, 4080, kTopCornici, 1755, 495);
    cornice(shpGrafico, 6000, kTopCornici, 1755, 495);
    cornice(shpStampa, 7850, kTopCornici, 1755, 495);
    cornice(shpEsci, 9660, kTopCornici, 1755, 495);
    cornice(shp3, 120, kTopCornici, 1875, 495);
    cornice(shp1, 2160, kTopCornici, 1755, 495);
    cornice(shp5, 120, kTopTotali, 1875, 495);
    cornice(shp2, 2160, kTopTotali, 1755, 495);
    cornice(shp4, 4080, kTopTotali, 1755, 495);
    cornice(shp6, 6000, kTopTotali, 1755, 495);
    cornice(shp7, 7800, kTopTotali, 1755, 495);
    cornice(shp8, 9660, kTopTotali, 1755, 495);

    pulsanteVerde(cmdPeriodo, QStringLiteral("Periodo"), 480);
    lblDalTit.setCaption(QStringLiteral("Dal"));
    lblDalTit.Move(1800, 510, 300, 195);
    lblAlTit.setCaption(QStringLiteral("Al"));
    lblAlTit.Move(3720, 510, 180, 195);
    for (Label* l : {&lblDalTit, &lblAlTit}) {
        l->setFont(kCarattereRicerche, 8.25, true);
        l->setVisible(false);
    }
    // Each date strip spans the three boxes laid over it. The start strip covers 2220 to 3435 and
    // holds boxes at 2280, 2600 and 2960, the last ending at 3380. The end strip covers 4080 to
    // 5295, with its boxes ending at 5240.
    lblDataInizio.Move(2220, 480, 1215, 235);
    lblDataFine.Move(4080, 480, 1215, 240);
    for (Label* l : {&lblDataInizio, &lblDataFine}) {
        l->setCaption(kMezzaLinea);
        etichettaColorata(*l, kVerdeRicerche);
        l->setVisible(false);
    }
    casellaData(txtGiornoInizio, 2280, 195, 2, true);
    casellaData(txtMeseInizio, 2600, 195, 2, true);
    casellaData(txtAnnoInizio, 2960, 420, 4, false);
    casellaData(txtGiornoFine, 4140, 195, 2, true);
    casellaData(txtMeseFine, 4460, 195, 2, true);
    casellaData(txtAnnoFine, 4820, 420, 4, false);

    int top = kTopPrimoCampo;
    // campi() gives the fields top to bottom, so each button and its criterion label share a row.
    // Buttons span 120 to 1335 and the hidden criterion labels start at 1800.
    for (const CampoRicerca& c : campi()) {
        pulsanteVerde(*c.pulsante, Module1::TitoloDelCampo(c.campo), top);
        c.criterio->Move(kXCriteri, top, kLarghezzaCriteri, kAltezzaCriteri);
        etichettaColorata(*c.criterio, kVerdeRicerche);
        c.criterio->setVisible(false);
        top += kPassoCampi;
    }

    titoloBlu(lblTitoliSta, QString(), 6000, 240, 3615);
    lstStatistiche.Move(6000, 480, 3615, 6075);
    lstStatistiche.setBackColor(Qt::white);
    lstStatistiche.setCarattereFisso(9.75);
    lstStatistiche.setManina();
    // titoloBlu sets 9.75 point; the loop below must come after it to bring both average headings
    // down to 8.25.
    titoloBlu(lblTitoliMedie, QStringLiteral("      Km             Tempi          Media Km    "),
              6000, 270, 3495);
    titoloBlu(lblTitoliMedie2, QStringLiteral("  gg  mm  aaaa"), 9780, 260, 1695);
    for (Label* l : {&lblTitoliMedie, &lblTitoliMedie2})
        l->setFont(kCarattereRicerche, 8.25, true);
    // lstMedie takes the same top-left corner as lstStatistiche but reaches 5415 wide, to 11415,
    // and starts hidden.
    lstMedie.Move(6000, 480, 5415, 6075);
    lstMedie.setBackColor(kVerdeRicerche);
    lstMedie.setCarattereFisso(9.75);
    lstMedie.setVisible(false);

    lblTotale.setCaption(QStringLiteral("TOTALI"));
    lblTotale.Move(6000, 6720, 5420, 255);
    etichettaColorata(lblTotale, kCianoRicerche);
    lblTotale.setForeColor(statistiche::kBluStatistiche);
    lblTotale.setFont(kCarattereRicerche, 8.25, true);
    lblTotale.setVisible(false);
    totale(lblTotNum, QStringLiteral(" Corse"), 6000, kTopTotali);
    totale(lblTotTempi, QStringLiteral(" Tempi"), 8995, kTopTotali);
    totale(lblTotKm, QStringLiteral(" Km"), 6000, kTopTotaliKm);
    totale(lblTotMedia, QStringLiteral(" Media"), 8995, kTopTotaliKm);
    valoreTotale(lblTcorse, 7080, kTopTotali);
    valoreTotale(lblTtempi, 10080, kTopTotali);
    valoreTotale(lblTkm, 7080, kTopTotaliKm);
    valoreTotale(lblTmedia, 10080, kTopTotaliKm);
    // Fills the gap on both totals rows between the left values, which end at 7080 + 1335 = 8415,
    // and the right captions that start at 8995. At 495 high it spans the rows at 6960 and 7205.
    lblBucoTot.Move(8400, kTopTotali, 615, 495);
    etichettaColorata(lblBucoTot, kCianoRicerche);
    lblBucoTot.setVisible(false);

    // Avvia, Grafico and Stampa sit 120 in from their frames, for example Avvia at 4200 inside
    // shpAvvia at 4080.
    pulsanteGiallo(cmdAvvia, QStringLiteral("Avvia"), 4200);
    pulsanteGiallo(cmGrafico, QStringLiteral("Grafico"), 6120);
    pulsanteGiallo(cmdStampa, QStringLiteral("Stampa"), 7970);
    pulsanteGiallo(cmdEsci, QStringLiteral("Esci"), 9770);
}
