/*
 * Shows a report-style list on a QTreeWidget with no expand decorations and single selection.
 * ListView adds headings and rows, and turns the 1-based row and column numbers the windows use
 * into Qt's 0-based ones. It raises an error for a missing row or a column that holds no sub-item.
 * Keys pass first through carattere, which raises KeyPress and may drop them.
 */
#include "platform_widgets/ListView.h"

#include "platform/RuntimeError.h"
#include "platform_widgets/CodiceCarattere.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>

class VistaRapporto : public QTreeWidget {
public:
    VistaRapporto(QWidget* genitore, ListView* controllo)
        : QTreeWidget(genitore), controllo_(controllo) {
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setAllColumnsShowFocus(true);
        setColumnCount(0);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
    }

    // The height of one row, measured on a sample row when there is none.
    int altezzaRiga() {
        const bool vuota = topLevelItemCount() == 0;
        if (vuota) new QTreeWidgetItem(this, {QStringLiteral("0")});
        // max keeps riga at least 1, so altezzaARigheIntere never divides by zero.
        const int riga = std::max(1, rowHeight(model()->index(0, 0)));
        if (vuota) delete takeTopLevelItem(0);
        return riga;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int codice = codiceCarattere(*e);
        if (codice != 0 && !controllo_->carattere(codice)) return;
        // Enter and Esc never reach the tree widget's own key handling.
        if (codice == 13 || codice == 27) return;
        QTreeWidget::keyPressEvent(e);
    }

private:
    ListView* controllo_;
};

ListView::ListView(QWidget* genitore, const QString& nome)
    : Controllo(new VistaRapporto(genitore, this), nome) {}

QTreeWidget* ListView::vista() const {
    return static_cast<QTreeWidget*>(widget());
}

void ListView::ColumnHeadersAdd(const QString& testo, int larghezza) {
    const int colonna = ColumnHeadersCount();
    vista()->setColumnCount(colonna + 1);
    vista()->headerItem()->setText(colonna, testo);
    vista()->header()->resizeSection(colonna, pixel(larghezza));
}

int ListView::altezzaARigheIntere(int altezza) {
    auto* v = static_cast<VistaRapporto*>(vista());
    const int riga = v->altezzaRiga();
    const int fissa = 2 * v->frameWidth() + v->header()->sizeHint().height();
    // Example: with 200 pixels asked, a frame and heading of 26 pixels and rows of 20, righe is
    // (200 - 26) / 20 = 8, giving 186 pixels converted back to twips; a height below one row still
    // yields one row.
    const int righe = std::max(1, (pixel(altezza) - fissa) / riga);
    return (fissa + righe * riga) * vb::kTwipsPerPixel;
}

void ListView::ColumnHeadersClear() {
    vista()->setColumnCount(0);
}

int ListView::ColumnHeadersCount() const {
    return vista()->columnCount();
}

int ListView::ListItemsAdd(const QString& testo) {
    auto* riga = new QTreeWidgetItem(vista());
    riga->setText(0, testo);
    // Rows are always appended, so the count equals the new row's 1-based number.
    return ListItemsCount();
}

void ListView::ListItemsClear() {
    vista()->clear();
}

int ListView::ListItemsCount() const {
    return vista()->topLevelItemCount();
}

namespace {
QTreeWidgetItem* rigaDi(const QTreeWidget* vista, int riga) {
    // Row 1 is Qt's item 0; row 0, negative rows and rows past the end give no item and raise
    // Err::IndiceFuori.
    QTreeWidgetItem* voce = riga >= 1 ? vista->topLevelItem(riga - 1) : nullptr;
    if (!voce) sollevaErrore(Err::IndiceFuori);
    return voce;
}
} // namespace

int ListView::colonnaValida(int colonna) const {
    // Column 0 holds the row's text, so with three headings only columns 1 and 2 are sub-items.
    if (colonna < 1 || colonna >= ColumnHeadersCount()) sollevaErrore(Err::ValoreProprieta);
    return colonna;
}

QString ListView::Text(int riga) const {
    return rigaDi(vista(), riga)->text(0);
}

QString ListView::SubItem(int riga, int colonna) const {
    return rigaDi(vista(), riga)->text(colonnaValida(colonna));
}

void ListView::setSubItem(int riga, int colonna, const QString& testo) {
    rigaDi(vista(), riga)->setText(colonnaValida(colonna), testo);
}

bool ListView::carattere(int codice) {
    daUtente([&] { KeyPress(codice); });
    return codice != 0;
}
