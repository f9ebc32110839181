#pragma once

#include "data/Giorni.h"
#include "platform/VbArray.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The twelve fields of the day record that have a frequency statistic, in the
// order of the Statistiche menu and of the search window's toggles.
enum class CampoStatistica {
    Percorso = 1,
    Lunghezza,
    Andatura,
    Fondo,
    Tipo,
    Stagione,
    Meteo,
    Temperatura,
    Corridori,
    Peso,
    Km,
    Ripetizioni,
};

// One row of the frequency table. Valore holds the runner count or the weight;
// it is a Long so that a runner count above 32767 is counted like any other.
struct VoceStatistica {
    QString Descrizione;
    int32_t Valore = 0;
    int16_t Frequenza = 0;
};

// One line of a list filled from Frequenze, with the row it shows. A row that is
// not listed (a runner count of 0) leaves no gap, so a line's position alone
// does not tell its row.
struct RigaFrequenze {
    int Riga = 0;
    QString Testo;
};

namespace Module1 {

inline constexpr int kVociStatistica = 60;

// The last statistic run, from the main window or the search window; row 0 is never written.
inline VbArray<VoceStatistica, 0, kVociStatistica> Frequenze;
// The title of the last statistic run from the main window.
inline QString TitoloStatistica;

// "Percorso", "Lunghezza", "Andatura", "Terreno", ... "Ripetizioni".
QString TitoloDelCampo(CampoStatistica campo);
// Corridori and Peso count numbers into Valore; the others count texts into Descrizione.
bool CampoNumerico(CampoStatistica campo);
// The field whose title is exactly this text; none for any other text.
std::optional<CampoStatistica> CampoDelTitolo(const QString& titolo);

// The distance key: " 5,300", " 5,050", "12,000" (always three digits of metres).
QString ChiaveDistanza(int16_t Km, int16_t Metri);
// The repetition key: " 5 x 1000 @ 3:05", "10 x 400  @ 1:30".
QString ChiaveRipetizioni(const RecordGiorno& giorno);

// Counts the field over days 1 to GiornoAnno of Giorni into Frequenze, sorted by
// falling count (ties in order of first meeting). Clears rows 1 to 60 first.
// A run-time error is raised to the caller, which reports it under its own name.
void ContaFrequenze(CampoStatistica campo);

// The statistics window's 40-character lines: the value cut or padded to 30
// characters, the count right-aligned in 6, four blanks. Text fields list the
// rows with a Descrizione, Corridori and Peso the rows whose Valore is not 0
// (written with a blank before a positive number).
std::vector<RigaFrequenze> RigheStatistica(CampoStatistica campo);

// The search window's value list: the same rows, the value alone (numbers in
// plain digits), no count.
std::vector<RigaFrequenze> VociValori(CampoStatistica campo);

} // namespace Module1
