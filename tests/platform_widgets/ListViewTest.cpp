/*
 * Tests the ListView wrapper around a QTreeWidget used as a four-column ranking. It covers
 * headings with widths in twips, rows added with ListItemsAdd and filled with setSubItem, clearing
 * rows and headings, errors for rows or columns that do not exist, Esc reaching KeyPress, and a
 * height that shows only whole rows. Rows are numbered from 1 in the wrapper and from 0 in
 * QTreeWidget. Sub-items 1 to 3 are QTreeWidget columns 1 to 3, and column 0 holds the row text.
 */
#include "platform_widgets/ListView.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A ranking as the statistics window shows it: four columns, one row per run.
class ListViewTest : public testing::Test {
protected:
    ListViewTest() {
        lv.ColumnHeadersAdd(QStringLiteral("classifica"), 1200);
        lv.ColumnHeadersAdd(QStringLiteral("tempo"), 1500);
        lv.ColumnHeadersAdd(QStringLiteral("media"), 1050);
        lv.ColumnHeadersAdd(QStringLiteral("data"), 1500);
    }

    // Returns the 1-based row number that ListItemsAdd gives, after filling columns 1 to 3.
    int aggiungi(const QString& posizione, const QString& tempo, const QString& media,
                 const QString& data) {
        const int riga = lv.ListItemsAdd(posizione);
        lv.setSubItem(riga, 1, tempo);
        lv.setSubItem(riga, 2, media);
        lv.setSubItem(riga, 3, data);
        return riga;
    }

    ServiziFinti servizi;
    QWidget finestra;
    ListView lv{&finestra, QStringLiteral("lvListaOrdinata")};
};

TEST_F(ListViewTest, RigheConTestoESottovociSottoIntestazioniInTwips) {
    EXPECT_EQ(aggiungi("  1°", "0:58:00", "4:50", "20/01/2007"), 1);
    EXPECT_EQ(aggiungi("  2°", "1:02:30", "5:12", "30/01/2007"), 2);
    auto* vista = static_cast<QTreeWidget*>(lv.widget());
    EXPECT_EQ(vista->headerItem()->text(3), "data");
    // The second heading was added as 1500 twips and is 100 pixels wide, 15 twips to a pixel.
    EXPECT_EQ(vista->header()->sectionSize(1), 100);
    EXPECT_EQ(lv.ListItemsCount(), 2);
    EXPECT_EQ(lv.Text(2), "  2°");
    EXPECT_EQ(lv.SubItem(1, 1), "0:58:00");
    EXPECT_EQ(vista->topLevelItem(1)->text(3), "30/01/2007");

    lv.ListItemsClear(); // the columns stay
    EXPECT_EQ(lv.ListItemsCount(), 0);
    EXPECT_EQ(lv.ColumnHeadersCount(), 4);
    // After clearing, numbering starts again at 1.
    EXPECT_EQ(aggiungi("  1°", "1:10:00", "5:00", "01/02/2007"), 1);
    lv.ColumnHeadersClear();
    EXPECT_EQ(lv.ColumnHeadersCount(), 0);
}

TEST_F(ListViewTest, RigaOSottovoceInesistenti) {
    aggiungi("  1°", "0:58:00", "4:50", "20/01/2007");
    // Rows 0 and 2, when only row 1 exists, give IndiceFuori; columns 0 and 4, outside 1 to 3,
    // give ValoreProprieta.
    const struct {
        int riga, colonna, errore;
    } casi[] = {{0, 1, Err::IndiceFuori},
                {2, 1, Err::IndiceFuori},
                {1, 0, Err::ValoreProprieta},
                {1, 4, Err::ValoreProprieta}};
    for (const auto& c : casi) {
        try {
            lv.setSubItem(c.riga, c.colonna, QStringLiteral("x"));
            ADD_FAILURE() << c.riga << "," << c.colonna;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, c.errore) << c.riga << "," << c.colonna;
        }
    }
}

TEST_F(ListViewTest, EscArrivaAKeyPress) {
    QList<int> tasti;
    lv.KeyPress.connetti([&](int& codice) { tasti << codice; });
    // The key event is sent straight to the widget, with the escape character as its text;
    // KeyPress must receive 27.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(lv.widget(), &esc);
    EXPECT_EQ(tasti, QList<int>{27});
}

} // namespace

namespace {

// Whole rows shown below the headings once the view is on screen, and what is left over.
std::pair<int, int> righeVisibili(QTreeWidget& vista) {
    // The view is shown and events processed so the viewport has its real height; the row height
    // comes from the first row, so one must exist.
    vista.window()->show();
    QCoreApplication::processEvents();
    const int dentro = vista.viewport()->height();
    const int riga = vista.visualItemRect(vista.topLevelItem(0)).height();
    return {dentro / riga, dentro % riga};
}

} // namespace

TEST_F(ListViewTest, LAltezzaARigheIntereNonTagliaLUltimaRiga) {
    // The window is made large enough that the tallest height tried is not limited by the parent.
    finestra.resize(800, 800);
    auto* vista = static_cast<QTreeWidget*>(lv.widget());
    for (int altezza : {3000, 2370, 1000, 10}) {
        SCOPED_TRACE(altezza);
        // Each height starts with no rows, so the count checked afterwards shows only what
        // altezzaARigheIntere leaves behind.
        lv.ListItemsClear();
        const int intera = lv.altezzaARigheIntere(altezza);
        EXPECT_EQ(lv.ListItemsCount(), 0); // the sample row is gone again
        lv.Move(0, 0, 6000, intera);
        // Thirty rows are more than fit, so the viewport is full and any remainder means the last
        // visible row is cut.
        for (int i = 0; i < 30; ++i)
            aggiungi(QStringLiteral("%1°").arg(i + 1), "0:58:00", "4:50", "20/01/2007");
        const auto [righe, avanzo] = righeVisibili(*vista);
        EXPECT_GE(righe, 1);
        EXPECT_EQ(avanzo, 0);
        EXPECT_TRUE(intera <= altezza || righe == 1);
    }
}
