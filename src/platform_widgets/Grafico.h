#pragma once

#include "platform/PaginaStampa.h"
#include "platform_widgets/Controllo.h"
#include "platform_widgets/DisegnoGrafico.h"

class QWidget;

// A chart of a grid of values: bars or a line, under a title. The program
// fills it cell by cell: it chooses a cell with Row and Column and sets its
// Data, and the labels of the current row and column.
class Grafico : public Controllo {
public:
    Grafico(QWidget* genitore, const QString& nome);

    // vb::VtChChartType2dBar or vb::VtChChartType2dLine; error 380 otherwise.
    int ChartType() const { return dati_.tipo; }
    void setChartType(int tipo);
    QString TitleText() const { return dati_.titolo; }
    void setTitleText(const QString& testo);
    // How the value axis reads its numbers; plain numbers until set.
    AsseValori asseValori() const { return dati_.asse; }
    void setAsseValori(AsseValori asse);

    // The size of the grid, 0 or more (error 380 when below). Cells that stay
    // keep their values and labels; new ones hold 0 and no label.
    int RowCount() const { return dati_.righe; }
    void setRowCount(int righe);
    int ColumnCount() const { return dati_.colonne; }
    void setColumnCount(int colonne);

    // The current cell, from 1; error 380 outside the grid. A grid that shrinks
    // past it moves it to its last row or column.
    int Row() const { return riga_; }
    void setRow(int riga);
    int Column() const { return colonna_; }
    void setColumn(int colonna);

    // The value of the current cell as a text in the system's number form
    // ("4,05", "12"); a text that is not a number is error 13. Error 380 when
    // the grid has no current cell.
    QString Data() const;
    void setData(const QString& testo);
    // The labels of the current row and column; error 380 without one.
    QString RowLabel() const;
    void setRowLabel(const QString& testo);
    QString ColumnLabel() const;
    void setColumnLabel(const QString& testo);

    // The chart as it is now, as a picture of its size on the screen for a
    // printed page, where it is drawn again at the paper's resolution.
    Figura Picture() const;

    const DatiGrafico& dati() const { return dati_; }

private:
    void controllaRiga() const;
    void controllaColonna() const;
    void ridisegna();

    DatiGrafico dati_;
    int riga_ = 1;
    int colonna_ = 1;
};
