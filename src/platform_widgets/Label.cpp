#include "platform_widgets/Label.h"

#include "platform_widgets/GestoreFocus.h"

#include <QLabel>
#include <QMouseEvent>

class EtichettaQt : public QLabel {
public:
    EtichettaQt(QWidget* genitore, Label& label) : QLabel(genitore), label_(label) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        premuto_ = true;
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The release that ends a double click raises no second Click.
        doppio_ = true;
        premuto_ = false;
        e->accept();
        if (e->button() == Qt::LeftButton && label_.lascia())
            label_.daUtente([this] { label_.DblClick(); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool click = premuto_ && !doppio_ && e->button() == Qt::LeftButton &&
                           rect().contains(e->position().toPoint());
        premuto_ = doppio_ = false;
        e->accept();
        if (!label_.lascia()) return;
        const int tasto = codiceTastoMouse(e->button());
        label_.daUtente([this, tasto] { label_.MouseUp(tasto); });
        if (click) label_.daUtente([this] { label_.Click(); });
    }

private:
    Label& label_;
    bool premuto_ = false;
    bool doppio_ = false;
};

Label::Label(QWidget* genitore, const QString& nome)
    : Controllo(new EtichettaQt(genitore, *this), nome) {
    etichetta()->setTextFormat(Qt::PlainText);
    etichetta()->setWordWrap(true);
    setAlignment(vb::AllineaSinistra);
}

// A label takes no focus, yet a click it acts on leaves the box being typed
// in as a click anywhere else would: a value that box refuses drops the click.
bool Label::lascia() const {
    const bool agisce = Click.connesso() || DblClick.connesso() || MouseUp.connesso();
    return !agisce || GestoreFocus::convalida(widget()->window());
}

QLabel* Label::etichetta() const {
    return static_cast<QLabel*>(widget());
}

QString Label::Caption() const {
    return etichetta()->text();
}

void Label::setCaption(const QString& testo) {
    etichetta()->setText(testo);
}

void Label::setAlignment(int allineamento) {
    etichetta()->setAlignment(allineamentoQt(allineamento) | Qt::AlignTop);
    allineamento_ = allineamento;
}

void Label::setBackStyle(int stile) {
    etichetta()->setAutoFillBackground(stile == 1);
}
