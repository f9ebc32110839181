#pragma once

#include "platform_widgets/Controllo.h"

#include <QColor>

class QWidget;

// A rectangle drawn on the window: a border and, when its fill is solid, a
// fill colour. It takes no mouse click: the click goes to what lies beneath.
class Shape : public Controllo {
public:
    Shape(QWidget* genitore, const QString& nome);

    const QColor& BorderColor() const { return bordo_; }
    void setBorderColor(const QColor& colore);
    int BorderWidth() const { return spessore_; }
    void setBorderWidth(int spessore);
    const QColor& FillColor() const { return riempimento_; }
    void setFillColor(const QColor& colore);
    // 0 solid, 1 transparent (the default).
    int FillStyle() const { return stileRiempimento_; }
    void setFillStyle(int stile);

private:
    QColor bordo_{Qt::black};
    QColor riempimento_{Qt::black};
    int spessore_ = 1;
    int stileRiempimento_ = 1;
};
