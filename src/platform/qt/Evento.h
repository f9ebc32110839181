#pragma once

#include <functional>
#include <utility>
#include <vector>

// An event of a control: the window connects its handler, the control (or a
// test acting as the user) raises it.
template <typename... Args> class Evento {
public:
    using Gestore = std::function<void(Args...)>;

    void connetti(Gestore gestore) { gestori_.push_back(std::move(gestore)); }
    void operator()(Args... args) const {
        for (const auto& g : gestori_)
            g(args...);
    }
    bool connesso() const { return !gestori_.empty(); }

private:
    std::vector<Gestore> gestori_;
};
