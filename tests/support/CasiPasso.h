#pragma once

// Runs whose pace per kilometre both the day card and the training table's
// calculator compute: the same distance and time must give the same pace in
// both, exact to the second.
struct CasoPasso {
    const char* nome;
    int km, metri;
    int ore, minuti, secondi;
    // The pace as the card shows it, "M:SS"; nullptr for the 60-minute message.
    const char* passo;
    // The calculator's thousandths box: the rest of the second in whole
    // thousandths, in the three digits the box keeps when it is left.
    const char* millesimi;
};

inline constexpr CasoPasso kCasiPasso[] = {
    // Whole seconds that single precision took for a hair less.
    {"dieci_km_in_48_20", 10, 0, 0, 48, 20, "4:50", "000"},
    // 1,024 km is no binary fraction: 512 s over it came out as 499.99...
    {"un_km_e_24_in_8_32", 1, 24, 0, 8, 32, "8:20", "000"},
    {"un_km_in_50_secondi", 1, 0, 0, 0, 50, "0:50", "000"},
    {"cento_metri_in_20_secondi", 0, 100, 0, 0, 20, "3:20", "000"},
    {"dieci_km_in_45_30", 10, 0, 0, 45, 30, "4:33", "000"},
    {"dieci_km_in_50_00", 10, 0, 0, 50, 0, "5:00", "000"},
    // 954.497, 620.657, 15.625 and 687.5 thousandths: the fraction of a
    // thousandth is cut, as the seconds are.
    {"maratona", 42, 195, 3, 0, 0, "4:15", "954"},
    {"mezza", 21, 97, 1, 45, 0, "4:58", "620"},
    {"frazione_di_millesimo", 0, 512, 0, 2, 29, "4:51", "015"},
    {"mezzo_millesimo", 0, 128, 0, 0, 39, "5:04", "687"},
    // 999.5 thousandths stay in their second, as on the card.
    {"quasi_un_secondo", 6, 11, 0, 27, 21, "4:32", "999"},
    {"sessanta_minuti", 1, 0, 1, 0, 0, "60:00", "000"},
    {"sessanta_minuti_e_59", 1, 0, 1, 0, 59, "60:59", "000"},
    {"oltre_sessanta_minuti", 1, 0, 1, 1, 0, nullptr, nullptr},
};
