/*
 * Shows a PictureBox as a focusable QFrame that paints the stored picture, unscaled, at the top
 * left inside its border. setPicture repaints the widget, and setBorderStyle switches between a
 * sunken panel and no frame.
 */
#include "platform_widgets/PictureBox.h"

#include "platform/RuntimeError.h"

#include <QFrame>
#include <QPainter>

namespace {

class AreaQt : public QFrame {
public:
    AreaQt(QWidget* genitore, const PictureBox& box) : QFrame(genitore), box_(box) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        // The frame paints first. Drawing from contentsRect's corner keeps the picture off the top
        // and left border.
        QFrame::paintEvent(e);
        if (box_.Picture().isNull()) return;
        QPainter p(this);
        p.drawPixmap(contentsRect().topLeft(), box_.Picture());
    }

private:
    const PictureBox& box_;
};

} // namespace

PictureBox::PictureBox(QWidget* genitore, const QString& nome)
    : Controllo(new AreaQt(genitore, *this), nome) {
    setBorderStyle(1);
}

void PictureBox::setPicture(const QPixmap& immagine) {
    immagine_ = immagine;
    widget()->update();
}

void PictureBox::setBorderStyle(int stile) {
    if (stile != 0 && stile != 1) sollevaErrore(Err::ValoreProprieta);
    static_cast<QFrame*>(widget())->setFrameStyle(stile == 1 ? QFrame::Panel | QFrame::Sunken
                                                             : QFrame::NoFrame);
}
