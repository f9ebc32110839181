#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QRectF;

// Chart types, by the numbers the program passes around.
namespace vb {
constexpr int VtChChartType2dBar = 1;
constexpr int VtChChartType2dLine = 3;
} // namespace vb

// How the value axis reads: plain numbers in the system's form, or minutes
// written M:SS (4.5 is 4:30) on steps of whole seconds or minutes.
enum class AsseValori { Numeri, MinutiSecondi };

// Minutes as M:SS to the nearest second, seconds always two digits (4.5 is
// "4:30", 10.05 is "10:03").
QString minutiSecondi(double minuti);

// What a chart shows: a grid of values, rows by columns, with a label for
// each row and column, under a title.
struct DatiGrafico {
    int tipo = vb::VtChChartType2dBar;
    QString titolo;
    AsseValori asse = AsseValori::Numeri;
    int righe = 0;
    int colonne = 0;
    std::vector<double> valori; // row after row
    QStringList etichetteRighe;
    QStringList etichetteColonne;

    double valore(int riga, int colonna) const { return valori[indice(riga, colonna)]; }
    double& valore(int riga, int colonna) { return valori[indice(riga, colonna)]; }
    // Changes the grid's size; the cells that stay keep their values and labels.
    void ridimensiona(int nuoveRighe, int nuoveColonne);

private:
    std::size_t indice(int riga, int colonna) const {
        return static_cast<std::size_t>((riga - 1) * colonne + (colonna - 1));
    }
};

// The texts of the value axis's steps, from the bottom up: round steps from
// 0 or below the least value to 0 or above the greatest, written as the
// chart's axis reads.
QStringList testiAsseValori(const DatiGrafico& dati);

// The colour of the bars or the line of a column (1, 2, ...).
QColor coloreSerie(int colonna);

// Draws the chart into the rectangle, on the screen or on paper alike: sizes
// follow the painter's resolution, so the chart looks the same at any. Bars
// stand one per row, one series per column; a line chart of one row is one
// line through its columns, labelled by the column labels. A chart without
// rows or columns is its frame and title only.
void disegnaGrafico(QPainter& p, const QRectF& area, const DatiGrafico& dati);
