#pragma once

#include "platform_widgets/Controllo.h"

#include <QPixmap>

class QWidget;

// A plain area that can take the focus, hold other controls (create them with
// contenitore() as parent) and show a picture at its top left corner, unscaled.
class PictureBox : public Controllo {
public:
    PictureBox(QWidget* genitore, const QString& nome);

    QWidget* contenitore() const { return widget(); }
    const QPixmap& Picture() const { return immagine_; }
    void setPicture(const QPixmap& immagine);
    // 0 none, 1 a sunken border (the default).
    void setBorderStyle(int stile);

    bool puoAvereFocus() const override { return true; }

private:
    QPixmap immagine_;
};
