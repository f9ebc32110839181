/*
 * Wraps a QPushButton as a control. A user click raises Click through daUtente, so a handler's
 * run-time error becomes a message box.
 */
#include "platform/qt/CommandButton.h"

#include <QPushButton>

CommandButton::CommandButton(QWidget* genitore, const QString& nome)
    : Controllo(new QPushButton(genitore), nome) {
    // Without auto-default the button does not become a dialog's default when it takes the focus.
    pulsante()->setAutoDefault(false);
    QObject::connect(pulsante(), &QPushButton::clicked, pulsante(),
                     [this] { daUtente([this] { Click(); }); });
}

QPushButton* CommandButton::pulsante() const {
    return static_cast<QPushButton*>(widget());
}

QString CommandButton::Caption() const {
    return pulsante()->text();
}

void CommandButton::setCaption(const QString& testo) {
    pulsante()->setText(testo);
}
