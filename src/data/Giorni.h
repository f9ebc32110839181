#pragma once

#include "platform/VbArray.h"

#include <QDate>
#include <QString>
#include <concepts>
#include <cstdint>
#include <type_traits>

// One day of the diary. The diary file stores the fields in this order.
struct RecordGiorno {
    int16_t Giorno = 0; // day of the year, equal to the record's index in Giorni
    QDate Data;
    QString Percorso;
    QString Lunghezza;
    int16_t Km = 0;
    int16_t Metri = 0;
    QString Modo;
    QString Fondo;
    QString Tipo; // "Gara" marks a race day
    int16_t OraInizio = 0;
    int16_t MinutiInizio = 0;
    int16_t SecondiInizio = 0;
    int16_t OraFine = 0;
    int16_t MinutiFine = 0;
    int16_t SecondiFine = 0;
    QString TempoImpiegato;
    QString MediaKm;
    VbArray<QString, 0, 100> ListaKm; // split lines from index 0 upward
    QString Stagione;
    QString TempoAtm;
    QString Temperatura;
    int32_t Corridori = 0; // 1 in a fresh day
    int16_t Peso = 0;
    int16_t Ripetizioni = 0;
    int16_t RipetizioniDistanza = 0;
    int16_t RipetizioniQuante = 0;
    int16_t RipetizioniTempi = 0;
    VbArray<QString, 0, 10> Note; // the card edits lines 3 to 10

    bool operator==(const RecordGiorno&) const = default;
};

// The values the diary file stores for a day, in the file's order: the reader,
// the writer and the tests walk this one list, so the order cannot drift apart.
// ListaKm(100) and Note(0) are not stored.
template <class V, class R>
requires std::same_as<std::remove_const_t<R>, RecordGiorno>
void campi(V& v, R& r) {
    v(r.Giorno);
    v(r.Data);
    v(r.Percorso);
    v(r.Lunghezza);
    v(r.Km);
    v(r.Metri);
    v(r.Modo);
    v(r.Fondo);
    v(r.Tipo);
    v(r.OraInizio);
    v(r.MinutiInizio);
    v(r.SecondiInizio);
    v(r.OraFine);
    v(r.MinutiFine);
    v(r.SecondiFine);
    v(r.TempoImpiegato);
    v(r.MediaKm);
    for (int i = 0; i <= 99; ++i)
        v(r.ListaKm[i]);
    v(r.Stagione);
    v(r.TempoAtm);
    v(r.Temperatura);
    v(r.Corridori);
    v(r.Peso);
    v(r.Ripetizioni);
    v(r.RipetizioniDistanza);
    v(r.RipetizioniQuante);
    v(r.RipetizioniTempi);
    for (int i = 1; i <= 10; ++i)
        v(r.Note[i]);
}

namespace Module1 {

// The year in memory: record i is day i of the year. Record 0 is never written.
inline VbArray<RecordGiorno, 0, 366> Giorni;

// Builds a fresh year dated from 1 January of today's year (the clock's, not
// DataCorrente's): record i carries 1 January + (i - 1) days. An error is
// reported as "ERRORE : "; the records not yet built keep what they held.
void InizializzaAnno();

// Today's day and month in the year the records carry, that of the 1 January
// record; 29 February is the 28th in a common year. Without a 1 January in
// record 1 (a fresh year, a date that could not be read) it is today.
QDate OggiNellAnnoDelDiario();

// Dates records primo to 366 as a fresh year of the diary's year would date
// them, from the 1 January that record 1 carries; without one, nothing changes.
// A reading stopped by damage leaves the records after it in the fresh year,
// which is today's, not the diary's.
void DataNellAnnoDelDiario(int primo);

// Empties one record, keeping its Giorno and Data. An index outside 0..366 is
// error 9, raised to the caller.
void AzzeraRecordGiorno(int16_t Giorno);

} // namespace Module1
