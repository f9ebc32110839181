#include "platform_widgets/ListBox.h"

#include "platform/RuntimeError.h"
#include "platform_widgets/CodiceCarattere.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/TastiMouse.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

// The widget leaves every mouse decision to its control: Qt would select on
// any button and drag the selection along.
class VistaLista : public QListWidget {
public:
    VistaLista(QWidget* genitore, ListBox* controllo)
        : QListWidget(genitore), controllo_(controllo) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        // The focus comes from Tab or from a left click handled below, never
        // from Qt's click rule, which knows no buttons.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { premuto(e, false); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { premuto(e, true); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* e) override {
        controllo_->rilasciato(codiceTastoMouse(e->button()));
    }

    void keyPressEvent(QKeyEvent* e) override {
        const int codice = codiceCarattere(*e);
        if (codice != 0 && !controllo_->carattere(codice)) return;
        // Enter and Esc belong to the window's handlers, not to Qt's item view.
        if (codice == 13 || codice == 27) return;
        const int prima = controllo_->ListIndex();
        QListWidget::keyPressEvent(e);
        if (controllo_->ListIndex() != prima) controllo_->daUtente([this] { controllo_->Click(); });
    }

private:
    void premuto(QMouseEvent* e, bool doppio) {
        const QListWidgetItem* voce = itemAt(e->position().toPoint());
        controllo_->premuto(codiceTastoMouse(e->button()), voce ? row(voce) : -1, doppio);
    }

    ListBox* controllo_;
};

ListBox::ListBox(QWidget* genitore, const QString& nome)
    : Controllo(new VistaLista(genitore, this), nome) {}

QListWidget* ListBox::lista() const {
    return static_cast<QListWidget*>(widget());
}

void ListBox::AddItem(const QString& voce, int indice) {
    if (indice == -1) indice = ListCount();
    if (indice < 0 || indice > ListCount()) sollevaErrore(Err::ArgomentoNonValido);
    lista()->insertItem(indice, voce);
}

void ListBox::RemoveItem(int indice) {
    if (indice < 0 || indice >= ListCount()) sollevaErrore(Err::ArgomentoNonValido);
    const bool eraSelezionata = indice == ListIndex();
    delete lista()->takeItem(indice);
    if (eraSelezionata) lista()->selectionModel()->clear();
}

void ListBox::Clear() {
    lista()->clear();
}

QString ListBox::List(int indice) const {
    const QListWidgetItem* voce = lista()->item(indice);
    return voce ? voce->text() : QString();
}

int ListBox::ListCount() const {
    return lista()->count();
}

int ListBox::ListIndex() const {
    const QList<QListWidgetItem*> scelte = lista()->selectedItems();
    return scelte.isEmpty() ? -1 : lista()->row(scelte.front());
}

void ListBox::setListIndex(int indice) {
    if (indice < -1 || indice >= ListCount()) sollevaErrore(Err::ValoreProprieta);
    seleziona(indice);
    Click();
}

QString ListBox::Text() const {
    return List(ListIndex());
}

void ListBox::seleziona(int indice) {
    if (indice < 0) {
        lista()->selectionModel()->clear();
        return;
    }
    lista()->setCurrentRow(indice, QItemSelectionModel::ClearAndSelect);
    lista()->scrollToItem(lista()->item(indice));
}

void ListBox::setCarattereFisso(double punti) {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(punti);
    widget()->setFont(font);
}

int ListBox::altezzaARigheIntere(int altezza) {
    QListWidget* l = lista();
    // An empty list has no line to measure: a sample line stands in briefly.
    const bool vuota = l->count() == 0;
    if (vuota) l->addItem(QStringLiteral("0"));
    const int riga = std::max(1, l->sizeHintForRow(0));
    if (vuota) delete l->takeItem(0);
    const int bordi = 2 * l->frameWidth();
    const int righe = std::max(1, (pixel(altezza) - bordi) / riga);
    return (bordi + righe * riga) * vb::kTwipsPerPixel;
}

void ListBox::prendiFocus() {
    GestoreFocus::sposta(this);
    // A GotFocus handler may have sent the focus on at once.
    if (GestoreFocus::attuale() == this) widget()->setFocus(Qt::MouseFocusReason);
}

// A left press takes the focus, then selects the line under the pointer (a
// Click also on the line already selected); the second press of a double
// click gives DblClick only. Other buttons touch neither focus nor selection,
// but for a right press on a line when the window asked for it.
void ListBox::premuto(int tasto, int riga, bool doppio) {
    const bool sullaRiga = riga >= 0 && riga < ListCount();
    const bool destroCheSceglie =
        tasto == vb::TastoDestro && destroSceglieRiga_ && sullaRiga && !doppio;
    if (tasto != vb::TastoSinistro && !destroCheSceglie) {
        daUtente([&] { MouseDown(tasto); });
        return;
    }
    if (doppio) {
        daUtente([this] { DblClick(); });
        return;
    }
    daUtente([this] { prendiFocus(); });
    daUtente([&] { MouseDown(tasto); });
    if (riga < 0 || riga >= ListCount()) return;
    seleziona(riga);
    daUtente([this] { Click(); });
}

void ListBox::rilasciato(int tasto) {
    daUtente([&] { MouseUp(tasto); });
}

bool ListBox::carattere(int codice) {
    daUtente([&] { KeyPress(codice); });
    return codice != 0;
}

void ListBox::clickDi(int tasto, int riga) {
    if (!Visible() || !Enabled()) return;
    premuto(tasto, riga, false);
    rilasciato(tasto);
}

void ListBox::clickSinistro(int riga) {
    clickDi(vb::TastoSinistro, riga);
}

void ListBox::doppioClick(int riga) {
    if (!Visible() || !Enabled()) return;
    clickDi(vb::TastoSinistro, riga);
    premuto(vb::TastoSinistro, riga, true);
    rilasciato(vb::TastoSinistro);
}

void ListBox::clickDestro(int riga) {
    clickDi(vb::TastoDestro, riga);
}

void ListBox::premiTasto(int tasto, const QString& testo) {
    QKeyEvent evento(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QCoreApplication::sendEvent(widget(), &evento);
}
