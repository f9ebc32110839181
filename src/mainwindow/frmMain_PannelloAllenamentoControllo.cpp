#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/TabellaPannello.h"
#include "platform/GestioneErrori.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <tuple>

using namespace Module1;

namespace {

// One of the six things a plan row may ask of a day.
struct Voce {
    bool pianificata;
    bool vuota; // the day recorded nothing for it
    bool mancata;
};

// The day's texts are read only in their first eight characters.
constexpr qsizetype kCaratteriLetti = 8;

int16_t valore(const QString& testo) {
    return CInt(Val(testo));
}

qsizetype separatore(const QString& testo, QStringView ammessi, qsizetype da) {
    const QString letto = testo.left(kCaratteriLetti);
    for (qsizetype i = da; i < letto.size(); ++i)
        if (ammessi.contains(letto[i])) return i;
    return -1;
}

struct Ore {
    int16_t ore = 0, minuti = 0, secondi = 0;
};

// "H:MM:SS", dots allowed too; a text without both separators is no time.
Ore tempoImpiegato(const QString& testo) {
    const qsizetype p1 = separatore(testo, u".:", 0);
    if (p1 < 0) return {};
    const qsizetype p2 = separatore(testo, u".:", p1 + 1);
    if (p2 < 0) return {};
    return {valore(testo.left(p1)), valore(testo.mid(p1 + 1, p2 - p1 - 1)),
            valore(testo.mid(p2 + 1))};
}

struct Passo {
    int16_t minuti = 0, secondi = 0;
};

// "M:SS", or with a comma.
Passo mediaKm(const QString& testo) {
    const qsizetype p = separatore(testo, u",:", 0);
    if (p < 0) return {};
    return {valore(testo.left(p)), valore(testo.mid(p + 1))};
}

// A word asked by the plan: the same word, ignoring blanks around it and case.
Voce parola(const QString& pianificata, const QString& registrata) {
    const QString piano = Trim(pianificata);
    const QString giorno = Trim(registrata);
    return {!piano.isEmpty(), giorno.isEmpty(), StrCompText(piano, giorno) != 0};
}

std::array<Voce, 6> voci(const RigaAllenamento& p, const RecordGiorno& d) {
    const Ore t = tempoImpiegato(d.TempoImpiegato);
    const Passo m = mediaKm(d.MediaKm);
    // A repetition time of 0:00 in the plan asks for no particular time.
    const bool tempoRipetizione = p.RipetQuante > 0 || p.RipetTempi > 0;
    return {{
        // At least the planned distance.
        {p.Km > 0 || p.Metri > 0, d.Km == 0 && d.Metri == 0,
         std::tie(p.Km, p.Metri) > std::tie(d.Km, d.Metri)},
        // At least the planned time.
        {p.Ore > 0 || p.Minuti > 0 || p.Secondi > 0, t.ore == 0 && t.minuti == 0 && t.secondi == 0,
         std::tie(p.Ore, p.Minuti, p.Secondi) > std::tie(t.ore, t.minuti, t.secondi)},
        // At most the planned pace, and a pace there must be.
        {p.MediaMinuti > 0 || p.MediaSecondi > 0, m.minuti == 0 && m.secondi == 0,
         std::tie(p.MediaMinuti, p.MediaSecondi) < std::tie(m.minuti, m.secondi) ||
             (m.minuti == 0 && m.secondi == 0)},
        parola(p.Andatura, d.Modo),
        parola(p.Fondo, d.Fondo),
        // At least the planned count and distance, at most the planned time each.
        {p.RipetVolte > 0, d.Ripetizioni == 0,
         p.RipetVolte > d.Ripetizioni || p.RipetDistanza > d.RipetizioniDistanza ||
             (tempoRipetizione && std::tie(p.RipetQuante, p.RipetTempi) <
                                      std::tie(d.RipetizioniQuante, d.RipetizioniTempi))},
    }};
}

// A row that plans nothing is a rest day, met only by a day without a run.
int16_t vociMancate(const RigaAllenamento& riga, const RecordGiorno& giorno) {
    const std::array<Voce, 6> v = voci(riga, giorno);
    const bool riposo =
        std::none_of(v.begin(), v.end(), [](const Voce& x) { return x.pianificata; });
    if (riposo)
        return std::all_of(v.begin(), v.end(), [](const Voce& x) { return x.vuota; }) ? 0 : 1;
    return static_cast<int16_t>(std::count_if(
        v.begin(), v.end(), [](const Voce& x) { return x.pianificata && x.mancata; }));
}

} // namespace

int16_t frmMain::ControlloAllenamento(int16_t g, int16_t r) {
    int16_t mancate = 0;
    const bool controllato = conRapporto(QStringLiteral("ControlloAllenamento"), [&] {
        mancate = vociMancate(TabellaPannello.Righe[r], Giorni[g]);
    });
    // A day that could not be checked has not shown that it met its row.
    return controllato ? mancate : int16_t{1};
}
