#pragma once

#include "platform_widgets/Controllo.h"

class QCheckBox;
class QWidget;

// A check box: Value 0 (clear) or 1 (checked). Click follows every change of
// the value, by the user or by code; any other value is error 380.
class CheckBox : public Controllo {
public:
    CheckBox(QWidget* genitore, const QString& nome);

    QString Caption() const;
    void setCaption(const QString& testo);
    int Value() const;
    void setValue(int valore);

    bool puoAvereFocus() const override { return true; }

    Evento<> Click;

private:
    QCheckBox* casella() const;
};
