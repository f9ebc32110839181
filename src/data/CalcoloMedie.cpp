#include "data/CalcoloMedie.h"

#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

#include <cmath>
#include <limits>

namespace {

// Every step on Long or Integer values raises the overflow error outside the type.
int32_t lungo(double valore) {
    if (!std::isfinite(valore) || valore < std::numeric_limits<int32_t>::min() ||
        valore > std::numeric_limits<int32_t>::max())
        sollevaErrore(Err::Overflow);
    return static_cast<int32_t>(valore);
}

int16_t intero(double valore) {
    if (!std::isfinite(valore) || valore < std::numeric_limits<int16_t>::min() ||
        valore > std::numeric_limits<int16_t>::max())
        sollevaErrore(Err::Overflow);
    return static_cast<int16_t>(valore);
}

// A result stored into a Single; beyond its range it is the overflow error.
float singolo(double valore) {
    if (!std::isfinite(valore) || std::fabs(valore) > std::numeric_limits<float>::max())
        sollevaErrore(Err::Overflow);
    return static_cast<float>(valore);
}

double diviso(double a, double b) {
    if (b == 0) sollevaErrore(a == 0 ? Err::Overflow : Err::DivisionePerZero);
    return a / b;
}

double valore(const QString& testo) {
    return Val(testo);
}

int32_t metri(const TempiRiga& r) {
    return lungo(static_cast<double>(CLng(valore(r.Km))) * 1000 + CLng(valore(r.Metri)));
}

int32_t secondi(const TempiRiga& r) {
    return lungo(static_cast<double>(CLng(valore(r.Ore))) * 3600 +
                 static_cast<double>(CLng(valore(r.Minuti))) * 60 + CLng(valore(r.Secondi)));
}

// Seconds per kilometre.
float passo(const TempiRiga& r) {
    const int16_t base = intero(static_cast<double>(CInt(valore(r.MediaMinuti))) * 60 +
                                CInt(valore(r.MediaSecondi)));
    const float millesimi = singolo(valore(r.MediaMillesimi));
    return singolo(base + static_cast<double>(millesimi) / 1000);
}

bool distanza(const TempiRiga& r) {
    return valore(r.Km) >= 1 || valore(r.Metri) >= 1;
}
bool tempo(const TempiRiga& r) {
    return valore(r.Ore) >= 1 || valore(r.Minuti) >= 1 || valore(r.Secondi) >= 1;
}
bool media(const TempiRiga& r) {
    return valore(r.MediaMinuti) >= 1 || valore(r.MediaSecondi) >= 1;
}

// "000.00" with the decimal comma.
QString millesimi(float valore) {
    const double arrotondato = std::nearbyint(static_cast<double>(valore) * 100) / 100;
    QString testo = QString::number(arrotondato, 'f', 2);
    const qsizetype punto = testo.indexOf(u'.');
    if (punto < 3) testo.prepend(QString(3 - punto, u'0'));
    return testo.replace(u'.', u',');
}

QString giorno(int16_t numero) {
    return QStringLiteral("GIORNO ") + QString::number(numero);
}

} // namespace

void Module1::CalcolaMediaKm(TempiRiga& riga, int16_t numero) {
    conRapporto(QStringLiteral("CalcolaMediaKm"), [&] {
        const int32_t distanzaMetri = metri(riga);
        const int32_t durata = secondi(riga);
        const float velocita = singolo(diviso(distanzaMetri, durata) * 3.6);
        const float ritmo = singolo(diviso(60, velocita));
        const int16_t minuti = intero(std::trunc(ritmo));
        if (minuti > 60) {
            MsgBox(giorno(numero) + QStringLiteral(": OLTRE 60 MINUTI") + QString(17, u' '),
                   vb::OKOnly | vb::Exclamation);
            return;
        }
        const double resto = (static_cast<double>(ritmo) - minuti) * 60;
        const int16_t secondiInteri = intero(std::trunc(resto));
        const float mill = singolo((resto - secondiInteri) * 1000);
        riga.MediaMinuti = QString::number(minuti);
        riga.MediaSecondi = QString::number(secondiInteri);
        riga.MediaMillesimi = millesimi(mill);
    });
}

void Module1::CalcolaTempo(TempiRiga& riga) {
    conRapporto(QStringLiteral("CalcolaTempo"), [&] {
        const float distanzaMetri = singolo(metri(riga));
        const float ritmo = passo(riga);
        const int32_t totale = CLng(static_cast<double>(ritmo) / 1000 * distanzaMetri);
        const int32_t ore = totale / 3600;
        const int32_t minuti = (totale - ore * 3600) / 60;
        const int32_t secondiResto = totale - ore * 3600 - minuti * 60;
        riga.Ore = QString::number(ore);
        riga.Minuti = QString::number(minuti);
        riga.Secondi = QString::number(secondiResto);
    });
}

// The metres are not carried into the kilometres: 0.9995 km or more of a
// fraction gives 1000 metres.
void Module1::CalcolaDistanza(TempiRiga& riga) {
    conRapporto(QStringLiteral("CalcolaDistanza"), [&] {
        const int32_t durata = secondi(riga);
        const float ritmo = passo(riga);
        const float km = singolo(diviso(durata, ritmo));
        const int32_t chilometri = lungo(std::trunc(km));
        const int32_t resto = CLng((static_cast<double>(km) - chilometri) * 1000);
        riga.Km = QString::number(chilometri);
        riga.Metri = QString::number(resto);
    });
}

void Module1::CalcolaRiga(TempiRiga& riga, int16_t numero) {
    if (distanza(riga) && tempo(riga) && !media(riga)) CalcolaMediaKm(riga, numero);
    if (distanza(riga) && !tempo(riga) && media(riga)) CalcolaTempo(riga);
    if (!distanza(riga) && tempo(riga) && media(riga)) CalcolaDistanza(riga);
    if (distanza(riga) + tempo(riga) + media(riga) == 1)
        MsgBox(giorno(numero) + QStringLiteral(" : IMMETTERE 2 VALORI PER CALCOLARNE IL 3°") +
                   QString(7, u' '),
               vb::OKOnly | vb::Exclamation);
}
