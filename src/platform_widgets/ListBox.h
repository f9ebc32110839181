#pragma once

#include "platform_widgets/Controllo.h"

#include <QString>

class QListWidget;

// A list box of text lines, unsorted (a new line goes to the end). A left
// click takes the focus and selects the line under the pointer; a right click
// neither selects nor takes the focus, so a window can open a pop-up menu on
// the list without disturbing it, unless the window asks for the right button
// to pick the line first (setDestroSceglieRiga).
class ListBox : public Controllo {
public:
    ListBox(QWidget* genitore, const QString& nome);

    // Appends the line, or inserts it at indice (0 to ListCount; error 5 outside).
    void AddItem(const QString& voce, int indice = -1);
    // Error 5 outside 0 to ListCount - 1. Removing the selected line leaves none selected.
    void RemoveItem(int indice);
    void Clear();

    // The line at indice; the empty text outside the list.
    QString List(int indice) const;
    int ListCount() const;
    // -1 when no line is selected. Setting it selects the line (or none at -1)
    // and raises Click; error 380 outside -1 to ListCount - 1.
    int ListIndex() const;
    void setListIndex(int indice);
    // The selected line, or the empty text.
    QString Text() const;

    // When set, a right press on a line takes the focus and selects that line,
    // with its Click, as a left press does: a pop-up menu opened on the release
    // then acts on the line under the pointer. A right press on the empty
    // space below the lines still touches neither.
    void setDestroSceglieRiga(bool sceglie) { destroSceglieRiga_ = sceglie; }

    // A font whose characters all have the same width, so columns line up.
    void setCarattereFisso(double punti = 9.75);

    // The height in twips, at most altezza, that shows a whole number of lines
    // in the list's font (at least one), so no line shows cut at the bottom.
    int altezzaARigheIntere(int altezza);

    bool puoAvereFocus() const override { return true; }

    // Acting as the user (tests): nothing on a hidden or disabled list. riga -1
    // is the empty space below the lines.
    void clickSinistro(int riga);
    void doppioClick(int riga);
    void clickDestro(int riga);
    // A key pressed while the list has the focus, with the text it types.
    void premiTasto(int tasto, const QString& testo = {});

    Evento<> Click;
    Evento<> DblClick;
    // The character typed (13 for Enter, 27 for Esc); a handler that sets it
    // to 0 drops the key.
    Evento<int&> KeyPress;
    // The button pressed or released: vb::TastoSinistro, vb::TastoDestro, ...
    Evento<int> MouseDown;
    Evento<int> MouseUp;

private:
    friend class VistaLista;

    bool destroSceglieRiga_ = false;

    QListWidget* lista() const;
    void seleziona(int indice);
    void premuto(int tasto, int riga, bool doppio);
    void rilasciato(int tasto);
    bool carattere(int codice);
    void prendiFocus();
    void clickDi(int tasto, int riga);
};
