#pragma once

#include "platform/FileGuida.h"

#include <QWidget>

class QLineEdit;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The help window: a contents tab and a keyword index beside the topic shown.
// It is modeless and ends nothing when it closes.
class FinestraGuida : public QWidget {
public:
    explicit FinestraGuida(QWidget* parent = nullptr);

    // Puts a newly read help file in place, keeping the topic shown when it is still there.
    void carica(ContenutoGuida guida);
    void mostraSommario();
    // The index tab with an empty keyword and the focus in the search field.
    void mostraRicerca();
    void mostraArgomento(int argomento);

    int argomentoMostrato() const { return mostrato_; }
    const ContenutoGuida& contenuto() const { return guida_; }
    QTabWidget* schede() const { return schede_; }
    QTreeWidget* sommario() const { return sommario_; }
    QLineEdit* campoRicerca() const { return campoRicerca_; }
    QTreeWidget* indice() const { return indice_; }
    QTextBrowser* testo() const { return testo_; }

private:
    void riempiSommario();
    void riempiIndice(const QString& cercato);
    void apriCollegamento(const QUrl& url);
    void allargaPerLIndice();

    ContenutoGuida guida_;
    std::vector<VoceIndice> voci_;
    int mostrato_ = -1;
    QTabWidget* schede_;
    QTreeWidget* sommario_;
    QLineEdit* campoRicerca_;
    QTreeWidget* indice_;
    QTextBrowser* testo_;
    QSplitter* divisore_;
};
