/*
 * Wraps a QCheckBox whose Value is 0 or 1.
 */
#include "platform_widgets/CheckBox.h"

#include "platform/RuntimeError.h"

#include <QCheckBox>

CheckBox::CheckBox(QWidget* genitore, const QString& nome)
    : Controllo(new QCheckBox(genitore), nome) {
    // Qt emits clicked only for the user, so setValue raises Click itself.
    QObject::connect(casella(), &QCheckBox::clicked, casella(),
                     [this] { daUtente([this] { Click(); }); });
}

QCheckBox* CheckBox::casella() const {
    return static_cast<QCheckBox*>(widget());
}

QString CheckBox::Caption() const {
    return casella()->text();
}

void CheckBox::setCaption(const QString& testo) {
    casella()->setText(testo);
}

int CheckBox::Value() const {
    return casella()->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int valore) {
    if (valore != 0 && valore != 1) sollevaErrore(Err::ValoreProprieta);
    // Setting the same value again raises no Click.
    if (valore == Value()) return;
    casella()->setChecked(valore == 1);
    Click();
}
