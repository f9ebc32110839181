#pragma once

#include "platform_widgets/Controllo.h"

class QPushButton;
class QWidget;

// A push button. "&" in the caption marks the access key (Alt and the
// letter press the button), "&&" shows an ampersand.
class CommandButton : public Controllo {
public:
    CommandButton(QWidget* genitore, const QString& nome);

    QString Caption() const;
    void setCaption(const QString& testo);

    // Whether the caption fits between the button's margins in its font.
    bool captionEntra() const;
    // Lowers the font a quarter point at a time until the caption fits: a
    // desktop that lacks the font asked for may draw it wider than its button.
    void adattaCaption();

    bool puoAvereFocus() const override { return true; }

    Evento<> Click;

private:
    QPushButton* pulsante() const;
};
