/*
 * Places the race panel's labels in twips: the Gara caption with its value on a full-width line
 * below it, then seven caption and value pairs down one column. Every label is left hidden.
 */
#include "mainwindow/frmMain.h"

#include "mainwindow/ColoriScheda.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// The race panel covers the training panel's column, hidden until a race day.
namespace {

constexpr int kX = 9900;
constexpr int kDestra = 12980;
constexpr int kLarghezzaDidascalia = 1800;
// Values start past the caption and a 60-twip gap: 9900 + 1800 + 60 = 11760, which leaves 12980 -
// 11760 = 1220 twips of width.
constexpr int kXValoreGara = kX + kLarghezzaDidascalia + 60;
constexpr int kLarghezzaValoreGara = kDestra - kXValoreGara;
constexpr int kAltezzaVoce = 255;
constexpr int kYPrimaVoce = 1760;
// Rows fall 420 twips apart, so the seventh caption sits at 1760 + 6 × 420 = 4280.
constexpr int kPassoVoce = 420;

const QColor kRosso(255, 0, 0);
const QColor kFondoScuro(32, 32, 32);

// The caption stands as red words on a dark ground, like a small picture.
void didascalia(Label& l, const QString& testo, int x, int y, int larghezza) {
    l.setCaption(testo);
    l.Move(x, y, larghezza, kAltezzaVoce);
    QFont font = l.widget()->font();
    font.setPointSizeF(9);
    font.setBold(true);
    l.widget()->setFont(font);
    l.setBackStyle(1);
    l.setBackColor(kFondoScuro);
    l.setForeColor(kRosso);
    l.setVisible(false);
}

void valoreGara(Label& l, int x, int y, int larghezza) {
    l.Move(x, y, larghezza, kAltezzaVoce);
    l.setForeColor(kBluValori);
    l.setVisible(false);
}

} // namespace

void frmMain::disponiPannelloGara() {
    didascalia(pctCalGara, QStringLiteral("Gara :"), kX, 960, 900);
    valoreGara(lblGara, kX, 1290, kDestra - kX);

    // The entries hold references to the members, so the loop styles the form's own labels.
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
    int y = kYPrimaVoce;
    for (const auto& v : voci) {
        // The texts are read as UTF-8, which Località needs.
        didascalia(v.didascalia, QString::fromUtf8(v.testo), kX, y, kLarghezzaDidascalia);
        valoreGara(v.valore, kXValoreGara, y, kLarghezzaValoreGara);
        y += kPassoVoce;
    }
}
