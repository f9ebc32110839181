#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// The shared scalars of the open diary. Every window reads and writes these
// one copies directly; they live for the whole run.
namespace Module1 {

inline QDate DataCorrente;            // the date shown on the main window
inline int16_t GiornoAnno = 0;        // day of the year of DataCorrente: index into Giorni
inline int16_t FileModificato = 0;    // 1 when the diary changed since read or saved
inline QString CartellaDati;          // data folder of the open diary, no trailing separator
inline QString TabellaAttiva;         // full path of the active training table, empty when none
inline QString TabellaScelta;         // table chosen in the table list for the editor
inline int16_t TabellaNonSalvata = 0; // 1 when the last table save dialog wrote nothing
inline int16_t RigaTabella = 0;       // plan row due on the day shown (32 ends the plan)
inline QString PercorsoCorrente;      // route last picked or typed on the day card
inline QString TitoloDi;              // never assigned: stays empty

// The path of a file in the data folder. Error 76 when no data folder is set,
// so a file is never written at the root of the file system.
QString PercorsoInCartellaDati(const QString& nomeFile);

// The reset that start-up, "Apri" and "Nuovo" perform.
void AzzeraScalariCondivisi();

} // namespace Module1
