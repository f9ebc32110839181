#pragma once

#include "ListBox.h"

#include <QStringList>

// The files a new data folder is seeded with, in name order.
inline const QStringList kFileSeminati = {
    "CalendarioGare", "Fondo.lsx",       "ListePercorso", "Lunghezza.lsx", "Modo.lsx",
    "Percorso.lsx",   "Temperatura.lsx", "TempoAtm.lsx",  "Tipo.lsx",      "nometab"};

// The lines a list box shows.
inline QStringList righe(const ListBox& lista) {
    QStringList r;
    for (int i = 0; i < lista.ListCount(); ++i)
        r << lista.List(i);
    return r;
}
