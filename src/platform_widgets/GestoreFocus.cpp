#include "platform_widgets/GestoreFocus.h"

#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/Controllo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace {

Controllo* g_corrente = nullptr;
// The control whose GotFocus is still to come while the LostFocus of the
// previous one runs.
Controllo* g_inArrivo = nullptr;

// Qt gives the focus back this way when a message box, a dialog or a pop-up
// menu closes, and to the remembered widget of a window brought to the front.
// Only the latter is a move: the focus passes to another window of ours.
bool eUnRitorno(Qt::FocusReason motivo, const Controllo* controllo) {
    if (motivo == Qt::PopupFocusReason) return true;
    if (motivo != Qt::ActiveWindowFocusReason) return false;
    return g_corrente && g_corrente->widget()->window() == controllo->widget()->window();
}

// The widget whose focus was refused by a Validate: the mouse press that
// tried to enter it, and its release, do nothing. Qt delivers that press
// right after the refusal; the release may never come, taken by the
// refusal's message box, so a later press is a new click.
QPointer<QWidget> g_clicRifiutato;
bool g_pressioneInArrivo = false;

// Whether this mouse event belongs to the refused click, which it then ends
// or goes on with.
bool eDelClicRifiutato(QEvent::Type tipo) {
    if (tipo == QEvent::MouseButtonPress && !std::exchange(g_pressioneInArrivo, false)) {
        g_clicRifiutato = nullptr;
        return false;
    }
    if (tipo == QEvent::MouseButtonRelease) g_clicRifiutato = nullptr;
    return true;
}

// The window of a box that refused to let the focus pass to another window,
// until that window is active again. Meanwhile the closing message box and
// the window manager hand the activation back to the window clicked: that is
// no new move, and asking again would show the message for ever.
QPointer<QWidget> g_daRiattivare;

// An activation of another window while the refusing box's window is on its
// way back: that window is asked for again.
bool eUnRifiutoInCorso(Qt::FocusReason motivo) {
    if (motivo != Qt::ActiveWindowFocusReason || !g_daRiattivare || !g_daRiattivare->isVisible() ||
        !g_corrente || g_corrente->widget()->window() != g_daRiattivare)
        return false;
    g_daRiattivare->activateWindow();
    return true;
}

bool eUnClic(QEvent::Type tipo) {
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease ||
           tipo == QEvent::MouseButtonDblClick;
}

bool contieneFocus(const QWidget* widget) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == widget || widget->isAncestorOf(f));
}

class FiltroFocus : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (eUnClic(evento->type()) && g_clicRifiutato && oggetto->isWidgetType()) {
            auto* w = static_cast<QWidget*>(oggetto);
            if ((w == g_clicRifiutato || g_clicRifiutato->isAncestorOf(w)) &&
                eDelClicRifiutato(evento->type()))
                return true;
        }
        if (evento->type() == QEvent::WindowActivate && oggetto == g_daRiattivare)
            g_daRiattivare = nullptr;
        if (evento->type() != QEvent::FocusIn || !oggetto->isWidgetType()) return false;
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        Controllo* controllo = Controllo::di(static_cast<QWidget*>(oggetto));
        if (!controllo || !controllo->Visible() || !controllo->puoAvereFocus()) return false;
        if (eUnRitorno(motivo, controllo) || eUnRifiutoInCorso(motivo)) return false;
        bool spostato = true;
        try {
            spostato = GestoreFocus::sposta(controllo);
        } catch (const RuntimeError& e) {
            MsgBox(rapportoErrore(controllo->Name(), e));
        }
        if (!spostato) {
            // Qt has already moved its focus: give it back, and let the
            // click that caused the move do nothing.
            if (motivo == Qt::MouseFocusReason) {
                g_clicRifiutato = controllo->widget();
                g_pressioneInArrivo = true;
            }
            if (Controllo* rimasto = GestoreFocus::attuale()) {
                // The focus was passing to another window: the box is typed
                // in only once its own window is active again.
                if (QWidget* suaFinestra = rimasto->widget()->window();
                    suaFinestra != controllo->widget()->window())
                    g_daRiattivare = suaFinestra;
                GestoreFocus::riprendi(*rimasto);
            }
        } else if (GestoreFocus::attuale() == controllo && controllo->Visible() &&
                   !contieneFocus(controllo->widget())) {
            // A LostFocus handler may have hidden and shown again the control
            // being entered, which takes Qt's focus away from it.
            controllo->widget()->setFocus(motivo);
        }
        // When the focus has left the widget while the handlers ran (a refused
        // move, a message box), this entry is stale: a text box that took it
        // would show a caret of its own while the keys go elsewhere.
        return QApplication::focusWidget() != oggetto;
    }
};

} // namespace

Controllo* GestoreFocus::attuale() {
    return g_corrente;
}

bool GestoreFocus::sposta(Controllo* nuovo) {
    if (nuovo == g_corrente) return true;
    Controllo* vecchio = g_corrente;
    if (vecchio && nuovo && nuovo->CausesValidation() && vecchio->Validate.connesso()) {
        bool Cancel = false;
        vecchio->Validate(Cancel);
        if (Cancel) return false;
    }
    // A control that a LostFocus handler leaves again at once never had the
    // focus: it gets neither GotFocus nor LostFocus.
    const bool vecchioArrivato = vecchio != g_inArrivo;
    Controllo* inArrivoPrima = g_inArrivo;
    g_corrente = nuovo;
    g_inArrivo = nuovo;
    try {
        if (vecchio && vecchioArrivato) vecchio->LostFocus();
    } catch (...) {
        g_inArrivo = inArrivoPrima;
        throw;
    }
    g_inArrivo = inArrivoPrima;
    // A LostFocus handler may itself have moved the focus on.
    if (nuovo && g_corrente == nuovo) nuovo->GotFocus();
    return true;
}

bool GestoreFocus::convalida(const QWidget* finestra) {
    Controllo* lasciato = g_corrente;
    if (!lasciato || lasciato->widget()->window() != finestra || !lasciato->Validate.connesso())
        return true;
    bool Cancel = false;
    try {
        lasciato->Validate(Cancel);
    } catch (const RuntimeError& e) {
        MsgBox(rapportoErrore(lasciato->Name(), e));
        Cancel = true;
    }
    if (Cancel) riprendi(*lasciato);
    return !Cancel;
}

void GestoreFocus::riprendi(Controllo& casella) {
    if (QWidget* finestra = casella.widget()->window();
        finestra->isVisible() && !finestra->isActiveWindow()) {
        // A minimised window would keep the box out of reach: every later
        // move would only be refused again.
        if (finestra->isMinimized()) finestra->showNormal();
        finestra->raise();
        finestra->activateWindow();
    }
    casella.widget()->setFocus(Qt::OtherFocusReason);
    casella.selezionaValore();
}

void GestoreFocus::dimentica(Controllo* controllo) {
    if (g_corrente == controllo) g_corrente = nullptr;
    if (g_inArrivo == controllo) g_inArrivo = nullptr;
}

void GestoreFocus::installa() {
    static FiltroFocus filtro;
    static bool installato = false;
    if (installato || !qApp) return;
    qApp->installEventFilter(&filtro);
    installato = true;
}
