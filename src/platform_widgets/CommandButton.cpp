#include "platform_widgets/CommandButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A button that has the focus is pressed by Enter as well as by Space, in
// any window: Qt leaves Enter to the default button of a dialog only.
class PulsanteQt : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !(e->modifiers() & ~Qt::KeypadModifier)) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

} // namespace

CommandButton::CommandButton(QWidget* genitore, const QString& nome)
    : Controllo(new PulsanteQt(genitore), nome) {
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
