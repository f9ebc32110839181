/*
 * Integer arithmetic for paces and distances, kept exact with PassoEsatto fractions and with
 * halves rounded to even by diviso. It also parses kilometres with decimal commas into metres.
 * Zero divisors raise errors through sollevaErrore.
 */
#include "data/PassoEsatto.h"

#include "platform/RuntimeError.h"

#include <QRegularExpression>
#include <cstdlib>

namespace {

constexpr int64_t kMillesimi = 1000;
constexpr int64_t kMetriPerKm = 1000;
// Kilometres of more digits than this cannot be a distance on a card.
constexpr qsizetype kCifreChilometri = 15;

// num / den to the nearest whole number; a half goes to the even neighbour.
int64_t diviso(int64_t num, int64_t den) {
    const bool negativo = (num < 0) != (den < 0);
    const int64_t a = std::llabs(num);
    const int64_t b = std::llabs(den);
    int64_t q = a / b;
    const int64_t doppioResto = 2 * (a % b);
    // For 7 / 2, q is 3 and the doubled rest equals b; q is odd, so the result is 4. For 5 / 2, q
    // is 2, which is even, so it stays 2.
    if (doppioResto > b || (doppioResto == b && q % 2 == 1)) ++q;
    return negativo ? -q : q;
}

[[noreturn]] void divisionePerZero(bool ancheIlDividendoEZero) {
    // 0 / 0 raises Overflow; any other zero divisor raises DivisionePerZero.
    sollevaErrore(ancheIlDividendoEZero ? Err::Overflow : Err::DivisionePerZero);
}

} // namespace

int64_t Module1::PassoEsatto::inMillesimi() const {
    // For 1,000 s over 3,000 m, secondi is 333 and resto is 1,000, so the result is 333,000 +
    // 1,000,000 / 3,000 = 333,333.
    return secondi * kMillesimi + resto * kMillesimi / metri;
}

Module1::PassoEsatto Module1::PassoPerKm(int64_t metri, int64_t secondi) {
    // The time is checked first, so 0 m in 0 s gives Overflow, not DivisionePerZero.
    if (secondi == 0) divisionePerZero(metri == 0);
    if (metri == 0) divisionePerZero(false);
    const int64_t millesimiDiKm = secondi * kMetriPerKm;
    // 2,900 s over 10,000 m gives 2,900,000 / 10,000 = 290 with resto 0, that is 4:50.
    return {millesimiDiKm / metri, millesimiDiKm % metri, metri};
}

int64_t Module1::SecondiPerDistanza(int64_t metri, int64_t millesimiPerKm) {
    // 10,000 m at 290,000 thousandths gives 2,900,000,000 / 1,000,000 = 2,900 s.
    return diviso(millesimiPerKm * metri, kMillesimi * kMetriPerKm);
}

Module1::DistanzaPercorsa Module1::DistanzaInTempo(int64_t secondi, int64_t millesimiPerKm) {
    if (millesimiPerKm == 0) divisionePerZero(secondi == 0);
    const int64_t millesimi = secondi * kMillesimi;
    const int64_t km = millesimi / millesimiPerKm;
    const int64_t resto = millesimi - km * millesimiPerKm;
    // 1,000 s at 300,000 thousandths: 1,000,000 thousandths make 3 km with 100,000 left, and
    // 100,000,000 / 300,000 rounds to 333 m.
    return {km, diviso(resto * kMetriPerKm, millesimiPerKm)};
}

int64_t Module1::MetriDaChilometri(const QString& testo) {
    // Optional blanks, digits, then optionally a comma and more digits. "12," and ",5" both match.
    static const QRegularExpression kChilometri(QStringLiteral("^\\s*(\\d*)(?:,(\\d*))?\\s*$"));
    const QRegularExpressionMatch m = kChilometri.match(testo);
    const QString interi = m.captured(1);
    const QString decimali = m.captured(2);
    // "", "," and blanks alone match with both groups empty, and are refused here.
    if (!m.hasMatch() || (interi.isEmpty() && decimali.isEmpty()))
        sollevaErrore(Err::TipoNonCorrispondente);
    if (interi.size() > kCifreChilometri) sollevaErrore(Err::Overflow);
    // The decimals past the metres are a fraction of a metre: its digits
    // after the first decide a half.
    const QString metri = decimali.left(3).leftJustified(3, u'0');
    const QString oltre = decimali.mid(3);
    const int64_t inMetri = interi.toLongLong() * kMetriPerKm + metri.toLongLong();
    if (oltre.isEmpty() || oltre[0] < u'5') return inMetri;
    // A half is a 5 followed only by zeros. "0,0005" stays at 0 because 0 is even, "0,0015" rounds
    // to 2, and "0,00051" rounds to 1.
    const bool meta = oltre[0] == u'5' && oltre.mid(1).count(u'0') == oltre.size() - 1;
    return meta && inMetri % 2 == 0 ? inMetri : inMetri + 1;
}
