#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

class QPainter;
class QRectF;

// Printer settings, by the numbers the program passes around.
namespace vb {
constexpr int Characters = 4; // scale mode: character cells

constexpr int PRORPortrait = 1;
constexpr int PRORLandscape = 2;

constexpr int PRPSA4 = 9;

constexpr int PRPQDraft = -1;
constexpr int PRPQLow = -2;
constexpr int PRPQMedium = -3;
constexpr int PRPQHigh = -4;

// A character cell is 120 twips wide and 240 twips high: 12 columns and 6
// rows to the inch.
constexpr double kTwipsPerColonna = 120.0;
constexpr double kTwipsPerRiga = 240.0;
} // namespace vb

// The font of a printed text as the printer held it when the text was printed.
struct CarattereStampa {
    QString nome;
    double dimensione = 0; // points
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;

    bool operator==(const CarattereStampa&) const = default;
};

// A picture that draws itself, like a metafile: at any size and resolution it
// is drawn again into the rectangle it is given, so it stays sharp on paper.
struct Figura {
    QSizeF dimensione; // its own size: pixels on the screen, 96 to the inch
    std::function<void(QPainter&, const QRectF&)> disegna;
};

// One thing drawn on a page. Positions are character cells counted from the
// top left of the printable area; they may be fractional, and an item placed
// outside the area is kept (the paper simply does not show it).
struct VoceStampa {
    enum class Tipo { Testo, Linea, Rettangolo, Immagine, Figura };

    Tipo tipo = Tipo::Testo;
    double x = 0; // text, picture: top left; line: first point; rectangle: one corner
    double y = 0;
    double x2 = 0; // line: second point; rectangle: opposite corner; pictures: bottom right
    double y2 = 0;
    QString testo;
    CarattereStampa carattere; // texts only
    QImage immagine;           // pictures only
    Figura figura;             // drawn pictures only
};

struct PaginaStampa {
    int orientamento = vb::PRORPortrait;
    std::vector<VoceStampa> voci;

    // The first text item that reads exactly "testo", or null.
    const VoceStampa* trovaTesto(const QString& testo) const {
        const auto it = std::find_if(voci.begin(), voci.end(), [&](const VoceStampa& v) {
            return v.tipo == VoceStampa::Tipo::Testo && v.testo == testo;
        });
        return it == voci.end() ? nullptr : &*it;
    }
};

// What one printout hands to the printer when it ends its document.
struct DocumentoStampa {
    // What the printout is, in a word without blanks ("giorno", "grafico"):
    // it names the file where a printout is saved instead of printed.
    QString nome = QStringLiteral("stampa");
    int carta = vb::PRPSA4;
    int qualita = 0; // 0: the printer's own setting
    std::vector<PaginaStampa> pagine;
};
