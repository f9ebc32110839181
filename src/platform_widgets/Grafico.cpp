/*
 * Grafico keeps the chart's data in a DatiGrafico and a current cell counted from 1; each setter
 * that changes what is drawn asks the widget to repaint, and GraficoQt paints from a reference to
 * that data. Cell accessors first check that the current cell still lies in the grid, because
 * riga_ and colonna_ stay at 1 when the grid shrinks to zero. Picture copies the data, so the
 * printed figure does not follow later changes.
 */
#include "platform_widgets/Grafico.h"

#include "platform/Regionali.h"
#include "platform/RuntimeError.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {

class GraficoQt : public QWidget {
public:
    // The reference is taken while Grafico is still being constructed; it is only read later, in
    // paintEvent.
    GraficoQt(QWidget* genitore, const Grafico& grafico) : QWidget(genitore), grafico_(grafico) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        disegnaGrafico(p, QRectF(rect()), grafico_.dati());
    }

private:
    const Grafico& grafico_;
};

} // namespace

Grafico::Grafico(QWidget* genitore, const QString& nome)
    : Controllo(new GraficoQt(genitore, *this), nome) {}

void Grafico::ridisegna() {
    widget()->update();
}

void Grafico::setChartType(int tipo) {
    if (tipo != vb::VtChChartType2dBar && tipo != vb::VtChChartType2dLine)
        sollevaErrore(Err::ValoreProprieta);
    dati_.tipo = tipo;
    ridisegna();
}

void Grafico::setTitleText(const QString& testo) {
    dati_.titolo = testo;
    ridisegna();
}

void Grafico::setAsseValori(AsseValori asse) {
    dati_.asse = asse;
    ridisegna();
}

void Grafico::setRowCount(int righe) {
    if (righe < 0) sollevaErrore(Err::ValoreProprieta);
    dati_.ridimensiona(righe, dati_.colonne);
    // Example: with current row 5, cutting the grid to 3 rows gives 3; cutting it to 0 gives 1,
    // which controllaRiga then refuses because 1 > 0.
    riga_ = std::clamp(riga_, 1, std::max(1, righe));
    ridisegna();
}

void Grafico::setColumnCount(int colonne) {
    if (colonne < 0) sollevaErrore(Err::ValoreProprieta);
    dati_.ridimensiona(dati_.righe, colonne);
    colonna_ = std::clamp(colonna_, 1, std::max(1, colonne));
    ridisegna();
}

void Grafico::setRow(int riga) {
    if (riga < 1 || riga > dati_.righe) sollevaErrore(Err::ValoreProprieta);
    riga_ = riga;
}

void Grafico::setColumn(int colonna) {
    if (colonna < 1 || colonna > dati_.colonne) sollevaErrore(Err::ValoreProprieta);
    colonna_ = colonna;
}

void Grafico::controllaRiga() const {
    if (riga_ > dati_.righe) sollevaErrore(Err::ValoreProprieta);
}

void Grafico::controllaColonna() const {
    if (colonna_ > dati_.colonne) sollevaErrore(Err::ValoreProprieta);
}

QString Grafico::Data() const {
    controllaRiga();
    controllaColonna();
    return numeroSistema(dati_.valore(riga_, colonna_));
}

void Grafico::setData(const QString& testo) {
    controllaRiga();
    controllaColonna();
    // A text that is not a number yields no value and raises error 13, leaving the cell unchanged.
    const std::optional<double> valore = leggiNumeroSistema(testo);
    if (!valore) sollevaErrore(Err::TipoNonCorrispondente);
    dati_.valore(riga_, colonna_) = *valore;
    ridisegna();
}

QString Grafico::RowLabel() const {
    controllaRiga();
    return dati_.etichetteRighe.at(riga_ - 1);
}

void Grafico::setRowLabel(const QString& testo) {
    controllaRiga();
    dati_.etichetteRighe[riga_ - 1] = testo;
    ridisegna();
}

QString Grafico::ColumnLabel() const {
    controllaColonna();
    return dati_.etichetteColonne.at(colonna_ - 1);
}

void Grafico::setColumnLabel(const QString& testo) {
    controllaColonna();
    dati_.etichetteColonne[colonna_ - 1] = testo;
    ridisegna();
}

Figura Grafico::Picture() const {
    const DatiGrafico istantanea = dati_;
    // Width and Height are in twips and are divided by vb::kTwipsPerPixel to give the size on
    // screen; the lambda owns its copy of the data, so a later redraw shows the chart as it was at
    // this call.
    return {QSizeF(double(Width()) / vb::kTwipsPerPixel, double(Height()) / vb::kTwipsPerPixel),
            [istantanea](QPainter& p, const QRectF& area) { disegnaGrafico(p, area, istantanea); }};
}
