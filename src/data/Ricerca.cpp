/*
 * Searches days 1 to GiornoAnno of Giorni against a period and the criteria. For each matching run
 * it adds a 43-character line and sums distance, time and pace, then carries the totals and
 * averages the paces. ControlloPeriodo works on its own copy of the six period box texts, so each
 * check sees the corrections made before it. It collects the corrections in order and finally
 * compares the two bounds. The box limits and their messages depend only on the box index modulo
 * 3.
 */
#include "data/Ricerca.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/Statistiche.h"
#include "data/TestiMisure.h"
#include "platform/Regionali.h"
#include "platform/RuntimeError.h"
#include "platform/VbRuntime.h"

#include <QDate>
#include <algorithm>

namespace {

// Columns count from 1 within the 43-character line.
constexpr int kColonnaDistanza = 2;
constexpr int kColonnaTempo = 11;
// A one-digit-minute pace starts one column later: "5:07" at 23 and "12:07" at 22 both put the
// colon at column 24.
constexpr int kColonnaPassoUnaCifra = 23;
constexpr int kColonnaPassoDueCifre = 22;
constexpr int kColonnaData = 33;
constexpr int kAnnoMinimo = 2007;

// The boxes of one period bound: day, month, year.
struct Estremo {
    int giorno, mese, anno;
    const char* nome; // "DATA INIZIO" or "DATA FINE"
    // The blank padding of the "MIN MESE" message differs between the two bounds.
    int bianchiMinMese;
};

// Boxes 0 to 2 are the start day, month and year; boxes 3 to 5 are the end's.
constexpr Estremo kInizio{0, 1, 2, "DATA INIZIO", 15};
constexpr Estremo kFine{3, 4, 5, "DATA FINE", 16};

QString conBianchi(const QString& testo, int bianchi) {
    return testo + QString(bianchi, u' ');
}

// Writes the part over the line from its column on, never lengthening it.
void scriviDa(QString& riga, int colonna, const QString& parte) {
    const int da = colonna - 1;
    // With column 33 on a 43-character line, da is 32 and at most 11 characters are written.
    const int quanti = std::min<int>(parte.size(), riga.size() - da);
    if (quanti > 0) riga.replace(da, quanti, parte.left(quanti));
}

// A part of a stored time or pace as a whole number; a part that does not
// read as one, or too large for one, adds nothing.
int32_t valoreParte(const QString& parte) {
    try {
        // A value too large for CInt raises a RuntimeError, which is caught here.
        return CInt(Val(parte));
    } catch (const RuntimeError&) {
        return 0;
    }
}

bool soddisfaTesto(const QString& criterio, const QString& valore) {
    return criterio.isEmpty() || criterio.compare(valore, Qt::CaseInsensitive) == 0;
}

template <typename N> bool soddisfaNumero(N criterio, int32_t valore) {
    // A template so that the Long Corridori and the Integer Peso share one test.
    return criterio == 0 || criterio == valore;
}

QDate dataDelPeriodo(int16_t giorno, int16_t mese, int16_t anno) {
    const QDate data(anno, mese, giorno);
    // A date such as 31 April, or month 0, raises error 13, which leaves RicercaMedie.
    if (!data.isValid()) sollevaErrore(Err::TipoNonCorrispondente);
    return data;
}

bool nelPeriodo(const CriteriRicerca& c, const QDate& data) {
    // A bound with day 0 is absent whatever its month and year hold.
    if (c.GiornoInizio > 0 && data < dataDelPeriodo(c.GiornoInizio, c.MeseInizio, c.AnnoInizio))
        return false;
    if (c.GiornoFine > 0 && data > dataDelPeriodo(c.GiornoFine, c.MeseFine, c.AnnoFine))
        return false;
    return true;
}

bool soddisfaCriteri(const CriteriRicerca& c, const RecordGiorno& g) {
    return soddisfaTesto(c.Percorso, g.Percorso) && soddisfaTesto(c.Lunghezza, g.Lunghezza) &&
           (c.Km.isEmpty() || soddisfaTesto(c.Km, Module1::ChiaveDistanza(g.Km, g.Metri))) &&
           soddisfaTesto(c.Andatura, g.Modo) && soddisfaTesto(c.Fondo, g.Fondo) &&
           soddisfaTesto(c.Tipo, g.Tipo) && soddisfaTesto(c.Stagione, g.Stagione) &&
           soddisfaTesto(c.Meteo, g.TempoAtm) && soddisfaTesto(c.Temperatura, g.Temperatura) &&
           soddisfaNumero(c.Corridori, g.Corridori) && soddisfaNumero(c.Peso, g.Peso) &&
           (c.Ripetizioni.isEmpty() || soddisfaTesto(c.Ripetizioni, Module1::ChiaveRipetizioni(g)));
}

// Hours, minutes and seconds of a stored "H:MM:SS": the texts before the
// first colon, between the first two, and after the second.
void sommaTempo(RisultatoRicerca& r, const QString& tempo) {
    const int primo = tempo.indexOf(u':');
    const int secondo = primo < 0 ? -1 : tempo.indexOf(u':', primo + 1);
    // "1:05:30" adds 1, 5 and 30; "45" adds 45 hours only; "1:05" adds 1 hour and 5 minutes,
    // because mid with -1 takes the rest.
    r.TotOre += valoreParte(tempo.left(primo < 0 ? tempo.size() : primo));
    if (primo < 0) return;
    r.TotMinuti += valoreParte(tempo.mid(primo + 1, secondo < 0 ? -1 : secondo - primo - 1));
    if (secondo >= 0) r.TotSecondi += valoreParte(tempo.mid(secondo + 1));
}

struct Passo {
    int32_t minuti = 0;
    int32_t secondi = 0;
};

// A stored "M:SS" pace: the text before the colon and the text after it.
Passo passoDi(const QString& media) {
    const int colon = media.indexOf(u':');
    // Without a colon, the whole text is read as minutes.
    if (colon < 0) return {valoreParte(media), 0};
    return {valoreParte(media.left(colon)), valoreParte(media.mid(colon + 1))};
}

QString rigaDelGiorno(const RecordGiorno& g, const Passo& p) {
    QString riga(Module1::kLunghezzaRigaRicerca, u' ');
    scriviDa(riga, kColonnaDistanza, Module1::ChiaveDistanza(g.Km, g.Metri));
    scriviDa(riga, kColonnaTempo, g.TempoImpiegato);
    scriviDa(riga, p.minuti <= 9 ? kColonnaPassoUnaCifra : kColonnaPassoDueCifre, g.MediaKm);
    scriviDa(riga, kColonnaData, dataBreve(g.Data));
    return riga;
}

void riportaTotali(RisultatoRicerca& r) {
    // Seconds are carried into minutes before minutes into hours, so carried minutes reach the
    // hours. For example, 59 min and 125 s become 1 h, 1 min and 5 s.
    r.TotKm += r.TotMetri / 1000;
    r.TotMetri %= 1000;
    r.TotMinuti += r.TotSecondi / 60;
    r.TotSecondi %= 60;
    r.TotOre += r.TotMinuti / 60;
    r.TotMinuti %= 60;
}

// The mean of the paces of the runs that have one, truncated to whole seconds.
void mediaDeiPassi(RisultatoRicerca& r, int64_t minuti, int64_t secondi, int conPasso) {
    if ((minuti <= 0 && secondi <= 0) || conPasso == 0) return;
    // Paces of 5:07 and 5:13 sum to 620 s, and 620 / 2 = 310 gives 5:10. Runs without a pace add 0
    // to the sums and are left out of conPasso.
    const int64_t media = (minuti * 60 + secondi) / conPasso;
    r.MediaMinuti = static_cast<int32_t>(media / 60);
    // This is media % 60, written out.
    r.MediaSecondi = static_cast<int32_t>(media - 60 * (media / 60));
}

// Reads the boxes afresh at every step, so that a correction is seen by the next one.
class ControlloPeriodo {
public:
    explicit ControlloPeriodo(const std::array<QString, 6>& caselle) : caselle_(caselle) {}

    EsitoPeriodo esegui() {
        // Month lengths are corrected before the minimums, start before end, and the bounds are
        // compared last, on the corrected values.
        lunghezzaDelMese(kInizio);
        minimi(kInizio);
        lunghezzaDelMese(kFine);
        minimi(kFine);
        esito_.rifiutato = fineMinore();
        return esito_;
    }

private:
    std::array<QString, 6> caselle_;
    EsitoPeriodo esito_;

    double valore(int casella) const { return Val(caselle_[casella]); }

    void correggi(int casella, int nuovo, const QString& messaggio) {
        caselle_[casella] = QString::number(nuovo);
        esito_.correzioni.push_back({casella, caselle_[casella], messaggio});
    }

    QString messaggio(const Estremo& e, const char* testo, int bianchi) const {
        return conBianchi(QLatin1String(e.nome) + QLatin1String(testo), bianchi);
    }

    void lunghezzaDelMese(const Estremo& e) {
        for (int mese : {4, 6, 9, 11})
            if (valore(e.mese) == mese && valore(e.giorno) > 30)
                correggi(e.giorno, 30, messaggio(e, "  MAX 30 GIORNI", 17));
        // The year as the minimums are about to leave it decides on 29 February.
        const int anno = std::max<int>(kAnnoMinimo, static_cast<int>(valore(e.anno)));
        const int febbraio = QDate::isLeapYear(anno) ? 29 : 28;
        if (valore(e.mese) == 2 && valore(e.giorno) > febbraio)
            correggi(e.giorno, febbraio, messaggio(e, "  MAX 28 GIORNI", 17));
    }

    void minimi(const Estremo& e) {
        // All three boxes empty or below 1 means the bound was not begun, and it gets no
        // corrections.
        if (valore(e.giorno) < 1 && valore(e.mese) < 1 && valore(e.anno) < 1) return;
        if (valore(e.giorno) < 1) correggi(e.giorno, 1, messaggio(e, "  MIN GIORNO 1", 17));
        if (valore(e.mese) < 1)
            correggi(e.mese, 1, messaggio(e, "  MIN MESE  1", e.bianchiMinMese));
        if (valore(e.anno) < kAnnoMinimo)
            correggi(e.anno, kAnnoMinimo, messaggio(e, "  ANNO 2007", 17));
    }

    bool fineMinore() {
        // Without a start day there is nothing to compare against.
        if (valore(kInizio.giorno) < 1) return false;
        const auto data = [this](const Estremo& e) {
            return std::array<double, 3>{valore(e.anno), valore(e.mese), valore(e.giorno)};
        };
        // Arrays compare year, then month, then day. For example, {2008, 3, 1} is before {2008, 3,
        // 5}.
        if (data(kFine) >= data(kInizio)) return false;
        esito_.correzioni.push_back(
            {-1, QString(), conBianchi(QStringLiteral("DATA FINE MINORE DELLA DATA INIZIO"), 17)});
        return true;
    }
};

} // namespace

int Module1::LimiteCasellaPeriodo(int casella) {
    static constexpr std::array<int, 3> kLimiti{31, 12, 2099};
    // Box 4 is 4 % 3 = 1, a month, so its limit is 12.
    return kLimiti[static_cast<std::size_t>(casella % 3)];
}

QString Module1::MessaggioLimitePeriodo(int casella) {
    switch (casella % 3) {
    case 0:
        return conBianchi(QStringLiteral("MAX 31 GIORNI"), 17);
    case 1:
        return conBianchi(QStringLiteral("MAX 12 MESI"), 19);
    default:
        return conBianchi(QStringLiteral("MAX ANNO 2099"), 17);
    }
}

QString RisultatoRicerca::TestoCorse() const {
    return u' ' + QString::number(NumCorse);
}

QString RisultatoRicerca::TestoKm() const {
    if (TotMetri < 1) return u' ' + formatoMigliaia(TotKm);
    // Metres alone read as a distance only behind their kilometres: " 0,800".
    return u' ' + (TotKm == 0 ? QStringLiteral("0") : formatoMigliaia(TotKm)) + u',' +
           Format000(TotMetri);
}

QString RisultatoRicerca::TestoTempi() const {
    return u' ' + TestoOreMinutiSecondi(TotOre, TotMinuti, TotSecondi);
}

QString RisultatoRicerca::TestoMedia() const {
    return u' ' + TestoMinutiSecondi(MediaMinuti, MediaSecondi);
}

EsitoPeriodo Module1::ControllaPeriodo(const std::array<QString, 6>& caselle) {
    return ControlloPeriodo(caselle).esegui();
}

RisultatoRicerca Module1::RicercaMedie(const CriteriRicerca& criteri) {
    RisultatoRicerca r;
    int64_t sommaMinuti = 0;
    int64_t sommaSecondi = 0;
    int conPasso = 0;
    // Only days up to GiornoAnno, the day of DataCorrente, are searched.
    for (int d = 1; d <= GiornoAnno; ++d) {
        const RecordGiorno& g = Giorni[d];
        // The period test runs first and may raise error 13, which ends the whole search.
        if (!nelPeriodo(criteri, g.Data) || !soddisfaCriteri(criteri, g)) continue;
        // A day without distance is never a run, whatever else it holds.
        if (int{g.Km} + int{g.Metri} <= 0) continue;
        ++r.NumCorse;
        r.TotKm += g.Km;
        r.TotMetri += g.Metri;
        sommaTempo(r, g.TempoImpiegato);
        const Passo passo = passoDi(g.MediaKm);
        // Runs are numbered from 1 in Medie, matching NumCorse after the increment.
        r.Medie[r.NumCorse] = passo.minuti * 60 + passo.secondi;
        sommaMinuti += passo.minuti;
        sommaSecondi += passo.secondi;
        if (r.Medie[r.NumCorse] > 0) ++conPasso;
        r.Righe << rigaDelGiorno(g, passo);
    }
    // Totals are carried before the mean is taken; the mean uses its own sums, not the carried
    // totals.
    riportaTotali(r);
    mediaDeiPassi(r, sommaMinuti, sommaSecondi, conPasso);
    return r;
}
