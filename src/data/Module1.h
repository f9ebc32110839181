#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// The shared scalars of the open diary. Every window reads and writes these
// one copies directly; they live for the whole run.
namespace Module1 {

inline QDate DataCorrente; // the date shown on the main window
inline QString TitoloDi;   // never assigned: stays empty

// The scalars that start-up, "Apri" and "Nuovo" reset together, with their
// reset values; the main window keeps a copy over a command that may be cancelled.
struct ScalariDiario {
    int16_t GiornoAnno = 0;        // day of the year of DataCorrente: index into Giorni
    int16_t FileModificato = 0;    // 1 when the diary changed since read or saved
    QString CartellaDati;          // data folder of the open diary, no trailing separator
    QString TabellaAttiva;         // full path of the active training table, empty when none
    QString TabellaScelta;         // table chosen in the table list for the editor
    int16_t TabellaNonSalvata = 0; // 1 when the last table save dialog wrote nothing
    int16_t RigaTabella = 0;       // plan row due on the day shown (32 ends the plan)
    QString PercorsoCorrente;      // route last picked or typed on the day card
};
inline ScalariDiario Diario;

// Each of them by its own name, as every window reads and writes it.
inline int16_t& GiornoAnno = Diario.GiornoAnno;
inline int16_t& FileModificato = Diario.FileModificato;
inline QString& CartellaDati = Diario.CartellaDati;
inline QString& TabellaAttiva = Diario.TabellaAttiva;
inline QString& TabellaScelta = Diario.TabellaScelta;
inline int16_t& TabellaNonSalvata = Diario.TabellaNonSalvata;
inline int16_t& RigaTabella = Diario.RigaTabella;
inline QString& PercorsoCorrente = Diario.PercorsoCorrente;

// The path of a file in the data folder. Error 76 when no data folder is set,
// so a file is never written at the root of the file system.
QString PercorsoInCartellaDati(const QString& nomeFile);

// The reset that start-up, "Apri" and "Nuovo" perform.
void AzzeraScalariCondivisi();

} // namespace Module1
