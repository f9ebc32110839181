/*
 * Tests the Grafico chart through its cell-at-a-time interface, where the current row and column
 * pick the cell that Data, RowLabel and ColumnLabel read and write. They cover how resizing the
 * grid keeps cells, which bad inputs throw which RuntimeError number without changing the chart,
 * and what the drawn Picture looks like. The barre helper fills a bar chart. The errore helper
 * turns a throw into its error number. The free functions paint a Figura onto an image and measure
 * its bars by colour. A parameterised suite checks the value-axis labels, and a last test checks
 * minutiSecondi.
 */
#include "platform_widgets/Grafico.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "platform/RuntimeError.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

class GraficoTest : public testing::Test {
protected:
    // The picture test expects this size to give a 600 by 400 figure, which is 15 units per pixel
    // in each direction.
    GraficoTest() { grafico.Move(0, 0, 9000, 6000); }

    // Fills the chart as the frequency chart does: one row per value, one column.
    void barre(const std::vector<std::pair<QString, int>>& voci) {
        grafico.setChartType(vb::VtChChartType2dBar);
        grafico.setTitleText(QStringLiteral("Percorso"));
        grafico.setRowCount(static_cast<int>(voci.size()));
        grafico.setColumnCount(1);
        // Rows count from 1, so row i takes voci[i - 1]. The current column is never set, so every
        // value goes into the single column.
        for (int i = 1; i <= static_cast<int>(voci.size()); ++i) {
            grafico.setRow(i);
            // The value is passed as text, so 7 becomes "7".
            grafico.setData(QString::number(voci[i - 1].second));
            grafico.setRowLabel(voci[i - 1].first);
        }
    }

    // Returns the number of the RuntimeError the action throws, or 0 if it returns normally. Any
    // other exception escapes and fails the test.
    static int errore(const std::function<void()>& azione) {
        try {
            azione();
        } catch (const RuntimeError& e) {
            return e.number;
        }
        return 0;
    }

    ServiziFinti servizi;
    QWidget finestra;
    // Declared after finestra and servizi, so both are built before the chart and destroyed after
    // it.
    Grafico grafico{&finestra, QStringLiteral("MSChart1")};
};

// The chart drawn at its own size, as the printed picture draws it.
QImage disegna(const Figura& figura) {
    QImage immagine(figura.dimensione.toSize(), QImage::Format_RGB32);
    // Black is not the white the figure paints as its background, so the empty-chart test can tell
    // background from unpainted pixels.
    immagine.fill(Qt::black);
    QPainter p(&immagine);
    figura.disegna(p, QRectF(QPointF(0, 0), figura.dimensione));
    return immagine;
}

struct Barra {
    int sinistra;
    int larghezza;
    int altezza;
};

// The bars of the first column, left to right: runs of its colour along the
// row just above the axis, each measured up its middle.
std::vector<Barra> barreDi(const QImage& immagine) {
    // Pixels are compared exactly with series 1's colour, so edge pixels in blended shades are not
    // counted as bar.
    const QRgb colore = coloreSerie(1).rgb();
    // Scans rows from the bottom up. The first row holding the colour is the bars' base, and -1
    // means no bar was drawn at all.
    int base = -1;
    for (int y = immagine.height() - 1; y >= 0 && base < 0; --y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixel(x, y) == colore) {
                base = y;
                break;
            }
    std::vector<Barra> barre;
    if (base < 0) return barre;
    // Each run of the colour along the base row is one bar. For example, a run from x 100 up to
    // fine 130 gives width 30 and middle 115; if the colour then climbs to cima 150 from base 349,
    // the height is 349 - 150 + 1 = 200.
    for (int x = 0; x < immagine.width(); ++x) {
        if (immagine.pixel(x, base) != colore) continue;
        int fine = x;
        while (fine < immagine.width() && immagine.pixel(fine, base) == colore)
            ++fine;
        const int mezzo = (x + fine) / 2;
        int cima = base;
        while (cima > 0 && immagine.pixel(mezzo, cima - 1) == colore)
            --cima;
        barre.push_back({x, fine - x, base - cima + 1});
        // Skips the run; the loop's ++x then steps past fine, which is off the colour or past the
        // edge.
        x = fine;
    }
    return barre;
}

TEST_F(GraficoTest, SiRileggeCellaPerCellaConLeEtichette) {
    barre(
        {{QStringLiteral("Parco"), 7}, {QStringLiteral("Lago"), 4}, {QStringLiteral("Colle"), 4}});
    EXPECT_EQ(grafico.ChartType(), vb::VtChChartType2dBar);
    EXPECT_EQ(grafico.TitleText(), QStringLiteral("Percorso"));
    EXPECT_EQ(grafico.RowCount(), 3);
    EXPECT_EQ(grafico.ColumnCount(), 1);
    const char* attesi[][2] = {{"Parco", "7"}, {"Lago", "4"}, {"Colle", "4"}};
    for (int i = 1; i <= 3; ++i) {
        grafico.setRow(i);
        EXPECT_EQ(grafico.RowLabel(), QString::fromLatin1(attesi[i - 1][0]));
        EXPECT_EQ(grafico.Data(), QString::fromLatin1(attesi[i - 1][1]));
    }

    // The pace chart: one row, a column per point, numbers in the system's form.
    grafico.setChartType(vb::VtChChartType2dLine);
    // Cutting the rows to 1 pulls the current row down to 1, so the row label below goes to the
    // only row.
    grafico.setRowCount(1);
    grafico.setColumnCount(2);
    grafico.setRowLabel(QStringLiteral("Tempo"));
    // Data hands back the text as written, while dati().valore below expects "4,05" to read as
    // 4.05.
    for (const auto& [colonna, testo] : {std::pair{1, "4,05"}, std::pair{2, "4,3"}}) {
        grafico.setColumn(colonna);
        grafico.setData(QString::fromLatin1(testo));
        grafico.setColumnLabel(QString::fromLatin1(testo));
    }
    grafico.setColumn(1);
    EXPECT_EQ(grafico.Data(), QStringLiteral("4,05"));
    EXPECT_EQ(grafico.ColumnLabel(), QStringLiteral("4,05"));
    grafico.setColumn(2);
    EXPECT_EQ(grafico.Data(), QStringLiteral("4,3"));
    EXPECT_EQ(grafico.RowLabel(), QStringLiteral("Tempo"));
    EXPECT_EQ(grafico.dati().valore(1, 1), 4.05);
}

TEST_F(GraficoTest, UnaGrigliaCheCambiaTieneLeCelleCheRestano) {
    barre({{QStringLiteral("A"), 5}, {QStringLiteral("B"), 3}, {QStringLiteral("C"), 1}});
    EXPECT_EQ(grafico.Row(), 3);
    grafico.setRowCount(2); // the current row goes with it to the last one
    EXPECT_EQ(grafico.Row(), 2);
    // Growing the grid keeps B's cell at row 2, column 1. The new cells read "0" and have empty
    // labels.
    grafico.setColumnCount(2);
    grafico.setRowCount(4);
    grafico.setRow(2);
    EXPECT_EQ(grafico.Data(), QStringLiteral("3"));
    EXPECT_EQ(grafico.RowLabel(), QStringLiteral("B"));
    grafico.setColumn(2);
    EXPECT_EQ(grafico.Data(), QStringLiteral("0"));
    EXPECT_EQ(grafico.ColumnLabel(), QString());
    grafico.setRow(4);
    EXPECT_EQ(grafico.Data(), QStringLiteral("0"));
    EXPECT_EQ(grafico.RowLabel(), QString());
}

TEST_F(GraficoTest, ValoriNonValidiECelleFuoriDallaGriglia) {
    barre({{QStringLiteral("A"), 5}});
    const struct {
        const char* caso;
        std::function<void()> azione;
        int numero;
    } casi[] = {
        {"tipo 2", [&] { grafico.setChartType(2); }, Err::ValoreProprieta},
        {"righe -1", [&] { grafico.setRowCount(-1); }, Err::ValoreProprieta},
        {"riga 0", [&] { grafico.setRow(0); }, Err::ValoreProprieta},
        {"riga 2 di 1", [&] { grafico.setRow(2); }, Err::ValoreProprieta},
        {"colonna 2 di 1", [&] { grafico.setColumn(2); }, Err::ValoreProprieta},
        {"dato non numerico", [&] { grafico.setData(QStringLiteral("4:05")); },
         Err::TipoNonCorrispondente},
        {"dato vuoto", [&] { grafico.setData(QString()); }, Err::TipoNonCorrispondente},
    };
    // Each bad call must throw its number; the checks after the loop show the type and the cell
    // were left unchanged.
    for (const auto& c : casi)
        EXPECT_EQ(errore(c.azione), c.numero) << c.caso;
    EXPECT_EQ(grafico.ChartType(), vb::VtChChartType2dBar);
    EXPECT_EQ(grafico.Data(), QStringLiteral("5"));

    // Without rows there is no cell and no row label.
    grafico.setRowCount(0);
    // With no rows, reading a cell or naming a row throws, but a column label still reads as
    // empty.
    EXPECT_EQ(errore([&] { (void)grafico.Data(); }), Err::ValoreProprieta);
    EXPECT_EQ(errore([&] { grafico.setRowLabel(QStringLiteral("x")); }), Err::ValoreProprieta);
    EXPECT_EQ(grafico.ColumnLabel(), QString());
}

TEST_F(GraficoTest, LeBarreStannoInOrdineAlteQuantoIlLoroValore) {
    barre({{QStringLiteral("Parco"), 8},
           {QStringLiteral("Lago"), 4},
           {QStringLiteral("Colle"), 2},
           {QStringLiteral("Mare"), 6}});
    const Figura figura = grafico.Picture();
    EXPECT_EQ(figura.dimensione, QSizeF(600, 400));
    const std::vector<Barra> trovate = barreDi(disegna(figura));
    ASSERT_EQ(trovate.size(), 4u);
    // Pixels per unit of value, from the tallest bar. If Parco's bar is 240 pixels, unita is 30,
    // so Lago should be 120, Colle 60 and Mare 180, each within 1.5 for rounding.
    const double unita = trovate[0].altezza / 8.0;
    const int valori[] = {8, 4, 2, 6};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(trovate[i].altezza, valori[i] * unita, 1.5);
        EXPECT_NEAR(trovate[i].larghezza, trovate[0].larghezza, 1);
        if (i > 0) { // evenly spaced along the axis
            EXPECT_NEAR(trovate[i].sinistra - trovate[i - 1].sinistra,
                        trovate[1].sinistra - trovate[0].sinistra, 1);
        }
    }
    // The axis reaches a round step at or above the tallest bar: it stands
    // clear of the title.
    EXPECT_GT(trovate[0].altezza, 200);
}

TEST_F(GraficoTest, LaFiguraTieneIlGraficoComeEraEUnGraficoVuotoNonHaBarre) {
    barre({{QStringLiteral("Parco"), 3}, {QStringLiteral("Lago"), 1}});
    // Picture is a snapshot: emptying the chart afterwards leaves this figure still drawing both
    // bars.
    const Figura presa = grafico.Picture();
    grafico.setRowCount(0);
    EXPECT_EQ(barreDi(disegna(presa)).size(), 2u);

    const QImage vuoto = disegna(grafico.Picture());
    EXPECT_TRUE(barreDi(vuoto).empty());
    // The frame and the title are drawn all the same.
    EXPECT_NE(vuoto.pixel(0, 0), QColor(Qt::white).rgb());
    // The middle of the 600 by 400 figure is plain background.
    EXPECT_EQ(vuoto.pixel(300, 200), QColor(Qt::white).rgb());
    bool titolo = false;
    // Looks for any non-white pixel in the band across the top where the title is drawn.
    for (int x = 100; x < 500 && !titolo; ++x)
        for (int y = 4; y < 30 && !titolo; ++y)
            titolo = vuoto.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(titolo);
}

// One axis case: its test name, the axis kind, the values of a one-row line chart, and the tick
// labels expected.
struct CasoAsse {
    const char* nome;
    AsseValori asse;
    std::vector<double> valori;
    QStringList testi;
};

class AsseDelGrafico : public testing::TestWithParam<CasoAsse> {};

// The value axis steps evenly from 0: plain numbers by round numbers, minutes
// by round times, read M:SS.
TEST_P(AsseDelGrafico, PassiTondiDaZero) {
    DatiGrafico dati;
    dati.tipo = vb::VtChChartType2dLine;
    dati.asse = GetParam().asse;
    // Sizes the grid to one row with a column per value, then replaces the stored values with the
    // case's own.
    dati.ridimensiona(1, static_cast<int>(GetParam().valori.size()));
    dati.valori = GetParam().valori;
    EXPECT_EQ(testiAsseValori(dati), GetParam().testi);
}

// Steps are round and reach at or above the largest value. A count of 7 gets step 2 up to 8, and
// 0.9 gets step 0.2 up to 1 with a decimal comma. In minutes, a largest value of 7 gets 2:00 steps
// up to 8:00, and 290 seconds gets 1:00 steps up to 5:00.
INSTANTIATE_TEST_SUITE_P(
    Assi, AsseDelGrafico,
    testing::Values(CasoAsse{"conteggi", AsseValori::Numeri, {7, 4, 2}, {"0", "2", "4", "6", "8"}},
                    CasoAsse{"decimali",
                             AsseValori::Numeri,
                             {0.4, 0.9},
                             {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
                    CasoAsse{"passi_di_minuti",
                             AsseValori::MinutiSecondi,
                             {290 / 60.0, 419 / 60.0, 7},
                             {"0:00", "2:00", "4:00", "6:00", "8:00"}},
                    CasoAsse{"passi_di_un_minuto",
                             AsseValori::MinutiSecondi,
                             {270 / 60.0, 290 / 60.0},
                             {"0:00", "1:00", "2:00", "3:00", "4:00", "5:00"}},
                    // Tenths of a minute would step by 6 seconds; a clock steps by 10.
                    CasoAsse{"passi_di_secondi",
                             AsseValori::MinutiSecondi,
                             {20 / 60.0, 40 / 60.0},
                             {"0:00", "0:10", "0:20", "0:30", "0:40"}},
                    CasoAsse{"passi_di_un_secondo",
                             AsseValori::MinutiSecondi,
                             {4 / 60.0},
                             {"0:00", "0:01", "0:02", "0:03", "0:04"}}),
    nomeDelCaso);

TEST(MinutiSecondi, SecondiSempreADueCifre) {
    // 10.05 minutes is 603 seconds, giving "10:03". Minutes never roll over into hours, so 60
    // minutes 59 seconds reads "60:59".
    EXPECT_EQ(minutiSecondi(4.5), QStringLiteral("4:30"));
    EXPECT_EQ(minutiSecondi(245 / 60.0), QStringLiteral("4:05"));
    EXPECT_EQ(minutiSecondi(10.05), QStringLiteral("10:03"));
    EXPECT_EQ(minutiSecondi(0), QStringLiteral("0:00"));
    EXPECT_EQ(minutiSecondi(60 + 59 / 60.0), QStringLiteral("60:59"));
}

} // namespace
