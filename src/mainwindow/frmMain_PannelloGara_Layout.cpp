#include "mainwindow/frmMain.h"

#include "mainwindow/AspettoScheda.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

// The race panel covers the training panel's column, hidden until a race day.
namespace {

constexpr int kX = 9900;
constexpr int kDestra = 12980;
constexpr int kAltezzaVoce = 255;
constexpr int kYPrimaVoce = 1760;
constexpr int kPassoVoce = 420;
constexpr int kSpazioDopoDidascalia = 60;

// Room, in pixels, between a caption's words and the edges of its dark box.
constexpr int kMargineOrizzontale = 5;
constexpr int kMargineVerticale = 2;

// A red light enough to read on the dark ground (contrast above 4.5 to 1).
const QColor kRossoDidascalia(255, 90, 90);
const QColor kFondoScuro(32, 32, 32);

QFont fontDidascalia(const QWidget& w) {
    QFont font = w.font();
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

// The caption stands as red words on a dark ground, like a small picture,
// the words kept clear of the edges.
void didascalia(Label& l, const QString& testo, int x, int y, int larghezza, int altezza) {
    l.setCaption(testo);
    l.Move(x, y, larghezza, altezza);
    l.widget()->setFont(fontDidascalia(*l.widget()));
    l.widget()->setContentsMargins(kMargineOrizzontale, kMargineVerticale, kMargineOrizzontale,
                                   kMargineVerticale);
    l.setBackStyle(1);
    l.setBackColor(kFondoScuro);
    l.setForeColor(kRossoDidascalia);
    l.setVisible(false);
}

void valoreGara(Label& l, int x, int y, int larghezza) {
    l.Move(x, y, larghezza, kAltezzaVoce);
    l.setForeColor(principale::kBluValori);
    l.setVisible(false);
}

// A box, in twips, that holds the text in the captions' font with its margins.
int twipsPerTesto(const QFontMetrics& metrica, const QString& testo) {
    return (metrica.horizontalAdvance(testo) + 2 * kMargineOrizzontale + 1) * vb::kTwipsPerPixel;
}

} // namespace

void frmMain::disponiPannelloGara() {
    const struct {
        Label& didascalia;
        const char* testo;
        Label& valore;
    } voci[] = {{pctCalLocalita, "Località", lblLocalita},
                {pctCalPartecipanti, "Partecipanti", lblPartecipanti},
                {pctCalTempoImpiegato, "Tempo Impiegato", lblTempoImpiegato},
                {pctCalLunghezza, "Lunghezza", lblLunghezzaGara},
                {pctCalRisultato, "Risultato", lblRisultato},
                {pctCalCategoria, "Categoria", lblCategoria},
                {pctCalRisCategoria, "Risultato", lblRisultatoCat}};

    // The boxes take the size of their longest words, whatever the screen's fonts.
    const QFontMetrics metrica(fontDidascalia(*pctCalGara.widget()));
    const int altezza = (metrica.height() + 2 * kMargineVerticale) * vb::kTwipsPerPixel;
    int larghezza = 0;
    for (const auto& v : voci)
        larghezza = std::max(larghezza, twipsPerTesto(metrica, QString::fromUtf8(v.testo)));
    // The values stand level with the middle of their captions.
    const int scostamentoValore = (altezza - kAltezzaVoce) / 2;

    const QString gara = QStringLiteral("Gara :");
    didascalia(pctCalGara, gara, kX, 960, twipsPerTesto(metrica, gara), altezza);
    valoreGara(lblGara, kX, 960 + altezza + 60, kDestra - kX);

    const int xValore = kX + larghezza + kSpazioDopoDidascalia;
    int y = kYPrimaVoce;
    for (const auto& v : voci) {
        didascalia(v.didascalia, QString::fromUtf8(v.testo), kX, y, larghezza, altezza);
        valoreGara(v.valore, xValore, y + scostamentoValore, kDestra - xValore);
        y += kPassoVoce;
    }
}
