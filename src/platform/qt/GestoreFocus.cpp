/*
 * Tracks which control logically holds the focus and raises LostFocus and GotFocus when it
 * changes. Code calls sposta directly, and an application-wide event filter calls it on Qt
 * focus-in events. installa must run once a QApplication exists.
 */
#include "GestoreFocus.h"

#include "Controllo.h"
#include "MessageBox.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace {

Controllo* g_corrente = nullptr;

class FiltroFocus : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // The filter only watches: it always returns false, so Qt still delivers every event.
        if (evento->type() != QEvent::FocusIn || !oggetto->isWidgetType()) return false;
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Pop-ups, dialogs and message boxes give the focus back this way: no move.
        if (motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason) return false;
        // A focused inner widget counts as its control, because di walks up the parents.
        Controllo* controllo = Controllo::di(static_cast<QWidget*>(oggetto));
        if (!controllo || !controllo->Visible()) return false;
        try {
            GestoreFocus::sposta(controllo);
        } catch (const RuntimeError& e) {
            // An error in a focus handler is shown instead of escaping the event loop.
            MsgBox(rapportoErrore(controllo->Name(), e));
        }
        return false;
    }
};

} // namespace

Controllo* GestoreFocus::attuale() {
    return g_corrente;
}

void GestoreFocus::sposta(Controllo* nuovo) {
    // Moving to the current control raises no events.
    if (nuovo == g_corrente) return;
    Controllo* vecchio = g_corrente;
    // The new control is recorded before LostFocus runs, so the handler sees where the focus is
    // going.
    g_corrente = nuovo;
    if (vecchio) vecchio->LostFocus();
    // A LostFocus handler may itself have moved the focus on.
    if (nuovo && g_corrente == nuovo) nuovo->GotFocus();
}

void GestoreFocus::dimentica(Controllo* controllo) {
    if (g_corrente == controllo) g_corrente = nullptr;
}

void GestoreFocus::installa() {
    static FiltroFocus filtro;
    static bool installato = false;
    // Without an application the call does nothing and can be repeated later.
    if (installato || !qApp) return;
    qApp->installEventFilter(&filtro);
    installato = true;
}
