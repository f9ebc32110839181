/*
 * Turns a key press into the ANSI code a KeyPress handler receives: Enter, Esc and Backspace map
 * to fixed numbers, and any other key maps to its first typed character in code page 1252.
 */
#include "platform_widgets/CodiceCarattere.h"

#include "platform/Cp1252.h"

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
    // Delete types 0x7F and counts as no character.
    if (testo.isEmpty() || (testo.size() == 1 && testo[0] == QChar(0x7F))) return 0;
    QByteArray ansi;
    aggiungiCp1252(ansi, testo.left(1));
    return static_cast<unsigned char>(ansi.at(0));
}
