#pragma once

#include "platform_widgets/Evento.h"

#include <QString>
#include <QTimer>

// A timer of a window: while enabled with an interval above 0 it raises Tick
// every Interval milliseconds on the user-interface thread.
class Timer {
public:
    explicit Timer(QString nome, int intervallo = 0, bool abilitato = true);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& Name() const { return nome_; }

    int Interval() const { return intervallo_; }
    // 0 to 65535 milliseconds, else error 380; a new interval counts from now.
    void setInterval(int millisecondi);
    bool Enabled() const { return abilitato_; }
    void setEnabled(bool abilitato);

    // One tick as the clock would give it: nothing while the timer is stopped.
    // Tests fire ticks through this.
    void scatta();

    Evento<> Tick;

private:
    void avvia();

    QString nome_;
    int intervallo_;
    bool abilitato_;
    bool inTick_ = false;
    QTimer orologio_;
};
