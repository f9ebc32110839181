/*
 * Passes the ranking interfaces' calls on to a list box and to a report-mode list view. Each
 * adapter holds its control by reference and must not outlive it.
 */
#include "mainwindow/AdattatoriClassifica.h"

#include "platform_widgets/ListBox.h"
#include "platform_widgets/ListView.h"

#include <QWidget> // the controls' headers use it complete

void ElencoSuListBox::aggiungiRiga(const QString& riga) {
    lista_.AddItem(riga);
}

void ElencoSuListBox::seleziona(int indice) {
    lista_.setListIndex(indice);
}

int VistaSuListView::aggiungiRiga(const QString& testo) {
    return vista_.ListItemsAdd(testo);
}

void VistaSuListView::impostaColonna(int riga, int colonna, const QString& testo) {
    vista_.setSubItem(riga, colonna, testo);
}
