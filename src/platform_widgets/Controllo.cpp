#include "platform_widgets/Controllo.h"

#include "platform_widgets/Form.h"

#include "platform/MessageBox.h"
#include "platform/Puntatore.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/Cursore.h"
#include "platform_widgets/GestoreFocus.h"

#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kProprieta = "vorlen_controllo";
} // namespace

Controllo::Controllo(QWidget* widget, QString nome) : widget_(widget), nome_(std::move(nome)) {
    widget_->setProperty(kProprieta, QVariant::fromValue(static_cast<void*>(this)));
    widget_->setObjectName(nome_);
}

Controllo::~Controllo() {
    GestoreFocus::dimentica(this);
    // The widget goes with its control, so that no Qt event of a window being
    // torn down reaches a handler of a control that no longer exists.
    delete widget_.data();
}

Controllo* Controllo::di(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant v = w->property(kProprieta);
        if (v.isValid()) return static_cast<Controllo*>(v.value<void*>());
    }
    return nullptr;
}

void Controllo::setVisible(bool visibile) {
    visibile_ = visibile;
    if (!visibile && widget_->hasFocus()) {
        // Qt would hand the focus to the next widget; the program expects it to
        // stay logically where it was until code moves it.
        widget_->clearFocus();
    }
    widget_->setVisible(visibile);
}

void Controllo::setEnabled(bool abilitato) {
    abilitato_ = abilitato;
    // As for hiding: Qt would pass the focus on to the next widget.
    if (!abilitato && widget_->hasFocus()) widget_->clearFocus();
    widget_->setEnabled(abilitato);
}

void Controllo::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    const auto* finestra = dynamic_cast<const Form*>(widget_->parentWidget());
    const int sottoMenu = finestra ? finestra->altezzaMenu() : 0;
    widget_->setGeometry(pixel(left), pixel(top) + sottoMenu, pixel(width), pixel(height));
}

void Controllo::setBackColor(const QColor& colore) {
    QPalette p = widget_->palette();
    for (auto ruolo : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(ruolo, colore);
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

void Controllo::setForeColor(const QColor& colore) {
    QPalette p = widget_->palette();
    for (auto ruolo : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(ruolo, colore);
    widget_->setPalette(p);
}

void Controllo::setFont(const QString& nome, double punti, bool grassetto) {
    QFont font(nome);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    widget_->setFont(font);
}

void Controllo::setToolTipText(const QString& testo) {
    widget_->setToolTip(testo);
}

void Controllo::SetFocus() {
    if (!visibile_ || !abilitato_ || !puoAvereFocus()) sollevaErrore(Err::ArgomentoNonValido);
    if (!GestoreFocus::sposta(this)) {
        GestoreFocus::riprendi(*GestoreFocus::attuale());
        return;
    }
    // In a window that is not active Qt only remembers the widget, which then
    // gets the focus when the window comes to the front.
    if (GestoreFocus::attuale() == this) widget_->setFocus(Qt::OtherFocusReason);
}

bool Controllo::haFocus() const {
    return GestoreFocus::attuale() == this;
}

void Controllo::setMousePointer(int codice) {
    puntatore_ = codice;
    applicaPuntatore();
}

void Controllo::setMouseIcon(const QString& fileCursore) {
    icona_ = caricaCursore(fileCursore);
    applicaPuntatore();
}

void Controllo::setMouseIcon(const QCursor& cursore) {
    icona_ = cursore;
    applicaPuntatore();
}

void Controllo::setManina() {
    setMouseIcon(QCursor(Qt::PointingHandCursor));
    setMousePointer(vb::PuntatorePersonalizzato);
}

void Controllo::applicaPuntatore() {
    if (puntatore_ == vb::PuntatorePersonalizzato && icona_)
        widget_->setCursor(*icona_);
    else
        widget_->unsetCursor();
}

void Controllo::daUtente(const std::function<void()>& evento) const {
    try {
        evento();
    } catch (const RuntimeError& e) {
        MsgBox(rapportoErrore(nome_, e));
    }
}
