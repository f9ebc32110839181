#include "platform_widgets/CommandButton.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Below this a caption would no longer be read: it is left as it is.
constexpr double kPuntiMinimi = 6;

// The caption as drawn: "&" marks the access key, "&&" shows one.
QString testoMostrato(const QString& caption) {
    QString testo;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        testo += caption[i];
    }
    return testo;
}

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

bool CommandButton::captionEntra() const {
    QStyleOptionButton opzione;
    opzione.initFrom(pulsante());
    opzione.text = pulsante()->text();
    const QStyle* stile = pulsante()->style();
    const int spazio =
        stile->subElementRect(QStyle::SE_PushButtonContents, &opzione, pulsante()).width() -
        stile->pixelMetric(QStyle::PM_ButtonMargin, &opzione, pulsante());
    return pulsante()->fontMetrics().horizontalAdvance(testoMostrato(pulsante()->text())) <= spazio;
}

void CommandButton::adattaCaption() {
    QFont carattere = pulsante()->font();
    while (!captionEntra() && carattere.pointSizeF() - 0.25 >= kPuntiMinimi) {
        carattere.setPointSizeF(carattere.pointSizeF() - 0.25);
        pulsante()->setFont(carattere);
    }
}
