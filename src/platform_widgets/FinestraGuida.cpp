/*
 * A help window split in two: on the left are tabs with a contents tree and a keyword search, on
 * the right is the topic text. carica replaces the whole guide, rebuilds both lists and keeps the
 * shown topic if its id survives. Choosing an entry in either tree shows its topic through the
 * index stored in each item, and showing a topic selects the matching contents entry with signals
 * blocked, so the two never call each other in a loop.
 */
#include "platform_widgets/FinestraGuida.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Items store their topic's position in the guide here; chapter headings store -1.
constexpr int kRuoloArgomento = Qt::UserRole;
// The index side never takes more than this, the topic never less.
constexpr int kLatoMassimo = 640;
constexpr int kTestoMinimo = 520;

// A cleared selection passes a null item, which also yields -1, so mostraVoce ignores it just as
// it ignores headings.
int argomentoDi(const QTreeWidgetItem* voce) {
    return voce ? voce->data(0, kRuoloArgomento).toInt() : -1;
}
} // namespace

FinestraGuida::FinestraGuida(QWidget* parent)
    : QWidget(parent, Qt::Window), schede_(new QTabWidget), sommario_(new QTreeWidget),
      campoRicerca_(new QLineEdit), indice_(new QTreeWidget), testo_(new QTextBrowser),
      divisore_(new QSplitter) {
    // Closing the help window does not end the program, even when it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(920, 600);

    sommario_->setHeaderHidden(true);
    schede_->addTab(sommario_, QStringLiteral("Sommario"));

    auto* ricerca = new QWidget;
    auto* colonna = new QVBoxLayout(ricerca);
    auto* spiegazione =
        new QLabel(QStringLiteral("&Digitare le prime lettere della parola cercata:"));
    spiegazione->setBuddy(campoRicerca_);
    campoRicerca_->setClearButtonEnabled(true);
    indice_->setRootIsDecorated(false);
    indice_->setHeaderLabels({QStringLiteral("Parola chiave"), QStringLiteral("Argomento")});
    colonna->addWidget(spiegazione);
    colonna->addWidget(campoRicerca_);
    colonna->addWidget(indice_);
    schede_->addTab(ricerca, QStringLiteral("Indice"));

    // The browser does not follow links itself; anchorClicked routes them to apriCollegamento.
    testo_->setOpenLinks(false);

    divisore_->addWidget(schede_);
    divisore_->addWidget(testo_);
    // Extra width goes to the topic side when the window grows.
    divisore_->setStretchFactor(1, 1);
    divisore_->setSizes({350, 570});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(divisore_);

    const auto mostraVoce = [this](QTreeWidgetItem* voce) {
        if (argomentoDi(voce) >= 0) mostraArgomento(argomentoDi(voce));
    };
    connect(sommario_, &QTreeWidget::currentItemChanged, this, mostraVoce);
    connect(indice_, &QTreeWidget::currentItemChanged, this, mostraVoce);
    connect(campoRicerca_, &QLineEdit::textChanged, this, &FinestraGuida::riempiIndice);
    connect(testo_, &QTextBrowser::anchorClicked, this, &FinestraGuida::apriCollegamento);
}

void FinestraGuida::carica(ContenutoGuida guida) {
    // The id is taken before guida_ is replaced, because mostrato_ indexes the old topic list.
    const QString idMostrato =
        mostrato_ >= 0 ? guida_.argomenti[static_cast<size_t>(mostrato_)].id : QString();
    guida_ = std::move(guida);
    voci_ = indiceGuida(guida_);
    mostrato_ = -1;
    setWindowTitle(guida_.titolo.isEmpty() ? QStringLiteral("Guida") : guida_.titolo);
    testo_->document()->setDefaultStyleSheet(guida_.stile);
    riempiSommario();
    // The current search text is applied again to the new keywords.
    riempiIndice(campoRicerca_->text());
    // Only a hidden window is resized, so a window already on screen keeps the sizes the user gave
    // it.
    if (!isVisible()) allargaPerLIndice();
    const int posizione = guida_.posizione(idMostrato);
    // The same topic is shown again when the new guide still has its id, otherwise the first
    // topic; mostraArgomento ignores any position out of range.
    mostraArgomento(posizione >= 0 ? posizione : 0);
}

void FinestraGuida::mostraSommario() {
    schede_->setCurrentIndex(0);
    sommario_->setFocus();
}

void FinestraGuida::mostraRicerca() {
    schede_->setCurrentIndex(1);
    // Clearing the field refills the index through textChanged.
    campoRicerca_->clear();
    campoRicerca_->setFocus();
}

void FinestraGuida::mostraArgomento(int argomento) {
    // The range check also absorbs the -1 that an unknown link fragment gives.
    if (argomento < 0 || argomento >= static_cast<int>(guida_.argomenti.size())) return;
    mostrato_ = argomento;
    testo_->setHtml(guida_.argomenti[static_cast<size_t>(argomento)].html);

    // The contents follow the topic, whichever way it was reached.
    const QSignalBlocker blocco(sommario_);
    // The first contents entry holding this topic is selected.
    for (QTreeWidgetItemIterator it(sommario_); *it; ++it)
        if (argomentoDi(*it) == argomento) {
            sommario_->setCurrentItem(*it);
            break;
        }
}

// Consecutive topics with the same chapter name share one heading. A name that returns after other
// topics gets a new heading: chapters A, A, "", A give heading A with two pages, one loose page,
// then a second heading A.
void FinestraGuida::riempiSommario() {
    const QSignalBlocker blocco(sommario_);
    sommario_->clear();
    const QIcon libro = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon pagina = style()->standardIcon(QStyle::SP_FileIcon);
    QTreeWidgetItem* capitolo = nullptr;
    for (size_t i = 0; i < guida_.argomenti.size(); ++i) {
        const ArgomentoGuida& a = guida_.argomenti[i];
        if (a.capitolo.isEmpty()) {
            capitolo = nullptr;
        } else if (!capitolo || capitolo->text(0) != a.capitolo) {
            capitolo = new QTreeWidgetItem(sommario_, {a.capitolo});
            capitolo->setIcon(0, libro);
            capitolo->setData(0, kRuoloArgomento, -1);
        }
        auto* voce = capitolo ? new QTreeWidgetItem(capitolo, {a.titolo})
                              : new QTreeWidgetItem(sommario_, {a.titolo});
        voce->setIcon(0, pagina);
        voce->setData(0, kRuoloArgomento, static_cast<int>(i));
    }
    sommario_->expandAll();
}

// Signals stay blocked only while filling, so that selecting the first result afterwards does
// reach mostraVoce and shows its topic.
void FinestraGuida::riempiIndice(const QString& cercato) {
    {
        const QSignalBlocker blocco(indice_);
        indice_->clear();
        for (const VoceIndice& v : filtraIndice(voci_, cercato)) {
            auto* voce = new QTreeWidgetItem(
                indice_, {v.chiave, guida_.argomenti[static_cast<size_t>(v.argomento)].titolo});
            voce->setData(0, kRuoloArgomento, v.argomento);
            // The tooltip gives the whole title when the column is too narrow for it.
            voce->setToolTip(1, voce->text(1));
        }
    }
    // Typing leads straight to the first topic found.
    if (!cercato.trimmed().isEmpty() && indice_->topLevelItemCount() > 0)
        indice_->setCurrentItem(indice_->topLevelItem(0));
}

// Each column of the index as wide as its longest entry (the user may still
// drag them), and the side of the window wide enough to show both whole; a
// window already on screen keeps the sizes the user gave it.
void FinestraGuida::allargaPerLIndice() {
    for (int c = 0; c < indice_->columnCount(); ++c)
        indice_->resizeColumnToContents(c);
    // The tabs' own margins come from their layout: ask it with the index at
    // the width it needs, then let the user narrow it again.
    indice_->setMinimumWidth(indice_->header()->length() + 2 * indice_->frameWidth() +
                             indice_->verticalScrollBar()->sizeHint().width());
    const int lato = std::min(schede_->minimumSizeHint().width(), kLatoMassimo);
    indice_->setMinimumWidth(0);
    // The topic side keeps its current width, but never less than 520.
    const int testo = std::max(divisore_->sizes().value(1), kTestoMinimo);
    divisore_->setSizes({lato, testo});
    // The window only grows, and the added 8 is the layout's 4-unit margin on each side.
    resize(std::max(width(), lato + testo + divisore_->handleWidth() + 8), height());
}

void FinestraGuida::apriCollegamento(const QUrl& url) {
    // Only links made of a bare fragment, such as "#topic", lead to a topic of the guide; any link
    // with a scheme or path is ignored.
    if (!url.scheme().isEmpty() || !url.path().isEmpty()) return;
    mostraArgomento(guida_.posizione(url.fragment()));
}
