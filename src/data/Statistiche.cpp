/*
 * Counts how often each value of one day-record field occurs over the year's days, writes the
 * result into Module1::Frequenze, and turns those rows into display lines. ContaFrequenze clears
 * rows 1 to 60 and asks valoreDelGiorno for each day's value. It merges equal values by
 * case-folded text or by digits, keeps at most 60 distinct values, and stable-sorts them by
 * falling count. RigheStatistica and VociValori read the global Frequenze through righeElencate,
 * so they show whatever the last count left there. kTitoli maps each field to its title in both
 * directions.
 */
#include "data/Statistiche.h"

#include "data/Module1.h"
#include "data/TestiMisure.h"
#include "platform/VbRuntime.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

namespace {

struct TitoloCampo {
    CampoStatistica campo;
    const char* testo;
};

// TitoloDelCampo and CampoDelTitolo both search this table in order, so a field's title maps back
// to that field only on an exact match (Fondo's title is "Terreno").
constexpr std::array<TitoloCampo, 12> kTitoli{{
    {CampoStatistica::Percorso, "Percorso"},
    {CampoStatistica::Lunghezza, "Lunghezza"},
    {CampoStatistica::Andatura, "Andatura"},
    {CampoStatistica::Fondo, "Terreno"},
    {CampoStatistica::Tipo, "Tipo"},
    {CampoStatistica::Stagione, "Stagione"},
    {CampoStatistica::Meteo, "Meteo"},
    {CampoStatistica::Temperatura, "Temperatura"},
    {CampoStatistica::Corridori, "Corridori"},
    {CampoStatistica::Peso, "Peso"},
    {CampoStatistica::Km, "Km"},
    {CampoStatistica::Ripetizioni, "Ripetizioni"},
}};

constexpr int kLarghezzaValore = 30;
constexpr int kLarghezzaConta = 6;
const QString kCodaRiga = QStringLiteral("    ");

// A number of 0 or more with a blank before it, a negative one as it is.
QString formaConSegno(int32_t n) {
    // 5 gives " 5", 0 gives " 0", -3 gives "-3", so one- and two-character numbers take the same
    // width.
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

// Up to 9 with the sign blank, from 10 on in plain digits: the keys' columns line up.
QString numeroDellaChiave(int16_t n) {
    // Km 5 gives " 5" and Km 12 gives "12", so for keys below 100 the comma always falls in the
    // same column.
    return n <= 9 ? formaConSegno(n) : QString::number(n);
}

std::optional<VoceStatistica> voceTesto(const QString& t) {
    // An empty text makes no entry, so a day that left the field blank is not counted.
    if (t.isEmpty()) return std::nullopt;
    return VoceStatistica{t, 0, 1};
}

// Never empty: the caller decides whether the day counts. A runner count of 0 is counted but later
// not listed.
std::optional<VoceStatistica> voceNumero(int32_t n) {
    return VoceStatistica{QString(), n, 1};
}

bool conDistanza(const RecordGiorno& g) {
    return g.Km != 0 || g.Metri != 0;
}

// The value the day carries in the field, as its first count; none when the
// day is not counted for the field.
std::optional<VoceStatistica> valoreDelGiorno(CampoStatistica campo, const RecordGiorno& g) {
    // Text fields count on every day with a non-blank text. Corridori and Km count only on days
    // with a distance; Peso and Ripetizioni count only when non-zero.
    switch (campo) {
    case CampoStatistica::Percorso:
        return voceTesto(g.Percorso);
    case CampoStatistica::Lunghezza:
        return voceTesto(g.Lunghezza);
    case CampoStatistica::Andatura:
        return voceTesto(g.Modo);
    case CampoStatistica::Fondo:
        return voceTesto(g.Fondo);
    case CampoStatistica::Tipo:
        return voceTesto(g.Tipo);
    case CampoStatistica::Stagione:
        return voceTesto(g.Stagione);
    case CampoStatistica::Meteo:
        return voceTesto(g.TempoAtm);
    case CampoStatistica::Temperatura:
        return voceTesto(g.Temperatura);
    case CampoStatistica::Corridori:
        if (!conDistanza(g)) return std::nullopt;
        return voceNumero(g.Corridori);
    case CampoStatistica::Peso:
        if (g.Peso == 0) return std::nullopt;
        return voceNumero(g.Peso);
    case CampoStatistica::Km:
        if (!conDistanza(g)) return std::nullopt;
        return voceTesto(Module1::ChiaveDistanza(g.Km, g.Metri));
    case CampoStatistica::Ripetizioni:
        if (g.Ripetizioni == 0) return std::nullopt;
        return voceTesto(Module1::ChiaveRipetizioni(g));
    }
    // Reached only for a value outside the enumeration.
    return std::nullopt;
}

bool elencata(bool numerico, const VoceStatistica& v) {
    // Cleared rows fail both tests, so the rows past the last value found are skipped.
    return numerico ? v.Valore != 0 : !v.Descrizione.isEmpty();
}

QString valoreScritto(bool numerico, const VoceStatistica& v, bool conSegno) {
    if (!numerico) return v.Descrizione;
    return conSegno ? formaConSegno(v.Valore) : QString::number(v.Valore);
}

// The listed rows of Frequenze, each written by `scrivi`.
template <typename Scrivi>
std::vector<RigaFrequenze> righeElencate(CampoStatistica campo, Scrivi&& scrivi) {
    const bool numerico = Module1::CampoNumerico(campo);
    std::vector<RigaFrequenze> righe;
    // The row index i travels with the text, because unlisted rows leave no gap.
    for (int i = 1; i <= Module1::kVociStatistica; ++i) {
        const VoceStatistica& v = Module1::Frequenze[i];
        if (elencata(numerico, v)) righe.push_back({i, scrivi(numerico, v)});
    }
    return righe;
}

} // namespace

QString Module1::TitoloDelCampo(CampoStatistica campo) {
    for (const TitoloCampo& t : kTitoli)
        if (t.campo == campo) return QString::fromLatin1(t.testo);
    return QString();
}

bool Module1::CampoNumerico(CampoStatistica campo) {
    return campo == CampoStatistica::Corridori || campo == CampoStatistica::Peso;
}

std::optional<CampoStatistica> Module1::CampoDelTitolo(const QString& titolo) {
    for (const TitoloCampo& t : kTitoli)
        if (titolo == QLatin1String(t.testo)) return t.campo;
    return std::nullopt;
}

QString Module1::ChiaveDistanza(int16_t Km, int16_t Metri) {
    return numeroDellaChiave(Km) + QLatin1Char(',') + Format000(Metri);
}

QString Module1::ChiaveRipetizioni(const RecordGiorno& giorno) {
    // A 4-digit distance gets one blank before "@" and a 3-digit one gets two, so "1000 @ " and
    // "400  @ " are both 7 characters.
    const QString chiocciola =
        giorno.RipetizioniDistanza >= 1000 ? QStringLiteral(" @ ") : QStringLiteral("  @ ");
    return numeroDellaChiave(giorno.Ripetizioni) + QStringLiteral(" x ") +
           QString::number(giorno.RipetizioniDistanza) + chiocciola +
           TestoMinutiSecondi(giorno.RipetizioniQuante, giorno.RipetizioniTempi);
}

void Module1::ContaFrequenze(CampoStatistica campo) {
    const bool numerico = CampoNumerico(campo);
    // A text statistic leaves Valore alone: only Corridori and Peso read it.
    auto scrivi = [numerico](VoceStatistica& riga, const VoceStatistica& v) {
        riga.Descrizione = v.Descrizione;
        riga.Frequenza = v.Frequenza;
        if (numerico) riga.Valore = v.Valore;
    };
    // Every row gets an empty Descrizione and a count of 0 before counting. Rows beyond the
    // distinct values found therefore stay unlisted.
    for (int i = 1; i <= kVociStatistica; ++i)
        scrivi(Frequenze[i], VoceStatistica{});

    // Values that differ only in letter case are one value: each is looked up
    // by its case-folded text (a number by its digits).
    auto chiave = [numerico](const VoceStatistica& v) {
        // For example, "Asfalto" and "ASFALTO" share a key, and the row keeps the spelling of the
        // first day met.
        return numerico ? QString::number(v.Valore) : v.Descrizione.toCaseFolded();
    };
    // trovate holds the distinct values in order of first meeting; posizioni maps each key to its
    // index there.
    std::vector<VoceStatistica> trovate;
    trovate.reserve(kVociStatistica);
    QHash<QString, std::size_t> posizioni;
    // Giorni is read from day 1, as its index starts at 1.
    for (int d = 1; d <= GiornoAnno; ++d) {
        const std::optional<VoceStatistica> valore = valoreDelGiorno(campo, Giorni[d]);
        if (!valore) continue;
        const QString k = chiave(*valore);
        // A value past the 60th is not counted, nor are its later days.
        if (const auto trovata = posizioni.constFind(k); trovata != posizioni.cend()) {
            // Each found value starts at a count of 1 from voceTesto or voceNumero, and each later
            // day adds one.
            ++trovate[*trovata].Frequenza;
        } else if (trovate.size() < static_cast<std::size_t>(kVociStatistica)) {
            posizioni.insert(k, trovate.size());
            trovate.push_back(*valore);
        }
    }
    // Stable: values of equal count keep the order in which they were first met.
    std::stable_sort(
        trovate.begin(), trovate.end(),
        [](const VoceStatistica& a, const VoceStatistica& b) { return a.Frequenza > b.Frequenza; });
    // Entry i goes to row i + 1; the rows after the last entry keep their cleared state.
    for (std::size_t i = 0; i < trovate.size(); ++i)
        scrivi(Frequenze[static_cast<int>(i) + 1], trovate[i]);
}

std::vector<RigaFrequenze> Module1::RigheStatistica(CampoStatistica campo) {
    return righeElencate(campo, [](bool numerico, const VoceStatistica& v) {
        // For example, Peso 72 seen 3 times becomes " 72" padded to 30 characters, then "     3",
        // then four blanks. A text longer than 30 characters is cut.
        return valoreScritto(numerico, v, true)
                   .left(kLarghezzaValore)
                   .leftJustified(kLarghezzaValore) +
               QString::number(v.Frequenza).rightJustified(kLarghezzaConta) + kCodaRiga;
    });
}

std::vector<RigaFrequenze> Module1::VociValori(CampoStatistica campo) {
    return righeElencate(campo, [](bool numerico, const VoceStatistica& v) {
        return valoreScritto(numerico, v, false);
    });
}
