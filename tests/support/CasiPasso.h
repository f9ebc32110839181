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
    // The calculator's thousandths box: the exact rest of the second.
    const char* millesimi;
};

inline constexpr CasoPasso kCasiPasso[] = {
    // Whole seconds that single precision took for a hair less.
    {"dieci_km_in_48_20", 10, 0, 0, 48, 20, "4:50", "000,00"},
    {"un_km_in_50_secondi", 1, 0, 0, 0, 50, "0:50", "000,00"},
    {"cento_metri_in_20_secondi", 0, 100, 0, 0, 20, "3:20", "000,00"},
    {"dieci_km_in_45_30", 10, 0, 0, 45, 30, "4:33", "000,00"},
    {"dieci_km_in_50_00", 10, 0, 0, 50, 0, "5:00", "000,00"},
    {"maratona", 42, 195, 3, 0, 0, "4:15", "954,50"},
    {"mezza", 21, 97, 1, 45, 0, "4:58", "620,66"},
    // 15,625 thousandths: the half goes up, as a number format rounds it.
    {"mezzo_centesimo", 0, 512, 0, 2, 29, "4:51", "015,63"},
    {"sessanta_minuti", 1, 0, 1, 0, 0, "60:00", "000,00"},
    {"sessanta_minuti_e_59", 1, 0, 1, 0, 59, "60:59", "000,00"},
    {"oltre_sessanta_minuti", 1, 0, 1, 1, 0, nullptr, nullptr},
};
