#pragma once

#include <QString>

// How a distance, a time and a pace read wherever they are shown or printed.
// The fields after the first keep their leading zeros, so 5 km 50 m never
// reads like 5 km 500 m and 1:05 never like 1:50.

// Kilometres, a comma and three digits of metres: "7,050", "21,097", "0,800".
QString TestoDistanza(int km, int metri);
// Hours, then minutes and seconds in two digits: "0:50:00", "1:05:00".
QString TestoOreMinutiSecondi(int ore, int minuti, int secondi);
// Minutes, then seconds in two digits: "5:05", "0:45".
QString TestoMinutiSecondi(int minuti, int secondi);
// A split's kilometre in at least two digits: "05", "12", "100".
QString TestoKmParziale(int km);
// A split's time, every field in at least two digits: "00:24:10".
QString TestoTempoParziale(int ore, int minuti, int secondi);
