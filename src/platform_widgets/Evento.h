#pragma once

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One connection of an event. termina() ends it; so does the destruction of
// the context object it was made with. A default handle ends nothing.
class Connessione {
public:
    Connessione() = default;

    void termina() const {
        if (const auto stato = stato_.lock()) stato->terminata = true;
    }
    bool attiva() const {
        const auto stato = stato_.lock();
        return stato && stato->viva();
    }

    struct Stato {
        bool terminata = false;
        bool conContesto = false;
        QPointer<const QObject> contesto;

        bool viva() const { return !terminata && (!conContesto || contesto); }
    };

private:
    template <typename...> friend class Evento;
    explicit Connessione(std::weak_ptr<Stato> stato) : stato_(std::move(stato)) {}

    std::weak_ptr<Stato> stato_;
};

// An event of a control: the window connects its handler, the control (or a
// test acting as the user) raises it. A handler that uses another window is
// connected with that window as its context, so it is never called after the
// window is gone.
template <typename... Args> class Evento {
public:
    using Gestore = std::function<void(Args...)>;

    Connessione connetti(Gestore gestore) { return aggiungi(std::move(gestore), nullptr); }
    Connessione connetti(const QObject* contesto, Gestore gestore) {
        return aggiungi(std::move(gestore), contesto);
    }

    // The handlers connected when the event is raised, each while its
    // connection lasts: one connected by a handler waits for the next raise,
    // one ended by a handler is not called.
    void operator()(Args... args) const {
        const auto connessi = voci_;
        for (const auto& voce : connessi)
            if (voce->stato->viva()) voce->gestore(args...);
    }
    bool connesso() const {
        return std::any_of(voci_.begin(), voci_.end(),
                           [](const auto& voce) { return voce->stato->viva(); });
    }

private:
    struct Voce {
        std::shared_ptr<Connessione::Stato> stato;
        Gestore gestore;
    };

    Connessione aggiungi(Gestore gestore, const QObject* contesto) {
        std::erase_if(voci_, [](const auto& voce) { return !voce->stato->viva(); });
        auto stato = std::make_shared<Connessione::Stato>();
        stato->conContesto = contesto != nullptr;
        stato->contesto = contesto;
        voci_.push_back(std::make_shared<Voce>(Voce{stato, std::move(gestore)}));
        return Connessione(stato);
    }

    std::vector<std::shared_ptr<Voce>> voci_;
};
