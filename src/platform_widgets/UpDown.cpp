#include "platform_widgets/UpDown.h"

#include "platform/RuntimeError.h"
#include "platform_widgets/GestoreFocus.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace {

// The two arrows, one above the other. The arrows cannot hold the focus and
// the spinner takes it only by Tab, so a click on an arrow leaves the focus
// where it was.
class FrecceUpDown : public QWidget {
public:
    explicit FrecceUpDown(QWidget* genitore) : QWidget(genitore) {
        setFocusPolicy(Qt::TabFocus);
        su_ = creaFreccia(Qt::UpArrow, +1);
        giu_ = creaFreccia(Qt::DownArrow, -1);
    }

    std::function<void(int)> premuta;

protected:
    void resizeEvent(QResizeEvent*) override {
        const int meta = height() / 2;
        su_->setGeometry(0, 0, width(), meta);
        giu_->setGeometry(0, meta, width(), height() - meta);
    }

    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() == Qt::Key_Up) {
            premuta(+1);
        } else if (evento->key() == Qt::Key_Down) {
            premuta(-1);
        } else {
            QWidget::keyPressEvent(evento);
        }
    }

private:
    QToolButton* creaFreccia(Qt::ArrowType tipo, int verso) {
        auto* freccia = new QToolButton(this);
        freccia->setArrowType(tipo);
        freccia->setFocusPolicy(Qt::NoFocus);
        freccia->setAutoRepeat(true);
        freccia->setIconSize(QSize(7, 4));
        QObject::connect(freccia, &QToolButton::clicked, this, [this, freccia, verso] {
            // A message shown while the arrow acts takes the mouse, so a held
            // arrow never sees its release and would repeat beneath it.
            if (agisce_) {
                freccia->setDown(false);
                return;
            }
            agisce_ = true;
            premuta(verso);
            agisce_ = false;
        });
        return freccia;
    }

    QToolButton* su_;
    QToolButton* giu_;
    bool agisce_ = false;
};

} // namespace

UpDown::UpDown(QWidget* genitore, const QString& nome, int min, int max, int incremento, int valore)
    : Controllo(new FrecceUpDown(genitore), nome), min_(min), max_(max), incremento_(incremento),
      valore_(valore) {
    static_cast<FrecceUpDown*>(widget())->premuta = [this](int verso) { freccia(verso); };
}

int UpDown::dentro(long long valore) const {
    return static_cast<int>(std::max<long long>(min_, std::min<long long>(max_, valore)));
}

void UpDown::setMin(int min) {
    min_ = min;
    if (valore_ < min_) cambia(min_);
}

void UpDown::setMax(int max) {
    max_ = max;
    if (valore_ > max_) cambia(max_);
}

void UpDown::setValue(int valore) {
    if (valore < min_ || valore > max_) sollevaErrore(Err::ValoreProprieta);
    if (valore != valore_) cambia(valore);
}

void UpDown::cambia(int valore) {
    valore_ = valore;
    Change();
}

void UpDown::clickSu() {
    freccia(+1);
}

void UpDown::clickGiu() {
    freccia(-1);
}

// The value stops at the bound; the arrow's own event comes after Change and
// also when the value could not move. The arrows take no focus, yet a click
// on them leaves the box being typed in as a click anywhere else would: a
// value that box refuses keeps the spinner where it is.
void UpDown::freccia(int verso) {
    if (!Visible() || !Enabled()) return;
    if (CausesValidation() && !GestoreFocus::convalida(widget()->window())) return;
    const int nuovo =
        dentro(static_cast<long long>(valore_) + static_cast<long long>(verso) * incremento_);
    if (nuovo != valore_) daUtente([&] { cambia(nuovo); });
    daUtente([&] { verso > 0 ? UpClick() : DownClick(); });
}
