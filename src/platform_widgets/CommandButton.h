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

    bool puoAvereFocus() const override { return true; }

    Evento<> Click;

private:
    QPushButton* pulsante() const;
};
