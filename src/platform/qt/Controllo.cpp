/*
 * Binds a Qt widget to its control. The widget carries a property pointing back to the control, so
 * di can find the control from any inner widget. Visibility, enabling, geometry in twips, focus
 * and the mouse pointer are kept both in the control's own fields and on the widget. SetFocus and
 * the destructor go through GestoreFocus, which records which control holds the focus.
 */
#include "Controllo.h"

#include "App.h"
#include "FileSystem.h"
#include "GestoreFocus.h"
#include "MessageBox.h"
#include "RuntimeError.h"

#include <QBitmap>
#include <QCursor>
#include <QFileInfo>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kProprieta = "vorlen_controllo";
}

Controllo::Controllo(QWidget* widget, QString nome) : widget_(widget), nome_(std::move(nome)) {
    // The back-pointer that di reads. The destructor clears it, so a widget that outlives its
    // control no longer maps to it.
    widget_->setProperty(kProprieta, QVariant::fromValue(static_cast<void*>(this)));
    widget_->setObjectName(nome_);
}

Controllo::~Controllo() {
    // Stops the focus record from pointing at a control being destroyed.
    GestoreFocus::dimentica(this);
    widget_->setProperty(kProprieta, QVariant());
}

Controllo* Controllo::di(const QWidget* widget) {
    // The walk goes up through parents but stops at the window, so a control is never found in an
    // enclosing window.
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
    widget_->setEnabled(abilitato);
}

void Controllo::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Integer division to pixels drops remainders: 1500 twips give 100 pixels, and 20 twips give
    // 1.
    widget_->setGeometry(pixel(left), pixel(top), pixel(width), pixel(height));
}

void Controllo::SetFocus() {
    // The check uses the control's own flags rather than the widget's state.
    if (!visibile_ || !abilitato_ || !puoAvereFocus()) sollevaErrore(Err::ArgomentoNonValido);
    GestoreFocus::sposta(this);
    // A LostFocus or GotFocus handler run by sposta may have moved the focus elsewhere, so Qt's
    // focus is set only if this control still holds it and its window is showing.
    if (GestoreFocus::attuale() == this && widget_->window()->isVisible())
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Controllo::haFocus() const {
    return GestoreFocus::attuale() == this;
}

void Controllo::setMousePointer(int codice) {
    puntatore_ = codice;
    // Only code 0 resets the widget's cursor; other codes leave it as it is.
    if (codice == 0) widget_->unsetCursor();
}

void Controllo::setMouseIcon(const QString& fileCursore) {
    const QString nativo = percorsoNativo(fileCursore);
    // A missing file and an unreadable picture are different errors. The hotspot is the picture's
    // top left corner.
    if (!QFileInfo(nativo).isFile()) sollevaErrore(Err::FileNonTrovato);
    const QPixmap immagine(nativo);
    if (immagine.isNull()) sollevaErrore(Err::ValoreProprieta);
    widget_->setCursor(QCursor(immagine, 0, 0));
}

// Only RuntimeError is caught; any other exception passes through.
void Controllo::daUtente(const std::function<void()>& evento) const {
    try {
        evento();
    } catch (const RuntimeError& e) {
        MsgBox(rapportoErrore(nome_, e));
    }
}
