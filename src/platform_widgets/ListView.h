#pragma once

#include "platform_widgets/Controllo.h"

#include <QString>

class QTreeWidget;

// A list view in report mode: a row of column headings over rows made of a
// text (first column) and sub-items (the columns after it). Rows and columns
// count from 1, as the windows address them.
class ListView : public Controllo {
public:
    ListView(QWidget* genitore, const QString& nome);

    // ColumnHeaders: Add appends a heading with its width in twips.
    void ColumnHeadersAdd(const QString& testo, int larghezza);
    void ColumnHeadersClear();
    int ColumnHeadersCount() const;

    // ListItems: Add appends a row and returns its index.
    int ListItemsAdd(const QString& testo);
    void ListItemsClear();
    int ListItemsCount() const;

    // Error 9 for a row that does not exist; error 380 for a sub-item without
    // a column (1 to ColumnHeadersCount - 1).
    QString Text(int riga) const;
    QString SubItem(int riga, int colonna) const;
    void setSubItem(int riga, int colonna, const QString& testo);

    // The height in twips, at most altezza, that shows the headings and a
    // whole number of rows (at least one), so no row shows cut at the bottom.
    // Measured with the headings in place.
    int altezzaARigheIntere(int altezza);

    bool puoAvereFocus() const override { return true; }

    // The character typed (27 for Esc); a handler that sets it to 0 drops the key.
    Evento<int&> KeyPress;

private:
    friend class VistaRapporto;

    QTreeWidget* vista() const;
    int colonnaValida(int colonna) const;
    bool carattere(int codice);
};
