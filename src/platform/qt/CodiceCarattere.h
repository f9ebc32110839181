#pragma once

class QKeyEvent;

// The character a key types as the KeyPress handlers receive it, an ANSI
// code: 13 for Enter, 27 for Esc, 8 for Backspace; 0 for a key that types
// nothing (arrows, function keys, Delete).
int codiceCarattere(const QKeyEvent& evento);
