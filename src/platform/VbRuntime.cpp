/*
 * Provides the number and text conversions the windows rely on. Val gathers the leading number
 * with numeroIniziale and then parses it with std::stod. CInt and CLng round halves to even and
 * check the range. The Format helpers pad a rounded whole number with leading zeros. Trim strips
 * spaces only, and StrCompText reduces a case-insensitive comparison to a sign.
 */
#include "platform/VbRuntime.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <string>

namespace {

bool isSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Collects the characters that form the leading number, skipping blanks anywhere.
std::string numeroIniziale(const QString& testo) {
    std::string out;
    bool cifre = false, punto = false, esponente = false, segnoConsentito = true;
    for (QChar c : testo) {
        if (isSkipped(c)) continue;
        // A non-ASCII character becomes '\0', which matches no case below and so ends the number.
        const char ch = c.unicode() < 128 ? char(c.unicode()) : '\0';
        // A sign is taken only as the first non-blank character or right after the exponent
        // letter; any later sign stops the scan.
        if (segnoConsentito && (ch == '+' || ch == '-')) {
            out += ch;
            segnoConsentito = false;
            continue;
        }
        segnoConsentito = false;
        if (ch >= '0' && ch <= '9') {
            out += ch;
            cifre = true;
        } else if (ch == '.' && !punto && !esponente) {
            out += ch;
            punto = true;
        } else if ((ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D') && cifre && !esponente) {
            out += 'e';
            esponente = true;
            segnoConsentito = true;
        } else {
            break;
        }
    }
    return out;
}

double arrotondaPari(double v) {
    // Halves go to the even neighbour only while the floating-point rounding mode is the default
    // one.
    return std::nearbyint(v);
} // default mode: half to even

} // namespace

double Val(const QString& testo) {
    const std::string numero = numeroIniziale(testo);
    if (numero.empty()) return 0.0;
    try {
        size_t letti = 0;
        // stod reads as much of the string as it can, so "12e" parses as 12.
        double v = std::stod(numero, &letti);
        return v;
    } catch (const std::out_of_range&) {
        // A magnitude too large for a double becomes the overflow error.
        sollevaErrore(Err::Overflow);
    } catch (const std::invalid_argument&) {
        // A lone sign, dot or a mantissa with an empty exponent: use what forms a number.
        std::string s = numero;
        // Only a text where stod finds no number at all gets here, such as "-" or "-.". Characters
        // are dropped from the end until stod accepts the rest or nothing is left, and an empty
        // rest gives 0.
        while (!s.empty()) {
            s.pop_back();
            try {
                return s.empty() ? 0.0 : std::stod(s);
            } catch (const std::invalid_argument&) {
            }
        }
        return 0.0;
    }
}

int16_t CInt(double valore) {
    const double r = arrotondaPari(valore);
    // The negated test also sends NaN to the overflow error. For example, CInt(2.5) is 2 and
    // CInt(3.5) is 4, while 32767.5 rounds to 32768 and overflows.
    if (!(r >= -32768.0 && r <= 32767.0)) sollevaErrore(Err::Overflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double valore) {
    const double r = arrotondaPari(valore);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) sollevaErrore(Err::Overflow);
    return static_cast<int32_t>(r);
}

namespace {
QString formatoCifre(const QString& testo, int cifre) {
    if (testo.isEmpty()) return testo;
    bool ok = false;
    // Surrounding whitespace is ignored before parsing, and rounding is half to even, so "2.5"
    // gives "02".
    const double v = testo.trimmed().toDouble(&ok);
    if (!ok) return testo;
    const long long n = std::llround(std::nearbyint(v));
    // rightJustified pads but never cuts, so 123 with two digits stays "123". The sign goes in
    // front of the zeros, so -5 gives "-05".
    const QString corpo = QString::number(std::llabs(n)).rightJustified(cifre, u'0');
    return n < 0 ? QStringLiteral("-") + corpo : corpo;
}
} // namespace

QString Format00(const QString& testo) {
    return formatoCifre(testo, 2);
}
QString Format000(const QString& testo) {
    return formatoCifre(testo, 3);
}
QString Format00(int valore) {
    return formatoCifre(QString::number(valore), 2);
}
QString Format000(int valore) {
    return formatoCifre(QString::number(valore), 3);
}

QString Trim(const QString& testo) {
    qsizetype inizio = 0, fine = testo.size();
    // Only U+0020 is stripped, so tabs and line feeds at either end are kept.
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

int StrCompText(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
