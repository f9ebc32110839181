/*
 * Builds the year 2024 that the statistics tests count over. kDiarioStatistiche holds thirteen
 * days of data. scriviDiarioStatistiche clears Module1::Giorni and copies row i of the table into
 * day i + 1. It then makes kGiornoMostrato the current date and day of the year. Days past the
 * table keep only their number, their date and one runner.
 */
#pragma once

#include "data/Giorni.h"
#include "data/Module1.h"

#include <array>
#include <cstdint>

// A dozen days of 2024 that give every field of the statistics repeated
// values, ties, letter cases, blanks, uncounted days and runner counts of 0
// and 40000. Day 13 carries new values in every field and lies past the day
// shown, so no statistic may count it.
struct GiornoDiProva {
    const char* percorso;
    const char* lunghezza;
    const char* modo;
    const char* fondo;
    const char* tipo;
    const char* stagione;
    const char* meteo;
    const char* temperatura;
    // The distance is split in two: km 5 with metri 50 is 5 km 50 m, printed " 5,050".
    int16_t km, metri;
    // Wider than the other numbers because 40000 exceeds the int16_t maximum of 32767.
    int32_t corridori;
    int16_t peso;
    int16_t ripetizioni, ripetizioniDistanza, ripetizioniQuante, ripetizioniTempi;
    // Run time as "H:MM:SS" and pace as "M:SS"; both are empty on the blank days 4 and 10.
    const char* tempo;
    const char* media;
};

// Day 12 is shown, which leaves the table's day 13 past it.
inline constexpr int kGiornoMostrato = 12;

// clang-format off
inline constexpr std::array<GiornoDiProva, 13> kDiarioStatistiche{{
    {"Parco", "Medio", "Lento",  "Asfalto",  "Fondo",    "Inverno",   "Sereno",   "Freddo", 5, 300, 1, 70, 5, 1000, 3, 5, "0:26:30", "5:00"},
    {"Lago",  "Lungo", "Medio",  "Sterrato", "Ripetute", "Inverno",   "Nuvoloso", "Mite",  10, 0, 40000, 71, 10, 400, 1, 30, "0:50:00", "5:00"},
    {"PARCO", "Medio", "lento",  "",         "Fondo",    "Inverno",   "Sereno",   "",       5, 50, 0, 0, 0, 0, 0, 0, "0:25:00", "4:55"},
    {"",      "",      "",       "",         "",         "",          "",         "",       0, 0, 1, 0, 0, 0, 0, 0, "", ""},
    {"Lago",  "Lungo", "Veloce", "Pista",    "Gara",     "Primavera", "Pioggia",  "Caldo",  5, 500, 3, 70, 5, 1000, 3, 5, "0:27:30", "5:00"},
    {"  ",    "Corto", "Lento",  "",         "Ripetute", "Primavera", "",         "Mite",   0, 800, 40000, 72, 8, 200, 0, 45, "0:04:00", "5:00"},
    {"Lago",  "Medio", "Medio",  "Sterrato", "",         "",          "Nuvoloso", "",       5, 300, 1, 70, 10, 400, 1, 30, "0:25:45", "4:51"},
    {"Parco", "Lungo", "Lento",  "",         "",         "",          "Nuvoloso", "",      12, 500, 1, 0, 0, 400, 1, 30, "1:02:30", "5:00"},
    {"Colle", "Corto", "Veloce", "Sterrato", "Ripetute", "",          "",         "",       5, 50, 0, 0, 5, 1000, 3, 5, "0:26:00", "5:09"},
    {"",      "",      "",       "",         "",         "",          "",         "",       0, 0, 7, 71, 0, 0, 0, 0, "", ""},
    {"Colle", "Corto", "Lento",  "Asfalto",  "",         "",          "",         "",       5, 300, 3, 0, 0, 0, 0, 0, "0:26:10", "4:56"},
    {"Parco", "",      "Medio",  "",         "Gara",     "",          "",         "",      10, 0, 40000, 0, 0, 0, 0, 0, "0:48:00", "4:48"},
    {"Oltre", "Oltre", "Oltre",  "Oltre",    "Oltre",    "Oltre",     "Oltre",    "Oltre",  7, 7, 9, 99, 2, 300, 1, 0, "0:20:00", "2:51"},
}};
// clang-format on

// The year 2024 emptied, the dozen days written into it, day 12 shown.
inline void scriviDiarioStatistiche() {
    using Module1::Giorni;
    // Day 0 is cleared too, though the loop below starts at day 1.
    Giorni[0] = RecordGiorno{};
    // 2024 is a leap year, so the year has 366 days.
    for (int d = 1; d <= 366; ++d) {
        Giorni[d] = RecordGiorno{};
        Giorni[d].Giorno = static_cast<int16_t>(d);
        // Day d falls d - 1 days after 1 January: day 60 is 29 February.
        Giorni[d].Data = QDate(2024, 1, 1).addDays(d - 1);
        // Days the table does not fill default to one runner, not zero.
        Giorni[d].Corridori = 1;
    }
    for (std::size_t i = 0; i < kDiarioStatistiche.size(); ++i) {
        const GiornoDiProva& p = kDiarioStatistiche[i];
        // Row i fills day i + 1, so the table's first row is 1 January.
        RecordGiorno& g = Giorni[static_cast<int>(i) + 1];
        g.Percorso = QString::fromUtf8(p.percorso);
        g.Lunghezza = QString::fromUtf8(p.lunghezza);
        g.Modo = QString::fromUtf8(p.modo);
        g.Fondo = QString::fromUtf8(p.fondo);
        g.Tipo = QString::fromUtf8(p.tipo);
        g.Stagione = QString::fromUtf8(p.stagione);
        g.TempoAtm = QString::fromUtf8(p.meteo);
        g.Temperatura = QString::fromUtf8(p.temperatura);
        g.Km = p.km;
        g.Metri = p.metri;
        g.Corridori = p.corridori;
        g.Peso = p.peso;
        g.Ripetizioni = p.ripetizioni;
        g.RipetizioniDistanza = p.ripetizioniDistanza;
        g.RipetizioniQuante = p.ripetizioniQuante;
        g.RipetizioniTempi = p.ripetizioniTempi;
        g.TempoImpiegato = QString::fromUtf8(p.tempo);
        g.MediaKm = QString::fromUtf8(p.media);
    }
    // The current date and the day of the year both point to day 12, 12 January.
    Module1::DataCorrente = QDate(2024, 1, kGiornoMostrato);
    Module1::GiornoAnno = kGiornoMostrato;
}
