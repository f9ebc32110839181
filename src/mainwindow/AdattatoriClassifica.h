#pragma once

#include "data/ListaOrdinata.h"

class ListBox;
class ListView;

// A list box of a window as the target of a time ranking.
class ElencoSuListBox : public ElencoClassifica {
public:
    explicit ElencoSuListBox(ListBox& lista) : lista_(lista) {}
    void aggiungiRiga(const QString& riga) override;
    void seleziona(int indice) override;

private:
    ListBox& lista_;
};

// A list view in report mode of a window as the target of a time ranking.
class VistaSuListView : public VistaClassifica {
public:
    explicit VistaSuListView(ListView& vista) : vista_(vista) {}
    int aggiungiRiga(const QString& testo) override;
    void impostaColonna(int riga, int colonna, const QString& testo) override;

private:
    ListView& vista_;
};
