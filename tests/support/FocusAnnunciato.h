#pragma once

#include "platform_widgets/Controllo.h"

#include <QEvent>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <algorithm>

// Which of the given controls were last told by Qt that they hold the focus:
// a text box told so shows a blinking caret, whether or not the keys reach it.
// It listens after the program's own filters, as the widget itself would.
class FocusAnnunciato : public QObject {
public:
    explicit FocusAnnunciato(std::initializer_list<Controllo*> controlli) {
        for (Controllo* c : controlli) {
            c->widget()->installEventFilter(this);
            if (c->widget()->hasFocus()) annunciati_.insert(c->widget());
        }
    }

    // The names of the controls that believe they have the focus, sorted.
    QStringList nomi() const {
        QStringList n;
        for (const QObject* w : annunciati_)
            if (const Controllo* c = Controllo::di(static_cast<const QWidget*>(w))) n << c->Name();
        std::sort(n.begin(), n.end());
        return n;
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn) annunciati_.insert(oggetto);
        if (evento->type() == QEvent::FocusOut) annunciati_.remove(oggetto);
        return false;
    }

private:
    QSet<const QObject*> annunciati_;
};
