/*
 * Paints Shape through a private Qt widget that reads the Shape's current properties on each paint
 * event; every setter stores its value and calls update() to schedule a repaint. A negative width
 * or a fill style other than 0 or 1 raises a property error and changes nothing.
 */
#include "platform_widgets/Shape.h"

#include "platform/RuntimeError.h"

#include <QPainter>
#include <QWidget>

namespace {

class RettangoloQt : public QWidget {
public:
    RettangoloQt(QWidget* genitore, const Shape& forma) : QWidget(genitore), forma_(forma) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int s = forma_.BorderWidth();
        // The border lies inside the rectangle, as wide as it is.
        const QRectF interno = QRectF(rect()).adjusted(s / 2.0, s / 2.0, -s / 2.0, -s / 2.0);
        // Width 0 sets no pen, so only a solid fill is drawn.
        p.setPen(s > 0 ? QPen(forma_.BorderColor(), s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                       : QPen(Qt::NoPen));
        p.setBrush(forma_.FillStyle() == 0 ? QBrush(forma_.FillColor()) : QBrush(Qt::NoBrush));
        p.drawRect(interno);
    }

private:
    const Shape& forma_;
};

} // namespace

// The widget only stores *this here, before the members are set, and reads them later when
// painting.
Shape::Shape(QWidget* genitore, const QString& nome)
    : Controllo(new RettangoloQt(genitore, *this), nome) {}

void Shape::setBorderColor(const QColor& colore) {
    bordo_ = colore;
    widget()->update();
}

void Shape::setBorderWidth(int spessore) {
    if (spessore < 0) sollevaErrore(Err::ValoreProprieta);
    spessore_ = spessore;
    widget()->update();
}

void Shape::setFillColor(const QColor& colore) {
    riempimento_ = colore;
    widget()->update();
}

void Shape::setFillStyle(int stile) {
    if (stile != 0 && stile != 1) sollevaErrore(Err::ValoreProprieta);
    stileRiempimento_ = stile;
    widget()->update();
}
