/*
 * Builds, for one value of a statistic, a test of whether a day carries it, and feeds the runs of
 * matching days to a ListaOrdinata. A text title maps either to a string field of RecordGiorno
 * through a table of member pointers or, for Km and Ripetizioni, to numbers cut out of the key by
 * the Scomponi functions. A number title compares Corridori or Peso. Each piece is read by
 * cifreIniziali and converted to Integer under conRapporto, so an overflow is reported and the
 * piece reads 0.
 */
#include "data/ClassificaValore.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform/VbRuntime.h"

#include <optional>

using Module1::Giorni;

namespace {

// The digits of the text up to its first character that is neither a digit
// nor a blank (blanks skipped); 0 without digits.
double cifreIniziali(const QString& testo) {
    double numero = 0;
    for (QChar c : testo) {
        if (c == u' ') continue;
        if (c < u'0' || c > u'9') break;
        // " 1000 @" reads 1000. Building the number in double lets long digit runs through,
        // leaving the range check to CInt.
        numero = numero * 10 + (c.unicode() - u'0');
    }
    return numero;
}

// The piece read as a number; a missing piece (no text at all) is 0.
int16_t numeroDelPezzo(const QString& nome, const std::optional<QString>& pezzo) {
    int16_t numero = 0;
    // When CInt raises inside conRapporto, the assignment never happens, so numero keeps its 0.
    if (pezzo) conRapporto(nome, [&] { numero = CInt(cifreIniziali(*pezzo)); });
    return numero;
}

// The text between the last `inizio` and the last `fine` after it; none
// when either is missing.
std::optional<QString> traSegni(const QString& chiave, QChar inizio, QChar fine) {
    const qsizetype da = chiave.lastIndexOf(inizio);
    const qsizetype a = chiave.lastIndexOf(fine);
    // a <= da also refuses a closing sign that stands before the last opening one. In " 5 x 1000 @
    // 3:05", x at 3 and @ at 10 give " 1000 ".
    if (da < 0 || a <= da) return std::nullopt;
    return chiave.mid(da + 1, a - da - 1);
}

// Which text field of the day a title names; null for the others.
QString RecordGiorno::*campoDelTitolo(const QString& titolo) {
    struct Campo {
        const char* titolo;
        QString RecordGiorno::*campo;
    };
    // Three display titles differ from their fields: Andatura is Modo, Terreno is Fondo, Meteo is
    // TempoAtm.
    static constexpr Campo kCampi[] = {
        {"Percorso", &RecordGiorno::Percorso}, {"Lunghezza", &RecordGiorno::Lunghezza},
        {"Andatura", &RecordGiorno::Modo},     {"Terreno", &RecordGiorno::Fondo},
        {"Tipo", &RecordGiorno::Tipo},         {"Stagione", &RecordGiorno::Stagione},
        {"Meteo", &RecordGiorno::TempoAtm},    {"Temperatura", &RecordGiorno::Temperatura},
    };
    for (const Campo& c : kCampi)
        if (titolo == QLatin1String(c.titolo)) return c.campo;
    return nullptr;
}

} // namespace

CriterioGiorno CriterioDelTesto(const QString& titolo, const QString& valore) {
    if (QString RecordGiorno::*campo = campoDelTitolo(titolo))
        return [campo, valore](const RecordGiorno& g) { return g.*campo == valore; };
    if (titolo == QLatin1String("Km")) {
        // The key is split once here rather than for each day: " 5,300" gives km 5 and metri 300.
        const int16_t km = ScomponiKm(valore);
        const int16_t metri = ScomponiMetri(valore);
        return [km, metri](const RecordGiorno& g) { return g.Km == km && g.Metri == metri; };
    }
    if (titolo == QLatin1String("Ripetizioni")) {
        const int16_t volte = ScomponiVolte(valore);
        const int16_t distanza = ScomponiDistanza(valore);
        const int16_t quante = ScomponiQuante(valore);
        const int16_t tempi = ScomponiTempi(valore);
        return [=](const RecordGiorno& g) {
            return g.Ripetizioni == volte && g.RipetizioniDistanza == distanza &&
                   g.RipetizioniQuante == quante && g.RipetizioniTempi == tempi;
        };
    }
    return [](const RecordGiorno&) { return false; };
}

CriterioGiorno CriterioDelNumero(const QString& titolo, int32_t valore) {
    if (titolo == QLatin1String("Corridori"))
        return [valore](const RecordGiorno& g) { return g.Corridori == valore; };
    if (titolo == QLatin1String("Peso"))
        return [valore](const RecordGiorno& g) { return g.Peso == valore; };
    return [](const RecordGiorno&) { return false; };
}

void AggiungiCorsa(ListaOrdinata& lista, const RecordGiorno& giorno) {
    lista.LOgiorno(giorno.Giorno);
    lista.LOtempo(giorno.TempoImpiegato);
    lista.LOmedia(giorno.MediaKm);
    lista.LOdata(giorno.Data);
    lista.Trasforma();
    lista.Incrementa();
}

void AggiungiGiorniCorrispondenti(ListaOrdinata& lista, const CriterioGiorno& criterio) {
    // Days 1 to GiornoAnno inclusive. Giorni[0] is never tested.
    for (int d = 1; d <= Module1::GiornoAnno; ++d)
        if (criterio(Giorni[d])) AggiungiCorsa(lista, Giorni[d]);
}

int16_t ScomponiKm(const QString& chiave) {
    const qsizetype virgola = chiave.indexOf(u',');
    return numeroDelPezzo(QStringLiteral("ScomponiKm"),
                          virgola < 0 ? std::nullopt : std::optional(chiave.left(virgola)));
}

int16_t ScomponiMetri(const QString& chiave) {
    const qsizetype virgola = chiave.indexOf(u',');
    // Without a comma, indexOf gives -1 and mid(0) is the whole key, so "5300" reads as 5300
    // metres and 0 km.
    return numeroDelPezzo(QStringLiteral("ScomponiMetri"), chiave.mid(virgola + 1));
}

int16_t ScomponiVolte(const QString& chiave) {
    const qsizetype x = chiave.indexOf(u'x');
    // Without an 'x' the count reads 0. In " 5 x 1000" the left part " 5 " gives 5.
    return numeroDelPezzo(QStringLiteral("ScomponiVolte"),
                          x < 0 ? std::nullopt : std::optional(chiave.left(x)));
}

int16_t ScomponiDistanza(const QString& chiave) {
    return numeroDelPezzo(QStringLiteral("ScomponiDistanza"), traSegni(chiave, u'x', u'@'));
}

int16_t ScomponiQuante(const QString& chiave) {
    return numeroDelPezzo(QStringLiteral("ScomponiQuante"), traSegni(chiave, u'@', u':'));
}

int16_t ScomponiTempi(const QString& chiave) {
    // Without a colon, lastIndexOf gives -1 and the whole key's leading digits are read. With one,
    // " 5 x 1000 @ 3:05" leaves "05", which is 5.
    return numeroDelPezzo(QStringLiteral("ScomponiTempi"),
                          chiave.mid(chiave.lastIndexOf(u':') + 1));
}
