#pragma once

#include "data/Giorni.h"
#include "mainwindow/frmMain.h"
#include "platform_widgets/ListBox.h"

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

// Whether every caption and value of the training panel is shown, or hidden.
inline bool allenamentoVisibile(frmMain& f, bool visibile) {
    for (const Label* l :
         {&f.pctTabAllenamenti, &f.pctTabKm, &f.pctTabTempo, &f.pctTabMedia, &f.pctTabAndatura,
          &f.pctTabTerreno, &f.pctTabRipetizioni, &f.lblTabNomeFile, &f.lblKmTab, &f.lblTempoTab,
          &f.lblMediaTab, &f.lblAndaturaTab, &f.lblFondoTab, &f.lblRipetizioniTab})
        if (l->Visible() != visibile) return false;
    return true;
}

// A day with every field of the card filled in.
inline RecordGiorno giornoCompleto() {
    RecordGiorno g;
    g.Percorso = QStringLiteral("Giro del lago");
    g.Lunghezza = QStringLiteral("Medio");
    g.Km = 12;
    g.Metri = 507;
    g.Modo = QStringLiteral("Media");
    g.Fondo = QStringLiteral("Strada/Salita");
    g.Tipo = QStringLiteral("Allenamento");
    g.OraInizio = 9;
    g.MinutiInizio = 30;
    g.SecondiInizio = 5;
    g.OraFine = 10;
    g.MinutiFine = 31;
    g.SecondiFine = 0;
    g.TempoImpiegato = QStringLiteral("1:00:55");
    g.MediaKm = QStringLiteral("4:48");
    g.ListaKm[0] = QStringLiteral("1      00:04:50");
    g.ListaKm[1] = QStringLiteral("2      00:09:41");
    g.ListaKm[2] = QStringLiteral("3      00:14:30");
    g.Stagione = QStringLiteral("Primavera");
    g.TempoAtm = QStringLiteral("Sole/Vento");
    g.Temperatura = QStringLiteral("Mite");
    g.Corridori = 3;
    g.Peso = 71;
    g.Ripetizioni = 6;
    g.RipetizioniDistanza = 800;
    g.RipetizioniQuante = 3;
    g.RipetizioniTempi = 5;
    for (int n = 3; n <= 10; ++n)
        g.Note[n] = QStringLiteral("nota %1 è").arg(n);
    return g;
}

// Puts the fields of `campi` into a day of the year, which keeps its own
// number and date.
inline void copiaNelGiorno(RecordGiorno& giorno, const RecordGiorno& campi) {
    const int16_t numero = giorno.Giorno;
    const QDate data = giorno.Data;
    giorno = campi;
    giorno.Giorno = numero;
    giorno.Data = data;
}
