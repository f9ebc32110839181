#pragma once

#include "platform/VbArray.h"

#include <QString>
#include <concepts>
#include <cstdint>
#include <type_traits>

// One described segment of a route.
struct TrattoPercorso {
    QString Descrizione;
    int32_t Km = 0;
    int32_t Metri = 0;
    bool operator==(const TrattoPercorso&) const = default;
};

// One described route; an empty Nome marks a free slot. Segments 1 to 20 are
// used, segment 0 never.
struct DescrizionePercorso {
    QString Nome;
    int32_t Totale = 0; // metres
    VbArray<TrattoPercorso, 0, 20> Tratti;
    bool operator==(const DescrizionePercorso&) const = default;
};

// The values ListePercorso stores for a route, in the file's order: segment 0 is not stored.
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, DescrizionePercorso>
void campi(V& v, R& r) {
    v(r.Nome);
    v(r.Totale);
    for (int j = 1; j <= 20; ++j) {
        auto& tratto = r.Tratti[j];
        v(tratto.Descrizione);
        v(tratto.Km);
        v(tratto.Metri);
    }
}

class FileInput;
class FileOutput;

namespace Module1 {

// Slots 1 to 200 are the registered routes; slot 0 is the route window's work
// slot and never reaches the file.
inline VbArray<DescrizionePercorso, 0, 200> Percorsi;

void InizializzaPercorsi();        // frees slots 1 to 200
void AzzeraPercorso(int16_t slot); // frees one slot, 0 included

// Writes slots 1 to 200 to ListePercorso in the data folder; returns whether it wrote.
bool SalvaPercorsi();
void ScriviPercorsi(FileOutput& out); // the same values into a file the caller saves or keeps

// Reads ListePercorso into slots 1 to 200, each value stored as it is read: after
// an error the values read so far stay, the rest keep what they held.
void CaricaPercorsi();
void LeggiPercorsi(FileInput& file); // the same reading and report from a file in memory

} // namespace Module1
