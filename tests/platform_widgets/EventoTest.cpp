#include "platform_widgets/Evento.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(Evento, ChiamaIGestoriNellOrdineDiConnessioneConGliArgomenti) {
    Evento<int, int&> evento;
    std::vector<int> chiamate;
    evento.connetti([&](int a, int& b) {
        chiamate.push_back(a);
        b = 7;
    });
    evento.connetti([&](int a, int& b) { chiamate.push_back(a * 10 + b); });
    int risposta = 0;
    evento(3, risposta);
    EXPECT_EQ(chiamate, (std::vector<int>{3, 37}));
    EXPECT_EQ(risposta, 7);
}

TEST(Evento, UnaConnessioneTerminataNonChiamaPiu) {
    Evento<> evento;
    int chiamate = 0;
    const Connessione c = evento.connetti([&] { ++chiamate; });
    EXPECT_TRUE(evento.connesso());
    EXPECT_TRUE(c.attiva());
    c.termina();
    evento();
    EXPECT_EQ(chiamate, 0);
    EXPECT_FALSE(c.attiva());
    EXPECT_FALSE(evento.connesso());
    Connessione().termina(); // a handle of no connection ends nothing
}

// The receiver of a window that is gone is never called.
TEST(Evento, LaConnessioneFinisceConIlSuoContesto) {
    Evento<int> evento;
    std::vector<int> ricevuti;
    auto contesto = std::make_unique<QObject>();
    const Connessione c = evento.connetti(contesto.get(), [&](int n) { ricevuti.push_back(n); });
    evento.connetti([&](int n) { ricevuti.push_back(-n); });
    evento(1);
    contesto.reset();
    evento(2);
    EXPECT_EQ(ricevuti, (std::vector<int>{1, -1, -2}));
    EXPECT_FALSE(c.attiva());
}

// A handler that connects while the event is raised does not grow the list
// being walked: the new handler answers from the next raise.
TEST(Evento, UnGestoreConnessoDuranteLEventoAspettaIlProssimo) {
    Evento<> evento;
    int nuovi = 0;
    evento.connetti([&] {
        for (int i = 0; i < 100; ++i)
            evento.connetti([&] { ++nuovi; });
    });
    evento();
    EXPECT_EQ(nuovi, 0);
    evento();
    EXPECT_EQ(nuovi, 100);
}

// A handler that closes a later receiver's window, or ends its connection,
// keeps that receiver from being called in the same raise.
TEST(Evento, UnGestoreCheChiudeUnDestinatarioLoSaltaGiaInQuestoEvento) {
    Evento<> evento;
    auto finestra = std::make_unique<QObject>();
    int chiamate = 0;
    Connessione seconda;
    evento.connetti([&] {
        finestra.reset();
        seconda.termina();
    });
    evento.connetti(finestra.get(), [&] { ++chiamate; });
    seconda = evento.connetti([&] { ++chiamate; });
    evento();
    EXPECT_EQ(chiamate, 0);
}

// An event whose owner goes while it is raised finishes the walk safely.
TEST(Evento, LEventoDistruttoDaUnSuoGestoreFinisceIlGiro) {
    auto evento = std::make_unique<Evento<>>();
    int chiamate = 0;
    evento->connetti([&] { evento.reset(); });
    evento->connetti([&] { ++chiamate; });
    (*evento)();
    EXPECT_EQ(chiamate, 1);
}

} // namespace
