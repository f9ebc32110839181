#pragma once

#include "platform_widgets/Form.h"

#include <typeindex>

// The program's windows, one of each kind. A window is built and loaded on
// first use; unloading it destroys it, so the next use builds a new one.
namespace Finestre {

Form* cerca(std::type_index tipo);
void registra(std::type_index tipo, Form* finestra);
// The window has been unloaded: forget it and destroy it once control
// returns to the event loop (its own handler may still be running).
void rilascia(Form* finestra);
// The window is being destroyed.
void dimentica(Form* finestra);

// The loaded window of this kind, or nullptr.
template <typename T> T* trova() {
    return static_cast<T*>(cerca(typeid(T)));
}

template <typename T> bool caricata() {
    return trova<T>() != nullptr;
}

// Loads the window without showing it (Load runs once).
template <typename T> T& carica() {
    if (T* f = trova<T>()) return *f;
    T* f = new T();
    registra(typeid(T), f);
    f->Load();
    return *f;
}

// Shows the window modeless, loading it first; brings it to the front when shown.
template <typename T> T& mostra() {
    T& f = carica<T>();
    f.Show();
    return f;
}

// Unloads the window when it is loaded; false when one of its handlers refused.
template <typename T> bool scarica() {
    T* f = trova<T>();
    return !f || f->Unload();
}

} // namespace Finestre
