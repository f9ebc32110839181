/*
 * Keeps the loaded windows in a map keyed by type, built on the first call to registro. rilascia
 * drops a window's entry and defers its deletion; dimentica, run from Form's destructor, only
 * drops the entry, so a window deleted either way leaves none behind.
 */
#include "platform_widgets/Finestre.h"

#include <map>

namespace {

std::map<std::type_index, Form*>& registro() {
    static std::map<std::type_index, Form*> finestre;
    return finestre;
}

} // namespace

Form* Finestre::cerca(std::type_index tipo) {
    const auto it = registro().find(tipo);
    return it == registro().end() ? nullptr : it->second;
}

void Finestre::registra(std::type_index tipo, Form* finestra) {
    registro()[tipo] = finestra;
}

void Finestre::rilascia(Form* finestra) {
    for (auto it = registro().begin(); it != registro().end(); ++it) {
        if (it->second == finestra) {
            // Returns right after erasing, since the iterator is no longer valid.
            registro().erase(it);
            finestra->deleteLater();
            return;
        }
    }
}

void Finestre::dimentica(Form* finestra) {
    std::erase_if(registro(), [finestra](const auto& voce) { return voce.second == finestra; });
}
