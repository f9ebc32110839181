/*
 * Draws a straight line on a widget that ignores the mouse and covers the line's bounding box,
 * enlarged by the pen width. The setters store the end points, colour and width in Line.
 * aggiornaPosizione then places and sizes the widget, and paintEvent turns each end point into
 * pixels relative to the widget.
 */
#include "platform_widgets/Line.h"

#include "platform/RuntimeError.h"

#include <QPainter>
#include <QWidget>

namespace {

class LineaQt : public QWidget {
public:
    LineaQt(QWidget* genitore, const Line& linea) : QWidget(genitore), linea_(linea) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(linea_.BorderColor(), linea_.BorderWidth(), Qt::SolidLine, Qt::FlatCap));
        // The widget spans the line's bounding box; the pen is centred on the line.
        const QPoint origine = geometry().topLeft();
        // With width 3, mezzo is 1.5, so a line through the box's corner is drawn 1.5 pixels in
        // and its pen covers pixels 0 to 3 of the widget.
        const double mezzo = linea_.BorderWidth() / 2.0;
        const QPointF da(pixel(linea_.X1()) - origine.x() + mezzo,
                         pixel(linea_.Y1()) - origine.y() + mezzo);
        const QPointF a(pixel(linea_.X2()) - origine.x() + mezzo,
                        pixel(linea_.Y2()) - origine.y() + mezzo);
        p.drawLine(da, a);
    }

private:
    const Line& linea_;
};

} // namespace

Line::Line(QWidget* genitore, const QString& nome)
    : Controllo(new LineaQt(genitore, *this), nome) {}

void Line::setEstremi(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    aggiornaPosizione();
}

void Line::setBorderColor(const QColor& colore) {
    colore_ = colore;
    widget()->update();
}

void Line::setBorderWidth(int spessore) {
    // The check comes before storing, so the width kept is always at least 1.
    if (spessore < 1) sollevaErrore(Err::ValoreProprieta);
    spessore_ = spessore;
    aggiornaPosizione();
}

void Line::aggiornaPosizione() {
    const int left = std::min(x1_, x2_);
    const int top = std::min(y1_, y2_);
    Move(left, top, std::abs(x2_ - x1_), std::abs(y2_ - y1_));
    // Move leaves no room for the pen's width: widen the widget by it.
    QWidget* w = widget();
    w->resize(w->width() + spessore_, w->height() + spessore_);
    w->update();
}
