#pragma once

#include "platform/DialogoFile.h"
#include "platform/VbArray.h"

#include <QDate>
#include <QString>
#include <concepts>
#include <cstdint>
#include <type_traits>

// One plan day; the fields stand in the order of the table file.
struct RigaAllenamento {
    int16_t Giorno = 0;
    int16_t Km = 0;
    int16_t Metri = 0;
    int16_t Ore = 0;
    int16_t Minuti = 0;
    int16_t Secondi = 0;
    int16_t MediaMinuti = 0;
    int16_t MediaSecondi = 0;
    int16_t MediaMillesimi = 0;
    QString Andatura;
    QString Fondo;
    int16_t RipetVolte = 0;
    int16_t RipetDistanza = 0;
    int16_t RipetQuante = 0;
    int16_t RipetTempi = 0;
    bool operator==(const RigaAllenamento&) const = default;
};

// The values a table file stores for a plan day, in the file's order.
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, RigaAllenamento>
void campi(V& v, R& r) {
    v(r.Giorno);
    v(r.Km);
    v(r.Metri);
    v(r.Ore);
    v(r.Minuti);
    v(r.Secondi);
    v(r.MediaMinuti);
    v(r.MediaSecondi);
    v(r.MediaMillesimi);
    v(r.Andatura);
    v(r.Fondo);
    v(r.RipetVolte);
    v(r.RipetDistanza);
    v(r.RipetQuante);
    v(r.RipetTempi);
}

// A 31-day plan: rows 1 to 31 are the plan days, row 0 stays empty.
struct TabellaAllenamento {
    VbArray<RigaAllenamento, 0, 31> Righe;
    QDate DataInizio{1899, 12, 30}; // the zero date until a table is cleared or read
    bool operator==(const TabellaAllenamento&) const = default;
};

class FileInput;
class FileOutput;

namespace Module1 {

// The one training table in memory: the active table, or the one being edited.
inline TabellaAllenamento Tabella;

// Rows 1 to 31 numbered and empty, start date 1 January 2007.
void InizializzaTabella();

// Writers return whether the file was written; errors are reported as "ERRORE : ".
bool SalvaTabella(const QString& percorso);
bool SalvaNomeTabella(); // TabellaAttiva into nometab of the data folder
// The same values into a file the caller saves, or keeps in memory.
void ScriviTabella(FileOutput& out);
void ScriviNomeTabella(FileOutput& out);

// Readers store each value as it is read: after an error the values read so far
// stay, the rest keep what they held.
void CaricaTabella(const QString& percorso);
// A missing nometab, or no data folder at all, changes nothing and says nothing.
void CaricaNomeTabella();
// The same readings and reports from a file already open (in memory).
void LeggiTabella(FileInput& file);
void LeggiNomeTabella(FileInput& file);

// "Salva Tabella con nome": the table may only be written into the data folder;
// another folder is refused and the dialog comes back until the user picks the
// data folder or cancels. TabellaNonSalvata is 1 when nothing was written.
bool SalvaTabellaConNome(CommonDialog& dialogo);

} // namespace Module1
