#pragma once

class QKeyEvent;

namespace vb {
constexpr int kTastoInvio = 13;
constexpr int kTastoEsc = 27;
} // namespace vb

// The character a key types as the KeyPress handlers receive it, an ANSI
// code: 13 for Enter, 27 for Esc, 8 for Backspace; 0 for a key that types
// nothing (arrows, function keys, Delete).
int codiceCarattere(const QKeyEvent& evento);
