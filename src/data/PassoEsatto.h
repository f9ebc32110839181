#pragma once

#include <QString>
#include <cstdint>

namespace Module1 {

// A pace in seconds per kilometre kept as an exact fraction of whole metres
// and whole seconds: secondi + resto / metri. Binary floating point would
// turn 2,900 seconds over 10 km into 289.99... and show 4:49.
struct PassoEsatto {
    int64_t secondi = 0; // whole seconds per kilometre, truncated
    int64_t resto = 0;   // what is left of seconds × 1000, below metri
    int64_t metri = 1;

    int64_t minuti() const { return secondi / 60; }
    int64_t secondiDelMinuto() const { return secondi % 60; }
    // The whole pace in thousandths of a second, as a table row stores it. The
    // rest is cut like the seconds, so the seconds stay the card's (4:32 and
    // 999.6 thousandths are 4:32.999).
    int64_t inMillesimi() const;
};

// Seconds over metres. No time is error 11 (error 6 when there is no
// distance either); no distance is error 11.
PassoEsatto PassoPerKm(int64_t metri, int64_t secondi);

// The seconds that the metres take at a pace given in thousandths of a second
// per kilometre, rounded to the nearest second, halves to the even one.
int64_t SecondiPerDistanza(int64_t metri, int64_t millesimiPerKm);

// The distance covered in the seconds at a pace in thousandths of a second per
// kilometre: whole kilometres, and the rest in metres rounded to the nearest,
// halves to the even one, never carried (a rest of 999.6 m is 1000 m). A pace
// of 0 is error 11 (error 6 when the time is 0 too).
struct DistanzaPercorsa {
    int64_t km = 0;
    int64_t metri = 0;
};
DistanzaPercorsa DistanzaInTempo(int64_t secondi, int64_t millesimiPerKm);

// A distance written as kilometres, a comma and their decimals ("12,500",
// "0,0") in whole metres, decimals past the third rounded halves to even.
// Anything else is error 13.
int64_t MetriDaChilometri(const QString& testo);

} // namespace Module1
