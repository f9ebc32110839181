/*
 * Lays out and paints a bar or line chart from a grid of values. disegnaGrafico registers font
 * substitutes once, saves the painter's state and hands the work to a short-lived PittoreGrafico.
 * That painter draws the frame and title first, then derives the value scale through scalaDi. It
 * then sets the plot rectangle, slot width and label layout in its members, and only after that
 * draws the grid, the bars or lines, the axes and the labels, all of which read those members.
 * testiAsseValori runs the same scalaDi and testoTacca, so its texts match the drawn axis without
 * needing a painter.
 */
#include "platform_widgets/DisegnoGrafico.h"

#include "platform/Regionali.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

void DatiGrafico::ridimensiona(int nuoveRighe, int nuoveColonne) {
    std::vector<double> nuovi(static_cast<std::size_t>(nuoveRighe * nuoveColonne), 0.0);
    // valore(r, c) still indexes with the old column count, so the copy has to finish before
    // colonne changes below; going from 2×3 to 3×2 keeps cells (1..2, 1..2) and leaves row 3 at
    // zero.
    for (int r = 1; r <= std::min(righe, nuoveRighe); ++r)
        for (int c = 1; c <= std::min(colonne, nuoveColonne); ++c)
            nuovi[static_cast<std::size_t>((r - 1) * nuoveColonne + (c - 1))] = valore(r, c);
    valori = std::move(nuovi);
    righe = nuoveRighe;
    colonne = nuoveColonne;
    // The label lists follow the new size: extra labels are dropped and new ones are empty
    // strings.
    etichetteRighe.resize(righe);
    etichetteColonne.resize(colonne);
}

QString minutiSecondi(double minuti) {
    // Rounding happens on the absolute value in whole seconds: 10.05 minutes is 603 seconds, which
    // becomes 603 / 60 = 10 and 603 % 60 = 3, giving "10:03".
    const long long secondi = std::llround(std::fabs(minuti) * 60);
    const QString testo = QString::number(secondi / 60) + u':' +
                          QString::number(secondi % 60).rightJustified(2, u'0');
    // The minus sign is added only when something is left after rounding, so -0.004 minutes (0.24
    // seconds) reads "0:00", not "-0:00".
    return minuti < 0 && secondi > 0 ? u'-' + testo : testo;
}

QColor coloreSerie(int colonna) {
    static const QColor kColori[] = {QColor(31, 90, 168), QColor(200, 70, 40), QColor(60, 150, 60),
                                     QColor(150, 90, 170)};
    // Columns count from 1 and the palette repeats every four, so column 5 takes column 1's
    // colour.
    return kColori[(colonna - 1) % std::size(kColori)];
}

namespace {

// Sizes below are screen pixels, scaled to the painter's resolution.
constexpr double kDpiSchermoGrafico = 96.0;
// About this many steps on the value axis.
constexpr int kPassiAsse = 5;
// Title and text sizes are font points; margin, tick length and point radius are 96-dpi pixels
// that get multiplied by u_.
constexpr double kPuntiTitolo = 14;
constexpr double kPuntiTesti = 8.25;
constexpr double kMargineGrafico = 8;
constexpr double kTaccaGrafico = 4;
// Bars of one row fill this part of their slot.
constexpr double kPienoGruppo = 0.7;
// Upright labels take at most this part of the chart's height.
constexpr double kQuotaEtichette = 0.4;
constexpr double kRaggioPunto = 2.5;
// Upright labels stand at least this many lines apart.
constexpr double kDistanzaEtichette = 1.5;
const QColor kColoreGriglia(215, 215, 215);
const QColor kColoreAssi(90, 90, 90);

// The chart asks for the fonts of the system it was designed on; where they are
// missing, metric-compatible ones take their place.
void sostituisciCaratteriGrafico() {
    // The lambda runs only once per process, on the first chart drawn, because it initialises a
    // function-local static.
    static const bool fatto = [] {
        QFont::insertSubstitutions(
            QStringLiteral("Book Antiqua"),
            {QStringLiteral("Palatino Linotype"), QStringLiteral("TeX Gyre Pagella"),
             QStringLiteral("P052"), QStringLiteral("URW Palladio L"),
             QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)fatto;
}

// The style hint lets Qt fall back to a generic serif or sans family when neither the named font
// nor any substitute is installed.
QFont carattereGrafico(const QString& nome, double punti, QFont::StyleHint famiglia) {
    QFont font(nome);
    font.setStyleHint(famiglia);
    font.setPointSizeF(punti);
    return font;
}

// The value axis: round steps, from a multiple of the step at or below the
// least value (0 at most) to one at or above the greatest (0 at least). Plain
// numbers step by 1, 2 or 5 times a power of ten, and whole values never get a
// fractional step; minutes step by whole seconds or minutes a clock reads.
struct ScalaGrafico {
    // minimo and massimo are whole multiples of passo, and the range always contains 0.
    double minimo;
    double massimo;
    double passo;

    // The quotient is rounded because floating division can land just below a whole number; a
    // scale of 0 to 20 in steps of 5 gives 4 steps and 5 ticks.
    int passi() const { return static_cast<int>(std::lround((massimo - minimo) / passo)); }
};

// Expects a positive step. For example, 0.36 gives potenza 0.1 and frazione 3.6, which rounds up
// to 5, so the step is 0.5; frazione lies in [1, 10).
double passoTondo(double grezzo) {
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    const double frazione = grezzo / potenza;
    return (frazione <= 1 ? 1 : frazione <= 2 ? 2 : frazione <= 5 ? 5 : 10) * potenza;
}

// The raw step is in minutes and becomes the first clock step at least as large. A raw 0.3 minutes
// (18 s) becomes 30 s, or 0.5 minutes; anything above an hour falls back to the 1-2-5 rule on
// minutes.
double passoDiMinuti(double grezzo) {
    static constexpr double kSecondi[] = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600};
    for (double secondi : kSecondi)
        if (grezzo <= secondi / 60) return secondi / 60;
    return passoTondo(grezzo);
}

// Both ends start at 0, so every scale includes zero. For values {3, 17}, the span 0..17 gives a
// raw step of 3.4, which rounds to 5, so the scale runs 0..20 in 4 steps.
ScalaGrafico scalaDi(const std::vector<double>& valori, AsseValori asse) {
    double basso = 0, alto = 0;
    bool interi = true;
    for (double v : valori) {
        basso = std::min(basso, v);
        alto = std::max(alto, v);
        interi = interi && v == std::floor(v);
    }
    // An empty grid or an all-zero grid would give a zero span, and log10(0) has no finite value,
    // so the span is forced to one.
    if (alto == basso) alto = basso + 1;
    const double grezzo = (alto - basso) / kPassiAsse;
    double passo = asse == AsseValori::MinutiSecondi ? passoDiMinuti(grezzo) : passoTondo(grezzo);
    // For whole values {0, 2}, the raw step 0.4 rounds to 0.5, and it is raised here to 1.
    if (interi) passo = std::max(passo, 1.0);
    // A value a rounding error past a step (4:50 is 4.8333...) stays on it.
    constexpr double kScarto = 1e-9;
    // At 4:50 with a 10-second step, 4.8333... / (1/6) may come out a hair above 29, and ceil
    // would then give 30; the tolerance keeps it at 29.
    return {std::floor(basso / passo + kScarto) * passo, std::ceil(alto / passo - kScarto) * passo,
            passo};
}

// k counts ticks from the bottom, with 0 being scala.minimo.
QString testoTacca(const ScalaGrafico& scala, int k, AsseValori asse) {
    const double valore = scala.minimo + k * scala.passo;
    return asse == AsseValori::MinutiSecondi ? minutiSecondi(valore) : numeroSistema(valore);
}

// The chart laid out as categories along the bottom, each with one value per series.
struct SerieGrafico {
    int categorie;
    int serie;
    bool perColonne; // a line of one row runs along its columns

    // Only a one-row line chart is turned sideways: a 1×12 line chart has 12 categories and 1
    // series, while every other grid has rows as categories and columns as series. With no columns
    // it has no series.
    explicit SerieGrafico(const DatiGrafico& d)
        : categorie(0), serie(0), perColonne(d.tipo == vb::VtChChartType2dLine && d.righe == 1) {
        categorie = perColonne ? d.colonne : d.righe;
        serie = perColonne ? (d.colonne > 0 ? 1 : 0) : d.colonne;
    }
};

// Exists only during one disegnaGrafico call and holds references to the caller's painter and
// data. The members from scala_ onward are filled in by disegna in order before the drawing steps
// read them.
class PittoreGrafico {
public:
    // u_ converts 96-dpi pixels to device units; on a 600-dpi printer it is 6.25. metrica_ is
    // built from testi_, which works only because testi_ is declared before it.
    PittoreGrafico(QPainter& p, const QRectF& area, const DatiGrafico& d)
        : p_(p), area_(area), d_(d), s_(d),
          u_(p.device() ? p.device()->logicalDpiX() / kDpiSchermoGrafico : 1.0),
          testi_(carattereGrafico(QStringLiteral("MS Sans Serif"), kPuntiTesti, QFont::SansSerif)),
          metrica_(testi_, p.device()) {}

    void disegna() {
        p_.fillRect(area_, Qt::white);
        p_.setPen(penna(kColoreAssi, 1));
        p_.setBrush(Qt::NoBrush);
        // Shrinking by one unit keeps the right and bottom edges of the frame inside the area.
        p_.drawRect(area_.adjusted(0, 0, -u_, -u_));
        const double sottoTitolo = titolo();
        // A grid without categories or series stops here, after the frame and title.
        if (s_.categorie == 0 || s_.serie == 0) return;

        scala_ = scalaDi(d_.valori, d_.asse);
        p_.setFont(testi_);
        double larghezzaValori = 0;
        for (int k = 0; k <= scala_.passi(); ++k)
            larghezzaValori = std::max(larghezzaValori, metrica_.horizontalAdvance(valoreTacca(k)));
        const double sinistra =
            area_.left() + (kMargineGrafico + kTaccaGrafico + 2) * u_ + larghezzaValori;
        const double destra = area_.right() - 2 * kMargineGrafico * u_;
        // The slot width must be set before misuraEtichette, which compares label widths against
        // it.
        passoCategoria_ = (destra - sinistra) / s_.categorie;
        const double altezzaEtichette = misuraEtichette();
        const double fondo =
            area_.bottom() - kMargineGrafico * u_ - altezzaEtichette - kTaccaGrafico * u_;
        piano_ =
            QRectF(QPointF(sinistra, sottoTitolo + kMargineGrafico * u_), QPointF(destra, fondo));
        // An area too small for the margins and labels shows only its frame and title.
        if (piano_.height() <= 0 || piano_.width() <= 0) return;

        griglia();
        // Any type other than the line type is drawn as bars. The grid goes first so the bars
        // cover it, and the axes go after so they stay on top.
        if (d_.tipo == vb::VtChChartType2dLine)
            linee();
        else
            barre();
        assi();
        etichette(altezzaEtichette);
    }

private:
    QPen penna(const QColor& colore, double spessore) const {
        QPen pen(colore);
        // Never thinner than one device unit, so thin lines stay visible at low resolutions.
        pen.setWidthF(std::max(1.0, spessore * u_));
        return pen;
    }

    // The title across the top; returns where the chart below it may begin.
    double titolo() {
        const QFont font =
            carattereGrafico(QStringLiteral("Book Antiqua"), kPuntiTitolo, QFont::Serif);
        const QFontMetricsF m(font, p_.device());
        const QRectF riga(area_.left() + kMargineGrafico * u_,
                          area_.top() + kMargineGrafico / 2 * u_,
                          area_.width() - 2 * kMargineGrafico * u_, m.height());
        p_.setFont(font);
        p_.setPen(Qt::black);
        p_.drawText(riga, Qt::AlignHCenter | Qt::AlignTop,
                    m.elidedText(d_.titolo, Qt::ElideRight, riga.width()));
        return riga.bottom();
    }

    QString valoreTacca(int k) const { return testoTacca(scala_, k, d_.asse); }

    // A linear map with minimo at the plot's bottom and massimo at its top. On a 0..20 scale and a
    // 200-unit plot, the value 5 sits 50 units above the bottom. The divisor is at least one step,
    // so it is never zero.
    double y(double valore) const {
        return piano_.bottom() -
               (valore - scala_.minimo) / (scala_.massimo - scala_.minimo) * piano_.height();
    }

    // Category c sits in the middle of its slot, so category 1 is half a slot from the left edge.
    double centro(int categoria) const {
        return piano_.left() + (categoria - 0.5) * passoCategoria_;
    }

    // A sideways line reads row 1 across the columns, and the series number plays no part.
    double valore(int categoria, int serie) const {
        return s_.perColonne ? d_.valore(1, categoria) : d_.valore(categoria, serie);
    }

    QString etichetta(int categoria) const {
        return s_.perColonne ? d_.etichetteColonne.at(categoria - 1)
                             : d_.etichetteRighe.at(categoria - 1);
    }

    // Labels stand level when every one fits its slot, else upright, reading
    // upwards; upright labels too close together are thinned out.
    double misuraEtichette() {
        double larghezza = 0;
        for (int c = 1; c <= s_.categorie; ++c)
            larghezza = std::max(larghezza, metrica_.horizontalAdvance(etichetta(c)));
        // A tick's length is left free between neighbouring level labels.
        orizzontali_ = larghezza <= passoCategoria_ - kTaccaGrafico * u_;
        if (orizzontali_) return metrica_.height();
        ogni_ = std::max(1, static_cast<int>(std::ceil(kDistanzaEtichette * metrica_.height() /
                                                       passoCategoria_)));
        return std::min(larghezza, area_.height() * kQuotaEtichette);
    }

    void griglia() {
        p_.setPen(penna(kColoreGriglia, 1));
        for (int k = 0; k <= scala_.passi(); ++k) {
            const double yk = y(scala_.minimo + k * scala_.passo);
            p_.drawLine(QPointF(piano_.left(), yk), QPointF(piano_.right(), yk));
        }
        // Tick texts are right-aligned in a box that ends two units short of the tick, which
        // itself sits left of the plot.
        p_.setPen(kColoreAssi);
        for (int k = 0; k <= scala_.passi(); ++k) {
            const double yk = y(scala_.minimo + k * scala_.passo);
            const QRectF casella(area_.left(), yk - metrica_.height() / 2,
                                 piano_.left() - area_.left() - (kTaccaGrafico + 2) * u_,
                                 metrica_.height());
            p_.drawText(casella, Qt::AlignRight | Qt::AlignVCenter, valoreTacca(k));
        }
    }

    // Each row's bars share 70% of its slot equally. With a 100-unit slot and 2 series, each bar
    // is 35 units wide. Taking min and max of the top and the zero line makes positive bars rise
    // from zero and negative bars hang below it.
    void barre() {
        const double gruppo = passoCategoria_ * kPienoGruppo;
        const double larghezza = gruppo / s_.serie;
        const double zero = y(0);
        for (int c = 1; c <= s_.categorie; ++c)
            for (int s = 1; s <= s_.serie; ++s) {
                const double x = centro(c) - gruppo / 2 + (s - 1) * larghezza;
                const double cima = y(valore(c, s));
                p_.fillRect(QRectF(QPointF(x, std::min(cima, zero)),
                                   QPointF(x + larghezza, std::max(cima, zero))),
                            coloreSerie(s));
            }
    }

    void linee() {
        // Saving the painter keeps antialiasing and the fill brush from reaching the axes, which
        // are drawn with antialiasing off.
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        for (int s = 1; s <= s_.serie; ++s) {
            QPolygonF punti;
            for (int c = 1; c <= s_.categorie; ++c)
                punti << QPointF(centro(c), y(valore(c, s)));
            p_.setPen(penna(coloreSerie(s), 2));
            p_.drawPolyline(punti);
            // Points closer than a few dots' width would only thicken the line.
            if (passoCategoria_ < 6 * kRaggioPunto * u_) continue;
            p_.setBrush(coloreSerie(s));
            for (const QPointF& punto : punti)
                p_.drawEllipse(punto, kRaggioPunto * u_, kRaggioPunto * u_);
        }
        p_.restore();
    }

    void assi() {
        p_.setPen(penna(kColoreAssi, 1));
        p_.drawLine(piano_.topLeft(), piano_.bottomLeft());
        // Zero always lies within the scale, so the category axis is drawn at zero, and it reaches
        // left by a tick length.
        const double zero = y(0);
        p_.drawLine(QPointF(piano_.left() - kTaccaGrafico * u_, zero),
                    QPointF(piano_.right(), zero));
        for (int k = 0; k <= scala_.passi(); ++k) {
            const double yk = y(scala_.minimo + k * scala_.passo);
            p_.drawLine(QPointF(piano_.left() - kTaccaGrafico * u_, yk),
                        QPointF(piano_.left(), yk));
        }
    }

    // Upright labels are drawn in a frame turned a quarter turn counter-clockwise about the point
    // below each category centre. Right alignment in the box from -altezza to 0 makes each label
    // end at the plot and read upwards. Only the first label and every ogni_-th after it are
    // drawn.
    void etichette(double altezza) {
        p_.setPen(Qt::black);
        const double cima = piano_.bottom() + kTaccaGrafico * u_;
        for (int c = 1; c <= s_.categorie; ++c) {
            const double x = centro(c);
            if (orizzontali_) {
                p_.drawText(QRectF(x - passoCategoria_ / 2, cima, passoCategoria_, altezza),
                            Qt::AlignHCenter | Qt::AlignTop, etichetta(c));
            } else if ((c - 1) % ogni_ == 0) {
                p_.save();
                p_.translate(x, cima);
                p_.rotate(-90);
                p_.drawText(QRectF(-altezza, -metrica_.height() / 2, altezza, metrica_.height()),
                            Qt::AlignRight | Qt::AlignVCenter,
                            metrica_.elidedText(etichetta(c), Qt::ElideRight, altezza));
                p_.restore();
            }
        }
    }

    QPainter& p_;
    QRectF area_;
    // A reference only, so the data must outlive the painter object; disegnaGrafico keeps both
    // within one call.
    const DatiGrafico& d_;
    SerieGrafico s_;
    double u_;
    QFont testi_;
    QFontMetricsF metrica_;
    // A placeholder scale of 0..1 in one step, used until disegna computes the real one.
    ScalaGrafico scala_{0, 1, 1};
    QRectF piano_;
    double passoCategoria_ = 0;
    bool orizzontali_ = true;
    int ogni_ = 1;
};

} // namespace

// The texts come from the same scale the drawing uses, from the bottom tick up, with no painter
// involved.
QStringList testiAsseValori(const DatiGrafico& dati) {
    const ScalaGrafico scala = scalaDi(dati.valori, dati.asse);
    QStringList testi;
    for (int k = 0; k <= scala.passi(); ++k)
        testi << testoTacca(scala, k, dati.asse);
    return testi;
}

// The caller's painter state is restored afterwards. Antialiasing is off for crisp rectangles and
// grid lines, and linee turns it back on only while it draws.
void disegnaGrafico(QPainter& p, const QRectF& area, const DatiGrafico& dati) {
    sostituisciCaratteriGrafico();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    PittoreGrafico(p, area, dati).disegna();
    p.restore();
}
