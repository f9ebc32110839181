#include "platform_widgets/Timer.h"

#include "platform/GestioneErrori.h"
#include "platform/RuntimeError.h"

Timer::Timer(QString nome, int intervallo, bool abilitato)
    : nome_(std::move(nome)), intervallo_(0), abilitato_(abilitato) {
    QObject::connect(&orologio_, &QTimer::timeout, [this] { scatta(); });
    setInterval(intervallo);
}

void Timer::setInterval(int millisecondi) {
    if (millisecondi < 0 || millisecondi > 65535) sollevaErrore(Err::ValoreProprieta);
    intervallo_ = millisecondi;
    avvia();
}

void Timer::setEnabled(bool abilitato) {
    if (abilitato == abilitato_) return;
    abilitato_ = abilitato;
    avvia();
}

void Timer::avvia() {
    if (abilitato_ && intervallo_ > 0)
        orologio_.start(intervallo_);
    else
        orologio_.stop();
}

void Timer::scatta() {
    // A handler that opens a message box lets the clock run on: the ticks that
    // fall meanwhile are dropped rather than run inside the handler.
    if (!abilitato_ || intervallo_ == 0 || inTick_) return;
    inTick_ = true;
    conRapporto(nome_, [this] { Tick(); });
    inTick_ = false;
}
