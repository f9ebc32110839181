#pragma once

#include "platform/VbArray.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The period and the twelve criteria of a search. A period bound whose day is
// 0 is absent; an empty text or a 0 number is no criterion.
struct CriteriRicerca {
    int16_t GiornoInizio = 0;
    int16_t MeseInizio = 0;
    int16_t AnnoInizio = 0;
    int16_t GiornoFine = 0;
    int16_t MeseFine = 0;
    int16_t AnnoFine = 0;
    QString Percorso;
    QString Lunghezza;
    QString Km; // a distance key
    QString Andatura;
    QString Fondo;
    QString Tipo;
    QString Stagione;
    QString Meteo;
    QString Temperatura;
    // A Long, so that a runner count above 32767 is searched like any other.
    int32_t Corridori = 0;
    int16_t Peso = 0;
    QString Ripetizioni; // a repetition key
};

// The pace of the k-th run found, in seconds per kilometre (5:07 is 307); 0 for
// a run without pace. The chart reads slots 1 to 350.
using PassiRicerca = VbArray<int32_t, 0, 370>;

// What a search finds: one 43-character line per run, oldest first, and the totals.
struct RisultatoRicerca {
    QStringList Righe;
    int16_t NumCorse = 0;
    int32_t TotKm = 0;
    int32_t TotMetri = 0; // below 1000 once carried into TotKm
    int32_t TotOre = 0;
    int32_t TotMinuti = 0;  // below 60
    int32_t TotSecondi = 0; // below 60
    // The average pace of the runs that have one.
    int32_t MediaMinuti = 0;
    int32_t MediaSecondi = 0;
    PassiRicerca Medie;

    // The four totals as the window shows them, each after one blank:
    // " 3", " 16,100" or " 16,050" (" 16" without metres, " " for none),
    // " 2:03:15", " 5:15".
    QString TestoCorse() const;
    QString TestoKm() const;
    QString TestoTempi() const;
    QString TestoMedia() const;
};

// One correction of a period box: the message to show, then the box's new text.
struct CorrezionePeriodo {
    int casella; // 0 to 5: start day, month, year, end day, month, year; -1: the message alone
    QString testo;
    QString messaggio;
};

struct EsitoPeriodo {
    std::vector<CorrezionePeriodo> correzioni; // in the order they are announced
    bool rifiutato = false;                    // the search must not run
};

namespace Module1 {

inline constexpr int kLunghezzaRigaRicerca = 43;

// The highest value each period box takes (31, 12, 2099, 31, 12, 2099) and the
// message shown when it holds more.
int LimiteCasellaPeriodo(int casella);
QString MessaggioLimitePeriodo(int casella);

// Checks the six period box texts: month lengths (29 February in a leap year),
// the minimums of a bound that was begun, and the end not before the start.
// An end date left empty is before any start date.
EsitoPeriodo ControllaPeriodo(const std::array<QString, 6>& caselle);

// Days 1 to GiornoAnno of Giorni inside the period that meet every criterion
// and have a distance. A period bound that is not a date is error 13.
RisultatoRicerca RicercaMedie(const CriteriRicerca& criteri);

} // namespace Module1
