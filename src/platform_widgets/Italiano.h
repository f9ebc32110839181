#pragma once

// The standard parts that Qt draws itself (buttons of the message boxes, the
// open and save dialogs, context menus of text boxes) speak Italian like the
// rest of the program, whatever language the user's environment asks for.
// Loads Qt's own Italian translations from Qt's translations folder and makes
// Italian the default locale. Needs a QApplication; calling it again changes
// nothing. False when the translations are not installed: the standard parts
// then stay in English.
bool impostaItaliano();
