#pragma once

#include <QString>

class FileInput;
class FileOutput;

// The diary file: days 1 to 366 of Giorni, 136 values per day, one value per line.
namespace Module1 {

// Writes the whole year to NomeFile, replacing it in one step. On any error the
// previous file stays as it was, the error is reported as "ERRORE : " and the
// result is false, so the caller can keep the diary marked as modified.
bool SalvaFileAnno(const QString& NomeFile);

// The year's values into a file the caller saves, or keeps in memory.
void ScriviFileAnno(FileOutput& out);

// Reads a whole year from NomeFile into Giorni(1) to Giorni(366) in place.
// True only when the whole year was read. A missing file (error 53) is silent:
// Giorni keeps what it held and the result is false (nothing was read). Any
// other error is reported as "**ERRORE : " and ends the reading: the days read
// before the fault keep the file's values, the day being read keeps the values
// read so far, the later days keep what they held; the result is false. When
// the file gave a 1 January in record 1, the dates it did not give are those
// of that year (DataNellAnnoDelDiario).
bool CaricaFileAnno(const QString& NomeFile);

// The same reading, reports and result from a file already open (in memory).
bool LeggiFileAnno(FileInput& file);

} // namespace Module1
