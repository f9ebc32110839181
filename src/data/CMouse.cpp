/*
 * The first SetPointer saves the pointer then showing; the destructor puts it back only if one was
 * saved.
 */
#include "data/CMouse.h"

#include "platform/Puntatore.h"

CMouse::~CMouse() {
    if (Puntatore) ServizioPuntatore::attuale().imposta(*Puntatore);
}

void CMouse::SetPointer(long NuovoPuntatore) {
    if (!Puntatore) Puntatore = ServizioPuntatore::attuale().attuale();
    ServizioPuntatore::attuale().imposta(static_cast<int>(NuovoPuntatore));
}
