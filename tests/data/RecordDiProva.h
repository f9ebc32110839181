#pragma once

#include "data/Giorni.h"

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

// Records for the tests of the diary: one filled with every field, and a
// readable description to compare records with a useful diff.

// A day with every field set to a value of its own, negative numbers and Long
// values beyond the Integer range included.
inline void riempiGiorno(RecordGiorno& r, int d) {
    const QString n = QString::number(d);
    r.Giorno = static_cast<int16_t>(d);
    r.Data = QDate(2024, 1, 1).addDays(d - 1);
    r.Percorso = QStringLiteral("Città alta ") + n;
    r.Lunghezza = QStringLiteral("Lungo");
    r.Km = static_cast<int16_t>(d % 43);
    r.Metri = static_cast<int16_t>(999 - d);
    r.Modo = QStringLiteral("Lento €");
    r.Fondo = QStringLiteral("Sterrato");
    r.Tipo = QStringLiteral(" Gara ");
    r.OraInizio = 7;
    r.MinutiInizio = 30;
    r.SecondiInizio = 5;
    r.OraFine = 8;
    r.MinutiFine = -1;
    r.SecondiFine = 59;
    r.TempoImpiegato = QStringLiteral("01:10:00");
    r.MediaKm = QStringLiteral("5' 10\"");
    for (int i = 0; i <= 100; ++i)
        r.ListaKm[i] = QStringLiteral("%1 - 05:0%2").arg(i).arg(d % 10);
    r.Stagione = QStringLiteral("Primavera");
    r.TempoAtm = QStringLiteral("Sereno");
    r.Temperatura = QStringLiteral("Mite");
    r.Corridori = d % 2 ? 2147483647 : -100000 - d;
    r.Peso = -32768;
    r.Ripetizioni = 32767;
    r.RipetizioniDistanza = 400;
    r.RipetizioniQuante = 1;
    r.RipetizioniTempi = 30;
    for (int i = 0; i <= 10; ++i)
        r.Note[i] = QStringLiteral("nota %1 del giorno %2 àèìòù").arg(i).arg(n);
}

inline void riempiAnno() {
    for (int d = 1; d <= 366; ++d)
        riempiGiorno(Module1::Giorni[d], d);
}

// Copies the first n values that the diary file stores for a day (in the file's order).
inline void copiaValori(RecordGiorno& a, const RecordGiorno& da, int n) {
    std::vector<std::function<void()>> valori{[&] { a.Giorno = da.Giorno; },
                                              [&] { a.Data = da.Data; },
                                              [&] { a.Percorso = da.Percorso; },
                                              [&] { a.Lunghezza = da.Lunghezza; },
                                              [&] { a.Km = da.Km; },
                                              [&] { a.Metri = da.Metri; },
                                              [&] { a.Modo = da.Modo; },
                                              [&] { a.Fondo = da.Fondo; },
                                              [&] { a.Tipo = da.Tipo; },
                                              [&] { a.OraInizio = da.OraInizio; },
                                              [&] { a.MinutiInizio = da.MinutiInizio; },
                                              [&] { a.SecondiInizio = da.SecondiInizio; },
                                              [&] { a.OraFine = da.OraFine; },
                                              [&] { a.MinutiFine = da.MinutiFine; },
                                              [&] { a.SecondiFine = da.SecondiFine; },
                                              [&] { a.TempoImpiegato = da.TempoImpiegato; },
                                              [&] { a.MediaKm = da.MediaKm; }};
    for (int i = 0; i <= 99; ++i)
        valori.push_back([&, i] { a.ListaKm[i] = da.ListaKm[i]; });
    valori.insert(valori.end(),
                  {[&] { a.Stagione = da.Stagione; }, [&] { a.TempoAtm = da.TempoAtm; },
                   [&] { a.Temperatura = da.Temperatura; }, [&] { a.Corridori = da.Corridori; },
                   [&] { a.Peso = da.Peso; }, [&] { a.Ripetizioni = da.Ripetizioni; },
                   [&] { a.RipetizioniDistanza = da.RipetizioniDistanza; },
                   [&] { a.RipetizioniQuante = da.RipetizioniQuante; },
                   [&] { a.RipetizioniTempi = da.RipetizioniTempi; }});
    for (int i = 1; i <= 10; ++i)
        valori.push_back([&, i] { a.Note[i] = da.Note[i]; });
    for (int i = 0; i < n; ++i)
        valori.at(static_cast<std::size_t>(i))();
}

// Every field but Note(0), which belongs to nobody, as texts gtest can show side by side.
inline std::vector<std::string> descrivi(const RecordGiorno& r) {
    QStringList v{QString::number(r.Giorno),
                  r.Data.toString(Qt::ISODate),
                  r.Percorso,
                  r.Lunghezza,
                  QString::number(r.Km),
                  QString::number(r.Metri),
                  r.Modo,
                  r.Fondo,
                  r.Tipo,
                  QString::number(r.OraInizio),
                  QString::number(r.MinutiInizio),
                  QString::number(r.SecondiInizio),
                  QString::number(r.OraFine),
                  QString::number(r.MinutiFine),
                  QString::number(r.SecondiFine),
                  r.TempoImpiegato,
                  r.MediaKm};
    for (int i = 0; i <= 100; ++i)
        v << r.ListaKm[i];
    v << r.Stagione << r.TempoAtm << r.Temperatura << QString::number(r.Corridori)
      << QString::number(r.Peso) << QString::number(r.Ripetizioni)
      << QString::number(r.RipetizioniDistanza) << QString::number(r.RipetizioniQuante)
      << QString::number(r.RipetizioniTempi);
    for (int i = 1; i <= 10; ++i)
        v << r.Note[i];
    std::vector<std::string> testi;
    for (const QString& t : v)
        testi.push_back(t.toStdString());
    return testi;
}
