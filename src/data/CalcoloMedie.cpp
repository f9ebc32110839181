/*
 * Fills in whichever of a plan row's distance, time and pace is missing, working in whole metres,
 * seconds and thousandths per kilometre read from the boxes' texts. CalcolaRiga chooses the
 * computation from which groups are given. Each computation runs inside conRapporto under its own
 * name. The exact division comes from PassoPerKm, SecondiPerDistanza and DistanzaInTempo, and each
 * narrowing to Integer or Long goes through lungo or intero.
 */
#include "data/CalcoloMedie.h"

#include "data/PassoEsatto.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

#include <cmath>
#include <limits>

namespace {

constexpr int64_t kMillesimiPerSecondo = 1000;
constexpr int64_t kMillesimiPerMinuto = 60 * kMillesimiPerSecondo;

// Every step on Long or Integer values raises the overflow error outside the type.
int32_t lungo(double valore) {
    // NaN, infinities and values outside int32_t all raise Err::Overflow, so the cast is reached
    // only with a value in range.
    if (!std::isfinite(valore) || valore < std::numeric_limits<int32_t>::min() ||
        valore > std::numeric_limits<int32_t>::max())
        sollevaErrore(Err::Overflow);
    return static_cast<int32_t>(valore);
}

int32_t lungo(int64_t valore) {
    return lungo(static_cast<double>(valore));
}

int16_t intero(double valore) {
    if (!std::isfinite(valore) || valore < std::numeric_limits<int16_t>::min() ||
        valore > std::numeric_limits<int16_t>::max())
        sollevaErrore(Err::Overflow);
    return static_cast<int16_t>(valore);
}

double valore(const QString& testo) {
    return Val(testo);
}

int32_t metri(const TempiRiga& r) {
    // The Km box times 1000 plus the Metri box: "10" and "300" give 10300 metres. The sum is taken
    // in double so that lungo catches its overflow.
    return lungo(static_cast<double>(CLng(valore(r.Km))) * 1000 + CLng(valore(r.Metri)));
}

int32_t secondi(const TempiRiga& r) {
    // "0", "48" and "20" give 48 * 60 + 20 = 2900 seconds.
    return lungo(static_cast<double>(CLng(valore(r.Ore))) * 3600 +
                 static_cast<double>(CLng(valore(r.Minuti))) * 60 + CLng(valore(r.Secondi)));
}

// Thousandths of a second per kilometre; the thousandths box holds whole ones.
int64_t passo(const TempiRiga& r) {
    // Minutes and seconds "4" and "50" make an Integer 290, so the pace is 290000 plus the
    // thousandths box. A base above 32767 raises overflow.
    const int16_t base = intero(static_cast<double>(CInt(valore(r.MediaMinuti))) * 60 +
                                CInt(valore(r.MediaSecondi)));
    return int64_t{base} * 1000 + CLng(valore(r.MediaMillesimi));
}

// A group counts as given when any of its boxes reads at least 1. The thousandths box alone never
// makes the pace given.
bool distanza(const TempiRiga& r) {
    return valore(r.Km) >= 1 || valore(r.Metri) >= 1;
}
bool tempo(const TempiRiga& r) {
    return valore(r.Ore) >= 1 || valore(r.Minuti) >= 1 || valore(r.Secondi) >= 1;
}
bool media(const TempiRiga& r) {
    return valore(r.MediaMinuti) >= 1 || valore(r.MediaSecondi) >= 1;
}

QString giorno(int16_t numero) {
    return QStringLiteral("GIORNO ") + QString::number(numero);
}

} // namespace

void Module1::CalcolaMediaKm(TempiRiga& riga, int16_t numero) {
    conRapporto(QStringLiteral("CalcolaMediaKm"), [&] {
        // Whole thousandths, as the box and the table file hold them.
        const int64_t millesimi = PassoPerKm(metri(riga), secondi(riga)).inMillesimi();
        // 290000 thousandths give 4 minutes. A pace above 60 minutes is refused with a message,
        // and the row is not touched.
        const int16_t minuti = intero(static_cast<double>(millesimi / kMillesimiPerMinuto));
        if (minuti > 60) {
            MsgBox(giorno(numero) + QStringLiteral(": OLTRE 60 MINUTI") + QString(17, u' '),
                   vb::OKOnly | vb::Exclamation);
            return;
        }
        riga.MediaMinuti = QString::number(minuti);
        // The remainder 290000 % 60000 = 50000 gives 50 seconds, and 290000 % 1000 = 0 is written
        // "000".
        riga.MediaSecondi = QString::number(millesimi % kMillesimiPerMinuto / kMillesimiPerSecondo);
        riga.MediaMillesimi = Format000(static_cast<int>(millesimi % kMillesimiPerSecondo));
    });
}

void Module1::CalcolaTempo(TempiRiga& riga) {
    conRapporto(QStringLiteral("CalcolaTempo"), [&] {
        // 2900 seconds split into 0 hours, 48 minutes and 20 seconds.
        const int32_t totale = lungo(SecondiPerDistanza(metri(riga), passo(riga)));
        const int32_t ore = totale / 3600;
        const int32_t minuti = (totale - ore * 3600) / 60;
        const int32_t secondiResto = totale - ore * 3600 - minuti * 60;
        riga.Ore = QString::number(ore);
        riga.Minuti = QString::number(minuti);
        riga.Secondi = QString::number(secondiResto);
    });
}

void Module1::CalcolaDistanza(TempiRiga& riga) {
    conRapporto(QStringLiteral("CalcolaDistanza"), [&] {
        const DistanzaPercorsa d = DistanzaInTempo(secondi(riga), passo(riga));
        riga.Km = QString::number(lungo(d.km));
        riga.Metri = QString::number(lungo(d.metri));
    });
}

void Module1::CalcolaRiga(TempiRiga& riga, int16_t numero) {
    // Each test sees the row as the previous step left it. Once a computation fills its group, all
    // three are given, so no later test fires.
    if (distanza(riga) && tempo(riga) && !media(riga)) CalcolaMediaKm(riga, numero);
    if (distanza(riga) && !tempo(riga) && media(riga)) CalcolaTempo(riga);
    if (!distanza(riga) && tempo(riga) && media(riga)) CalcolaDistanza(riga);
    // The bools add up as 0 or 1, so the message appears only when exactly one group is given. A
    // row with none or all three gets no message.
    if (distanza(riga) + tempo(riga) + media(riga) == 1)
        MsgBox(giorno(numero) + QStringLiteral(" : IMMETTERE 2 VALORI PER CALCOLARNE IL 3°") +
                   QString(7, u' '),
               vb::OKOnly | vb::Exclamation);
}
