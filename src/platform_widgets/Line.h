#pragma once

#include "platform_widgets/Controllo.h"

#include <QColor>

class QWidget;

// A straight line from (X1, Y1) to (X2, Y2), in twips within its container.
// Like a shape it takes no mouse click.
class Line : public Controllo {
public:
    Line(QWidget* genitore, const QString& nome);

    void setEstremi(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    const QColor& BorderColor() const { return colore_; }
    void setBorderColor(const QColor& colore);
    int BorderWidth() const { return spessore_; }
    void setBorderWidth(int spessore);

private:
    void aggiornaPosizione();

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor colore_{Qt::black};
    int spessore_ = 1;
};
