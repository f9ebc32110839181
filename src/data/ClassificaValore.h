#pragma once

#include "data/Giorni.h"
#include "data/ListaOrdinata.h"

#include <QString>
#include <cstdint>
#include <functional>

// The ranking by time of the runs that carry one value of a statistic: which
// days carry it, and the pieces of a distance or repetition key.

// Whether a day carries the value.
using CriterioGiorno = std::function<bool(const RecordGiorno&)>;

// A text value of the statistic titled `titolo` (both compared exactly, letter
// case included): the field equals the value, or for "Km" and "Ripetizioni"
// the numbers equal the pieces of the key. Any other title matches no day.
CriterioGiorno CriterioDelTesto(const QString& titolo, const QString& valore);
// A number of "Corridori" or "Peso"; any other title matches no day.
CriterioGiorno CriterioDelNumero(const QString& titolo, int32_t valore);

// Hands the runs of days 1 to GiornoAnno that meet the criterion to the
// ranking, in day order; the ranking drops those without a time.
void AggiungiGiorniCorrispondenti(ListaOrdinata& lista, const CriterioGiorno& criterio);
// Hands one day's run to the ranking.
void AggiungiCorsa(ListaOrdinata& lista, const RecordGiorno& giorno);

// The pieces of the keys " 5,300" and " 5 x 1000 @ 3:05", each read as a
// number (blanks skipped, up to the first other character). A missing piece
// reads 0; a piece beyond the Integer range is reported under the procedure's
// name and reads 0.
int16_t ScomponiKm(const QString& chiave);
int16_t ScomponiMetri(const QString& chiave);
int16_t ScomponiVolte(const QString& chiave);
int16_t ScomponiDistanza(const QString& chiave);
int16_t ScomponiQuante(const QString& chiave);
int16_t ScomponiTempi(const QString& chiave);
