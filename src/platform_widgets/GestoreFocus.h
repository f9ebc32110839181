#pragma once

class Controllo;
class QWidget;

// Which control of the program has the focus, and the LostFocus/GotFocus
// events when it moves. The focus moves only between controls: a message box,
// a dialog or a pop-up menu taking the keyboard does not count as a move, and
// hiding the focused control does not move it either.
namespace GestoreFocus {

Controllo* attuale();
// LostFocus on the control that had the focus, then GotFocus on the new one;
// nothing when the focus stays where it is. When the new control causes
// validation, Validate of the old one comes first and may refuse the move:
// the focus then stays and sposta returns false.
bool sposta(Controllo* nuovo);
// A click on a control that takes no focus, or on a window's close box,
// leaves the control holding the focus in that window as a move would: its
// Validate runs first, and false means it refused (the focus stays, the
// click is not carried out). An error in Validate is reported and refuses.
bool convalida(const QWidget* finestra);
// Takes the user back to a box whose value was refused: its window restored
// and in front, the focus in the box, and its whole value selected, so that
// what is typed replaces it.
void riprendi(Controllo& casella);
// A control that goes away loses the focus silently.
void dimentica(Controllo* controllo);
// Follows the moves the user makes with the mouse and the keyboard, and the
// passing of the focus from one window of the program to another. A passing
// the box being left refuses makes the box's window active again; until it
// is, the activation handed back to the window clicked asks nothing more.
void installa();

} // namespace GestoreFocus
