/*
 * Times a window's start-up up to its first paint and ends the process there. An event filter on
 * the window watches for the first Paint event and queues a zero-delay timer. When that timer
 * fires, it prints the wall milliseconds since the launcher's clock reading and the processor time
 * used, then exits at once. oraNs reads the same monotonic clock the launcher writes into
 * kInizioAvvio, so the two readings can be subtracted.
 */
#include "PrimoDisegno.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

// The zero timer runs after the paint and its flush.
class PrimoDisegno : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // visto_ lets only the first paint queue the exit; any later paints before the timer fires
        // queue nothing more.
        if (evento->type() == QEvent::Paint && !visto_) {
            visto_ = true;
            QTimer::singleShot(0, this, [] {
                if (const char* t0 = std::getenv(kInizioAvvio)) {
                    rusage uso{};
                    getrusage(RUSAGE_SELF, &uso);
                    const auto ms = [](const timeval& t) {
                        return static_cast<double>(t.tv_sec) * 1e3 +
                               static_cast<double>(t.tv_usec) / 1e3;
                    };
                    // With t0 "5000000000" and oraNs() 5123456789, the difference is 123456789 ns,
                    // printed as 123.457 ms.
                    std::printf("%.3f %.3f\n", static_cast<double>(oraNs() - std::atoll(t0)) / 1e6,
                                ms(uso.ru_utime) + ms(uso.ru_stime));
                }
                // _Exit does not flush stdio buffers, so the printed line would be lost without
                // this flush.
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        // The base filter returns false, so the paint still reaches the window.
        return QObject::eventFilter(oggetto, evento);
    }

private:
    bool visto_ = false;
};

} // namespace

long long oraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

int mostraFinoAlPrimoDisegno(QWidget& finestra) {
    PrimoDisegno primo;
    // The filter is installed before show(), so the very first Paint event passes through it.
    finestra.installEventFilter(&primo);
    finestra.show();
    return QApplication::exec();
}
