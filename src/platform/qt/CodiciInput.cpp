/*
 * Turns Qt's key, mouse-button and modifier values into the numbers the window handlers receive.
 */
#include "CodiciInput.h"

#include "Cp1252.h"

#include <QByteArray>
#include <QKeyEvent>

int codiceCarattere(const QKeyEvent& evento) {
    switch (evento.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString testo = evento.text();
    // Delete types 0x7F and is treated as typing nothing.
    if (testo.isEmpty() || (testo.size() == 1 && testo[0] == QChar(0x7F))) return 0;
    QByteArray ansi;
    // Only the first typed character is converted, to its code page 1252 byte.
    aggiungiCp1252(ansi, testo.left(1));
    return static_cast<unsigned char>(ansi.at(0));
}

int codicePulsante(Qt::MouseButton pulsante) {
    switch (pulsante) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        // Buttons other than these three, such as the extra side buttons, give 0.
        return 0;
    }
}

int codiceMaiuscole(Qt::KeyboardModifiers modificatori) {
    // The flags are added as bits, so Shift with Ctrl gives 3.
    return (modificatori & Qt::ShiftModifier ? 1 : 0) |
           (modificatori & Qt::ControlModifier ? 2 : 0) | (modificatori & Qt::AltModifier ? 4 : 0);
}
