#pragma once

#include <QString>
#include <cstdint>

// The texts of the eight boxes of a plan row that hold its distance, its
// time and its pace per kilometre.
struct TempiRiga {
    QString Km, Metri;
    QString Ore, Minuti, Secondi;
    QString MediaMinuti, MediaSecondi, MediaMillesimi;
};

namespace Module1 {

// Of a row's distance, time and pace, the one missing is computed from the
// other two; a row with only one of them gets a message naming its day. The
// arithmetic is exact on whole metres, seconds and thousandths, so a result
// computed back gives the inputs again (10 km in 48:20 are 4:50 and 000
// thousandths, and 10 km at 4:50 take 48:20).
void CalcolaRiga(TempiRiga& riga, int16_t giorno);

// One computation each; an error is reported under the procedure's name and
// leaves the row as it was.
void CalcolaMediaKm(TempiRiga& riga, int16_t giorno);
void CalcolaDistanza(TempiRiga& riga);
void CalcolaTempo(TempiRiga& riga);

} // namespace Module1
