#pragma once

#include <Qt>

class QKeyEvent;

// The numbers that the windows' KeyPress and mouse handlers receive.

// The character a key types as an ANSI code: 13 for Enter, 27 for Esc, 8 for
// Backspace; 0 for a key that types nothing (arrows, function keys).
int codiceCarattere(const QKeyEvent& evento);

// Mouse button: 1 left, 2 right, 4 middle.
int codicePulsante(Qt::MouseButton pulsante);

// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int codiceMaiuscole(Qt::KeyboardModifiers modificatori);
