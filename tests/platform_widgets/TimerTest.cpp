/*
 * Tests a named Timer whose ticks are raised by calling scatta() directly, so no real time passes.
 * It ticks only when it is enabled and its interval is nonzero. An interval outside the accepted
 * range is refused with ValoreProprieta and the previous one is kept. An error raised in a Tick
 * handler is reported as a message and is not thrown out of scatta().
 */
#include "platform_widgets/Timer.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct StatoTimer {
    int intervallo;
    bool abilitato;
    int scatti;
};

// Gives gtest a readable name for each case in its output; the expected tick count is left out.
void PrintTo(const StatoTimer& s, std::ostream* os) {
    *os << "intervallo " << s.intervallo << (s.abilitato ? ", abilitato" : ", disabilitato");
}

class TimerTest : public testing::TestWithParam<StatoTimer> {};

TEST_P(TimerTest, ScattaSoloSeAbilitatoConIntervallo) {
    const auto& c = GetParam();
    Timer tmrFocus(QStringLiteral("tmrFocus"), c.intervallo, c.abilitato);
    int scatti = 0;
    tmrFocus.Tick.connetti([&] { ++scatti; });
    tmrFocus.scatta();
    tmrFocus.scatta();
    EXPECT_EQ(scatti, c.scatti);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerTest,
                         testing::Values(StatoTimer{500, true, 2}, StatoTimer{500, false, 0},
                                         StatoTimer{0, true, 0}));

TEST(Timer, IntervalloFuoriCampoEErroreNelTick) {
    ServiziFinti servizi;
    Timer tmrFocus(QStringLiteral("tmrFocus"), 500);
    // The refused values -1 and 65536 bracket the range the timer accepts. After both are refused,
    // the interval is still 500.
    for (int intervallo : {-1, 65536}) {
        try {
            tmrFocus.setInterval(intervallo);
            ADD_FAILURE() << intervallo;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, Err::ValoreProprieta);
        }
    }
    EXPECT_EQ(tmrFocus.Interval(), 500);

    int scatti = 0;
    tmrFocus.Tick.connetti([&] {
        ++scatti;
        // Two outer calls give two ticks and two error messages. The nested call adds neither.
        tmrFocus.scatta(); // a tick that falls inside the handler is dropped
        sollevaErrore(Err::TipoNonCorrispondente);
    });
    tmrFocus.scatta();
    tmrFocus.scatta();
    EXPECT_EQ(scatti, 2);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList(2, "tmrFocus - ERRORE : 13 Tipo non corrispondente"));
}

} // namespace
