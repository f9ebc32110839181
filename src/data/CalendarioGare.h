#pragma once

#include "platform/VbArray.h"

#include <QString>
#include <concepts>
#include <cstdint>
#include <type_traits>

// One race of the calendar; the fields stand in the order of the file. A
// numeric field at 0 was not given; Giorno 0 marks a row without a date.
struct GaraCalendario {
    int16_t Numero = 0;
    int16_t Giorno = 0;
    int16_t Mese = 0;
    int16_t Anno = 0;
    QString Nome;
    QString Localita;
    int16_t Km = 0;
    int16_t Metri = 0;
    int32_t Partecipanti = 0;
    int32_t Risultato = 0;
    int16_t Ore = 0;
    int16_t Minuti = 0;
    int16_t Secondi = 0;
    QString Categoria;
    int32_t RisultatoCat = 0;
    bool operator==(const GaraCalendario&) const = default;
};

// The values CalendarioGare stores for a race, in the file's order.
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, GaraCalendario>
void campi(V& v, R& r) {
    v(r.Numero);
    v(r.Giorno);
    v(r.Mese);
    v(r.Anno);
    v(r.Nome);
    v(r.Localita);
    v(r.Km);
    v(r.Metri);
    v(r.Partecipanti);
    v(r.Risultato);
    v(r.Ore);
    v(r.Minuti);
    v(r.Secondi);
    v(r.Categoria);
    v(r.RisultatoCat);
}

class FileInput;
class FileOutput;

namespace Module1 {

inline constexpr int kPrimaGara = 1;
inline constexpr int kUltimaGara = 100;

// Races 1 to 100 in the order they were typed; slot 0 is never used.
inline VbArray<GaraCalendario, 0, 100> Gare;

void InizializzaCalendarioGare(); // races numbered 1 to 100, everything else empty

// Reads CalendarioGare from the data folder, each value stored as it is read:
// after an error the values read so far stay, the rest keep what they held.
void CaricaCalendarioGare();
void LeggiCalendarioGare(FileInput& file); // the same reading and report from a file in memory

// Writes all 100 races to CalendarioGare in the data folder; returns whether it wrote.
bool SalvaCalendarioGare();
void ScriviCalendarioGare(FileOutput& out); // the same values into a file the caller saves or keeps

} // namespace Module1
